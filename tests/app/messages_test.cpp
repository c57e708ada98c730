/*
 * Checks the texts that msgtext builds from a message type, two inserted pieces and the global
 * language switch. The helper msg makes one call and returns a string, so a test sets english, and
 * where it matters the display mode of slot 0, beforehand. Some tests compare whole texts, others
 * only line counts, allowed characters or differences.
 */
#include "app/messages.h"

#include <string>

#include "grid/gridslot.h"
#include "lib/txt.h"
#include "tests/app/app_fixture.h"

namespace {

std::string msg(int type, const char* a = "", const char* b = "") {
  txt t;
  // The buffer starts filled, so a msgtext that appended, or returned early without clearing it,
  // would fail the comparisons.
  txtset(t, "left over");
  msgtext(t, type, a, b);
  return txtstr(t);
}

class Messages : public AppTest {};

TEST_F(Messages, TextsWithPlainPieces) {
  english = 1;
  EXPECT_EQ(msg(5, "2"), "Grid #2 is already in use.\n\nReload grid #2 ?");
  EXPECT_EQ(msg(4, "3"), "Load Grid #3 ?");
  EXPECT_EQ(msg(7, "2148-10", "96"), "Grid: 2148-10\n96 cells.");
  english = 0;
  EXPECT_EQ(msg(7, "2148-10", "96"), "Grille 2148-10\n96 cases.");
  EXPECT_EQ(msg(10), "Retour valeurs fixes?");
  // The literal is split after \xB0 because a hex escape takes in every hex digit that follows,
  // here the 3.
  EXPECT_EQ(msg(4, "3"),
            "Charger la grille n\xB0"
            "3 ?");
  EXPECT_EQ(msg(5, "4"),
            "La grille n\xB0"
            "4 est d\xE9j\xE0 en cours.\n\nRecharger la grille n\xB0"
            "4 ?");
}

TEST_F(Messages, TypesOutsideTheRangeAreEmpty) {
  for (int type : {-1, 0, 1, 16, 99}) EXPECT_EQ(msg(type, "1", "2"), "") << type;
}

TEST_F(Messages, TheCongratulationNamesTheGrid) {
  for (uint8_t lang : {0, 1}) {
    english = lang;
    std::string s = msg(6, "4");
    EXPECT_EQ(s.find("zukv"), std::string::npos) << s;
    EXPECT_NE(s.find('4'), std::string::npos) << s;
    size_t cut = s.find('\n');
    ASSERT_NE(cut, std::string::npos);
    EXPECT_EQ(s.substr(cut), "\n\n*** BRAVO ***");
  }
}

// Every piece comes out plain: printable ASCII, line breaks and accented letters only.
bool plain(const std::string& s) {
  // Read as unsigned: 0xE9 in a signed char would be negative and fail the 0x20 test.
  for (unsigned char c : s)
    if (c != '\n' && (c < 0x20 || (c >= 0x7F && c < 0xA0))) return false;
  return true;
}

int lines(const std::string& s) {
  // Starts at 1 for the text before the first break: type 5 has two breaks, so 3 lines.
  int n = 1;
  for (char c : s) n += c == '\n';
  return n;
}

TEST_F(Messages, EveryTextInBothLanguages) {
  // Lines of each type in French and in English, from the joins of its pieces.
  const int expect[16][2] = {{0, 0}, {0, 0}, {2, 2}, {5, 2}, {1, 1}, {3, 3}, {3, 3}, {2, 2},
                             {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {4, 4}, {3, 2}, {3, 3}};
  for (int type = 2; type <= 15; type++) {
    english = 0;
    std::string fr = msg(type, "1", "2");
    english = 1;
    std::string en = msg(type, "1", "2");
    EXPECT_TRUE(plain(fr)) << type << ": " << fr;
    EXPECT_TRUE(plain(en)) << type << ": " << en;
    EXPECT_NE(fr, en) << type;  // the language switches every message
    EXPECT_EQ(lines(fr), expect[type][0]) << type << ": " << fr;
    EXPECT_EQ(lines(en), expect[type][1]) << type << ": " << en;
    EXPECT_EQ(fr.find("  "), std::string::npos) << fr;
    EXPECT_EQ(en.find("  "), std::string::npos) << en;
  }
}

TEST_F(Messages, TheHowToPageFollowsTheDisplayMode) {
  for (uint8_t lang : {0, 1}) {
    english = lang;
    std::string mode7 = msg(3);
    slotsetmode(gridslots[0], dispcircles);
    std::string mode9 = msg(3);
    // Without this the second language would make both its texts in circles mode and find them
    // equal.
    slotsetmode(gridslots[0], disphexes);
    EXPECT_NE(mode7, mode9);
    EXPECT_EQ(lines(mode7), lines(mode9));
  }
}

}  // namespace
