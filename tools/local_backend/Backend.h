#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "Faults.h"
#include "Store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace velmora::backend {

using Json = nlohmann::ordered_json;

struct Settings {
    std::string host = "127.0.0.1";
    int port = 0;
    std::filesystem::path data;
    bool testControl = false;
    bool demoUser = true;
    bool newDemoPassword = false;
    int accessTtl = 900;
    int refreshTtl = 30 * 24 * 3600;
    /// When not empty, the Google stand-in page accepts only this client id.
    std::string googleClientId;
    /// The app's deep link that ends an Apple sign-in.
    std::string deepLink = "entitlements://auth";
    /// When not empty, the inquiry endpoint takes only records with this Authorization header.
    std::string inquiryAuthorization;
    /// The packed content that it hosts under /content/, and the demo company's logo at /media/logo.png.
    std::filesystem::path content;
    std::filesystem::path logo;
};

/// The HTTP server: the maker's REST API as the app speaks it, the stand-in sign-in pages of Google and Apple, and,
/// when asked for, the test control. It answers on the server library's threads; the store and the fault table
/// are what they share.
class Backend {
public:
    Backend(Settings settings, Store& store);
    ~Backend();

    /// Binds to the loopback address and answers the port. Throws std::runtime_error when it cannot.
    int Bind();
    /// Answers requests until Stop.
    void Run();
    void Stop();

    /// Makes the demo user when there is none. Answers its e-mail and new password when one was made, so that it
    /// can be shown once.
    std::optional<std::pair<std::string, std::string>> EnsureDemoUser();

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    void Route(const char* method, const std::string& pattern, Handler handler);
    void Serve(const httplib::Request& request, httplib::Response& response, const Handler& handler);
    bool ApplyFault(const httplib::Request& request, httplib::Response& response);

    void AddAuthRoutes();
    void AddUserRoutes();
    void AddDesignRoutes();
    void AddPages();
    void AddMailRoutes();
    void AddContentRoutes();
    void AddTestControl();

    /// Every sign-in road ends here: an account that is let in gets a new session.
    void AnswerSignIn(httplib::Response& response, const User& user);
    bool Admits(const User& user, httplib::Response& response);
    User FindOrCreate(const Grant& grant);

    /// The account of the request's bearer token, or none after answering 401 or 403.
    std::optional<User> Authorize(const httplib::Request& request, httplib::Response& response);
    /// The origin under which the request reached the backend, for the addresses it hands out.
    std::string Origin(const httplib::Request& request) const;

    Settings settings_;
    Store& store_;
    Clock clock_;
    Faults faults_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;

    struct Seen {
        std::string method;
        std::string path;
        bool authorized;
    };
    std::mutex seenMutex_;
    std::vector<Seen> seen_;
};

// Answers that every route writes the same way.
void AnswerJson(httplib::Response& response, int status, const Json& body);
/// A refused request: the error body that the app reads (code, message, verificationStatus, note).
void Refuse(httplib::Response& response, int status, std::string_view code, std::string_view message,
            std::string_view verificationStatus = {}, std::string_view note = {});
/// Discarded (a null) when it does not parse or nests deeper than any record does: copying or writing a value
/// recurses, and a stack is soon used up.
Json ParseJson(std::string_view text);
/// The request's body as a JSON object, or none after answering 400.
std::optional<Json> ReadJsonObject(const httplib::Request& request, httplib::Response& response);
/// A text member of a JSON object; empty when it is missing or not a text.
std::string TextOf(const Json& object, const char* key);
std::string Trimmed(std::string_view text);
/// The token of an "Authorization: Bearer ..." header; empty without one.
std::string BearerOf(const httplib::Request& request);
/// ISO 8601 in UTC with seconds, as the records carry times.
std::string IsoTime(int64_t milliseconds);
bool IsLoopbackHost(std::string_view host);

}  // namespace velmora::backend
