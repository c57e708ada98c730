// Derived geometry (pixel centres of cells and hexagons), the cell numbers of the hexagon
// records, and the pair tables: opposite pairs, partner slots, quads and hexagon pairs.
#pragma once

struct grid;
struct txtlist;

void makegeom(grid& g);
void needgeom(grid& g);
void dropgeom(grid& g);

void makehexcells(grid& g);
void needhexcells(grid& g);
void drophexcells(grid& g);

void makepairs(grid& g);
void needpairs(grid& g);
void droppairs(grid& g);      // also droppartners

void makepartners(grid& g);
void needpartners(grid& g);
void droppartners(grid& g);

void makequads(grid& g, txtlist& lines);  // consumes the lines' items
void needquads(grid& g);
void dropquads(grid& g);

void makehexpairs(grid& g);
void needhexpairs(grid& g);
void drophexpairs(grid& g);

void tracepartners(grid& g);  // debug step: formats the partner slots and keeps nothing
