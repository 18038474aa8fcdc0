#include <gtest/gtest.h>

#include "platform/net/Redact.h"
#include "support/Support.h"

namespace velmora {
namespace {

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

TEST(Redacted, MasksAGivenSecretWhereverItStands) {
    EXPECT_EQ(Redacted("wrong password: hunter2!", {"hunter2!"}), "wrong password: ***");
    // Too short to be told apart from other words.
    EXPECT_EQ(Redacted("a b c", {"b"}), "a b c");
}

}  // namespace
}  // namespace velmora
