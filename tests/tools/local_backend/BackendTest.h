/*
 * Gives each test its own LocalBackend and short ways to seed a user, post JSON and sign in. A
 * test usually seeds a user, signs in with the same address, and passes the session's access token
 * as the bearer of later calls.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {

using Json = nlohmann::ordered_json;

// The blanks at both ends matter: a password trimmed on only one of the two ways, storing or
// signing in, would no longer match.
inline const QString kPassword = "  a password, blanks and all ";

/// A fresh backend, and the calls that most tests make of it.
class BackendTest : public testing::Test {
protected:
    struct Session {
        QString access;
        QString refresh;
        QString userId;
    };

    explicit BackendTest(const LocalBackend::Settings& settings = {}) : backend(settings) {}

    // The address given here replaces the one in the user, and an empty password becomes
    // kPassword, so SignIn works without naming one.
    QString Seed(const QString& email, LocalBackend::User user = {}) {
        user.email = email;
        if (user.password.isEmpty()) user.password = kPassword;
        return backend.SeedUser(user);
    }

    LocalBackend::Reply Post(const QString& path, const Json& body, const QString& bearer = {}) {
        return backend.Call("POST", path, QByteArray::fromStdString(body.dump()), bearer);
    }

    LocalBackend::Reply SignInReply(const QString& email, const QString& password = kPassword) {
        return Post("/auth/login", {{"email", email.toStdString()}, {"password", password.toStdString()}});
    }

    /// Signs in and fails the test when that does not work.
    Session SignIn(const QString& email, const QString& password = kPassword) {
        const auto reply = SignInReply(email, password);
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return SessionOf(reply.Json());
    }

    // Keys that are missing become empty strings, while a value that is not text throws.
    static Session SessionOf(const Json& answer) {
        const auto text = [&](const char* key) { return QString::fromStdString(answer.value(key, std::string())); };
        return {text("accessToken"), text("refreshToken"),
                QString::fromStdString(answer.value("user", Json::object()).value("id", std::string()))};
    }

    LocalBackend backend;
};

}  // namespace velmora
