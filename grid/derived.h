// Tables derived from a grid's base collections (fullhexes, cellnames, clues), each with a
// validity byte: a need operation builds it (and what it depends on) only when its byte is
// clear, a make operation always rebuilds it, a drop operation frees it and clears its byte.
#pragma once

struct grid;
struct nbrrec;
struct txtlist;

void needcelllist(grid& g);   // completes cellnames, finds full and partial hexagons, counts
void dropcelllist(grid& g);   // also droptouch
void droppartial(grid& g);
void hexrecount(grid& g);

void needtouch(grid& g);
void droptouch(grid& g);

void needpeers(grid& g);
void droppeers(grid& g);

void creatbco(grid& g);       // makes both neighbour tables
void ftbco(grid& g);          // needs them, then nbrfirst
void dropnbrs(grid& g);
void nbrfirst(grid& g);
void fillnbrs(grid& g, nbrrec* table, const txtlist& peers);

void makecellarr(grid& g);
void needcellarr(grid& g);
void dropcellarr(grid& g);
void clearcands(grid& g);

void makehexarr(grid& g);
void needhexarr(grid& g);
void drophexarr(grid& g);

void makecluevals(grid& g);   // clue table into the cells, then revealgivens
void needcluevals(grid& g);
void dropcluevals(grid& g);
void resetcluevals(grid& g);
void cluesfromcells(grid& g);
void dropclues(grid& g);

void makelines(grid& g);      // builds only when oklines is clear
void droplines(grid& g);
void makeborder(grid& g);     // builds only when okborder is clear
void dropborder(grid& g);

void needadj(grid& g);
void dropadj(grid& g);

void makescratch(grid& g);
void needscratch(grid& g);
void dropscratch(grid& g);

int contex(grid& g);          // partout from partopt; 1 when it changed

// Empty steps of the module: derivedstep1 serves the drop-all operations, derivedstep2
// gridneedall; the other two have no caller.
void derivedstep1();
void derivedstep2();
void derivedstep3();
void derivedstep4();
