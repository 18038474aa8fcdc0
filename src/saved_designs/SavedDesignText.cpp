/*
 * Composes plain text from inscription snapshots: Block walks them in order, takes names as they
 * stand and has DateLine build the date lines, whose dates Styled marks up. Nothing is kept
 * between calls.
 */
#include "saved_designs/SavedDesignText.h"

#include <QStringList>

namespace velmora::SavedDesignText {
namespace {

QString Styled(QString date, bool bold, bool italic) {
    if (date.isEmpty()) return date;
    if (bold) date = "<b>" + date + "</b>";
    if (italic) date = "<i>" + date + "</i>";
    return date;
}

}  // namespace

QString DateLine(const LettoraSnapshotSystem& snapshot) {
    // A snapshot without this flag has its three switches ignored: both dates and the symbols
    // count as on.
    const bool visibility = snapshot.eHasDateLineVisibility;
    const bool birthShown = !visibility || snapshot.eBirthDateEnabled;
    const bool deathShown = !visibility || snapshot.eDeathDateEnabled;
    const bool symbols = !visibility || snapshot.eDateSymbolsEnabled;
    const bool birth = birthShown && !snapshot.eDate1.trimmed().isEmpty();
    const bool death = deathShown && !snapshot.eDate2.trimmed().isEmpty();
    const QString first = Styled(snapshot.eDate1, snapshot.eBold1, snapshot.eItalic1);
    const QString second = Styled(snapshot.eDate2, snapshot.eBold2, snapshot.eItalic2);
    // The symbols stay outside the tags: a bold 1940 and a plain 2001 give "*<b>1940</b> +2001",
    // or "<b>1940</b> - 2001" without symbols.
    if (birth && death) return symbols ? "*" + first + " +" + second : first + " - " + second;
    if (birth) return symbols ? "*" + first : first;
    if (death) return symbols ? "+" + second : second;
    return {};
}

QString Block(const std::vector<LettoraSnapshotSystem>& snapshots) {
    QStringList lines;
    for (const LettoraSnapshotSystem& snapshot : snapshots) {
        using Type = LettoraSnapshotSystem::FieldType;
        if (snapshot.eFieldType == Type::DateLine) {
            if (const QString line = DateLine(snapshot); !line.trimmed().isEmpty()) lines.append(line);
        } else if (snapshot.eFieldType == Type::Name && !snapshot.eFieldText.trimmed().isEmpty()) {
            // Trimming only serves the test for blanks; the name keeps its own spaces.
            lines.append(snapshot.eFieldText);
        }
    }
    return lines.join('\n');
}

}  // namespace velmora::SavedDesignText
