// Cell values and candidates over the whole grid: recomputing every candidate mask from the
// values, counts of cells, the solved test, the sparse bonus and the neighbourhood measures
// with which a cell can be picked.
#pragma once

#include <cstdint>

struct grid;

void calccands(grid& g);                     // every mask from the values
uint16_t* candsptr(grid& g, int i);          // the mask of cell i, in place
void clearuservals(grid& g);                 // values of non-given cells 0, every mask 0
void fixvalues(grid& g);                     // every filled cell becomes a given
int hexhasval(grid& g, int h, int v);        // 1 when a cell of hexagon record h holds v > 0
void hexvalues(grid& g, int h, int16_t* vals);  // the values of its six cells, 0 for none
int changecands(grid& g, int i, int m);      // 1 when the mask changed to m
int gridfull(grid& g);                       // 1 when every cell holds a value
int countempty(grid& g);
int countgiven(grid& g);
int countgivens(grid& g);
void calcsparse(grid& g);                    // the sparse bonus of the full hexagons
void countnbrs(grid& g);                     // work := empty neighbours of each empty cell
int pickcell(grid& g);                       // an empty cell with the most empty neighbours
void distfilled(grid& g);                    // work := steps to the nearest filled cell
void geomdrop(grid& g);                      // drop the pixel geometry
