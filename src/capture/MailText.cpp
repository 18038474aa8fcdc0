/*
 * Turns stored engraving snapshots and company texts into plain mail text, and reads the relay's
 * reply. BuildEngravingText sends each snapshot of a block through SnapshotText, which strips the
 * markup, appends the font style and, for a date line, hands over to DateLineText. OrderedBlocks
 * sorts blocks by a key made from the two parts of their id. No function keeps state, so the calls
 * may come in any order.
 */
#include "capture/MailText.h"

#include <algorithm>

#include <QRegularExpression>

#include "inscription/state/LettoraMarkup.h"

namespace velmora {

QString MailText::StripMailMarkup(const QString& text) {
    return LettoraMarkup::RemoveFaceTags(LettoraMarkup::BreaksToLineFeeds(text));
}

QString MailText::GetFontStyleSuffix(bool bold, bool italic) {
    if (bold && italic) return " [Bold Italic]";
    if (bold) return " [Bold]";
    if (italic) return " [Italic]";
    return {};
}

namespace {

using Snapshot = LettoraSnapshotSystem;

// Dates "1950" in bold and "2020" give "✶1950 [Bold] +2020" with symbols and "1950 [Bold] - 2020"
// without.
QString DateLineText(const Snapshot& s) {
    // Without this flag the three enable flags are not read: both dates count, and the symbols
    // depend on the extra character count alone.
    const bool visibility = s.eHasDateLineVisibility;
    const bool birthCounts = visibility ? s.eBirthDateEnabled : true;
    const bool deathCounts = visibility ? s.eDeathDateEnabled : true;
    const bool symbols = visibility ? s.eDateSymbolsEnabled : s.eFieldExtraCharacterCount == 2;
    QString birth = birthCounts ? MailText::StripMailMarkup(s.eDate1) : QString();
    QString death = deathCounts ? MailText::StripMailMarkup(s.eDate2) : QString();
    // Blankness is tested before the sign and the style are added, or an empty date would leave a
    // lone "✶" in the mail.
    if (!birth.trimmed().isEmpty()) {
        birth = (symbols ? "✶" : "") + birth + MailText::GetFontStyleSuffix(s.eBold1, s.eItalic1);
    } else {
        birth.clear();
    }
    if (!death.trimmed().isEmpty()) {
        death = (symbols ? "+" : "") + death + MailText::GetFontStyleSuffix(s.eBold2, s.eItalic2);
    } else {
        death.clear();
    }
    if (!birth.isEmpty() && !death.isEmpty()) return birth + (symbols ? " " : " - ") + death;
    return birth.isEmpty() ? death : birth;
}

QString SnapshotText(const Snapshot& s) {
    switch (s.eFieldType) {
        case Snapshot::FieldType::Name:
            return MailText::StripMailMarkup(s.eFieldText) + MailText::GetFontStyleSuffix(s.eFontBold, s.eFontItalic);
        case Snapshot::FieldType::DateLine: return DateLineText(s);
        case Snapshot::FieldType::VerticalSpacer: break;
    }
    return {};
}

}  // namespace

QString MailText::BuildEngravingText(const CompanyLettoraDescriptionSO::LettoraBlock& block) {
    QStringList lines;
    for (const Snapshot& snapshot : block.snapshots) {
        const QString line = SnapshotText(snapshot);
        if (!line.trimmed().isEmpty()) lines << line;
    }
    return lines.join('\n');
}

int MailText::GetBlockTypeOrder(const QString& blockId) {
    if (blockId.startsWith("lettora")) return 0;
    if (blockId.startsWith("ornament")) return 1;
    if (blockId.startsWith("photoframe")) return 2;
    return 99;
}

int MailText::GetBlockSlotIndex(const QString& blockId) {
    const qsizetype hyphen = blockId.lastIndexOf('-');
    if (hyphen < 0) return 999;
    bool number = false;
    // The whole rest must be a number: "lettora-12" gives 12, while "lettora-2b" and "lettora-"
    // give 999 and sort last within their kind.
    const int slot = blockId.mid(hyphen + 1).toInt(&number);
    return number ? slot : 999;
}

std::vector<CompanyLettoraDescriptionSO::BlockPtr> MailText::OrderedBlocks(
    const std::vector<CompanyLettoraDescriptionSO::BlockPtr>& blocks) {
    std::vector<CompanyLettoraDescriptionSO::BlockPtr> ordered;
    for (const auto& block : blocks) {
        // Null blocks are dropped here because the key below dereferences each one.
        if (block) ordered.push_back(block);
    }
    // Inserted one by one, so that equal keys keep the store's order.
    const auto key = [](const auto& block) {
        return std::pair{GetBlockTypeOrder(block->blockId), GetBlockSlotIndex(block->blockId)};
    };
    for (size_t i = 1; i < ordered.size(); ++i) {
        // The strict comparison stops at an equal key; "<=" would swap equal neighbours and lose
        // their order.
        for (size_t j = i; j > 0 && key(ordered[j]) < key(ordered[j - 1]); --j) std::swap(ordered[j], ordered[j - 1]);
    }
    return ordered;
}

QString MailText::ExpandLineBreaks(const QString& text) {
    QString expanded = text;
    return expanded.replace("\\n", "\n");
}

QString MailText::HeaderValue(const QString& text) {
    QString value = text;
    value.replace(QRegularExpression("[\\r\\n\\x{2028}\\x{2029}]+"), " ");
    return value.trimmed();
}

MailText::RelayOutcome MailText::RelayOutcomeOf(bool transportFailed, const QString& answer) {
    // "error" is looked for first, so the order of these two tests decides an answer that holds
    // both words.
    if (transportFailed || answer.contains("error")) return RelayOutcome::NotSent;
    if (answer.contains("done")) return RelayOutcome::Sent;
    return RelayOutcome::Unknown;
}

}  // namespace velmora
