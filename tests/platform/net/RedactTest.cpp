/*
 * Checks Redacted against tables of a text and its expected masked form, comparing the whole
 * result so that a lost or changed neighbour fails too. The first two tests find secrets by the
 * key or scheme in front of them, the last two by a value that the caller passes in. The mask is
 * the same three stars whatever the length or type of the value.
 */
#include <gtest/gtest.h>

#include "platform/net/Redact.h"
#include "support/Support.h"

namespace velmora {
namespace {

// The word code is a secret only as a parameter: code=abc123 is masked, while the JSON member
// "code": "invalid_credentials" is an error code and stays. In se\"cret the escaped quote does not
// end the value; stopping there would leave the rest of the password in the text.
TEST(Redacted, MasksTokensPasswordsAndCodesButKeepsTheRest) {
    for (const auto& [text, masked] : {
             std::pair{R"({"accessToken":"eyJ.abc","refreshToken" : "r1","user":{"email":"a@b.c"}})",
                       R"({"accessToken":"***","refreshToken" : "***","user":{"email":"a@b.c"}})"},
             {R"({"password": "se\"cret", "code": "invalid_credentials"})",
              R"({"password": "***", "code": "invalid_credentials"})"},
             {"entitlements://auth?code=abc123&state=x", "entitlements://auth?code=***&state=x"},
             {"http://127.0.0.1/callback#id_token=T0k&state=s", "http://127.0.0.1/callback#id_token=***&state=s"},
             {"Authorization: Bearer abc.def-ghi", "Authorization: Bearer ***"},
             {"refresh_token=xyz", "refresh_token=***"},
             {R"(source was "x"; query = "code=abc&state=1")", R"(source was "x"; query = "code=***&state=1")"},
             {"no secret here", "no secret here"},
         }) {
        EXPECT_EQ(Redacted(text), masked) << text;
    }
}

TEST(Redacted, MasksTheValueOfASecretKeyWhateverItsSpellingOrType) {
    for (const auto& [text, masked] : {
             std::pair{R"({"acc\u0065ssToken":"eyJ.abc","user":1})", R"({"acc\u0065ssToken":"***","user":1})"},
             {R"({"refresh\u005ftoken" : "r1"})", R"({"refresh\u005ftoken" : "***"})"},
             {R"({"accessToken":123456789,"expiresIn":900})", R"({"accessToken":"***","expiresIn":900})"},
             {R"({"idToken":{"value":"x1","kind":"jwt"},"b":2})", R"({"idToken":"***","b":2})"},
             {R"({"token":["a1","b2"]})", R"({"token":"***"})"},
             {R"({"jwt":"eyJ.x.y","session":"s3ss10n","Session-Id":"abc","code":"invalid_credentials"})",
              R"({"jwt":"***","session":"***","Session-Id":"***","code":"invalid_credentials"})"},
             {R"(Body={"accessToken":"cut off)", R"(Body={"accessToken":"***")"},
             {"http://h/cb?jwt=abc&session=def&ok=1", "http://h/cb?jwt=***&session=***&ok=1"},
             {"http://h/cb?acc%65ss_token=abc&ok=1", "http://h/cb?acc%65ss_token=***&ok=1"},
         }) {
        EXPECT_EQ(Redacted(text), masked) << text;
    }
}

TEST(Redacted, MasksAKnownValueHoweverTheTextSpellsIt) {
    // Slash, plus and space are the characters that encodings spell differently: JSON may write
    // \/, and a query may write %2F or %2f, and a space as %20 or as +. With %2B for the plus,
    // each of these still has to be recognised as the same value.
    const QString token = "tok/en+value 1";
    for (const auto& [text, masked] : {
             std::pair{R"({"message":"t\u006fk\/en+value 1 was refused"})", R"({"message":"*** was refused"})"},
             {R"({"message":"\u0074\u006F\u006B/en+value\u00201"})", R"({"message":"***"})"},
             {"sent=tok%2Fen%2Bvalue%201&x=1", "sent=***&x=1"},
             {"sent=tok%2fen%2bvalue+1&x=1", "sent=***&x=1"},
             {"plain tok/en+value 1 here", "plain *** here"},
         }) {
        EXPECT_EQ(Redacted(text, {token}), masked) << text;
    }
}

TEST(Redacted, MasksAGivenSecretWhereverItStands) {
    EXPECT_EQ(Redacted("wrong password: hunter2!", {"hunter2!"}), "wrong password: ***");
    // Too short to be told apart from other words.
    EXPECT_EQ(Redacted("a b c", {"b"}), "a b c");
}

}  // namespace
}  // namespace velmora
