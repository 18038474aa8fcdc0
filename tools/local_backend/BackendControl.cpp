/*
 * Registers the control routes under /__test, through which a test prepares the running backend
 * and looks at what it received. A request body is parsed once by the shared wrapper in
 * AddTestControl, turned into a User or a Fault by the helpers, and then applied to the store, the
 * fault list, the clock or the list of seen requests. The helpers report bad input by throwing,
 * and the wrapper turns that into a 400 answer, so they must run inside it. Expiry times and clock
 * steps are both in milliseconds of the same clock_.
 */
#include <httplib.h>
#include <sodium.h>

#include "Backend.h"
#include "DemoAccess.h"
#include "Secrets.h"

namespace velmora::backend {
namespace {

// Milliseconds, added to clock_.Now() when a token is made. It comes to 600000, so a test that
// advances the clock by 600 seconds has used up the whole lifetime.
constexpr int64_t kIdentityTokenLifetime = 10 * 60 * 1000;

std::string FromBase64(const std::string& text) {
    // Base64 text is longer than the bytes it stands for, so the text's own length is room enough.
    // "aGk=" gets 4 bytes of room, decodes to the 2 bytes "hi", and the resize below cuts the
    // rest.
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    // The null pointers mean that no characters are skipped and no end position is reported, so a
    // space, a line break or trailing text makes the whole decoding fail.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        throw std::invalid_argument("bodyBase64 is not base64");
    }
    bytes.resize(size);
    return bytes;
}

Fault FaultOf(const Json& body) {
    Fault fault;
    const std::string kind = TextOf(body, "kind");
    // An unknown kind becomes Answer for a moment, but the check that follows throws before the
    // fault can be used.
    fault.kind = kind == "stall" ? Fault::Kind::Stall : kind == "cut" ? Fault::Kind::Cut : Fault::Kind::Answer;
    if (kind != "stall" && kind != "cut" && kind != "answer")
        throw std::invalid_argument("kind is answer, stall or cut");
    fault.status = body.value("status", 500);
    fault.seconds = body.value("seconds", 0);
    fault.times = body.value("times", 1);
    fault.body = FromBase64(TextOf(body, "bodyBase64"));
    fault.contentType = TextOf(body, "contentType");
    // Each header is an array of name and value, such as ["Retry-After", "5"]. A shorter array
    // makes at() throw a Json exception, which the wrapper also answers with 400.
    for (const auto& header : body.value("headers", Json::array())) {
        fault.headers.emplace_back(header.at(0).get<std::string>(), header.at(1).get<std::string>());
    }
    // The defaults above, status 500, 0 seconds and 1 time, pass this check, so a test gives only
    // the values it cares about.
    if (fault.times < 1 || fault.seconds < 0 || fault.status < 100 || fault.status > 599) {
        throw std::invalid_argument("times, seconds or status out of range");
    }
    return fault;
}

/// The outcome fields of an account; an active one is "approved" unless the test says otherwise.
void ReadStatus(const Json& body, User& user) {
    user.status = body.contains("status") ? TextOf(body, "status") : "active";
    user.verificationStatus = TextOf(body, "verificationStatus");
    user.note = TextOf(body, "note");
    if (user.status != "active" && user.status != "disabled" && user.status != "verification_required") {
        throw std::invalid_argument("status is active, disabled or verification_required");
    }
    // Filled in only for active accounts. The other two states keep an empty verificationStatus if
    // the test gave none.
    if (user.status == "active" && user.verificationStatus.empty()) user.verificationStatus = "approved";
}

User UserOf(const Json& body) {
    User user{.email = Trimmed(TextOf(body, "email")),
              .displayName = TextOf(body, "displayName"),
              .role = body.contains("role") ? TextOf(body, "role") : "customer",
              .access = kDemoAccess};
    if (user.email.empty()) throw std::invalid_argument("email is needed");
    ReadStatus(body, user);
    const auto access = body.find("access");
    // A missing or null access keeps the demo access. An object replaces it as a whole, with no
    // merging of single keys.
    if (access != body.end() && !access->is_null()) {
        if (!access->is_object()) throw std::invalid_argument("access must be an object");
        user.access = access->dump();
    }
    const std::string password = TextOf(body, "password");
    // Without a password the hash keeps its initial value, so the account is created with no
    // password set.
    if (!password.empty()) user.passwordHash = HashPassword(password, HashCost::Minimal);
    return user;
}

}  // namespace

void Backend::AddTestControl() {
    // Each control call answers 400 with the reason when the test asked for something that makes no sense.
    auto control = [this](const char* method, const char* path, std::function<Json(const Json&)> act) {
        Route(method, path, [act](const httplib::Request& request, httplib::Response& response) {
            // An empty body counts as {}, which lets GET and DELETE calls come without one. With
            // exceptions turned off, broken JSON gives a discarded value that is no object, so the
            // check below refuses it.
            const Json body = request.body.empty() ? Json::object() : Json::parse(request.body, nullptr, false);
            try {
                if (!body.is_object()) throw std::invalid_argument("the body must be a JSON object");
                AnswerJson(response, 200, act(body));
            } catch (const std::logic_error& error) {
                // std::invalid_argument is a logic_error, but the JSON library's exceptions are
                // not, hence the second handler. Other exceptions leave this function.
                Refuse(response, 400, "invalid_request", error.what());
            } catch (const Json::exception& error) {
                Refuse(response, 400, "invalid_request", error.what());
            }
        });
    };
    control("POST", "/__test/users", [this](const Json& body) -> Json {
        const auto id = store_.AddUser(UserOf(body), clock_.Now());
        if (!id) throw std::invalid_argument("another account has this email");
        return {{"id", *id}};
    });
    control("POST", "/__test/user-status", [this](const Json& body) -> Json {
        User user;
        // Status, verification status and note are all written together, so a call that names only
        // the email sets the account to active and approved.
        ReadStatus(body, user);
        if (!store_.SetStatus(Trimmed(TextOf(body, "email")), user.status, user.verificationStatus, user.note)) {
            throw std::invalid_argument("no account has this email");
        }
        return Json::object();
    });
    control("POST", "/__test/faults", [this](const Json& body) -> Json {
        const std::string path = TextOf(body, "path");
        if (!path.starts_with('/')) throw std::invalid_argument("path must begin with /");
        // With "nth", the path is a prefix and the fault waits for the n-th request under it.
        if (body.contains("nth")) {
            const int nth = body.at("nth").get<int>();
            if (nth < 1) throw std::invalid_argument("nth counts from 1");
            faults_.AddCounted(path, nth, FaultOf(body));
        } else {
            faults_.Add(path, FaultOf(body));
        }
        return Json::object();
    });
    control("DELETE", "/__test/faults", [this](const Json&) -> Json {
        faults_.Clear();
        return Json::object();
    });
    control("POST", "/__test/clock", [this](const Json& body) -> Json {
        // The int64_t default also fixes the type that is read. Leaving the field out advances by
        // 0 and so just reads the time, while 90 advances by 90000 milliseconds.
        const int64_t seconds = body.value("advanceSeconds", int64_t{0});
        if (seconds < 0) throw std::invalid_argument("the clock only goes forward");
        clock_.Advance(seconds * 1000);
        return {{"now", IsoTime(clock_.Now())}};
    });
    control("GET", "/__test/requests", [this](const Json&) -> Json {
        // Requests are served on several threads that share seen_, so the lock is held until the
        // whole list is copied.
        const std::lock_guard lock(seenMutex_);
        Json requests = Json::array();
        for (const Seen& seen : seen_) {
            requests.push_back({{"method", seen.method}, {"path", seen.path}, {"authorized", seen.authorized}});
        }
        return {{"requests", requests}};
    });
    control("DELETE", "/__test/requests", [this](const Json&) -> Json {
        const std::lock_guard lock(seenMutex_);
        seen_.clear();
        return Json::object();
    });
    control("POST", "/__test/apple-identity-token", [this](const Json& body) -> Json {
        const std::string email = Trimmed(TextOf(body, "email"));
        if (email.empty()) throw std::invalid_argument("email is needed");
        const std::string token = RandomToken();
        // The token is known to the store before the test receives it. The grant's last text,
        // which the Google page fills with a client id, stays empty here.
        store_.AddGrant("apple_identity", token, {email, TextOf(body, "displayName"), ""},
                        clock_.Now() + kIdentityTokenLifetime);
        return {{"idToken", token}};
    });
}

}  // namespace velmora::backend
