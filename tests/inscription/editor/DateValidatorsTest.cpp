/*
 * Types keys through the date and year validators and compares the text that remains. The first
 * tests call a validator directly on a text and a caret, starting empty unless the test sets them;
 * the DateBox tests go through an InputField and so also cover pasting, replacing a selection and
 * read-only input. A refused key leaves the text as it was and typing goes on with the next key,
 * so an expected text often lacks characters from the middle of the keys.
 */
#include <gtest/gtest.h>

#include "inscription/editor/DateValidators.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Widgets.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// Types the keys one by one at the caret, as the input field does, and gives the text that results.
QString Typed(const CharacterValidator& validator, const QString& keys) {
    QString text;
    int caret = 0;
    // Validate changes text and caret itself and must give back a null character for every key,
    // taken or refused, so only the text shows which it was.
    for (const QChar key : keys) EXPECT_TRUE(validator.Validate(text, caret, key).isNull());
    return text;
}

struct Case {
    const char* keys;
    const char* shown;
};

void ExpectTyped(const CharacterValidator& validator, std::initializer_list<Case> cases) {
    for (const auto& [keys, shown] : cases) EXPECT_EQ(Typed(validator, keys), shown) << "typing " << keys;
}

TEST(DateValidator, TakesDayMonthAndYearWithTheirDotsAndRefusesWhatCannotBeADate) {
    ExpectTyped(DateValidator(), {
                                     {"00", "0"},
                                     {"32", "32"},  // may still be a year
                                     {"32.", "32"},
                                     {"15.13", "15.1"},
                                     {"15..", "15."},
                                     {"15.09.2024", "15.09.2024"},
                                     {"15.09.20245", "15.09.2024"},
                                     {"15.9.0", "15.9."},
                                     {"01.01.1850", "01.01.1850"},
                                     {"31.12.2100", "31.12.2100"},
                                     {"31.2.2024", "31.2.2024"},
                                     {"12a/3", "123"},
                                     {"1.2.3.4", "1.2.34"},
                                 });
}

TEST(ShortDateValidator, TakesDayAndMonthWithoutLeadingZeros) {
    // A year may follow the month here too. Unlike in DateValidator, 32 stops at 3, since a number
    // on its own cannot be the start of a year.
    ExpectTyped(ShortDateValidator(), {
                                          {"05", "5"},  // 0 is refused on its own
                                          {"5.13", "5.1"},
                                          {".5", "5"},
                                          {"5.12.2024", "5.12.2024"},
                                          {"5.12.20245", "5.12.2024"},
                                          {"32", "3"},
                                          {"5..", "5."},
                                      });
}

TEST(SmartDateValidator, PutsInTheDotsAndKeepsTheCaretAtTheEnd) {
    const SmartDateValidator validator;
    QString text;
    int caret = 0;
    QStringList shown;
    // A dot comes together with the digit after it, not with the one before: the third key turns
    // 15 into 15.1, and the caret moves from 2 to 4.
    for (const QChar key : QString("15122024")) {
        validator.Validate(text, caret, key);
        shown << text;
        EXPECT_EQ(caret, text.size());
    }
    EXPECT_EQ(shown, QStringList({"1", "15", "15.1", "15.12", "15.12.2", "15.12.20", "15.12.202", "15.12.2024"}));
    EXPECT_EQ(Typed(validator, "151220249"), "15.12.2024");
}

TEST(SmartDateValidator, RefusesOnlyDaysAndMonthsThatCannotBecomeRealOnes) {
    // A key is refused as soon as no real day or month can follow: 4 begins no two-digit day, and
    // in 092 no month begins with 2. In 0900 the first 0 may still become a month, the second
    // would make month 00.
    ExpectTyped(SmartDateValidator(), {
                                          {"32", "3"},
                                          {"4", ""},
                                          {"00", "0"},
                                          {"0101", "01.01"},
                                          {"0900", "09.0"},
                                          {"0913", "09.1"},
                                          {"092", "09"},
                                          {"3111", "31.1"},  // November has 30 days whatever the year
                                          {"29121", "29.12.1"},
                                          {"15.1a2", "15.12"},
                                      });
}

TEST(SmartDateValidator, JudgesTheTwentyNinthOfFebruaryOnceTheYearIsWhole) {
    // The 29th waits for the eighth digit: 29022023 keeps 29.02.202, from which 2024 can still
    // come. 1900 is no leap year, being divisible by 100 but not by 400, while 2000 is one. The
    // 30th and 31st fail at the month already.
    ExpectTyped(SmartDateValidator(), {
                                          {"29022024", "29.02.2024"},
                                          {"29022023", "29.02.202"},
                                          {"29021900", "29.02.190"},
                                          {"29022000", "29.02.2000"},
                                          {"3002", "30.0"},
                                          {"3102", "31.0"},
                                      });
}

TEST(SmartDateValidator, TakesEveryRealDateFrom1850To2100) {
    const SmartDateValidator validator;
    // Typing whole dates also shows that no beginning of a real date is refused, as one lost digit
    // would change the result.
    for (QDate date(1850, 1, 1); date.year() <= 2100; date = date.addDays(1)) {
        const QString shown = date.toString("dd.MM.yyyy");
        QString digits = shown;
        digits.remove('.');
        ASSERT_EQ(Typed(validator, digits), shown);
    }
}

TEST(SmartDateValidator, InsertsADigitWhereTheCaretStands) {
    QString text = "15.2.2";  // a day typed in the middle: the caret stands after "15."
    int caret = 3;
    SmartDateValidator().Validate(text, caret, '1');
    EXPECT_EQ(text, "15.12.2");
    // The caret goes to the end of the text, not behind the inserted digit, which would be 4.
    EXPECT_EQ(caret, 7);
}

TEST(YearValidator, TakesFourDigitsAndNothingElse) {
    ExpectTyped(YearValidator(), {{"20245", "2024"}, {"2a.0", "20"}, {"1850", "1850"}});
}

class DateBox : public SceneTest {
protected:
    InputField& Input(ValidatorPtr validator) {
        auto& input = Root().AddChild("date").Add<InputField>();
        input.SetValidator(std::move(validator));
        return input;
    }
};

TEST_F(DateBox, PastedTextPassesTheValidatorCharacterByCharacter) {
    auto& smart = Input(std::make_shared<SmartDateValidator>());
    smart.type("29.02.2024");
    EXPECT_EQ(smart.Text(), "29.02.2024");

    auto& year = Input(std::make_shared<YearValidator>());
    // After four digits the validator refuses the rest, so the first year stays.
    year.type("1850 - 1920");
    EXPECT_EQ(year.Text(), "1850");

    // The QML input reports its whole text after a paste.
    auto& date = Input(std::make_shared<DateValidator>());
    date.edit("1x5.0y9.2024");
    EXPECT_EQ(date.Text(), "15.09.2024");
    // The selection covers 09. The 1 replaces it, then the 3 is refused because it would make
    // month 13.
    date.SetSelection(3, 5);
    date.type("13");
    EXPECT_EQ(date.Text(), "15.1.2024");
}

TEST_F(DateBox, AKeyThatIsRefusedOverTheWholeDateKeepsItAndSaysSo) {
    // Taking the keyboard selects the whole date; a Tab then arrived as a tab character in its place.
    auto& date = Input(std::make_shared<DateValidator>());
    date.type("29.02.2024");
    std::vector<std::pair<QString, InputField::Refusal>> refused;
    date.onRefused.Subscribe(date,
                             [&](const QString& what, InputField::Refusal why) { refused.emplace_back(what, why); });
    // Each key arrives as the whole new text, as if it had replaced all ten characters, and both
    // the text and the selection must survive it.
    for (const QString& key : {QString("\t"), QString("x"), QString::fromUtf8("\xF0\x9F\x98\x80")}) {
        date.SetSelection(0, 10);
        date.edit(key);
        EXPECT_EQ(date.Text(), "29.02.2024") << key.toStdString();
        EXPECT_EQ(date.SelectionAnchor(), 0);
        EXPECT_EQ(date.CaretPosition(), 10);
    }
    // One refusal for each of the three keys: the emoji is two UTF-16 units but is reported once.
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[0], std::pair(QString("\t"), InputField::Refusal::NotValid));
    EXPECT_EQ(refused[2].first, QString::fromUtf8("\xF0\x9F\x98\x80")) << "both halves of the emoji, together";
}

TEST_F(DateBox, DeletingThroughTheQmlInputKeepsTheRest) {
    auto& date = Input(std::make_shared<DateValidator>());
    date.type("15.09.2024");
    date.edit("15.9.2024");
    EXPECT_EQ(date.Text(), "15.9.2024");
    // The caret stands where the 0 was taken out, behind "15.", and not at the end.
    EXPECT_EQ(date.CaretPosition(), 3);
}

TEST_F(DateBox, AReadOnlyInputTakesNoText) {
    auto& date = Input(std::make_shared<YearValidator>());
    date.SetReadOnly(true);
    // Both ways in are tried, typed keys and the whole text that the QML input reports.
    date.type("1950");
    date.edit("1950");
    EXPECT_EQ(date.Text(), "");
}

}  // namespace
}  // namespace velmora
