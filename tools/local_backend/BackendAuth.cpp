/*
 * Signs users in, renews and ends their sessions, and checks the bearer token of a request.
 * Password and provider sign-ins both end in AnswerSignIn, which starts a session after Admits has
 * accepted the account. Refresh swaps the tokens through the store and then checks the account
 * again, as does Authorize for a request with an access token. Accounts, grants and sessions live
 * in the store, and the current time is passed to it from the backend's clock. The helpers that
 * answer a refusal themselves leave their caller nothing to do but return.
 */
#include <httplib.h>

#include "Backend.h"
#include "DemoAccess.h"
#include "Secrets.h"

namespace velmora::backend {
namespace {

// For failures of the token itself; the header tells a client that its token is at fault. Refusals
// of the account come from Admits as 403, without this header.
void RefuseToken(httplib::Response& response, std::string_view code, std::string_view message) {
    Refuse(response, 401, code, message);
    response.set_header("WWW-Authenticate", "Bearer error=\"invalid_token\"");
}

}  // namespace

void Backend::AddAuthRoutes() {
    Route("POST", "/auth/login", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = ReadJsonObject(request, response);
        if (!body) return;
        // The e-mail is trimmed but the password is not, as blanks may belong to it.
        const std::string email = Trimmed(TextOf(*body, "email"));
        const std::string password = TextOf(*body, "password");
        if (email.empty() || password.empty()) {
            Refuse(response, 400, "invalid_request", "Both email and password are needed.");
            return;
        }
        const auto user = store_.FindUserByEmail(email);
        // An unknown e-mail and a wrong password get the same answer. VerifyPassword must answer
        // false when there is no account, because *user is read right after.
        if (!VerifyPassword(user ? user->passwordHash : "", password)) {
            Refuse(response, 401, "invalid_credentials", "Incorrect email or password.");
            return;
        }
        AnswerSignIn(response, *user);
    });

    // The three roads through an identity provider spend a one-time secret that a stand-in page (or, for the
    // native Apple road, the test control) made.
    struct Road {
        const char* path;
        // The member of the request body that holds the secret; the 400 answer names it too.
        const char* field;
        const char* kind;
        const char* refusal;
    };
    for (const Road road :
         {Road{"/auth/google", "idToken", "google", "The Google ID token is not valid."},
          Road{"/auth/apple/exchange", "code", "apple_code", "The Apple code is not valid."},
          Road{"/auth/apple", "idToken", "apple_identity", "The Apple identity token is not valid."}}) {
        // The road is captured by copy, since the loop variable is gone by the time a request
        // arrives.
        Route("POST", road.path, [this, road](const httplib::Request& request, httplib::Response& response) {
            const auto body = ReadJsonObject(request, response);
            if (!body) return;
            const std::string secret = TextOf(*body, road.field);
            if (secret.empty()) {
                Refuse(response, 400, "invalid_request", std::string(road.field) + " is needed.");
                return;
            }
            const auto grant = store_.TakeGrant(road.kind, secret, clock_.Now());
            if (!grant) {
                Refuse(response, 401, "invalid_grant", road.refusal);
                return;
            }
            // The grant is taken by now, so a refusal by Admits still costs the secret and the
            // user has to begin the sign-in again.
            AnswerSignIn(response, FindOrCreate(*grant));
        });
    }

    Route("POST", "/auth/refresh", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = ReadJsonObject(request, response);
        if (!body) return;
        const std::string refreshToken = TextOf(*body, "refreshToken");
        if (refreshToken.empty()) {
            Refuse(response, 400, "invalid_request", "refreshToken is needed.");
            return;
        }
        // Read once, so that the check and both new expiry times count from the same moment. The
        // LL keeps the sums below in 64 bits: the default refresh time of 2,592,000 seconds is
        // 2,592,000,000 milliseconds, too many for a 32-bit int.
        const int64_t now = clock_.Now();
        std::string userId, sessionId;
        Tokens tokens;
        switch (store_.Rotate(refreshToken, now, now + settings_.accessTtl * 1000LL,
                              now + settings_.refreshTtl * 1000LL, userId, sessionId, tokens)) {
            case Store::Refresh::Unknown:
                Refuse(response, 401, "invalid_refresh_token", "The refresh token is not valid.");
                return;
            case Store::Refresh::Reused:
                Refuse(response, 401, "invalid_refresh_token",
                       "The refresh token was used before; the session has ended.");
                return;
            case Store::Refresh::Expired:
                Refuse(response, 401, "refresh_token_expired", "The refresh token has expired.");
                return;
            case Store::Refresh::Rotated: break;
        }
        const auto user = store_.FindUser(userId);
        // The account may have been removed or barred since the sign-in. The tokens are already
        // swapped at this point, so the session must be ended rather than just refused. Admits has
        // written its own answer; a missing account still needs one.
        if (!user || !Admits(*user, response)) {
            store_.EndSession(sessionId);
            if (!user) Refuse(response, 401, "invalid_refresh_token", "The account no longer exists.");
            return;
        }
        AnswerJson(response, 200,
                   {{"accessToken", tokens.access},
                    {"refreshToken", tokens.refresh},
                    {"expiresIn", settings_.accessTtl},
                    {"verificationStatus", user->verificationStatus}});
    });

    // Presenting the refresh token is enough to end its session: whoever holds it could use it anyway, and a sign-out
    // must not stay undone because the access token expired meanwhile.
    Route("POST", "/auth/logout", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = ReadJsonObject(request, response);
        if (!body) return;
        const std::string refreshToken = TextOf(*body, "refreshToken");
        if (refreshToken.empty()) {
            Refuse(response, 400, "invalid_request", "refreshToken is needed.");
            return;
        }
        // The result is not looked at: a client gets 204 whether or not the token belonged to a
        // session, so a repeated sign-out succeeds.
        store_.EndSessionOfRefreshToken(refreshToken);
        const std::string bearer = BearerOf(request);
        std::string userId, sessionId;
        // The bearer token is optional and may name another session, which is ended as well. An
        // expired one still counts; just an unknown one is passed over.
        if (!bearer.empty() &&
            store_.CheckAccessToken(bearer, clock_.Now(), userId, sessionId) != Store::Access::Unknown) {
            store_.EndSession(sessionId);
        }
        response.status = 204;
    });
}

// Writes nothing when it answers true; when it answers false, the 403 is already written and the
// caller must not answer again. A status other than the two named here is treated as disabled.
bool Backend::Admits(const User& user, httplib::Response& response) {
    if (user.status == "active") return true;
    if (user.status == "verification_required") {
        Refuse(response, 403, "verification_required", "This account is not approved yet.", user.verificationStatus,
               user.note);
    } else {
        Refuse(response, 403, "account_disabled", "This account has been disabled.");
    }
    return false;
}

void Backend::AnswerSignIn(httplib::Response& response, const User& user) {
    // This check comes before StartSession, so a refused account gets no tokens.
    if (!Admits(user, response)) return;
    const int64_t now = clock_.Now();
    const Tokens tokens =
        store_.StartSession(user.id, now, now + settings_.accessTtl * 1000LL, now + settings_.refreshTtl * 1000LL);
    AnswerJson(
        response, 200,
        {{"accessToken", tokens.access},
         {"refreshToken", tokens.refresh},
         {"expiresIn", settings_.accessTtl},
         {"verificationStatus", user.verificationStatus},
         {"user", {{"id", user.id}, {"email", user.email}, {"displayName", user.displayName}, {"role", user.role}}}});
}

User Backend::FindOrCreate(const Grant& grant) {
    if (auto user = store_.FindUserByEmail(grant.email)) return *user;
    const std::string name =
        grant.displayName.empty() ? grant.email.substr(0, grant.email.find('@')) : grant.displayName;
    store_.AddUser({.email = grant.email, .displayName = name, .access = kDemoAccess}, clock_.Now());
    // Another request may have made the same account meanwhile; either way it exists now.
    return store_.FindUserByEmail(grant.email).value();
}

std::optional<User> Backend::Authorize(const httplib::Request& request, httplib::Response& response) {
    const std::string bearer = BearerOf(request);
    if (bearer.empty()) {
        RefuseToken(response, "missing_token", "A bearer token is needed.");
        return std::nullopt;
    }
    std::string userId, sessionId;
    // An expired token has a code of its own, so that a client can tell when to refresh and when
    // to sign in again.
    switch (store_.CheckAccessToken(bearer, clock_.Now(), userId, sessionId)) {
        case Store::Access::Unknown:
            RefuseToken(response, "invalid_token", "The access token is not valid.");
            return {};
        case Store::Access::Expired: RefuseToken(response, "token_expired", "The access token has expired."); return {};
        case Store::Access::Valid: break;
    }
    auto user = store_.FindUser(userId);
    if (!user) {
        RefuseToken(response, "invalid_token", "The account no longer exists.");
        return std::nullopt;
    }
    // Checked for each authorized request, so an account that is barred loses access at once and
    // not when its token runs out.
    if (!Admits(*user, response)) return std::nullopt;
    return user;
}

}  // namespace velmora::backend
