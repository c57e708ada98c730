#include "grid/builtin.h"

#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/gridslot.h"
#include "lib/commaitems.h"
#include "lib/ctextsearch.h"
#include "lib/unscramble.h"

txtlist deflines;
int16_t deflevel = 0;
txt defgridids;
int16_t gridcount = 5;
int16_t editionno = 169;
int16_t loadmode = disphexes;

// The entry of the stored grid of that code, -1 when none.
static int storedindex(const char* code) {
  for (int i = 0; i < storedgridcount; i++)
    if (sameci(storedgrids[i].code, code)) return i;
  return -1;
}

int isbuiltin(const char* code) { return storedindex(code) >= 0; }

int builtingrid(const char* code) {
  editionno = 169;
  gridcount = 5;
  int i = storedindex(code);
  if (i < 0) return 0;
  const storedgrid& g = storedgrids[i];
  deflevel = g.level;
  for (int k = 0; k < g.nlines; k++) lstadd(deflines, unscramble(g.lines[k]));
  return 1;
}

void loadgridids() { txtset(defgridids, unscramble(storedgridids)); }

// A level section longer than the suffix holds is cut to its first 15 characters.
static constexpr int suffixmax = 15;

// One definition line: its items go to the slot followed by the level section in force.
static void readline(gridslot& s, const char* line) {
  txt buf, token, suffix, item;
  txtset(buf, line);
  while (txtany(buf)) {
    txtpopitem(token, txtstr(buf));
    const char* t = txtstr(token);
    if (t[0] == '#') continue;
    if (t[0] == '%') {
      txtsetn(suffix, t, txtlen(token) < suffixmax ? txtlen(token) : suffixmax);
      if (txteq(token, "%0")) txtset(suffix, "");
      continue;
    }
    txtset2(item, t, txtstr(suffix));
    lstadd(s.deftokens, txtstr(item));
  }
}

void slotloadlines(gridslot& s, const char* code, const txtlist& lines, int level) {
  lstclear(s.deftokens);
  slotsetname(s, code);
  for (txtnode* n = lines.head; n; n = n->next) readline(s, n->text);
  slotapply(s);
  if (level > 0) slotsetlevel(s, level);
  if (!s.okcellarr) needcellarr(s);
  if (!s.oknbrs) ftbco(s);
  calccands(s);
}

int loadgrid(int n, const char* code) {
  lstclear(deflines);
  deflevel = 0;
  loadmode = disphexes;
  int found = builtingrid(code);
  if (found && n >= 0 && n < slotcount) slotloadlines(gridslots[n], code, deflines, deflevel);
  lstclear(deflines);
  return found && n >= 0 && n < slotcount;
}
