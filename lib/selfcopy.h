// Starting programs, and the self-copy step: a program started under another name than its
// canonical one copies itself to that name in the current directory, starts the copy with the
// command line "killexe=" and its own file name, and ends; the copy removes the old file.
#pragma once

// Starts program (found along the path when it is "" and the command line names it) with the
// command line, through no shell; with wait, returns once it has ended. 0 when it did not start.
int runexe(const char* program, int wait, const char* cmdline);
[[noreturn]] void runexit(const char* program, const char* cmdline);  // then ends with 0
[[noreturn]] void runexit0(const char* program);

// Removes the file after ms milliseconds (by wiping when wipe is set); 1 when no file of that
// name can be opened afterwards (or before).
int delfile(const char* path, int ms, int wipe);

// The self-copy step for the canonical base name ("Tessak-demo169", ".exe" added); returns 1
// when the program runs, or will run, under its canonical name.
int canonexe(const char* base, int copyallowed);
