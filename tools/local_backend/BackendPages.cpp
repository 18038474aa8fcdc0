/*
 * Serves the sign-in pages that take the place of Google's and Apple's during development. A GET
 * shows a form for an identity, and its POST either returns to the app with an error or stores a
 * random token or code as a grant and redirects with it. Nothing is remembered between the two
 * steps: what the Google answer needs travels through hidden form fields, so its POST repeats the
 * checks of the GET. The Apple pages answer to the deep link from the settings and need no such
 * fields.
 */
#include <httplib.h>

#include "Backend.h"
#include "Secrets.h"

namespace velmora::backend {
namespace {

// Both lifetimes are in milliseconds of clock_: 600000 for the token and 300000 for the code.
constexpr int64_t kGoogleTokenLifetime = 10 * 60 * 1000;
constexpr int64_t kAppleCodeLifetime = 5 * 60 * 1000;

// Works character by character in one pass, so the "&" of an entity just written is not escaped
// again. Both kinds of quotes are covered, which makes the result usable in attribute values as
// well as in text.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// This helper sits in httplib's detail namespace, which is not part of its public interface, so an
// update of the library may change or remove it.
std::string Encoded(const std::string& text) { return httplib::detail::encode_query_param(text); }

std::string Param(const httplib::Request& request, const char* name) { return request.get_param_value(name); }

/// http on a loopback address, without user info or a fragment: where a desktop sign-in listens for its answer.
bool IsLoopbackRedirect(const std::string& uri) {
    constexpr std::string_view scheme = "http://";
    // A fragment is refused because the answer is itself appended as one, starting with
    // "#id_token=" or "#error=".
    if (!uri.starts_with(scheme) || uri.find('#') != std::string::npos) return false;
    const std::string authority = uri.substr(scheme.size(), uri.find_first_of("/?", scheme.size()) - scheme.size());
    // In "localhost:1@other" the host is "other", but the cut at the first colon below would give
    // "localhost". User info therefore has to be refused before that cut.
    if (authority.find('@') != std::string::npos) return false;
    // An IPv6 address contains colons itself, so it is cut after its bracket: "[::1]:5000" gives
    // "[::1]", brackets included.
    const std::string host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                                        : authority.substr(0, authority.find(':'));
    return IsLoopbackHost(host);
}

// The title is escaped here, but the content is inserted as HTML, so callers must escape any
// request text they put into it.
void AnswerPage(httplib::Response& response, int status, const std::string& title, const std::string& content) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    // Inline styles are the one thing the policy lets the page load, so a script or picture added
    // to it would not work. Sending the form is not covered by default-src and still works.
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'");
    response.set_content("<!doctype html><html><head><meta charset=\"utf-8\"><title>" + Escaped(title) +
                             "</title><style>body{font-family:sans-serif;max-width:28em;margin:3em auto;color:#222}"
                             "label{display:block;margin:.8em 0 .2em}input{width:100%;padding:.4em}"
                             "button{margin:1.2em .6em 0 0;padding:.5em 1.2em}.note{color:#777;font-size:.85em}"
                             ".error{color:#a00}</style></head><body><h1>" +
                             Escaped(title) + "</h1>" + content +
                             "<p class=\"note\">A stand-in page of the Velmora local backend, for development only."
                             "</p></body></html>",
                         "text/html; charset=utf-8");
}

/// The form of a stand-in page: an identity to sign in as, and the hidden fields that the answer needs.
std::string IdentityForm(const std::string& action, const std::vector<std::pair<std::string, std::string>>& hidden,
                         const std::string& email, const std::string& error) {
    std::string form = error.empty() ? "" : "<p class=\"error\">" + Escaped(error) + "</p>";
    form += "<form method=\"post\" action=\"" + Escaped(action) + "\">";
    // Names and values come from the request and land in attributes, so both are escaped.
    for (const auto& [name, value] : hidden) {
        form += "<input type=\"hidden\" name=\"" + Escaped(name) + "\" value=\"" + Escaped(value) + "\">";
    }
    // Both buttons send a field named "action", and its value tells the POST handler which one was
    // pressed. Cancel carries formnovalidate, or the browser would insist on an email address
    // first.
    form +=
        "<label for=\"email\">E-mail</label><input id=\"email\" name=\"email\" type=\"email\" required value=\"" +
        Escaped(email) +
        "\"><label for=\"name\">Name</label><input id=\"name\" name=\"name\" placeholder=\"as the account shows it\">"
        "<button name=\"action\" value=\"signin\">Sign in</button>"
        "<button name=\"action\" value=\"cancel\" formnovalidate>Cancel</button></form>";
    return form;
}

/// A redirect to the app, with a link for a browser that does not follow it by itself.
void RedirectToApp(httplib::Response& response, const std::string& location) {
    response.status = 302;
    // The location goes into the header as given, so callers must already have encoded the values
    // in it. Only the copy in the link below is escaped for HTML.
    response.set_header("Location", location);
    response.set_header("Cache-Control", "no-store");
    response.set_content("<!doctype html><p><a href=\"" + Escaped(location) + "\">Back to the app</a></p>",
                         "text/html; charset=utf-8");
}

// A rough check for typing errors: "ann@test" passes without a dot in the domain, while "@test",
// "ann@" and anything with a space fail.
bool LooksLikeEmail(const std::string& email) {
    const auto at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size() &&
           email.find_first_of(" <>\"") == std::string::npos;
}

}  // namespace

void Backend::AddPages() {
    // Google's authorization endpoint for a desktop sign-in: the implicit flow that answers an ID token in the
    // fragment of a loopback redirect.
    static constexpr const char* google = "/dev/google/authorize";
    // Returns false after it has already written the 400 page, so the caller must return at once.
    // Problems are shown on a page and not sent to redirect_uri, since that address may be the
    // very thing that failed. Later checks overwrite earlier ones, so one message is shown.
    auto googleRequest = [this](const httplib::Request& request, httplib::Response& response) -> bool {
        const std::string redirect = Param(request, "redirect_uri");
        const std::string client = Param(request, "client_id");
        std::string problem;
        if (!IsLoopbackRedirect(redirect)) problem = "The redirect_uri must be an http address on loopback.";
        if (client.empty()) problem = "The client_id is missing.";
        // With no client id in the settings, any non-empty one is accepted.
        if (!settings_.googleClientId.empty() && client != settings_.googleClientId) problem = "Unknown client_id.";
        // A search and not a comparison, so a list such as "id_token token" is accepted too.
        if (Param(request, "response_type").find("id_token") == std::string::npos) {
            problem = "Only response_type id_token is served.";
        }
        if (!problem.empty())
            AnswerPage(response, 400, "Google sign-in", "<p class=\"error\">" + Escaped(problem) + "</p>");
        return problem.empty();
    };
    // The form posts to the bare path without the query, so these five values would be lost if
    // they were not repeated as hidden fields.
    auto googleHidden = [](const httplib::Request& request) {
        std::vector<std::pair<std::string, std::string>> hidden;
        for (const char* name : {"response_type", "client_id", "redirect_uri", "nonce", "state"}) {
            hidden.emplace_back(name, Param(request, name));
        }
        return hidden;
    };
    Route("GET", google,
          [this, googleRequest, googleHidden](const httplib::Request& request, httplib::Response& response) {
              if (!googleRequest(request, response)) return;
              // The demo account's email is filled in when there is one; otherwise the field
              // starts empty.
              const auto demo = store_.DemoUser();
              AnswerPage(response, 200, "Google sign-in",
                         "<p>Choose the Google account to sign in with.</p>" +
                             IdentityForm(google, googleHidden(request), demo ? demo->email : "", ""));
          });
    Route("POST", google,
          [this, googleRequest, googleHidden](const httplib::Request& request, httplib::Response& response) {
              // The hidden fields come back from the browser and may differ from what the GET
              // checked, so the redirect target is checked again before use.
              if (!googleRequest(request, response)) return;
              const std::string redirect = Param(request, "redirect_uri");
              // Param gives the decoded value, so it must be encoded again. The parameter is sent
              // even when the request had no state, then with an empty value.
              const std::string state = "&state=" + Encoded(Param(request, "state"));
              // Comes before the email check, because Cancel may be pressed with the field empty.
              if (Param(request, "action") == "cancel")
                  return RedirectToApp(response, redirect + "#error=access_denied" + state);
              const std::string email = Trimmed(Param(request, "email"));
              if (!LooksLikeEmail(email)) {
                  // The hidden fields are written again, so the corrected form can still complete
                  // the same sign-in.
                  return AnswerPage(response, 400, "Google sign-in",
                                    IdentityForm(google, googleHidden(request), email, "Enter an e-mail address."));
              }
              const std::string token = RandomToken();
              // The grant is stored before the redirect, because the app may present the token as
              // soon as it arrives. It records the client id for which the token was made.
              store_.AddGrant("google", token, {email, Trimmed(Param(request, "name")), Param(request, "client_id")},
                              clock_.Now() + kGoogleTokenLifetime);
              RedirectToApp(response, redirect + "#id_token=" + Encoded(token) + state);
          });

    // The backend's own Apple start page. It ends in the app's deep link with a one-time code, or with an error.
    const std::string appleLink = settings_.deepLink + (settings_.deepLink.find('?') == std::string::npos ? "?" : "&");
    // The form has no hidden fields, as the place to answer to comes from the settings and not
    // from the request.
    Route("GET", "/auth/apple/start", [this](const httplib::Request&, httplib::Response& response) {
        const auto demo = store_.DemoUser();
        AnswerPage(response, 200, "Sign in with Apple",
                   "<p>Choose the Apple ID to sign in with.</p>" +
                       IdentityForm("/auth/apple/start", {}, demo ? demo->email : "", ""));
    });
    // appleLink is captured by copy because the handler outlives AddPages. It already ends in "?"
    // or "&", depending on whether the deep link has a query, so parameters are appended directly:
    // "app:back" leads to "app:back?code=...".
    Route("POST", "/auth/apple/start", [this, appleLink](const httplib::Request& request, httplib::Response& response) {
        if (Param(request, "action") == "cancel") {
            return RedirectToApp(response,
                                 appleLink + "error=user_cancelled_authorize&error_description=The+user+cancelled");
        }
        const std::string email = Trimmed(Param(request, "email"));
        if (!LooksLikeEmail(email)) {
            return AnswerPage(response, 400, "Sign in with Apple",
                              IdentityForm("/auth/apple/start", {}, email, "Enter an e-mail address."));
        }
        const std::string code = RandomToken();
        // Stored under its own kind, "apple_code", separate from the "apple_identity" tokens of
        // the test control. No client id is involved, so the last text is empty.
        store_.AddGrant("apple_code", code, {email, Trimmed(Param(request, "name")), ""},
                        clock_.Now() + kAppleCodeLifetime);
        RedirectToApp(response, appleLink + "code=" + Encoded(code));
    });
}

}  // namespace velmora::backend
