#include "lattice/topowalk.h"

#include <gtest/gtest.h>

#include "tests/lattice/topo_fixture.h"

namespace {

// The items popped one by one from a copy of the list, the way comma lists are read
// everywhere else.
names popped(const char* list) {
  names v;
  txt rest, item;
  txtset(rest, list);
  while (txtany(rest)) {
    txtpopitem(item, txtstr(rest));
    v.push_back(txtstr(item));
  }
  return v;
}

TEST(TopowalkTest, ItemsAreThoseOfTheCommaList) {
  const char* lists[] = {"", ":AB,A:AF,", ",A,F,", "A,,B", " A , B ,  ", "A", "  ",
                         ", ,", "AB:AB,  C:AF,   ,D"};
  for (const char* list : lists) {
    names walked;
    foritems(list, [&](const char* item) { walked.push_back(item); });
    EXPECT_EQ(walked, popped(list)) << '"' << list << '"';
  }
  names none;
  foritems(nullptr, [&](const char* item) { none.push_back(item); });
  EXPECT_EQ(none, names{});
}

TEST(TopowalkTest, TheWalkReadsACopy) {
  txt list;
  txtset(list, "A,B,C,");
  names walked;
  foritems(txtstr(list), [&](const char* item) {
    walked.push_back(item);
    txtset(list, "Z,");
  });
  EXPECT_EQ(walked, (names{"A", "B", "C"}));
}

}  // namespace
