// The line reader of text files. A line ends at LF, CR, CR LF or LF CR; trailing spaces are
// removed, leading ones kept; a NUL ends the line's text (the rest of that line is dropped);
// a line keeps at most 32767 bytes, the rest of a longer line is dropped likewise.
// A last line without line end is returned as a line; the read after it gives the default
// text and raises the caller's end flag. Read errors count as the end of the stream.
#pragma once

#include <cstdio>

struct txt;

// New caller-owned heap text (freebuf): the next line, or a copy of dflt at the end.
char* readlnraw(FILE* f, char* end, const char* dflt);
char* readln(FILE* f, char* end);                // default ""
void txtreadln(txt& t, FILE* f, char* end);      // t := readln
