#include "grid/deflines.h"

#include "grid/derived.h"
#include "grid/grid.h"
#include "grid/griddef.h"
#include "grid/gridnames.h"
#include "grid/refresh.h"
#include "lattice/hexitem.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/nums.h"
#include "lib/tmpring.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

// Level tokens in the order the packer takes them, highest first.
static const char* const leveltokens[] = {"%120", "%100", "%95", "%90", "%85", "%80", "%75"};
static constexpr int linelimit = 80;   // longest level line the packer makes
static constexpr int wraplimit = 60;   // rewrapitems starts a new line beyond this

void chargelistablo(grid&, const txtlist&) {}

// Definition lines: a "-" line, then one "K" line per packed level line.
void writedeflines(grid& g, const char* name, txtlist& out) {
  txt head, line;
  txtset3(head, "D,", name, ",");
  txtset2(line, txtstr(head), "-");
  lstadd(out, txtstr(line));
  refreshstmts(g);
  txtlist q;
  lstcopyall(q, g.statements);
  lstadd2(q, "#", itos(g.reqpct));
  packlevels(g, q);
  for (txtnode* p = q.head; p; p = p->next) lstadd3(out, txtstr(head), "K,", p->text);
}

// Closes an open line into w: when it is too long, or at the last element of a pass.
static void flushline(txt& line, txtlist& w, int last) {
  if (txtempty(line) || (txtlen(line) <= linelimit && !last)) return;
  lstadd(w, txtstr(line));
  txtclear(line);
}

// Appends item + "," to the open line, which starts with its token.
static void addtoline(txt& line, const char* token, const char* item) {
  if (txtempty(line)) txtset2(line, token, ",");
  txtcat2(line, item, ",");
}

// Phase 1: the items of each level, without their suffix, into lines of that level; items
// without a level into "%0" lines. Items with another level stay in q.
static void splitlevels(grid& g, txtlist& q, txtlist& w) {
  int gsp = g.partopt != 0;
  txt open, nolevel;
  for (const char* token : leveltokens) {
    txtclear(open);
    for (int k = lstcount(q); k >= 1; k--) {
      char* e = lstget(q, k);
      if (chpos(e, '%')) {
        int a = findci(e, token);
        if (a > 0) {
          e[a - 1] = 0;
          addtoline(open, token, e);
          lstdel(q, k);
          if (gsp) txtcat(open, "GSP,");
          gsp = 0;
        }
      } else {
        addtoline(nolevel, "%0", e);
        lstdel(q, k);
      }
      flushline(open, w, k == 1);
      flushline(nolevel, w, k == 1);
    }
  }
}

// Index of the longest line of w whose length is at most limit (the first of equal ones).
static int longestline(const txtlist& w, int limit) {
  int best = 0, bestlen = -1, n = 1;
  for (const txtnode* p = w.head; p; p = p->next, n++) {
    int len = slen(p->text);
    if (len <= limit && len > bestlen) {
      best = n;
      bestlen = len;
    }
  }
  return best;
}

// Phase 2: the longest line takes in the longest other line that still fits; a line that
// can take none is done and goes to q.
static void joinlines(txtlist& w, txtlist& q) {
  while (lstcount(w) >= 2) {
    txt longest;
    int i = longestline(w, 32767);
    txtset(longest, lstget(w, i));
    lstdel(w, i);
    int j = longestline(w, linelimit - txtlen(longest));
    if (j == 0) {
      lstadd(q, txtstr(longest));
      continue;
    }
    txtcat(longest, lstget(w, j));
    lstdel(w, j);
    lstadd(w, txtstr(longest));
  }
}

void packlevels(grid& g, txtlist& items) {
  txtlist w;
  splitlevels(g, items, w);
  joinlines(w, items);
  lstmoveall(items, w);
  lstsort(items);
}

// The export reads the clue fields of the cells: they are built first, or a grid just read
// from its definition would be written back without its clues.
void refreshstmts(grid& g) {
  needcluevals(g);
  exportdef(g);
}

void rewrapitems(grid&, txtlist& l) {
  txtlist work;
  lstmoveall(work, l);
  txt line;
  for (const txtnode* p = work.head; p; p = p->next) {
    if (txtlen(line) > wraplimit) {
      lstadd(l, txtstr(line));
      txtclear(line);
    }
    txtcat2(line, p->text, ",");
  }
  if (txtany(line)) lstadd(l, txtstr(line));
}

// Mode 16 puts the cell into the cell list. The cell numbers then change, so the tables
// built on the old list are dropped, while ncells still gives their size, and the list is
// completed again on its next need.
static int addstmtcell(grid& g, const char* name, int dropped) {
  if (lstfind(g.cellnames, name)) return 0;
  if (!dropped) {
    griddrop(g, 4);
    droptouch(g);
  }
  lstinsuniq(g.cellnames, name);
  g.ncells = static_cast<int16_t>(lstcount(g.cellnames));
  return 1;
}

// Mode 17 gives the cell its value and clue; the cell array was built before.
static void readstmtcell(grid& g, const char* name, const hexitem& it) {
  int c = cellbyname(g, name);
  if (c <= 0 || c > g.ncells) return;
  cell& rec = g.cells[c];
  if (it.state > 1) rec.value = it.digit;
  if (it.state > 0 && it.state % 2 == 1) rec.given = 1;
  rec.cluelevel = it.percent;
  rec.cluevalue = it.digit;
}

// An item with the hexagon mark may also name a cell (exportdef folds the two): its cell
// part is read like that of any other cell item.
void loadstatements(grid& g, int mode) {
  if (mode == 17) needcellarr(g);
  int added = 0;
  hexitem it;
  txt name;
  for (const txtnode* p = g.statements.head; p; p = p->next) {
    hexitemparse(it, p->text);
    if (it.hexmark) hexitemhexname(it, name);  // read, and nothing more is done with it
    if (!it.hascell) continue;
    hexitemcellname(it, name);
    if (mode == 16) added |= addstmtcell(g, txtstr(name), added);
    if (mode == 17) readstmtcell(g, txtstr(name), it);
  }
  if (added) g.okcelllist = 0;
}

// The part of an item's cell field that names the kind: W, V, ":AB", ":AF".
static const char* const kindchars = "VW::ABFF";

void itemfields(grid& g, txt& item) {
  txt u, out, path;
  txtsetup(u, txtstr(item));
  const char* rest = skipspp(txtstr(u));
  if (*rest == 'X') {
    txtset(out, "X,");
    rest = skipspp(rest + 1);
  } else {
    txtset(out, "-,");
    rest = txtstr(u);
  }
  int n = spanranges(rest, "AF19");
  txtsetn(path, rest, n);
  rest += n;
  expandruns(g, path);
  txtcat2(out, txtstr(path), ",");
  if (*rest) {
    n = spanranges(rest, kindchars);
    txtcatmid(out, rest, 1, n);
    txtcat(out, ",");
    rest += n;
    if (*rest >= 'P' && *rest <= 'U') txtcat2(out, chtos(*rest++), ",");
    if (*rest >= 'J' && *rest <= 'O') txtcat2(out, chtos(*rest++), ",");
    txtcat(out, rest);
  }
  txtswap(item, out);
}

// Value and given flag of a cell token's last character.
static int tokenvalue(char c, int& given) {
  given = 1;
  if (c >= '1' && c <= '9') return c - '0' > 6 ? c - '0' - 6 : c - '0';
  if (c >= 'J' && c <= 'O') return c - 73;
  given = 0;
  if (c >= 'P' && c <= 'U') return c - 79;
  return 0;
}

// A token without ":A" names no cell: every mode then gives 0 and mode 4 leaves it alone.
int celltoken(grid& g, txt& token, int mode) {
  txt t;
  txtset(t, txtstr(token));
  upstr(nospace(txtstr(t)));
  longcellname(g, t);
  if (txtch(t, 1) == 'X') return 0;
  int p = findci(txtstr(t), ":A");
  if (p == 0) return 0;
  if (mode == 3 || mode == 4) {
    txt cut;
    txtsetn(cut, txtstr(t), imin(p + 2, txtlen(t)));
    if (mode == 3) return cellbyname(g, txtstr(cut));
    txtswap(token, cut);
    return 0;
  }
  int given = 0, value = 0;
  if (txtlen(t) == p + 3) value = tokenvalue(txtch(t, p + 3), given);
  if (mode == 1) return value;
  return mode == 2 ? given : 0;
}

int digitletter(grid&, int v, int given) {
  if (v < 1 || v > 6) return 0;
  return given > 0 ? 73 + v : 79 + v;
}

// The switch is the module's own and starts on, so the first value of 1..3 gets 6 added.
int altshift(grid&, int a) {
  static int on = 1;
  if (a < 1 || a > 3) return a;
  int r = on ? a + 6 : a;
  on = !on;
  return r;
}

// The rows and columns come from the cell records, which are built first.
void gridpic(grid& g, txtlist& out) {
  needcellarr(g);
  calcrowcol(g);
  lstclear(out);
  for (int r = 1; r <= g.nrows; r++) lstaddown(out, hfill(g.ncols, 'X'));
  for (int i = 1; i <= g.ncells; i++) {
    const cell& c = g.cells[i];
    char* line = lstget(out, c.row);
    if (!line || c.col < 1 || c.col > g.ncols) continue;
    int ch = digitletter(g, c.value, c.given);
    line[c.col - 1] = static_cast<char>(ch ? ch : 'A');
  }
}

// The letter after c, from Z back to A, never I or O.
static char nextletter(char c) {
  do c = c == 'Z' ? 'A' : static_cast<char>(c + 1);
  while (c == 'I' || c == 'O');
  return c;
}

static constexpr int poolsize = 13;

// Every empty cell gets a letter drawn at random from a pool of 13 that is topped up with
// the following letters of the alphabet.
static void letterline(char* line, int16_t* pool, char& next) {
  trch(line, "JKLMNO", "123456");
  delch(line, 'X');
  for (char* c = line; *c; c++) {
    if (*c != 'A') continue;
    numsset(worknums, poolsize, pool);
    numsshuffle(worknums);
    *c = static_cast<char>(numspop(worknums));
    numsput(worknums, next);
    next = nextletter(next);
  }
}

void letterpic(grid& g, txtlist& out) {
  gridpic(g, out);
  int16_t pool[poolsize];
  numssetzero(worknums, poolsize, pool);
  char next = 'A';
  for (int i = 0; i < poolsize; i++) {
    numsput(worknums, next);
    next = nextletter(next);
  }
  for (txtnode* p = out.head; p; p = p->next) letterline(p->text, pool, next);
}
