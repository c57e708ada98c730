// The puzzle grid: the figure of hexagons on the lattice, its numbered cells and hexagon
// records, the tables derived from them on demand, the clue table, the difficulty and clue
// thresholds, the pencil-mark layout and the options of candidate elimination.
// Grid pixels: offsets from the lattice origin, x to the right, y upward, at hexsize/gridangle.
#pragma once

#include <cstdint>

#include "lattice/dirrose.h"
#include "lattice/hexpos.h"
#include "lib/kvlist.h"
#include "lib/numdeq.h"
#include "lib/nums.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

// One numbered cell. Record 0 of the array exists and never stands for a cell.
struct cell {
  int16_t x;          // centre, grid pixels
  int16_t y;
  int16_t row;        // text row, 1 at the top
  int16_t col;        // text column, 1 at the left
  int16_t colrank;    // rank within the row
  int16_t value;      // 0 empty, 1..6
  uint16_t cands;     // candidate mask, value v is bit v-1; 63 all six
  uint16_t marks;     // pencil marks, same bits
  int16_t work;       // work value of the neighbour-count helpers
  uint8_t given;      // the value is a clue shown as fixed
  int16_t cluevalue;  // 0 when the cell has no clue
  int16_t cluelevel;  // per cent, 0 when none
};

// One hexagon: full hexagons 1..nhex, then partial ones.
struct hexrec {
  int16_t hcell[6];   // cell numbers, 0 = absent
  int16_t hcount;     // cells present
  int16_t hx;         // centre, grid pixels
  int16_t hy;
};

// The neighbour row of a cell: the cells sharing a hexagon with it, then partner slots.
struct nbrrec {
  int16_t nbr[12];
  int16_t partner[3];
};

// Grid-pixel offset of a pencil-mark position from a cell centre.
struct markoff {
  int32_t dx;
  int32_t dy;
};

struct grid : hexpos {
  txt name;
  hexrec* hexes;       // owned, nhexrec + 1 records while okhexarr
  cell* cells;         // owned, ncells + 1 records while okcellarr
  int16_t* hexpairs;   // owned, rows of 10 cell numbers
  int16_t* pairtab1;   // owned, rows of 2
  int16_t* pairtab2;   // owned, rows of 2
  int16_t* pairtab;    // pairtab2 while partout, else pairtab1
  int16_t* quads;      // owned, rows of 4
  nbrrec* nbrtab1;     // owned, ncells + 1 rows
  nbrrec* nbrtab2;     // owned, same content
  nbrrec* nbrtab;      // the current table: nbrtab1 once built
  int16_t* scratch;    // owned, ncells work values
  numdeq scratchq;
  nums scratchv;       // aimed at scratch
  dirrose bigrose;     // lattice steps at hexsize and gridangle
  dirrose smallrose;   // small hexagon about a point
  int16_t nhex;        // full hexagons
  int16_t nparthex;    // partial hexagons (0 while partout)
  int16_t nhexall;
  int16_t ncells;
  int16_t ntouch;
  int16_t nhexpairs;
  int16_t ncc;
  int16_t ncp;
  int16_t npairs1;
  int16_t npairs2;
  int16_t nquads;
  int16_t hexsize;     // distance between neighbouring lattice points, 40
  int16_t gridangle;   // degrees
  int16_t reqpct;      // requested clue threshold, per cent
  int16_t threshpct;   // threshold in force
  int16_t appliedpct;  // threshold last applied to the cells, 0 = none
  uint8_t levelsok;
  uint16_t sparse;     // sparse bonus 0..3
  int16_t nrows;
  int16_t ncols;
  int16_t level;       // requested difficulty 1..7
  int16_t efflevel;
  int16_t shownlevel;
  markoff markab[6];   // pencil-mark positions 1..6 in an :AB cell
  markoff markaf[6];   // and in an :AF cell
  uint8_t nocands;     // calccands does nothing while set
  uint8_t strikehex;   // placing a value strikes it from the cell's hexagons
  uint8_t partopt;     // option: exclude partial hexagons
  uint8_t partout;     // partial hexagons are excluded
  txtlist statements;  // definition items written back
  txtlist fullhexes;   // full-hexagon names
  txtlist parthexes;   // partial-hexagon points
  txtlist cellnames;   // sorted, unique; position = cell number
  txtlist touching;    // lattice points touched by the cells
  txtlist peersany;
  txtlist peersfull;
  txtlist innerruns;
  txtlist outerruns;
  txtlist holes;
  txtlist outerring;
  kvlist clues;        // cell name = value,percent
  txtlist adjlines;
  // Validity bytes, 1 = built.
  uint8_t spare1;
  uint8_t okhexcells;
  uint8_t okgeom;
  uint8_t okborder;
  uint8_t oklines;
  uint8_t spare6;
  uint8_t okpeers;
  uint8_t okadj;
  uint8_t hasclues;
  uint8_t okcelllist;
  uint8_t okpartial;
  uint8_t oktouch;
  uint8_t spare13;
  uint8_t okcellarr;
  uint8_t okhexarr;
  uint8_t okpairs;
  uint8_t okpartners;
  uint8_t spare18;
  uint8_t oknbrs;
  uint8_t spare20;
  uint8_t okhexpairs;
  uint8_t okquads;
  uint8_t okscratch;
  uint8_t okcluevals;
  int16_t nhexrec;     // hexagon records allocated

  grid();   // gridinit
  ~grid();  // griddone
  grid(const grid&) = delete;
  grid& operator=(const grid&) = delete;
};

void gridinit(grid& g);
void griddone(grid& g);
void gridreset(grid& g, char mode);  // 'C' construction, 'N' frees everything, else counts only
void setgridname(grid& g, const char* s);
void setgridangle(grid& g, int16_t degrees);
void sethexsize(grid& g, int16_t size);
void rebuildroses(grid& g);
dirrose& bigrose(grid& g);
