// hexitem: one item of a grid definition. 'X' marks a full hexagon at the item's point; a cell
// item is the point followed by "W" (AB cell) or "V" (AF cell), a digit letter (P..U for 1..6,
// J..O too), a state letter (J for 0) and an optional clue level "%85"; ":AB" and ":AF" name a
// cell without value. Examples: 'XA2B', 'B:AF', 'BWPJ%85', 'XCVUK'.
#pragma once

#include <cstdint>

#include "lattice/hexpos.h"
#include "lib/txt.h"

struct txtlist;

struct hexitem : hexpos {
  txt itemtext;     // the path part as read; the name getters and writer put a path here
  int16_t digit;    // 0 none, else 1..6
  int16_t percent;  // clue level, 0 when none
  int16_t state;    // state letter minus 'J'
  uint8_t hexmark;  // names the full hexagon at its point
  uint8_t hascell;  // names a cell
  uint8_t digitjo;  // the digit letter was one of J..O
  uint8_t cellab;   // 1 AB cell, 0 AF cell

  hexitem();   // hexiteminit
  ~hexitem();  // hexitemdone
};

void hexiteminit(hexitem& it);
void hexitemdone(hexitem& it);
void hexitemclear(hexitem& it);
void hexitemparse(hexitem& it, const char* item);  // never fails

char* hexitemhexname(hexitem& it, txt& out);   // long path when marked, else ""
char* hexitemcellname(hexitem& it, txt& out);  // long path + ":AB"/":AF" for a cell, else ""
int hexitemhexonly(const hexitem& it);         // marked and no cell
char* hexitemcompact(hexitem& it);             // compact path into itemtext
char* hexitemlong(hexitem& it);                // long path into itemtext
char* hexitemtext(hexitem& it, txt& out);      // the item written back: 'XA2BWPJ%85'
void hexitemput(hexitem& it, txtlist& l, int n);  // the item's text into element n
int16_t hexitemcx(hexitem& it);                // pixel centre of the item's cell
int16_t hexitemcy(hexitem& it);
