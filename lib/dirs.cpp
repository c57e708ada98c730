/*
 * Walks folders with the C runtime's find calls and turns the entries into texts, or deletes and
 * copies the files found. The listing calls cut a comma list into patterns and meet in dirlist,
 * which runs one search per pattern and has direntry write each entry's text. dirdelete and
 * dircopy run the same searches through eachfound but act on the entry itself, skipping folders.
 * delnames and copynames do no search and take their names literally. A search keeps its whole
 * state in the flag and handle that dirnext's caller owns.
 */
#include "lib/dirs.h"

#include <string>

#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/dates.h"
#include "lib/files.h"
#include "lib/fpath.h"
#include "lib/tmpring.h"

namespace {

// The folder attribute _A_SUBDIR is 0x10, which is bit 4 counted from 0.
int isfolder(const _finddata_t& e) { return bit4(e.attrib); }

// A found name joined to its folder as it stands: names are never trimmed or squeezed.
char* joinname(txt& out, const char* folder, const char* name) {
  if (isempty(folder)) return txtset(out, name);
  return txtset3(out, folder, endsci(folder, "/") ? "" : "/", name);
}

// Every entry of the search for pattern in folder (a pattern with a folder part searching that
// folder), handed to fn with the folder searched.
template <class F> void eachentry(const char* folder, const char* pattern, F fn) {
  txt f, q, spec;
  txtset(f, folder);
  txtset(q, pattern);
  pathresplit(f, q);
  // Without a folder the pattern alone is the search text, so the search runs in the current
  // directory.
  if (txtempty(f))
    txtset(spec, txtstr(q));
  else
    pathjoin(spec, txtstr(f), txtstr(q));
  char first = 1;
  intptr_t handle = -1;
  _finddata_t e;
  while (dirnext(&first, txtstr(spec), &handle, &e) == 0) fn(txtstr(f), e);
}

// The patterns of a comma list, trimmed, empty ones dropped.
void patternlist(txtlist& pats, const char* patterns) {
  // Popping eats the list from the front, so it works on a copy. "*.txt,,*.log" gives two
  // patterns.
  txt rest, item;
  txtset(rest, patterns);
  while (txtany(rest)) {
    txtpopitem(item, txtstr(rest));
    if (txtany(item)) lstadd(pats, txtstr(item));
  }
}

// Every entry that one of the patterns of a comma list finds in folder.
template <class F> void eachfound(const char* folder, const char* patterns, F fn) {
  txtlist pats;
  patternlist(pats, patterns);
  // The searches are independent: a file that two patterns match is handed to fn twice, unless fn
  // has removed it in between.
  for (txtnode* n = pats.head; n; n = n->next) eachentry(folder, n->text, fn);
}

int isdots(const char* name) { return sameci2(name, ".", ".."); }

// Codes are replaced wherever they stand in the template and other characters are copied one at a
// time: "N=T" gives "a.txt=12" for a file a.txt of 12 bytes. Inserted texts go straight to out, so
// a code letter inside a file name is not expanded again.
void templatetext(txt& out, const _finddata_t& e, const char* folder, const char* tmpl) {
  txt w, v;
  txtset(w, tmpl);
  txtclear(out);
  while (txtany(w)) {
    char* b = txtstr(w);
    if (eatpfx(b, "(FI)"))
      txtcat(out, pathjoin(v, folder, e.name));
    else if (eatpfx(b, "N"))
      txtcat(out, e.name);
    else if (eatpfx(b, "A"))
      txtcat(out, itos(static_cast<int>(e.attrib)));
    else if (eatpfx(b, "D"))
      txtcat(out, timetext(v, 1, e.time_write));
    else if (eatpfx(b, "T"))
      txtcat(out, lltos(static_cast<int64_t>(e.size)));
    else if (eatpfx(b, "R"))
      txtcat(out, folder);
    else if (eatpfx(b, "B"))
      txtcat(out, " ");
    else
      txtcatfirst(out, b);
  }
}

// The fields joined by sep.
char* joinfields(txt& out, const char* sep, const char* a, const char* b, const char* c,
                 const char* d, const char* e = nullptr) {
  txtset(out, a);
  // A null field is left out with its separator, while an empty one keeps its separator so that
  // later fields hold their position.
  for (const char* f : {b, c, d, e})
    if (f) txtcat2(out, sep, f);
  return txtstr(out);
}

// 1 when the type lists that kind of entry.
int wants(int type, int dir) {
  if (type == 2 || type == 3 || type == 4 || type == 7 || type == 8) return !dir;
  if (type == 9 || type == 10) return dir;
  // Types 5 and 6 take both kinds, and so does an unknown type, which is how direntry comes to
  // answer "incorrect" for it.
  return 1;
}

// Types 3, 4 and 10 are built from the bare name in a listing, so that "." and ".." are left out.
int basetype(int type) {
  if (type == 3 || type == 4) return 2;
  return type == 10 ? 9 : type;
}

}  // namespace

// Call it until it returns 1, since only that last step closes the handle; a caller that stops
// earlier must call _findclose itself. Once the handle is -1, further calls keep returning 1.
int dirnext(char* first, const char* spec, intptr_t* handle, _finddata_t* entry) {
  if (*first) {
    *first = 0;
    *handle = _findfirst(spec, entry);
    return *handle == -1 ? 1 : 0;
  }
  if (*handle != -1 && _findnext(*handle, entry) == 0) return 0;
  if (*handle != -1) _findclose(*handle);
  *handle = -1;
  return 1;
}

int pathfound(const char* path) {
  _finddata_t e;
  intptr_t h = _findfirst(path ? path : "", &e);
  if (h == -1) return 0;
  _findclose(h);
  return 1;
}

int pathfound2(const char* folder, const char* name) {
  txt p;
  return pathfound(pathjoin(p, folder, name));
}

// 0 means either that something, file or folder, already has the name or that the creation failed.
// Only the last folder of the path is created, so its parent must exist.
int mkdirif(const char* path) {
  if (pathfound(path)) return 0;
  return CreateDirectoryA(path, nullptr) ? 1 : 0;
}

// The whole current directory, however long: the buffer is sized to what the call asks for.
char* getcwdtxt(txt& out) {
  txtclear(out);
  DWORD need = GetCurrentDirectoryA(0, nullptr);
  while (need > 0) {
    txtreserve(out, static_cast<int>(need));
    DWORD got = GetCurrentDirectoryA(need + 1, txtstr(out));
    // A result above need means the directory grew longer between the two calls; the loop then
    // retries with the size just reported.
    if (got <= need) break;
    need = got;
  }
  toslash(txtstr(out));
  return txtshrink(out);
}

// An empty text means that the type does not list this kind of entry; dirlist relies on that to
// drop it.
char* direntry(txt& out, int type, const _finddata_t& e, const char* folder, const char* tmpl) {
  int dir = isfolder(e);
  txt date, size, attrib;
  txtclear(out);
  if (!wants(type, dir)) return txtstr(out);
  if (type == 5 || type == 7 || type == 8) {
    timetext(date, 1, e.time_write);
    txtset(size, lltos(static_cast<int64_t>(e.size)));
    txtset(attrib, itos(static_cast<int>(e.attrib)));
  }
  switch (type) {
    case 2: case 9: return txtset(out, e.name);
    case 3: case 10: return pathjoin(out, folder, e.name);
    case 4: return txtset3(out, folder, ",", e.name);
    case 5:
      joinfields(out, ";", e.name, txtstr(attrib), txtstr(date), txtstr(size), folder);
      // Commas inside a field, as in a file name, become ';' too, so the entry stays one item in
      // the comma list of dirlistt.
      repch(txtstr(out), ',', ';');
      return txtstr(out);
    case 6: templatetext(out, e, folder, tmpl); return txtstr(out);
    case 7:
      joinfields(out, ";", e.name, txtstr(date), folder, txtstr(size));
      repch(txtstr(out), ',', ';');
      return txtstr(out);
    case 8: return joinfields(out, ",", e.name, txtstr(date), folder, txtstr(size));
    default: return txtset(out, "incorrect");
  }
}

char* direntry2(txt& out, int type, const _finddata_t& e, const char* folder) {
  return direntry(out, type, e, folder, "");
}

void pathresplit(txt& folder, txt& pattern) {
  if (!chpos(txtstr(pattern), '/')) return;
  txt joined;
  pathjoin(joined, txtstr(folder), txtstr(pattern));
  const char* s = txtstr(joined);
  // The position counts from 1, so at - 1 bytes lie before the last '/' and the pattern starts at
  // s + at.
  int at = chlast(s, '/');
  txtsetn(folder, s, at - 1);
  txtset(pattern, s + at);
}

// The output is cleared before the patterns are read, so out and patterns must be different lists.
// Entries come in search order, pattern by pattern, without sorting or removing repeats.
void dirlist(int type, txtlist& out, const char* folder, const txtlist& patterns,
             const char* tmpl) {
  lstclear(out);
  for (txtnode* n = patterns.head; n; n = n->next) {
    eachentry(folder, n->text, [&](const char* f, const _finddata_t& e) {
      txt t;
      direntry(t, basetype(type), e, f, tmpl);
      if (txtempty(t) || isdots(txtstr(t))) return;
      // The full forms are built only now, because the dots test above compares the whole text and
      // would miss a "." behind a folder.
      if (type == 3 || type == 10) pathjoin(t, f, e.name);
      if (type == 4) txtset3(t, f, ",", e.name);
      lstadd(out, txtstr(t));
    });
  }
}

void dirlist2(int type, txtlist& out, const char* folder, const txtlist& patterns) {
  dirlist(type, out, folder, patterns, "");
}

void dirlistc(int type, txtlist& out, const char* folder, const char* patterns,
              const char* tmpl) {
  txtlist pats;
  patternlist(pats, patterns);
  dirlist(type, out, folder, pats, tmpl);
}

void dirlistc2(int type, txtlist& out, const char* folder, const char* patterns) {
  dirlistc(type, out, folder, patterns, "");
}

// Each entry is followed by a comma, the last one too: "a.txt,b.txt,". No entries give an empty
// text.
char* dirlistt(txt& out, int type, const char* folder, const char* patterns, const char* tmpl) {
  txtlist l;
  dirlistc(type, l, folder, patterns, tmpl);
  txtclear(out);
  for (txtnode* n = l.head; n; n = n->next) txtcat2(out, n->text, ",");
  return txtstr(out);
}

char* dirlistt2(txt& out, int type, const char* folder, const char* patterns) {
  return dirlistt(out, type, folder, patterns, "");
}

// The first entry in search order, or an empty text when nothing matches. The name part of path
// may hold wildcards, and a comma in it separates patterns.
char* dirfirst(txt& out, int type, const char* path) {
  fpath p;
  fpparse(p, path);
  txt folder, pattern;
  fpbuild(p, folder, "UR");
  fpbuild(p, pattern, "FX");
  txtlist l;
  dirlistc2(type, l, txtstr(folder), txtstr(pattern));
  txtset(out, l.head ? l.head->text : "");
  repch(txtstr(out), ';', ',');
  return txtstr(out);
}

// A name that is a folder stays, since fileremove takes only regular files and links.
void delnames(const char* folder, const char* names) {
  txt rest, item, p;
  txtset(rest, names);
  while (txtany(rest)) {
    txtpopitem(item, txtstr(rest));
    if (txtany(item)) fileremove(pathjoin(p, folder, txtstr(item)));
  }
}

// A copy that fails leaves the former target in place, and the loop goes on with the next name.
void copynames(const char* from, const char* to, const char* names) {
  txt rest, item, a, b;
  txtset(rest, names);
  while (txtany(rest)) {
    txtpopitem(item, txtstr(rest));
    if (txtempty(item)) continue;
    copyfile(pathjoin(a, from, txtstr(item)), pathjoin(b, to, txtstr(item)));
  }
}

// The batch operations take each found file as it is, in the folder where it was found; the
// pattern is a comma list, as for the listings.
void dirdelete(const char* folder, const char* pattern) {
  eachfound(folder, pattern, [](const char* f, const _finddata_t& e) {
    txt p;
    if (!isfolder(e)) fileremove(joinname(p, f, e.name));
  });
}

void dircopy(const char* from, const char* to, const char* pattern) {
  eachfound(from, pattern, [to](const char* f, const _finddata_t& e) {
    txt a, b;
    if (!isfolder(e)) copyfile(joinname(a, f, e.name), joinname(b, to, e.name));
  });
}
