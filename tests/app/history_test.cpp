/*
 * Checks the move history: texts such as "v3,12" for a 3 written in cell 12 and "/v3,12" for its
 * erasure, with a cursor that counts the entries now in effect. recordmove adds moves and tidies
 * the list, histpush appends a text as it is, and histundo and histredo only move the cursor and
 * hand back the entry passed. histstep also applies that entry to the cells of slot 0, so its
 * tests load a grid first.
 */
#include "app/history.h"

#include <string>
#include <vector>

#include "grid/gridslot.h"
#include "grid/records.h"
#include "lib/txt.h"
#include "tests/app/app_fixture.h"

namespace {

// Copies the linked list into a vector, from the head on, so that a whole history can be compared
// at once.
std::vector<std::string> entries(const txtlist& l) {
  std::vector<std::string> v;
  for (txtnode* p = l.head; p; p = p->next) v.push_back(p->text);
  return v;
}

using strs = std::vector<std::string>;

class History : public AppTest {};

TEST_F(History, MovesAreRecordedAsTheirTexts) {
  recordmove(movewrite, 3, 12);
  recordmove(moveerase, 4, 7);
  recordmove(3, 5, 8);  // neither a write nor an erase
  EXPECT_EQ(entries(movehist), (strs{"v3,12", "/v4,7"}));
  EXPECT_EQ(movehist.cursor, 2);
}

TEST_F(History, AWriteAndItsEraseCancelOut) {
  recordmove(movewrite, 2, 4);
  recordmove(movewrite, 3, 12);
  // The erase directly follows its own write, so both vanish and the entry before them is the last
  // again.
  recordmove(moveerase, 3, 12);
  EXPECT_EQ(entries(movehist), strs{"v2,4"});
  recordmove(moveerase, 5, 9);  // an erase of a restored value, then the value written back
  recordmove(movewrite, 5, 9);
  EXPECT_EQ(entries(movehist), strs{"v2,4"});
  EXPECT_EQ(movehist.cursor, 1);
  recordmove(movewrite, 3, 12);
  // Cell 11 is not cell 12, so nothing cancels: v2,4, v3,12 and /v3,11 make a cursor of 3.
  recordmove(moveerase, 3, 11);  // another cell: both stay
  EXPECT_EQ(movehist.cursor, 3);
}

TEST_F(History, OldErasesGoWithTheirWrites) {
  recordmove(movewrite, 1, 5);
  recordmove(movewrite, 2, 6);
  recordmove(moveerase, 1, 5);
  recordmove(movewrite, 3, 7);
  recordmove(movewrite, 4, 8);
  EXPECT_EQ(entries(movehist), (strs{"v1,5", "v2,6", "/v1,5", "v3,7", "v4,8"}));
  // The erase already has two entries after it, and this third one makes it old. It goes together
  // with v1,5, so five entries less two plus the new one leave four.
  recordmove(movewrite, 5, 9);
  EXPECT_EQ(entries(movehist), (strs{"v2,6", "v3,7", "v4,8", "v5,9"}));
  EXPECT_EQ(movehist.cursor, 4);
}

TEST_F(History, AnEraseWithoutItsWriteIsDroppedOnceOld) {
  recordmove(moveerase, 6, 3);  // a value restored from the saved state
  recordmove(movewrite, 1, 1);
  recordmove(movewrite, 2, 2);
  EXPECT_EQ(lstcount(movehist), 3);
  // Again the third entry after the erase removes it. There is no write of 3 in cell 6 to take
  // along, so only one entry goes.
  recordmove(movewrite, 3, 4);
  EXPECT_EQ(entries(movehist), (strs{"v1,1", "v2,2", "v3,4"}));
}

TEST_F(History, UndoAndRedoWalkTheCursor) {
  txt out;
  // At either end a step hands back an empty text and leaves the cursor alone: here with nothing
  // to undo, and further down with nothing to redo.
  histundo(movehist, out);
  EXPECT_STREQ(txtstr(out), "");
  EXPECT_EQ(movehist.cursor, 0);
  EXPECT_FALSE(histcanundo(movehist));
  histpush(movehist, "v1,1");
  histpush(movehist, "v2,2");
  histredo(movehist, out);
  EXPECT_STREQ(txtstr(out), "");
  EXPECT_EQ(movehist.cursor, 2);
  histundo(movehist, out);
  EXPECT_STREQ(txtstr(out), "v2,2");
  EXPECT_TRUE(histcanredo(movehist));
  histundo(movehist, out);
  EXPECT_STREQ(txtstr(out), "v1,1");
  // Two undos and one redo put the cursor at 1, so v2,2 is the tail that the next recorded move
  // cuts off.
  histredo(movehist, out);
  EXPECT_STREQ(txtstr(out), "v1,1");
  // A new move drops the redo tail.
  recordmove(movewrite, 4, 9);
  EXPECT_EQ(entries(movehist), (strs{"v1,1", "v4,9"}));
  EXPECT_FALSE(histcanredo(movehist));
  histreset(movehist);
  EXPECT_EQ(lstcount(movehist), 0);
  EXPECT_EQ(movehist.cursor, 0);
}

TEST_F(History, ParkedEntriesComeBackWithTheirCursor) {
  for (const char* m : {"v1,1", "v2,2", "v3,3"}) histpush(movehist, m);
  // The cursor is put before the last entry, so that the export must return 2 and not simply the
  // length.
  movehist.cursor = 2;
  txtlist parked;
  lstadd(parked, "stale");
  // Exporting replaces what the target held, "stale" included, and empties the history.
  EXPECT_EQ(histexport(movehist, parked), 2);
  EXPECT_EQ(entries(parked), (strs{"v1,1", "v2,2", "v3,3"}));
  EXPECT_EQ(lstcount(movehist), 0);
  histimport(movehist, 2, parked);
  EXPECT_EQ(entries(movehist), entries(parked));
  EXPECT_EQ(movehist.cursor, 2);
  // A cursor outside the list is brought into range: 9 becomes 3, the number of entries, and -4
  // becomes 0.
  histimport(movehist, 9, parked);
  EXPECT_EQ(movehist.cursor, 3);
  histimport(movehist, -4, parked);
  EXPECT_EQ(movehist.cursor, 0);
  EXPECT_EQ(lstcount(parked), 3);  // the source is unchanged
}

TEST_F(History, DropPairAndClampKeepTheInvariant) {
  histpush(movehist, "v1,1");
  // With a single entry there is no full pair; that entry goes and the cursor ends at 0. The clamp
  // to 1 after the next push confirms that nothing was left behind.
  EXPECT_EQ(histdroppair(movehist), 0);
  EXPECT_EQ(movehist.cursor, 0);
  histpush(movehist, "v1,1");
  movehist.cursor = 7;
  EXPECT_EQ(histclamp(movehist), 1);
  EXPECT_EQ(movehist.cursor, 1);
}

class HistoryStep : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    loaddemogrid(1);
  }
  int value(int c) { return gridslots[0].cells[c].value; }
};

TEST_F(HistoryStep, UndoAndRedoSetTheCells) {
  // Cells count from 1; the search stops at the first one that is not a given, since only such a
  // cell can be played.
  int c = 1;
  while (gridslots[0].cells[c].given) c++;
  setcellval(gridslots[0], c, 3);
  recordmove(movewrite, 3, c);
  histstep(stepundo);
  EXPECT_EQ(value(c), 0);
  histstep(stepundo);  // nothing left to undo
  EXPECT_EQ(movehist.cursor, 0);
  histstep(stepredo);
  EXPECT_EQ(value(c), 3);
  // This entry stands between the write of the 3 and its erase; side by side the two would cancel
  // and there would be no erase to undo. Only the history gets it, the neighbour cell is not
  // written.
  recordmove(movewrite, 4, c + 1);
  setcellval(gridslots[0], c, 0);
  recordmove(moveerase, 3, c);  // the erase of the 3
  // Undoing an erase writes the value back, and redoing it empties the cell again, the reverse of
  // what a write entry does.
  histstep(stepundo);
  EXPECT_EQ(value(c), 3);
  histstep(stepredo);
  EXPECT_EQ(value(c), 0);
  histstep(7);  // no such direction
  EXPECT_EQ(movehist.cursor, 3);
}

TEST_F(HistoryStep, EntriesWithoutAValueOrACellOfTheGridChangeNothing) {
  int n = gridslots[0].ncells;
  std::vector<int> before;
  for (int c = 1; c <= n; c++) before.push_back(value(c));
  // No "v"; a cell beyond the last; cell 0; a negative cell.
  const std::string moves[] = {"p3,1", "x2,2", "v2," + std::to_string(n + 1), "v2,0",
                               " / V 2 , -1"};
  // histpush takes the texts unchecked, so these malformed entries reach histstep. The cursor must
  // still walk over all five in both directions, while no cell changes.
  for (const std::string& m : moves) histpush(movehist, m.c_str());
  for (int k = 0; k < 5; k++) histstep(stepundo);
  EXPECT_EQ(movehist.cursor, 0);
  for (int k = 0; k < 5; k++) histstep(stepredo);
  EXPECT_EQ(movehist.cursor, 5);
  for (int c = 1; c <= n; c++) EXPECT_EQ(value(c), before[c - 1]) << c;
}

TEST_F(HistoryStep, ThePrefixesIgnoreBlanksAndCase) {
  int c = 1;
  while (gridslots[0].cells[c].given) c++;
  txt m;
  // Blanks around the slash and a capital V must read like "/v5,". The cell is empty at this
  // point, so the undo has to bring the 5 in.
  txtset(m, " / V 5,");
  txtcat(m, std::to_string(c).c_str());
  histpush(movehist, txtstr(m));
  histstep(stepundo);  // undo of an erase
  EXPECT_EQ(value(c), 5);
}

}  // namespace
