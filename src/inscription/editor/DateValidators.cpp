/*
 * Decides, one typed character at a time, whether a date or year field may take it. Each validator
 * builds the text as it would look with the character in it, tests that candidate, and writes text
 * and caret through Accept only when the test passes. The tests judge unfinished input, so they
 * let through whatever can still grow into a valid entry. The smart variant works on the bare
 * digits and sets the dots afresh each time.
 */
#include "inscription/editor/DateValidators.h"

#include <QDate>
#include <QStringList>

namespace velmora {

namespace {

bool IsAsciiDigit(QChar character) { return character >= '0' && character <= '9'; }

bool AllAsciiDigits(const QString& text) { return std::all_of(text.begin(), text.end(), IsAsciiDigit); }

/// Inserts at the caret, clamped into the text, and moves the caret past the character.
QString Inserted(const QString& text, int& caret, QChar typed) {
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    QString candidate = text;
    candidate.insert(caret, typed);
    return candidate;
}

QChar Accept(QString& text, int& caret, QString candidate, int newCaret) {
    text = std::move(candidate);
    caret = newCaret;
    return QChar();
}

bool DayValid(const QString& day) {
    return day.size() >= 1 && day.size() <= 2 && day.toInt() >= 1 && day.toInt() <= 31;
}

bool DateCandidateValid(const QString& candidate) {
    const QStringList parts = candidate.split('.');
    if (parts.size() == 1) {
        const QString& number = parts[0];
        if (number.size() > 4 || !AllAsciiDigits(number)) return false;
        // Without a dot the number may still be a day or a bare year, so "2024" passes. A leading
        // zero is allowed only as "0" or in a two-digit day: "05" passes, "00" and "012" do not.
        return number.isEmpty() || !number.startsWith('0') || number == "0" || (number.size() == 2 && number[1] != '0');
    }
    if (parts.size() > 3) return false;
    for (const QString& part : parts) {
        if (!AllAsciiDigits(part)) return false;
    }
    const QString &day = parts[0], &month = parts[1];
    if (!DayValid(day) || month.size() > 2) return false;
    // A single "0" is let through here, as "15.0" may become "15.09"; the check before the year
    // refuses "15.0." once the second dot is typed.
    if (month.size() == 2 && (month.toInt() < 1 || month.toInt() > 12)) return false;
    if (parts.size() == 2) return true;
    const QString& year = parts[2];
    if (month.isEmpty() || month.toInt() < 1 || month.toInt() > 12) return false;
    return year.size() <= 4 && (year.isEmpty() || !year.startsWith('0'));
}

bool ShortCandidateValid(const QStringList& parts) {
    if (parts.size() > 3 || parts[0].size() > 2) return false;
    if (parts.size() >= 2 && (parts[1].size() > 2 || parts[0].isEmpty())) return false;
    if (parts.size() == 3 && (parts[2].size() > 4 || parts[1].isEmpty())) return false;
    const auto numberIn = [](const QString& part, int low, int high) {
        // An empty part passes so that "5." can be typed on the way to "5.12".
        if (part.isEmpty()) return true;
        if (part.size() > 1 && part.startsWith('0')) return false;
        return part.toInt() >= low && part.toInt() <= high;
    };
    return numberIn(parts[0], 1, 31) && (parts.size() < 2 || numberIn(parts[1], 1, 12));
}

/// Whether the digits typed so far can still become a real date DD.MM.YYYY. A part counts from what it can still
/// become: a lone first digit of a day or month stands for its tens.
bool SmartDigitsValid(const QString& digits) {
    const auto number = [&](int from, int count) { return digits.mid(from, count).toInt(); };
    const int length = static_cast<int>(digits.size());
    // A first digit of 3 counts as 30 and passes, while 4 counts as 40 and is refused at once. A
    // lone 0 passes, and only "00" fails.
    const int dayLow = length >= 2 ? number(0, 2) : number(0, 1) * 10;
    if (dayLow > 31 || (length >= 2 && dayLow == 0)) return false;
    if (length < 3) return true;
    // Likewise a first month digit of 1 counts as 10 and passes, but 2 counts as 20 and is
    // refused.
    const int monthLow = length >= 4 ? number(2, 2) : number(2, 1) * 10;
    if (monthLow > 12 || (length >= 4 && monthLow == 0)) return false;
    if (length < 4) return true;
    const int day = number(0, 2), month = number(2, 2);
    // Until the year is whole, February may still have a 29th.
    const int longest =
        length == 8 ? QDate(std::max(1, number(4, 4)), month, 1).daysInMonth() : QDate(2000, month, 1).daysInMonth();
    // "3102" already fails at its fourth digit, as 31 is more than 29. "29022023" fails at its
    // last, as that February has 28 days. The year is raised to at least 1 because QDate knows no
    // year 0.
    return day <= longest;
}

QString SmartFormatted(const QString& digits) {
    QString text = digits;
    if (text.size() > 2) text.insert(2, '.');
    // The second position counts the dot just inserted: "15092024" becomes "15.092024", then
    // "15.09.2024".
    if (text.size() > 5) text.insert(5, '.');
    return text;
}

}  // namespace

QChar DateValidator::Validate(QString& text, int& caret, QChar typed) const {
    if (typed != '.' && !IsAsciiDigit(typed)) return QChar();
    int at = caret;
    QString candidate = Inserted(text, at, typed);
    if (!DateCandidateValid(candidate)) return QChar();
    // Inserted leaves `at` clamped but still in front of the new character, so the step past it is
    // added here.
    return Accept(text, caret, std::move(candidate), at + 1);
}

QChar ShortDateValidator::Validate(QString& text, int& caret, QChar typed) const {
    if (typed != '.' && !IsAsciiDigit(typed)) return QChar();
    int at = caret;
    QString candidate = Inserted(text, at, typed);
    if (!ShortCandidateValid(candidate.split('.'))) return QChar();
    return Accept(text, caret, std::move(candidate), at + 1);
}

QChar SmartDateValidator::Validate(QString& text, int& caret, QChar typed) const {
    if (!typed.isDigit()) return QChar();
    QString digits;
    int dotsBeforeCaret = 0;
    for (int index = 0; index < text.size(); ++index) {
        if (text[index].isDigit())
            digits += QChar('0' + text[index].digitValue());
        else if (text[index] == '.' && index < caret)
            ++dotsBeforeCaret;
    }
    if (digits.size() >= 8) return QChar();
    // Turns the caret in the dotted text into a place among the digits: in "12.03" a caret of 4
    // has one dot before it and becomes 3.
    const int at = std::clamp(caret - dotsBeforeCaret, 0, static_cast<int>(digits.size()));
    digits.insert(at, QChar('0' + typed.digitValue()));
    if (!SmartDigitsValid(digits)) return QChar();
    QString formatted = SmartFormatted(digits);
    const int end = static_cast<int>(formatted.size());
    return Accept(text, caret, std::move(formatted), end);
}

QChar YearValidator::Validate(QString& text, int& caret, QChar typed) const {
    // Three characters leave room for a fourth; a text of four refuses more.
    if (!IsAsciiDigit(typed) || text.size() > 3) return QChar();
    int at = caret;
    QString candidate = Inserted(text, at, typed);
    return Accept(text, caret, std::move(candidate), at + 1);
}

}  // namespace velmora
