/*
 * Translates between lattice paths, cell and hexagon numbers, text rows and columns, and short
 * names. A path is a string of direction letters A to F, and a cell adds a triangle suffix after a
 * colon. Hexagon lookups first normalise the path through the grid's bigrose, which is shared
 * state overwritten by each parse. Rows and columns are computed straight from the cell names, and
 * ranking recomputes them before it sorts. The name conversions leave their result in the text
 * they are given.
 */
#include "grid/gridnames.h"

#include "grid/griddef.h"
#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/gridedit.h"
#include "grid/grid.h"
#include "grid/refresh.h"
#include "lattice/hexpos.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/nums.h"
#include "lib/tmpring.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

int cellbyname(grid& g, const char* name) { return lstfind(g.cellnames, name); }

int hexbyname(grid& g, const char* name) { return lstfind(g.fullhexes, name); }

// The long normalised form of a path written in any case or form, read through bigrose.
static void longpath(grid& g, txt& out, const char* path) {
  txt up;
  txtsetup(up, path);
  hexposparse(g.bigrose, txtstr(up));
  pathlong(g.bigrose, out);
}

int findhex(grid& g, const char* path) {
  if (isempty(path)) return 0;
  txt p;
  longpath(g, p, path);
  return hexbyname(g, txtstr(p));
}

// Sums one step per letter and stops at the colon, so a cell gets the coordinates of its lattice
// point. X is doubled to keep half steps whole: 'AB' gives x 2 + 1 = 3 and y 0 + 1 = 1.
int pathxy(grid&, char axis, const char* path) {
  static const int dx[6] = {2, 1, -1, -2, -1, 1};
  static const int dy[6] = {0, 1, 1, 0, -1, -1};
  if (axis != 'X' && axis != 'Y') return 0;
  int sum = 0;
  for (const char* p = path ? path : ""; *p && *p != ':'; p++) {
    char c = upch(*p);
    if (c >= 'A' && c <= 'F') sum += axis == 'X' ? dx[c - 'A'] : dy[c - 'A'];
  }
  return sum;
}

void calcrowcol(grid& g) {
  int mincol = 7, minrow = 7;
  const txtnode* n = g.cellnames.head;
  for (int i = 1; i <= g.ncells && n; i++, n = n->next) {
    int c = pathxy(g, 'X', n->text) + 1;
    // Y grows upward but rows grow downward, hence the subtraction. The ':AF' triangle hangs below
    // its point, so before the shift ':AB' gives row 1 and ':AF' row 2.
    int r = 1 - pathxy(g, 'Y', n->text) + (hastexti(n->text, ":AF") ? 1 : 0);
    mincol = imin(mincol, c);
    minrow = imin(minrow, r);
    g.cells[i].col = static_cast<int16_t>(c);
    g.cells[i].row = static_cast<int16_t>(r);
  }
  g.nrows = g.ncols = 0;
  for (int i = 1; i <= g.ncells; i++) {
    cell& c = g.cells[i];
    c.row = static_cast<int16_t>(c.row - minrow + 1);
    c.col = static_cast<int16_t>(c.col - mincol + 1);
    // Until rankcols replaces it, the rank is the column itself, which is what sortbyrank
    // compares.
    c.colrank = c.col;
    g.nrows = static_cast<int16_t>(imax(g.nrows, c.row));
    g.ncols = static_cast<int16_t>(imax(g.ncols, c.col));
  }
}

// Sorts a run of cell numbers by column rank with passes of adjacent swaps.
static void sortbyrank(grid& g, int16_t* run, int n) {
  for (int swapped = 1; swapped;) {
    swapped = 0;
    for (int k = 0; k + 1 < n; k++)
      if (g.cells[run[k + 1]].colrank < g.cells[run[k]].colrank) {
        swapsh(&run[k], &run[k + 1]);
        swapped = 1;
      }
  }
}

void rankcols(grid& g) {
  calcrowcol(g);
  if (g.ncells <= 0) return;
  int16_t* run = new int16_t[g.ncells];
  for (int r = 1; r <= g.nrows; r++) {
    numssetzero(worknums, g.ncells, run);
    int n = 0;
    for (int i = 1; i <= g.ncells; i++)
      if (g.cells[i].row == r) run[n++] = static_cast<int16_t>(i);
    sortbyrank(g, run, n);
    // Each cell belongs to one row, so overwriting its rank here cannot disturb the rows still to
    // be sorted. Columns 2, 5 and 6 become ranks 1, 2 and 3.
    for (int m = 0; m < n; m++) g.cells[run[m]].colrank = static_cast<int16_t>(m + 1);
  }
  delete[] run;
}

static void shortsuffix(txt& t) {
  txtrepl(t, ":AB", "W");
  txtrepl(t, ":AF", "V");
}

void shortcellname(grid&, txt& t) { shortsuffix(t); }

void longcellname(grid&, txt& t) {
  txtrepl(t, "W", ":AB");
  txtrepl(t, "V", ":AF");
}

void expandrun(grid&, txt& t, char letter, char fill) {
  txt out;
  for (const char* p = txtstr(t); *p; p++) {
    // Only one digit is read per letter, so a count never exceeds 9. A letter without a digit from
    // 1 to 9 after it is copied as it stands.
    if (*p == letter && p[1] >= '1' && p[1] <= '9') {
      txtcatfill(out, p[1] - '0', fill);
      p++;
    } else {
      txtcatfill(out, 1, *p);
    }
  }
  txtswap(t, out);
}

void expandruns(grid& g, txt& t) {
  for (char c = 'A'; c <= 'F'; c++) expandrun(g, t, c, c);
}

void longname(grid& g, txt& t, int mode) {
  expandruns(g, t);
  if (mode == 2) longcellname(g, t);
}

// The pieces of one run of n letters: f9 while more than 8 are left, then fn for 2..8 and
// the single character (or f1 when it is none) for 1.
static void catrun(txt& out, int n, char fill, int single) {
  char piece[3] = {fill, '9', 0};
  // A run of 9 is used up here and leaves nothing for the branches below. 12 gives 'A9A3', and 10
  // gives 'A9A' with a single character or 'A9A1' without.
  for (; n > 8; n -= 9) txtcat(out, piece);
  if (n >= 2) {
    piece[1] = static_cast<char>('0' + n);
    txtcat(out, piece);
  } else if (n == 1) {
    if (single > 0) {
      txtcatfill(out, 1, static_cast<char>(single));
    } else {
      piece[1] = '1';
      txtcat(out, piece);
    }
  }
}

// Rebuilt into a new text, so the '1' pieces of a missing single character have room.
void compactrun(txt& t, char letter, char fill, int single) {
  txt out;
  for (const char* p = txtstr(t); *p;) {
    if (*p != letter) {
      txtcatfill(out, 1, *p++);
      continue;
    }
    int n = 0;
    while (p[n] == letter) n++;
    catrun(out, n, fill, single);
    p += n;
  }
  txtswap(t, out);
}

void compactruns(txt& t) {
  for (char c = 'A'; c <= 'F'; c++) compactrun(t, c, c, c);
}

void shortname(txt& t) {
  shortsuffix(t);
  compactruns(t);
}

void onehexgrid(grid& g, int mode) {
  // An unknown mode leaves the grid as it is rather than ending the program.
  if (mode != 1) return;
  gridclear(g);
  txtlist items;
  lstadd(items, "X");
  setfromgrivecdef(g, items);
  needcelllist(g);
  needhexarr(g);
  needcellarr(g);
  needhexcells(g);
}

void hexedit(grid& g, int mode, const char* name) {
  if (isempty(name)) return;
  txt p;
  longpath(g, p, name);
  int h = hexbyname(g, txtstr(p));
  // The border flag is dropped even when neither edit below applies.
  g.okborder = 0;
  // A hexagon already present is not added twice, and the first one in the list, number 1, is not
  // removed.
  if (mode == 2 && h == 0) {
    gridinvalidate(g);
    hexadd(g, txtstr(p));
  } else if ((mode == 8 || mode == 9) && h > 1) {
    hexdel(g, txtstr(p));
  }
}

int valuestext(grid& g, txt& out) {
  txt vals;
  // Without separators, a character position matches a cell number only while each value is a
  // single digit.
  for (int i = 1; i <= g.ncells; i++) txtcat(vals, itos(g.cells[i].value));
  txtswap(out, vals);
  return g.ncells;
}

int lstnextpos(const txtlist& l) { return lstcount(l) + 1; }
