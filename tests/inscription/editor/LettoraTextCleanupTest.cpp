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
    EXPECT_EQ(SnapshotTextToRawText("<u>Anna</u> <color=red>Eva</color>"), "Anna Eva");
    EXPECT_EQ(SnapshotTextToRawText(""), "");
}

TEST(LettoraTextCleanup, TrailingEmptyLinesGoAndInnerOnesStay) {
    EXPECT_EQ(RemoveTrailingEmptyLines("\n\nJan\n\nEva \t\n \n\t"), "\n\nJan\n\nEva");
    EXPECT_EQ(RemoveTrailingEmptyLines("Jan\r\n\r\n"), "Jan");
    EXPECT_EQ(RemoveTrailingEmptyLines(" \n\t"), "");
}

}  // namespace
}  // namespace velmora
