#include "lattice/latnames.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "lattice/hexpos.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

chartab rot60tab, rot120tab, rot180tab, flipxtab, flipytab;

// Path of the name (n bytes) + its suffix (from the first colon on), the mark in front when
// asked. The name is read into scratchpos and, when the whole fits, put together on the stack
// and stored with one allocation; a longer one goes through scratchpos's own text.
static char* joinname(txt& out, char mode, int mark, const char* work, size_t n) {
  const char* colon = static_cast<const char*>(std::memchr(work, ':', n));
  const char* suffix = colon ? colon : work + n;
  size_t suffixn = size_t(work + n - suffix);
  hexposcounts(scratchpos, work);
  pathnorm(scratchpos);
  int compact = mode == 'C';
  size_t steps = 0;  // the long form's length, never less than the compact form's
  for (int16_t c : scratchpos.count) steps += size_t(c > 0 ? c : 0);
  char name[160];
  if (1 + steps + suffixn >= sizeof name) {
    const char* path = compact ? pathcompact(scratchpos, scratchpos.text) : pathlong(scratchpos, scratchpos.text);
    return txtset3(out, mark ? "X" : "", path, suffix);
  }
  char* w = name;
  if (mark) *w++ = 'X';
  w += pathform(scratchpos.count, compact, w);
  std::memcpy(w, suffix, suffixn);
  size_t total = size_t(w - name) + suffixn;
  char* h = hroom(static_cast<int>(total));
  std::memcpy(h, name, total);
  h[total] = 0;
  return txttake(out, h);
}

static const char* const cellkinds[] = {":BC", "C:AF", ":CD", "D:AB", ":DE", "D:AF", ":EF", "E:AB"};
static const char* const edgekinds[] = {":D", "D:A", ":E", "E:B", ":F", "F:C"};

// Each pair (suffix, its new name) of the table in turn renames the name's end.
static void renamekinds(txt& t, const char* const* kinds, int pairs) {
  for (int i = 0; i < pairs; i++)
    if (endsci(txtstr(t), kinds[2 * i])) txtrepl(t, kinds[2 * i], kinds[2 * i + 1]);
}

// The same in a buffer of n bytes holding one colon, with room for one more byte: the suffix
// (from bytes long, renamed to one of to bytes), found at its end, is the first place the
// renaming finds. The new length.
static size_t renamekindsat(char* s, size_t n, const char* const* kinds, int pairs, size_t from,
                            size_t to) {
  for (int i = 0; i < pairs; i++) {
    if (n < from || !sameci(s + n - from, kinds[2 * i])) continue;
    std::memcpy(s + n - from, kinds[2 * i + 1], to + 1);
    n += to - from;
  }
  return n;
}

void canonkind(txt& t) {
  char* colon = std::strchr(txtstr(t), ':');
  if (!colon) return;
  sortch(colon + 1);
  renamekinds(t, cellkinds, 4);
}

void canonedgekind(txt& t) {
  if (!std::strchr(txtstr(t), ':')) return;
  renamekinds(t, edgekinds, 3);
}

// Lattice names are short and hold one colon at most: such a name is worked on in a buffer
// on the stack, with the same steps as a text, measured once; any other goes the way of a
// text. Its length, or 0 when the name does not fit (the colon: null without one).
static constexpr size_t shortname = 62;

static size_t fitsbuffer(const char* name, const char*& colon) {
  size_t n = std::strlen(name);
  colon = static_cast<const char*>(std::memchr(name, ':', n));
  if (n >= shortname || (colon && std::memchr(colon + 1, ':', n - size_t(colon + 1 - name)))) return 0;
  return n + 1;
}

char* canonname(txt& out, char mode, const char* name) {
  const char* n = name ? name : "";
  const char* colon;
  if (size_t fit = fitsbuffer(n, colon)) {
    char work[shortname + 2];
    std::memcpy(work, n, fit);
    int mark = eatpfx(work, "X");
    size_t len = mark ? std::strlen(work) : fit - 1;
    if (colon) {
      sortch(std::strchr(work, ':') + 1);
      len = renamekindsat(work, len, cellkinds, 4, 3, 4);
    }
    return joinname(out, mode, mark, work, len);
  }
  txt work;
  txtset(work, name);
  int mark = eatpfx(txtstr(work), "X");
  canonkind(work);
  return joinname(out, mode, mark, txtstr(work), std::strlen(txtstr(work)));
}

char* canonedge(txt& out, char mode, const char* name) {
  const char* n = name ? name : "";
  const char* colon;
  if (size_t fit = fitsbuffer(n, colon)) {
    char work[shortname + 2];
    std::memcpy(work, n, fit);
    size_t len = fit - 1;
    if (colon) len = renamekindsat(work, len, edgekinds, 3, 2, 3);
    return joinname(out, mode, 0, work, len);
  }
  txt work;
  txtset(work, name);
  canonedgekind(work);
  return joinname(out, mode, 0, txtstr(work), std::strlen(txtstr(work)));
}

char* canonlong(txt& out, const char* name) { return canonname(out, 'D', name); }

char* canonlongof(txt& out, const char* a, const char* b) {
  size_t an = a ? std::strlen(a) : 0, bn = b ? std::strlen(b) : 0;
  char joined[shortname + 2];
  if (an + bn >= sizeof joined) {
    txt t;
    txtset2(t, a, b);
    return canonlong(out, txtstr(t));
  }
  if (an) std::memcpy(joined, a, an);
  if (bn) std::memcpy(joined + an, b, bn);
  joined[an + bn] = 0;
  return canonlong(out, joined);
}
char* canonedgelong(txt& out, const char* name) { return canonedge(out, 'D', name); }
char* canonself(txt& t) { return canonlong(t, txtstr(t)); }

int dircycle(int code) { return cycle(code, 'A', 'F'); }

void dirstep(char* s) {
  for (; *s; ++s) {
    char c = upch(*s);
    if (c >= 'A' && c <= 'F') *s = static_cast<char>(dircycle(c + 1));
  }
}

// The tables start as the identity; each is filled once, on the first use of its transform,
// by mapping "ABCDEF-abcdef" onto its image. A filled table turns 'a' into a capital.
static const char dirsource[] = "ABCDEF-abcdef";

static void filltab(chartab& tab, void (*make)(char*), const char* given) {
  if (tab.map[static_cast<unsigned char>('a')] != 'a') return;
  char image[sizeof dirsource];
  std::strcpy(image, given ? given : dirsource);
  if (make) make(image);
  ctmap(tab, dirsource, image);
}

static void rot60twice(char* s) {
  rot60(s);
  rot60(s);
}

static void rot60then120(char* s) {
  rot60(s);
  rot120(s);
}

void rot60(char* s) {
  filltab(rot60tab, dirstep, nullptr);
  ctapply(rot60tab, s);
}

void rot120(char* s) {
  filltab(rot120tab, rot60twice, nullptr);
  ctapply(rot120tab, s);
}

void rot180(char* s) {
  filltab(rot180tab, rot60then120, nullptr);
  ctapply(rot180tab, s);
}

void flipx(char* s) {
  filltab(flipxtab, nullptr, "DCBAFE-DCBAFE");
  ctapply(flipxtab, s);
}

void flipy(char* s) {
  filltab(flipytab, nullptr, "AFEDCB-AFEDCB");
  ctapply(flipytab, s);
}

char* pathprefix(txt& out, const char* name, const char* path) {
  return txtset2(out, path, name);
}

// out := for each suffix, the canonical long name of prefix + suffix, followed by a comma.
static char* prefixeach(txt& out, const char* prefix, const char* const* suffixes, int n) {
  txt item;
  std::string list;
  for (int i = 0; i < n; ++i) {
    canonlongof(item, prefix, suffixes[i]);
    list.append(txtstr(item)).push_back(',');
  }
  return txtset(out, list.c_str());
}

// For a cell P:AB (ab) or any other cell name (af): the suffixes put behind its path P, the
// name without its last three characters.
static char* aroundcell(txt& out, const char* cell, const char* const* ab,
                        const char* const* af) {
  std::string p(cell ? cell : "", size_t(std::max(slen(cell) - 3, 0)));
  return prefixeach(out, p.c_str(), endsci(cell, ":AB") ? ab : af, 3);
}

char* cellhexes(txt& out, const char* cell) {
  static const char* const ab[3] = {"", "A", "B"};
  static const char* const af[3] = {"", "A", "F"};
  return aroundcell(out, cell, ab, af);
}

char* edgenbrs(txt& out, const char* cell) {
  static const char* const ab[3] = {":AF", "B:AF", "C:AF"};
  static const char* const af[3] = {":AB", "E:AB", "F:AB"};
  return aroundcell(out, cell, ab, af);
}

char* nbrpoints(txt& out, const char* point) {
  static const char* const dirs[6] = {"A", "B", "C", "D", "E", "F"};
  std::string p(point ? point : "");  // point may be out's own text
  return prefixeach(out, p.c_str(), dirs, 6);
}

void nbrpointsin(txtlist& out, const txtlist& l, const char* point) {
  lstclear(out);
  txt around, item;
  nbrpoints(around, point);
  char* rest = txtstr(around);
  while (*rest) {
    char* comma = std::strchr(rest, ',');
    txtsetn(item, rest, static_cast<int>(comma - rest));
    if (lstfind(l, txtstr(item))) lstadd(out, txtstr(item));
    rest = comma + 1;
  }
}

int16_t pathsum(const char* name, const char* letters) {
  hexposparse(scratchpos, name);
  int sum = 0;
  for (const char* s = letters ? letters : ""; *s; ++s) {
    char c = upch(*s);
    if (c >= 'A' && c <= 'F') sum += scratchpos.count[c - 'A'];
  }
  return static_cast<int16_t>(sum);
}

void xmarkadd(txt& t) {
  if (!startsci(txtstr(t), "X")) txtset2(t, "X", txtstr(t));
}

int xmarkdrop(txt& t) { return eatpfx(txtstr(t), "X"); }

void lstxmarkadd(txtlist& l) {
  lsteach(l, [](txt& t) { xmarkadd(t); });
}

void lstxmarkdrop(txtlist& l) {
  lsteach(l, [](txt& t) { xmarkdrop(t); });
}
