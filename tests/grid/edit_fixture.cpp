/*
 * Shared helpers for tests that edit or write grids: they move strings between vectors and
 * txtlists, build a grid from definition items and read level lines back into items. buildgrid
 * leaves the cell array and the clue fields ready, so a test can look at cells at once.
 */
#include "tests/grid/edit_fixture.h"

#include "grid/derived.h"
#include "grid/griddef.h"
#include "lattice/digitsets.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

namespace edittest {

const strs flower = {"X",         "XA",       "XB",        "XC",       "XD",
                     "XE",        "XF",       "AWPJ%100",  "BVQJ%120", "DWRJ%95",
                     "EVSJ%90",   "CWTJ%75",  "FWUJ%100" , "FVRJ%85",  "CVPJ"};

void setstrs(txtlist& l, const strs& v) {
  lstclear(l);
  for (const std::string& s : v) lstadd(l, s.c_str());
}

strs elems(const txtlist& l) {
  strs v;
  for (const txtnode* n = l.head; n; n = n->next) v.push_back(n->text);
  return v;
}

// Splits each name=value,level entry at the equals sign, giving a form that compares without
// regard to order.
std::map<std::string, std::string> cluemap(const grid& g) {
  std::map<std::string, std::string> m;
  for (const std::string& e : elems(g.clues)) {
    size_t eq = e.find('=');
    m[e.substr(0, eq)] = e.substr(eq + 1);
  }
  return m;
}

void buildgrid(grid& g, const strs& items) {
  txtlist l;
  setstrs(l, items);
  setfromgrivecdef(g, l);
  needcellarr(g);
  needcluevals(g);
}

// Tokens are trimmed of spaces; a line ends with or without its last comma.
strs readlevellines(const strs& lines) {
  strs out;
  for (const std::string& line : lines) {
    // Starts empty on each line, so a level never carries over into the next one.
    std::string suffix;
    size_t at = 0;
    while (at < line.size()) {
      size_t comma = line.find(',', at);
      if (comma == std::string::npos) comma = line.size();
      std::string tok = line.substr(at, comma - at);
      at = comma + 1;
      // A token of spaces only is erased whole here, and the next erase then starts at 0 on an
      // empty string.
      tok.erase(0, tok.find_first_not_of(' '));
      tok.erase(tok.find_last_not_of(' ') + 1);
      if (tok == "%0") {
        suffix.clear();
      } else if (!tok.empty() && tok[0] == '%') {
        suffix = tok;
      } else if (tok.empty() || tok[0] != '#') {
        out.push_back(tok + suffix);
      }
    }
  }
  return out;
}

}  // namespace edittest

void EditTest::SetUp() { initmodes(); }
