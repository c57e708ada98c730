// File paths: a path taken apart into drive, folder, file name and extension, texts rebuilt
// from chosen parts by letter templates (U drive, R folder, F name, X extension), and the free
// operations on path texts. '/' is the separator; '\' is accepted on input.
#pragma once

#include "lib/txt.h"

struct fpath {
  char drive[8];  // "C:" or "": only ever a letter and a colon, and only on Windows
  txt dir;        // the folder part, ending with '/' as fpparse sets it
  txt name;       // file name without extension
  txt ext;        // extension with its leading '.', or ""

  fpath();   // fpinit
  ~fpath();  // fpdone
  fpath(const fpath&) = delete;
  fpath& operator=(const fpath&) = delete;
};

void fpinit(fpath& p);
void fpdone(fpath& p);
void fpdrop(fpath& p);
void fpclear(fpath& p);
void fpparse(fpath& p, const char* path);
void fpsetname(fpath& p, const char* filename);
void fpsetext(fpath& p, const char* e);
void fpsetdir(fpath& p, const char* folder);
void fpsetcwd(fpath& p);
char fpdrive(const fpath& p);
char* fpbuild(const fpath& p, txt& out, const char* tmpl);
char* fpbuildbuf(const fpath& p, char* out, const char* tmpl);  // out needs room
char* fppart(const fpath& p, txt& out, int kind);
char* fppartbuf(const fpath& p, char* out, int kind);           // out needs room
int fpfreename(fpath& p, txt& out, int start, const char* pattern);
int fpfreename1(fpath& p, txt& out, const char* pattern);
void fpnop(fpath& p);
void fpnop2(fpath& p);

// Free operations on path texts.
char* pathjoin(txt& out, const char* a, const char* b);
char* pathjoinbuf(char* out, const char* a, const char* b);     // out needs room
char* squeezeslash(char* t);
char* squeezedots(char* t);
int toslash(char* t);
int tobslash(char* t);
char* fptail(txt& out, const char* path);
char* fphead(txt& out, const char* path);
