// Files over C streams, always opened in binary mode. Lines are written byte by byte and end
// with CR LF. A file that cannot be opened stops nothing: queries give 0, writers write nothing.
// End flags are the caller's bytes: the openers clear them, the line readers raise them.
#pragma once

#include <cstdio>

struct txt;
struct txtlist;

// Opening and closing.
FILE* openrd(const char* path, char* end);      // "rb"
FILE* openwr(const char* path);                 // "wb"
FILE* openap(const char* path);                 // "ab"
FILE* openup(const char* path, char* end);      // "rb+"
int openrd2(FILE** s, const char* path, char* end);  // 1 when opened
int openup2(FILE** s, const char* path, char* end);  // 1 when opened
void openap2(FILE** s, const char* path);
void openwr2(FILE** s, const char* path);
void closefile(FILE* s);                        // null does nothing

// Line writers: 1 when every byte was written, 0 otherwise (or for a null stream).
int putcrlf(FILE* s);
int putcrlf2(FILE* s);
int putline(FILE* s, const char* t);
int putln(FILE* s, const char* t);
int txtputln(const txt& t, FILE* s);
int putline2(FILE* s, const char* a, const char* b);
int putln2(FILE* s, const char* a, const char* b);
int putline3(FILE* s, const char* a, const char* b, const char* c);
int putln3(FILE* s, const char* a, const char* b, const char* c);
int putline4(FILE* s, const char* a, const char* b, const char* c, const char* d);
void putitems(FILE* s, const char* list);       // a line per item; an item "B" is an empty line
void putitemsn(FILE* s, int n, const char* list);

// Queries.
int fexists(const char* path);                  // 1 for a readable regular file
long filesize(FILE* s);                         // keeps the stream's position
long filesizep(const char* path);
int linecount(const char* path);
int linecountne(const char* path);              // lines not empty once trimmed
int fileisblank(const char* path);              // 1 when missing or only spaces
int filesum(const char* path);                  // unsigned byte sum modulo 900000000
int filesame(const char* path1, const char* path2);  // same lines ignoring case

// What stands at a path, for a file the program must never lose: nothing there (a dangling
// link included), a regular file whose bytes could all be read, or anything else (a folder, a
// FIFO, a device, a link to one, no permission, a read error). Never opens what is not a
// regular file, so a FIFO cannot make it wait.
inline constexpr int filemissing = 0;
inline constexpr int filereadable = 1;
inline constexpr int fileunreadable = 2;
int filestate(const char* path);

// Whole-file writes.
void filewrite(const char* path, const char* t);
void fileblank(const char* path);
void lstblank(const txtlist& l);                // fileblank of every element, last first
void fileappend(const char* path, const char* t);
void fileappend2(const char* path, const char* a, const char* b);
void writeitems(const char* prefix, const char* list, int append, const char* path);

// Copying and comparing.
int copyfile(const char* from, const char* to);  // overwrites; 1 on success
int filecat(const char* path, FILE* s);          // 1 when the file was opened
void fileendcrlf(const char* path);
void fileappendfile(const char* from, const char* to, int skipempty);
void filefilter(const char* from, const char* to, int nodup, int noprefix);
int movewipe(const char* from, const char* to);
int movewipe2(const char* from, const char* to);

// Safe replacement: write calls fill a temporary file beside path, created under a free name
// (path~1, path~2, ...; those that earlier saves left are removed first), which is flushed to
// the disk and then replaces path, with path's permissions. A path that is a link is written
// through to the file it leads to. 1 when path now holds what write wrote; 0 (path as it
// was, no temporary file left) when write gives 0, a write, the flush or the close fails,
// or path is (or leads to) a folder, a device or a link loop.
using filewriter = int (*)(FILE* f, const void* ctx);
int filereplace(const char* path, filewriter write, const void* ctx);

// Renaming, removing and wiping.
int renamefile(const char* from, const char* to);  // never replaces; 1 when renamed
int fileremove(const char* path);               // regular files only; 1 when removed
int wipefile(const char* path);                 // overwrite, rename to z letters, delete
int wipefile2(const char* path);                // overwrite, then remove
