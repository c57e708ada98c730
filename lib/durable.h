// The system steps of a durable file replacement: a file created only when its name is free,
// flushed to the disk, then moved over the old one. Windows and Linux take these steps
// through their own calls; everything else of the replacement is portable.
#pragma once

#include <cstdio>

// A new file opened for writing ("wb"), created only when nothing (not even a dangling link)
// has the name; null otherwise, with errno EEXIST when the name was taken. When like names
// an existing file, the new file gets its permission bits (Linux; Windows has none to keep).
FILE* opennew(const char* path, const char* like);
int filesync(FILE* f);             // the stream's bytes on the disk; 1 on success
int foldersync(const char* path);  // the folder entry of path on the disk (Linux); 1 on success
int movereplace(const char* from, const char* to);  // replaces to; 1 on success
