/*
 * Checks by table that Clean turns a lower-case br and nbsp into blanks, removes lower-case b tags
 * and trims the ends, leaves other or upper-case tags alone, and returns empty text for a null
 * string.
 */
#include "common/EmailFormatter.h"
#include "support/Support.h"

namespace velmora {
namespace {

TEST(EmailFormatter, AnInquiryTextLosesItsMarkupAndTheBlanksAroundIt) {
    for (auto [text, plain] : {
             std::pair<QString, QString>{"  Ján<br>Novák&nbsp;<b>Žula</b>  ", "Ján Novák Žula"},
             {"\n<b>Granit</b>\t", "Granit"},
             {"<BR>Bold <B>x</B>", "<BR>Bold <B>x</B>"},
             {R"(<i>a</i> <a href="x">b</a>)", R"(<i>a</i> <a href="x">b</a>)"},
             {"&nbsp;", ""},
             {"", ""},
             {QString(), ""},
         }) {
        EXPECT_EQ(EmailFormatter::Clean(text), plain) << text.toStdString();
    }
}

}  // namespace
}  // namespace velmora
