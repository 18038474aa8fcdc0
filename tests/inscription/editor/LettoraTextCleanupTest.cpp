#include <gtest/gtest.h>

#include "inscription/editor/LettoraTextCleanup.h"
#include "support/Support.h"

namespace velmora {
namespace {

using namespace LettoraTextCleanup;

TEST(LettoraTextCleanup, BeginEditShowsThePlainLinesAndKeepsOtherTags) {
    EXPECT_EQ(CleanForBeginEdit("<i><b>Jan<BR/>Nov\xC3\xA1k<br ></b></i>"), "Jan\nNov\xC3\xA1k\n");
    EXPECT_EQ(CleanForBeginEdit("<u>Anna</u>\r\nEva\rIda"), "<u>Anna</u>\nEva\nIda");
    EXPECT_EQ(CleanForBeginEdit(""), "");
}

TEST(LettoraTextCleanup, StoredTextBecomesPlainTextWithLineFeeds) {
    EXPECT_EQ(SnapshotTextToRawText("<i><b>Jan<br>Eva\\nIda</b></i>"), "Jan\nEva\nIda");
    EXPECT_EQ(SnapshotTextToRawText("<I><B>Jan<BR/>Eva<br />Ida</B></I>"), "Jan\nEva\nIda");
    EXPECT_EQ(SnapshotTextToRawText(""), "");
}

TEST(LettoraTextCleanup, OnlyTheEditorsOwnTagsAreMarkupAndEveryOtherAngleBracketIsText) {
    // Stored as the editor writes a bold or italic line; before, "<3</b>" was taken for a tag and the line was lost.
    for (auto [stored, plain] :
         {std::pair{"<b><3</b>", "<3"},
          {"<i><b>\"><script>alert(123);</script x=\"</b></i>", "\"><script>alert(123);</script x=\""},
          {"<b>a < b<br>c > d</b>", "a < b\nc > d"},
          {"<u>Anna</u> <color=red>", "<u>Anna</u> <color=red>"},
          {"<b>1 <</b>", "1 <"},
          {"<i>x</</i>", "x</"}}) {
        EXPECT_EQ(SnapshotTextToRawText(stored), plain) << stored;
    }
    // A typed text loses only the editor's tags, also those that taking out another one would make.
    EXPECT_EQ(StripMarkup("<3 <B>Jan</b><br/> <<i>i> <script>"), "<3 Jan  <script>");
    EXPECT_EQ(StripMarkup("a < b\nc > d"), "a < b\nc > d");
}

TEST(LettoraTextCleanup, TrailingEmptyLinesGoAndInnerOnesStay) {
    EXPECT_EQ(RemoveTrailingEmptyLines("\n\nJan\n\nEva \t\n \n\t"), "\n\nJan\n\nEva");
    EXPECT_EQ(RemoveTrailingEmptyLines("Jan\r\n\r\n"), "Jan");
    EXPECT_EQ(RemoveTrailingEmptyLines(" \n\t"), "");
}

}  // namespace
}  // namespace velmora
