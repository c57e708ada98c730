// itemtxt: one owned text of items each followed by a comma ('a,b,c,'), added at either end
// and taken off the front. Items are stored and returned as they stand, never trimmed.
#pragma once

struct txt;

struct itemtxt {
  char* text;  // never null between construction and destruction

  itemtxt();   // iteminit
  ~itemtxt();  // itemdone
  itemtxt(const itemtxt&) = delete;
  itemtxt& operator=(const itemtxt&) = delete;
};

void iteminit(itemtxt& it);
void itemdone(itemtxt& it);
void itemclear(itemtxt& it);
void itemclose(itemtxt& it);                    // end the text with ',' unless empty
void itemset(itemtxt& it, const char* s);
void itemadd(itemtxt& it, const char* s);       // s may hold several items
void itemaddraw(itemtxt& it, const char* s);    // s + ","
void itemadduniq(itemtxt& it, const char* s);
void itempush(itemtxt& it, const char* s);      // in front
char* itempopnew(itemtxt& it);                  // caller-owned heap text (freebuf)
void itempop(itemtxt& it, txt& out);
void itempopbuf(itemtxt& it, char* buf);
char* itemgetnew(const itemtxt& it, int n);     // item n, caller-owned
void itemmoveall(itemtxt& it, itemtxt& other);
int itemcmp(const itemtxt& it, int a, int b);   // 1 a greater, 2 smaller, 0 equal
void itemswap(itemtxt& it, int a, int b);
void itemsort(itemtxt& it);                     // ascending ignoring case
int itemcount(const itemtxt& it);
int itemnone(const itemtxt& it);
int itemany(const itemtxt& it);
int itemhas(itemtxt& it, const char* s);
void itemdel(itemtxt& it, const char* s);       // one item equal to s ignoring case
int itemlen(const itemtxt& it);
char* itemstr(const itemtxt& it);
char* itemdup(const itemtxt& it);
void itemtrace(const itemtxt& it);
