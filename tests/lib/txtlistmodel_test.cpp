// The list against a plain model: random operations on both, and after each one the chain,
// the count, the last node and lstfind of every text and of its case variants must agree.
// The model finds by walking and sorts by insertion, as the list once did.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

namespace {

using model = std::vector<std::string>;

struct twin {
  txtlist l;
  model m;
};

int modelfind(const model& m, const std::string& s) {
  if (s.empty()) return 0;
  for (size_t i = 0; i < m.size(); i++)
    if (sameci(m[i].c_str(), s.c_str())) return static_cast<int>(i) + 1;
  return 0;
}

int modelfindpre(const model& m, const char* pre) {
  if (!*pre) return 0;
  for (size_t i = 0; i < m.size(); i++)
    if (startsci(m[i].c_str(), pre)) return static_cast<int>(i) + 1;
  return 0;
}

void modelins(model& m, int mode, const std::string& s) {
  size_t i = 0;
  while (i < m.size() && cmpby(mode, s.c_str(), m[i].c_str()) == 1) i++;
  m.insert(m.begin() + static_cast<long>(i), s);
}

void modelsort(model& m, int mode) {
  model out;
  for (const std::string& s : m) modelins(out, mode, s);
  m = out;
}

void modeldedupe(model& m) {
  model out;
  for (const std::string& s : m)
    if (out.empty() || !sameci(out.back().c_str(), s.c_str())) out.push_back(s);
  m = out;
}

std::string swapcase(std::string s) {
  for (char& c : s) c = c >= 'a' && c <= 'z' ? c - 32 : c >= 'A' && c <= 'Z' ? c + 32 : c;
  return s;
}

void expectsame(const twin& p, const std::vector<std::string>& names) {
  std::vector<std::string> chain;
  const txtnode* last = nullptr;
  for (const txtnode* n = p.l.head; n; n = n->next) {
    chain.push_back(n->text);
    last = n;
  }
  ASSERT_EQ(chain, p.m);
  ASSERT_EQ(lstcount(p.l), static_cast<int>(p.m.size()));
  ASSERT_EQ(p.l.tail, last);
  for (const std::string& s : names) {
    ASSERT_EQ(lstfind(p.l, s.c_str()), modelfind(p.m, s)) << "'" << s << "'";
    ASSERT_EQ(lstfind(p.l, swapcase(s).c_str()), modelfind(p.m, s)) << "'" << s << "'";
  }
  // Prefixes the heads beside the names answer (ending in ':' or '=', or a space, found
  // nowhere before) and others that are searched along the list. Those ending in ':' come
  // first and last: the heads made for them at the end of one check have been kept in step
  // through the next operation when the next check begins.
  for (const char* pre : {"a:", "b:", "ab:", " a:", ":", "A=", "=", "a==", "a ", "a", "a:b",
                          "a:b:", "a:", "A:"})
    ASSERT_EQ(lstfindpre(p.l, pre), modelfindpre(p.m, pre)) << "'" << pre << "'";
}

// One random operation on both sides. Texts come from few letters so that equal ones,
// case variants and empty ones are common.
void step(twin& p, twin& other, std::mt19937& rng, const std::vector<std::string>& names) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string s = names[pick(static_cast<int>(names.size()))];
  if (pick(2)) s = swapcase(s);
  int size = static_cast<int>(p.m.size());
  int n = pick(size + 3) - 1;  // -1 .. size + 1: out of range too
  bool in = n >= 1 && n <= size;
  int mode = p.l.cmpmode;
  switch (pick(22)) {
    case 0: case 1: case 2:
      lstadd(p.l, s.c_str()); p.m.push_back(s); break;
    case 3:
      lstpush(p.l, s.c_str()); p.m.insert(p.m.begin(), s); break;
    case 4:
      lstins(p.l, s.c_str()); modelins(p.m, mode, s); break;
    case 5: {
      int at = n < 1 ? 1 : (n > size ? size + 1 : n);
      lstinsat(p.l, n, s.c_str());
      p.m.insert(p.m.begin() + at - 1, s);
      break;
    }
    case 6: {
      bool fresh = !modelfind(p.m, s) || s.empty();
      EXPECT_EQ(lstadduniq(p.l, s.c_str()), fresh ? 1 : 0);
      if (fresh) p.m.push_back(s);
      break;
    }
    case 7: {
      bool fresh = !modelfind(p.m, s) || s.empty();
      EXPECT_EQ(lstinsuniq(p.l, s.c_str()), fresh ? 1 : 0);
      if (fresh) modelins(p.m, mode, s);
      break;
    }
    case 8:
      lstdel(p.l, n); if (in) p.m.erase(p.m.begin() + n - 1); break;
    case 9:
      lstdellast(p.l); if (size) p.m.pop_back(); break;
    case 10: {
      char* h = lstpopnew(p.l);
      EXPECT_EQ(std::string(h), size ? p.m.front() : "");
      freebuf(h);
      if (size) p.m.erase(p.m.begin());
      break;
    }
    case 11:
      lstput(p.l, n, s.c_str()); if (in) p.m[n - 1] = s; break;
    case 12: {
      int j = pick(size + 2);
      lstswap(p.l, n, j);
      if (in && j >= 1 && j <= size) std::swap(p.m[n - 1], p.m[j - 1]);
      break;
    }
    case 13:
      lstsort(p.l); modelsort(p.m, mode); break;
    case 14:
      lstsortuniq(p.l); modelsort(p.m, mode); modeldedupe(p.m); break;
    case 15:
      lstdedupe(p.l); modeldedupe(p.m); break;
    case 16: {
      int a = pick(size + 2), b = pick(size + 2);
      lstrevrange(p.l, a, b);
      a = a < 1 ? 1 : a;
      b = b > size ? size : b;
      if (a < b) std::reverse(p.m.begin() + a - 1, p.m.begin() + b);
      break;
    }
    case 17:
      lstdelempty(p.l);
      std::erase(p.m, std::string());
      break;
    case 18:
      lstltrim(p.l, n);
      if (in) p.m[n - 1].erase(0, p.m[n - 1].find_first_not_of(' ') == std::string::npos
                                      ? p.m[n - 1].size()
                                      : p.m[n - 1].find_first_not_of(' '));
      break;
    case 19:
      lstrepch(p.l, 'a', 'B');
      for (std::string& t : p.m) std::replace(t.begin(), t.end(), 'a', 'B');
      break;
    case 20:
      lstmoveall(p.l, other.l);
      p.m.insert(p.m.end(), other.m.begin(), other.m.end());
      other.m.clear();
      break;
    case 21:
      lstcopyall(p.l, other.l);
      p.m.insert(p.m.end(), other.m.begin(), other.m.end());
      break;
  }
}

TEST(TxtListModel, RandomOperationsKeepTheIndexInStep) {
  const std::vector<std::string> names = {"", "a", "A", "b", "ab", "aB", " a", "a1", "a01",
                                          "a2", "a10", "B", "ba", "x", "1", "01", "10",
                                          "a:", "A:b", "  a:x", "ab:", "a:b:c", "b=1", "a=", "a= 2",
                                          "a=b:", "a b", ":", "=x", "a==1",
                                          "abcdefghijklmnopqrstuvwxyz:ab", "ABCDEFGH", "aBcDeFgHi",
                                          "\xE9t\xE9 `{@[", "\xC9T\xC9 `{@["};
  for (unsigned seed = 1; seed <= 60; seed++) {
    std::mt19937 rng(seed);
    twin p, q;
    lstsetmode(p.l, static_cast<int>(seed % 3));
    lstsetmode(q.l, static_cast<int>(seed % 2));
    for (int i = 0; i < 400; i++) {
      bool onq = rng() % 4 == 0;
      step(onq ? q : p, onq ? p : q, rng, names);
      expectsame(p, names);
      expectsame(q, names);
      if (::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << "seed " << seed << " step " << i;
        return;
      }
    }
  }
}

// Sorting a long list with many equal texts gives the insertion sort's order in every mode.
TEST(TxtListModel, SortMatchesInsertionOrderOnLongLists) {
  std::mt19937 rng(7);
  for (int mode = 0; mode < 3; mode++) {
    twin p;
    lstsetmode(p.l, mode);
    for (int i = 0; i < 600; i++) {
      std::string s = "k" + std::to_string(rng() % 40);
      if (rng() % 2) s[0] = 'K';
      if (rng() % 3 == 0) s = "0" + s;
      lstadd(p.l, s.c_str());
      p.m.push_back(s);
    }
    lstsort(p.l);
    modelsort(p.m, mode);
    expectsame(p, {"k1", "K39", "0k5"});
    EXPECT_EQ(lstissorted(p.l), 1);
  }
}

}  // namespace
