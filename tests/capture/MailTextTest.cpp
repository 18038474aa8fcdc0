/*
 * Checks the text for a mail: how stored blocks become lines of plain text, in what order blocks
 * come, how a relay's answer is read and how values are made fit for headers. Line and Dates build
 * the stored lines, and the tests vary their fields to reach each case.
 */
#include <gtest/gtest.h>

#include "capture/MailText.h"
#include "support/Support.h"

namespace velmora {
namespace {

using Snapshot = LettoraSnapshotSystem;
using Block = CompanyLettoraDescriptionSO::LettoraBlock;

Snapshot Line(const QString& text, bool bold = false, bool italic = false) {
    Snapshot s;
    s.eFieldType = Snapshot::FieldType::Name;
    s.eFieldText = text;
    s.eFontBold = bold;
    s.eFontItalic = italic;
    return s;
}

Snapshot Dates(bool birth, bool death, bool symbols) {
    Snapshot s;
    s.eFieldType = Snapshot::FieldType::DateLine;
    s.eDate1 = "<b>1950</b>";
    s.eDate2 = "2020";
    s.eBold1 = true;
    s.eHasDateLineVisibility = true;
    s.eBirthDateEnabled = birth;
    s.eDeathDateEnabled = death;
    s.eDateSymbolsEnabled = symbols;
    return s;
}

TEST(MailText, KeepsTheLinesOfAVerseAndDropsOnlyTheEditorsMarkup) {
    // Breaks become new lines and the b and i tags vanish, while a lone < and the u tag stay as
    // typed, so a general tag remover would fail here.
    for (auto [typed, plain] : {std::pair{"Rest in<br>peace", "Rest in\npeace"},
                                {"Rest in<BR/>peace", "Rest in\npeace"},
                                {"Rest in<br />peace", "Rest in\npeace"},
                                {"<b>Anna</b> <i>Nováková</i>", "Anna Nováková"},
                                {"1 < 2", "1 < 2"},
                                {"a < b<br>c > d", "a < b\nc > d"},
                                {"<b><3</b>", "<3"},
                                {"<u>Anna</u>", "<u>Anna</u>"},
                                {"", ""}}) {
        EXPECT_EQ(MailText::StripMailMarkup(typed), plain) << typed;
    }
}

TEST(MailText, WritesEachLineOfABlockWithItsFaceAndTheDatesAsTheStoneShowsThem) {
    Block block;
    EXPECT_EQ(MailText::BuildEngravingText(block), "");

    Snapshot spacer;
    spacer.eFieldType = Snapshot::FieldType::VerticalSpacer;
    // The spacer and the line of blanks leave no empty line in the result.
    block.snapshots = {Line("Anna Nováková", true, true), spacer, Line("   "), Dates(true, true, true),
                       Line("Rest in<br>peace", false, true)};
    EXPECT_EQ(MailText::BuildEngravingText(block),
              "Anna Nováková [Bold Italic]\n✶1950 [Bold] +2020\nRest in\npeace [Italic]");

    // Without symbols a dash joins the two dates; with them a date on its own keeps its symbol,
    // and with neither date the text is empty.
    for (auto [birth, death, symbols, text] : {std::tuple{true, true, false, "1950 [Bold] - 2020"},
                                               {false, true, true, "+2020"},
                                               {true, false, true, "✶1950 [Bold]"},
                                               {false, false, true, ""}}) {
        block.snapshots = {Dates(birth, death, symbols)};
        EXPECT_EQ(MailText::BuildEngravingText(block), text) << birth << death << symbols;
    }

    // A line stored before the visibility flags counts both dates, with symbols when it had two extra characters.
    Snapshot older = Dates(false, false, false);
    // With this flag off the three settings above, all false, are ignored and the character count
    // decides: 2 gives symbols, 0 a dash.
    older.eHasDateLineVisibility = false;
    older.eFieldExtraCharacterCount = 2;
    block.snapshots = {older};
    EXPECT_EQ(MailText::BuildEngravingText(block), "✶1950 [Bold] +2020");
    block.snapshots[0].eFieldExtraCharacterCount = 0;
    EXPECT_EQ(MailText::BuildEngravingText(block), "1950 [Bold] - 2020");
}

TEST(MailText, ListsTextsBeforeOrnamentsAndFramesAndComparesSlotsAsNumbers) {
    std::vector<CompanyLettoraDescriptionSO::BlockPtr> store;
    // Slots 2 and 10 tell numeric order from text order, which would put 10 first. An id without a
    // number follows the numbered ones of its kind, and an unknown kind comes last.
    for (const char* id :
         {"photoframe-0", "lettora-10", "other", "ornament-1", "lettora-2", "lettora", "lettora-0", "ornament-0"}) {
        store.push_back(std::make_shared<Block>(Block{.blockId = id}));
    }
    // An empty entry is left out of the result, so the loop below may dereference each block.
    store.push_back(nullptr);
    QStringList order;
    for (const auto& block : MailText::OrderedBlocks(store)) order << block->blockId;
    EXPECT_EQ(order, QStringList({"lettora-0", "lettora-2", "lettora-10", "lettora", "ornament-0", "ornament-1",
                                  "photoframe-0", "other"}));
}

TEST(MailText, TellsSentFromNotSentByTheRelaysAnswer) {
    using enum MailText::RelayOutcome;
    // A failed request counts as not sent whatever the answer says, and an error outweighs done in
    // the same answer; an empty or unclear answer is Unknown.
    for (auto [failed, answer, outcome] : {std::tuple{false, "done", Sent},
                                           {false, "error: no recipient", NotSent},
                                           {false, "done, but an error", NotSent},
                                           {false, "", Unknown},
                                           {false, "maybe", Unknown},
                                           {true, "done", NotSent}}) {
        EXPECT_EQ(MailText::RelayOutcomeOf(failed, answer), outcome) << answer;
    }
}

TEST(MailText, MakesTheCompanysLineBreaksAndKeepsThemOutOfHeaders) {
    EXPECT_EQ(MailText::ExpandLineBreaks("Hello,\\nhere it is."), "Hello,\nhere it is.");
    // A line break in a header would begin a new header field, so the pair of break characters
    // becomes one space.
    EXPECT_EQ(MailText::HeaderValue("Jana\r\nBcc: someone@example.com"), "Jana Bcc: someone@example.com");
    EXPECT_EQ(MailText::HeaderValue(" jana@example.com\n"), "jana@example.com");
}

}  // namespace
}  // namespace velmora
