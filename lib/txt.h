// The dynamic text: one owned NUL-terminated heap text, never null while the txt lives.
// Every change builds the new text in an exact-size buffer before the old one is freed, so
// arguments may point into the txt's own text, except where noted.
// Also the raw heap texts (caller-owned, released with freebuf) and a few tiny helpers.
#pragma once

#include <string>

struct txt;
void txtinit(txt& t);
void txtdone(txt& t);

struct txt {
  char* text;
  txt() { txtinit(*this); }
  ~txt() { txtdone(*this); }
  txt(const txt&) = delete;
  txt& operator=(const txt&) = delete;
};

// Construction, access and release.
void txtclear(txt& t);
void txtdrop(txt& t);
char* txtstr(const txt& t);
int txtlen(const txt& t);
int txtempty(const txt& t);
int txtany(const txt& t);
char txtch(const txt& t, int i);
char* txtmid(const txt& t, int pos, int n);     // caller-owned
char* txtdup(const txt& t);                     // caller-owned
void txtswap(txt& t, txt& other);

// Assignment.
char* txtset(txt& t, const char* s);
char* txtset2(txt& t, const char* a, const char* b);
char* txtset3(txt& t, const char* a, const char* b, const char* c);
char* txtset4(txt& t, const char* a, const char* b, const char* c, const char* d);
char* txtset5(txt& t, const char* a, const char* b, const char* c, const char* d,
              const char* e);
char* txtset6(txt& t, const char* a, const char* b, const char* c, const char* d,
              const char* e, const char* f);
char* txtsettxt(txt& t, const txt& other);
char* txtsetn(txt& t, const char* s, int n);               // s not inside t
char* txtsetmid(txt& t, const char* s, int pos, int n);    // s not inside t
char* txtcutleft(txt& t, char* buf, int n);                // buf not inside t
char* txttake(txt& t, char* h);                            // h: a heap text, not null
char* txtfill(txt& t, int n, char c);
char* txtrepeat(txt& t, int n, const char* s);
char* txtrange(txt& t, int a, int b);
char* txtreserve(txt& t, int n);
char* txtsetup(txt& t, const char* s);
char* txtsetlow(txt& t, const char* s);
char* txtjoinsp(txt& t, const char* s);
char* txtjoinitem(txt& t, const char* s);

// Appending.
char* txtcat(txt& t, const char* s);
char* txtcat2(txt& t, const char* a, const char* b);
char* txtcat3(txt& t, const char* a, const char* b, const char* c);
char* txtcatitem(txt& t, const char* s);
char* txtcatmid(txt& t, const char* s, int pos, int n);
char* txtcatfill(txt& t, int n, char c);
char* txtcatfirst(txt& t, char* buf);
char* txtpad(txt& t, int w);
char* txtpadch(txt& t, const char* c, int w);
char* txtgrow(txt& t, int n);
char* txtindent(txt& t, int n);

// Templates: '#' marks the place of a value.
char* txtsubst(txt& t, const char* tmpl, const char* v);
char* txtsubst2(txt& t, const char* tmpl, const char* a, const char* b);
char* txtsubsti(txt& t, const char* tmpl, int i);
char* txtsubsti2(txt& t, const char* tmpl, int i, int j);

// Replacing; the search ignores case. a and b must not point into t.
char* txtrepl(txt& t, const char* a, const char* b);
char* txtreplall(txt& t, const char* a, const char* b);

// Comparing, ignoring case.
int txteq(const txt& t, const char* s);
int txteq2(const txt& t, const char* a, const char* b);
int txteq3(const txt& t, const char* a, const char* b, const char* c);
int txtstarts(const txt& t, const char* p);

// Trimming in place and shrinking.
char* txtltrim(txt& t);
char* txtrtrim(txt& t);
char* txtshrink(txt& t);

// Raw heap texts, caller-owned; a null part counts as empty.
char* hcat2(const char* a, const char* b);
char* hcat3(const char* a, const char* b, const char* c);
char* hcat6(const char* a, const char* b, const char* c, const char* d, const char* e,
            const char* f);
char* hempty();
char* hroom(int n);
char* hfill(int n, char c);
void freebuf(const char* p);
// Frees the text held in the first field (a char*) of a record and sets that field null.
void freetext(void* rec);

// Small helpers.
int isdec(char c);
int bit0(unsigned v);
int bit1(unsigned v);
int bit2(unsigned v);
int bit3(unsigned v);
int bit4(unsigned v);
int bit5(unsigned v);
void stubvoid();
int stubone();
int revmatch(const char* d, int n, const std::string& s);
