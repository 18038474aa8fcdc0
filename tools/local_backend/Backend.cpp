/*
 * Sets up the HTTP server, guards the way to the route handlers and supplies the helpers that they
 * read requests and write answers with. The constructor registers the routes; Bind must then
 * succeed before Run, which blocks until Stop. Each request that matches a route passes through
 * Serve, which checks the loopback rule, applies a test fault if one is due and then calls the
 * handler. Handlers run on several threads, so the list of seen requests has its own mutex.
 */
#include "Backend.h"

#include <cctype>
#include <ctime>
#include <iostream>

#include <arpa/inet.h>
#include <httplib.h>

#include "DemoAccess.h"
#include "Secrets.h"

namespace velmora::backend {
namespace {

constexpr std::string_view kControlPrefix = "/__test/";
constexpr const char* kDemoEmail = "demo@velmora.test";

bool IsControl(const std::string& path) { return path.starts_with(kControlPrefix); }

/// One whole line of the log, also when several requests end at once.
void LogLine(const std::string& line) {
    // One mutex for all callers, since it is static; without it, the pieces of two lines could mix
    // on std::cerr.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::cerr << "[local_backend] " << line << '\n';
}

}  // namespace

Backend::Backend(Settings settings, Store& store)
    : settings_(std::move(settings)), store_(store), server_(std::make_unique<httplib::Server>()) {
    server_->set_payload_max_length(16 * 1024 * 1024);
    // A synchronisation asks for many small files over a few connections.
    server_->set_keep_alive_max_count(1000);
    // Without it, a small answer that goes out in two writes waits for the client's delayed acknowledgement.
    server_->set_tcp_nodelay(true);
    server_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // The path only: queries carry states and codes, and bodies carry passwords and tokens.
        LogLine(request.method + ' ' + request.path + " -> " + std::to_string(response.status));
    });
    AddAuthRoutes();
    AddUserRoutes();
    AddDesignRoutes();
    AddPages();
    AddMailRoutes();
    AddContentRoutes();
    // Without this setting the control paths have no routes of their own and fall through to the
    // 404 below.
    if (settings_.testControl) AddTestControl();
    // These must stay last: the library takes the first pattern that matches in order of
    // registration, and ".*" would hide any route added after it. They go through Route too, so an
    // unknown path meets the same host check and faults as a known one.
    for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        Route(method, ".*", [](const httplib::Request&, httplib::Response& response) {
            Refuse(response, 404, "not_found", "There is nothing at this address.");
        });
    }
}

Backend::~Backend() = default;

int Backend::Bind() {
    if (!IsLoopbackHost(settings_.host)) throw std::runtime_error("refusing to listen on " + settings_.host);
    // The name is replaced by its IPv4 address, so that name resolution cannot choose ::1 instead.
    const std::string host = settings_.host == "localhost" ? "127.0.0.1" : settings_.host;
    // Port 0 lets the system choose a free port; port_ then holds the real one, which callers
    // learn from the answer.
    if (settings_.port == 0) {
        port_ = server_->bind_to_any_port(host);
    } else {
        port_ = server_->bind_to_port(host, settings_.port) ? settings_.port : -1;
    }
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(settings_.port));
    return port_;
}

void Backend::Run() { server_->listen_after_bind(); }

void Backend::Stop() {
    faults_.Stop();
    server_->stop();
}

// An existing demo user is left alone unless newDemoPassword is set; then just its password
// changes and its stored e-mail is the one answered. The store receives the hash alone, so the
// returned pair is the one chance to learn the password.
std::optional<std::pair<std::string, std::string>> Backend::EnsureDemoUser() {
    auto demo = store_.DemoUser();
    if (demo && !settings_.newDemoPassword) return std::nullopt;
    std::string password = RandomPassword();
    const std::string hash = HashPassword(password, HashCost::Interactive);
    if (demo) {
        store_.SetPasswordHash(demo->id, hash);
    } else if (!store_.AddUser({.email = kDemoEmail,
                                .displayName = "Demo Customer",
                                .access = kDemoAccess,
                                .passwordHash = hash,
                                .isDemo = true},
                               clock_.Now())) {
        throw std::runtime_error(std::string("another account already uses ") + kDemoEmail);
    }
    return std::pair{demo ? demo->email : kDemoEmail, password};
}

// Wraps the handler so that it cannot be reached without Serve. A method other than these five
// registers nothing and gives no error.
void Backend::Route(const char* method, const std::string& pattern, Handler handler) {
    auto serve = [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, handler);
    };
    const std::string_view verb = method;
    if (verb == "GET") server_->Get(pattern, serve);
    if (verb == "POST") server_->Post(pattern, serve);
    if (verb == "PUT") server_->Put(pattern, serve);
    if (verb == "PATCH") server_->Patch(pattern, serve);
    if (verb == "DELETE") server_->Delete(pattern, serve);
}

void Backend::Serve(const httplib::Request& request, httplib::Response& response, const Handler& handler) {
    // Loopback only, and only under a loopback name: a web page that points a name of its own at 127.0.0.1 gets
    // nothing.
    const std::string host = request.get_header_value("Host");
    // Cuts off the port: "localhost:8080" gives "localhost", and "[::1]:8080" gives "[::1]", whose
    // own colons must not end the name. A missing header, or a bracket that is never closed, gives
    // an empty name, which is refused below.
    const std::string hostName =
        host.starts_with('[') ? host.substr(0, host.find(']') + 1) : host.substr(0, host.find(':'));
    if (!IsLoopbackHost(request.remote_addr) || !IsLoopbackHost(hostName)) {
        Refuse(response, 421, "misdirected_request", "The local backend answers on loopback addresses only.");
        return;
    }
    // Control requests are neither recorded nor given faults, so a test can still steer the
    // backend while a fault covers its other paths.
    if (settings_.testControl && !IsControl(request.path)) {
        {
            // The lock ends before ApplyFault, which may sleep; holding it there would block the
            // other requests.
            const std::lock_guard lock(seenMutex_);
            seen_.push_back({request.method, request.path, request.has_header("Authorization")});
        }
        if (ApplyFault(request, response)) return;
    }
    try {
        handler(request, response);
    } catch (const std::exception& error) {
        // The reason goes to the log, while the client gets a general message.
        LogLine(request.method + ' ' + request.path + " failed: " + error.what());
        Refuse(response, 500, "server_error", "The local backend failed on this request.");
    }
}

// True means that the request is finished and the handler must not run; false lets it go on.
bool Backend::ApplyFault(const httplib::Request& request, httplib::Response& response) {
    const auto fault = faults_.Take(request.path);
    if (!fault) return false;
    switch (fault->kind) {
        // A stall is a delay, not an answer: when Sleep answers true, the handler runs afterwards.
        // When it answers false, the request ends here without the handler.
        case Fault::Kind::Stall: return !faults_.Sleep(fault->seconds);
        case Fault::Kind::Cut: CutConnection(request); return true;
        case Fault::Kind::Answer:
            response.status = fault->status;
            for (const auto& [name, value] : fault->headers) response.set_header(name, value);
            response.set_content(fault->body, fault->contentType.empty() ? "application/json" : fault->contentType);
            return true;
    }
    return false;
}

std::string Backend::Origin(const httplib::Request& request) const {
    const std::string host = request.get_header_value("Host");
    return "http://" + (host.empty() ? "127.0.0.1:" + std::to_string(port_) : host);
}

void AnswerJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    // Bytes that are not valid UTF-8 are replaced; the default handling would throw while the
    // answer is being written.
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void Refuse(httplib::Response& response, int status, std::string_view code, std::string_view message,
            std::string_view verificationStatus, std::string_view note) {
    AnswerJson(response, status,
               {{"code", code}, {"message", message}, {"verificationStatus", verificationStatus}, {"note", note}});
}

// Measures the nesting before parsing: 64 open brackets pass, the 65th gives null. Brackets inside
// texts do not count, and an escaped quote does not end a text. Whether brackets match is left to
// the parser.
Json ParseJson(std::string_view text) {
    constexpr int kDeepest = 64;
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') ++i;
            if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepest) return nullptr;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json() : value;
}

std::optional<Json> ReadJsonObject(const httplib::Request& request, httplib::Response& response) {
    Json body = ParseJson(request.body);
    if (body.is_object()) return body;
    Refuse(response, 400, "invalid_request", "The body must be a JSON object.");
    return std::nullopt;
}

std::string TextOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return "";
    // Both positions are inclusive, hence the + 1: in "  ab " they are 2 and 3, which gives a
    // length of 2.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string BearerOf(const httplib::Request& request) {
    const std::string header = Trimmed(request.get_header_value("Authorization"));
    constexpr std::string_view scheme = "bearer ";
    // The header is already trimmed, so a scheme with nothing but blanks after it is too short and
    // ends here. This also keeps the index in the loop within the header.
    if (header.size() <= scheme.size()) return "";
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(header[i])) != scheme[i]) return "";
    }
    return Trimmed(std::string_view(header).substr(scheme.size()));
}

std::string IsoTime(int64_t milliseconds) {
    // Parts of a second are dropped: 1500 becomes 1970-01-01T00:00:01Z.
    const std::time_t seconds = milliseconds / 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace velmora::backend
