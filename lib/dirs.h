// Folders: a search step over the C runtime's find functions, existence tests, folder creation,
// the current directory, listings of a folder's entries as texts of fixed forms, and batch
// deletes and copies of the files that match a pattern.
//
// Listing types: 2 file names, 3 full file paths, 4 "folder,name" of files, 5 files and folders
// as "name;attrib;date;size;folder", 6 files and folders by a field template (N name, A attrib,
// D date, T size, R folder, B a space, (FI) full path), 7 files as "name;date;folder;size",
// 8 files as "name,date,folder,size", 9 folder names, 10 full folder paths; any other type gives
// "incorrect" for every entry. Dates are local 'aaaammjj-hhmmss'.
#pragma once

#include <cstdint>

#include "lib/txt.h"
#include "lib/txtlist.h"
#include "platform/win.h"

// One step of a search. With *first set it starts the search (and clears *first), otherwise it
// goes on. 0 when entry holds the next entry; 1 when there is none, the search then closed.
int dirnext(char* first, const char* spec, intptr_t* handle, struct _finddata_t* entry);

int pathfound(const char* path);                         // 1 when the name or pattern finds
int pathfound2(const char* folder, const char* name);
int mkdirif(const char* path);                           // 1 when the folder was created
char* getcwdtxt(txt& out);                               // '/' separators

char* direntry(txt& out, int type, const struct _finddata_t& entry, const char* folder,
               const char* tmpl);
char* direntry2(txt& out, int type, const struct _finddata_t& entry, const char* folder);
void pathresplit(txt& folder, txt& pattern);

void dirlist(int type, txtlist& out, const char* folder, const txtlist& patterns,
             const char* tmpl);
void dirlist2(int type, txtlist& out, const char* folder, const txtlist& patterns);
void dirlistc(int type, txtlist& out, const char* folder, const char* patterns,
              const char* tmpl);
void dirlistc2(int type, txtlist& out, const char* folder, const char* patterns);
char* dirlistt(txt& out, int type, const char* folder, const char* patterns, const char* tmpl);
char* dirlistt2(txt& out, int type, const char* folder, const char* patterns);
char* dirfirst(txt& out, int type, const char* path);

// Batch operations; files that cannot be removed or copied are passed over.
void delnames(const char* folder, const char* names);
void copynames(const char* from, const char* to, const char* names);
void dirdelete(const char* folder, const char* pattern);
void dircopy(const char* from, const char* to, const char* pattern);
