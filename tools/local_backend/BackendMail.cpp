// The mail relay and the company's inquiry endpoint, as a maker's web host would offer them. The relay sends
// nothing: it writes each mail as an .eml file that a mail program opens.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

#include <httplib.h>

#include "Backend.h"

namespace velmora::backend {
namespace {

// Turns 3 bytes at a time into 4 characters. With wrap, a line ends after 76 characters, that is
// 19 groups or 57 bytes, and any non-empty output ends in a line break. So 60 bytes give a line of
// 76 characters and one of 4.
std::string Base64(std::string_view bytes, bool wrap) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t line = 0;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as 0 and become "=" below, so "hi" gives "aGk=". The cast to
        // unsigned char matters because a negative char would spill ones into the other bytes of
        // the triple.
        const auto byte = [&](size_t k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u; };
        const unsigned triple = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += kDigits[triple >> 18 & 63];
        out += kDigits[triple >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[triple >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[triple & 63] : '=';
        line += 4;
        if (wrap && line >= 76) {
            out += "\r\n";
            line = 0;
        }
    }
    // Skipped when the last line was exactly full, since its break is already written and a second
    // one would add an empty line.
    if (wrap && line > 0) out += "\r\n";
    return out;
}

/// A header text in RFC 2047 words when it is not plain ASCII, or always.
std::string HeaderText(const std::string& text, bool encoded = false) {
    // Bytes of UTF-8 characters outside ASCII fail this test whether char is signed or not.
    // Control characters fail it too and are therefore encoded.
    const bool plain = std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f; });
    return plain && !encoded ? text : "=?UTF-8?B?" + Base64(text, false) + "?=";
}

/// A name before an address, as one phrase that no mail program reads as more: plain words as they are, other ASCII
/// as a quoted string, anything else as RFC 2047 words of at most 75 characters each, cut between characters.
std::string DisplayName(const std::string& name) {
    const auto isAtext = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-/=?^_`{|}~ ").find(c) != std::string_view::npos;
    };
    // The name must not be empty, because front() and back() are read; the caller checks that
    // first. "Ann Lee" passes as it is, while "Lee, Ann" goes on to be quoted because of the
    // comma.
    if (std::ranges::all_of(name, isAtext) && name.front() != ' ' && name.back() != ' ') return name;
    if (std::ranges::all_of(name, [](char c) { return c >= 0x20 && c < 0x7f; })) {
        std::string quoted = "\"";
        for (const char c : name) {
            // Inside a quoted string these two characters need a backslash, or the quote would end
            // early.
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        return quoted + '"';
    }
    // 45 bytes become 60 base64 characters, and the 12 characters around them make 72. The next
    // multiple of 3, 48 bytes, would give 76 and break the limit of 75.
    constexpr size_t kWordBytes = 45;
    std::string words;
    for (size_t start = 0; start < name.size();) {
        size_t end = std::min(name.size(), start + kWordBytes);
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xc0) == 0x80) --end;
        words += (words.empty() ? "" : " ") + HeaderText(name.substr(start, end - start), true);
        start = end;
    }
    return words;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

/// One plain address: something, one "@", a domain with a dot, and nothing that would change a header.
bool IsAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (address.empty() || address.size() > 254 || at == 0 || at == std::string_view::npos) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    // Refusing line breaks and angle brackets here is what lets the caller write an address
    // between "<" and ">" without further encoding.
    if (address.find_first_of(" \t\r\n<>()[]\\,;:\"") != std::string_view::npos) return false;
    const std::string_view domain = address.substr(at + 1);
    // The search for a dot comes first, so front() and back() are never read on an empty domain.
    // "ann@localhost" is refused for having no dot.
    return domain.find('.') != std::string_view::npos && domain.front() != '.' && domain.back() != '.';
}

std::string Field(const httplib::Request& request, const std::string& name) {
    // In a multipart form the text fields arrive as files as well. Otherwise the value comes from
    // the query or a URL-encoded body, and a missing field gives an empty string.
    if (request.has_file(name)) return request.get_file_value(name).content;
    return request.get_param_value(name);
}

/// The name alone, without folders or characters that would end the header's quotes.
std::string SafeFileName(const std::string& name) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name. Both slashes count, so "pics\a.jpg" and "pics/a.jpg" give "a.jpg", and "pics/" falls
    // back to the default name.
    std::string base = name.substr(name.find_last_of("/\\") + 1);
    std::erase_if(base,
                  [](char c) { return c == '"' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) < 0x20; });
    return base.empty() ? "attachment.jpg" : base;
}

std::string RfcDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S %z", &local);
    return text;
}

/// A file name that sorts by time and is never taken twice in one run.
std::filesystem::path NewFile(const std::filesystem::path& folder, const char* extension) {
    // Shared by mails and inquiries and by all server threads, so two requests in the same second
    // still get different names.
    static std::atomic<int> counter = 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (;;) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%04d%s", stamp, ++counter, extension);
        // The counter starts again with each run, so a file of an earlier run may hold the name.
        // The loop then tries the next number.
        if (!std::filesystem::exists(folder / name)) return folder / name;
    }
}

void AnswerText(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text, "text/plain; charset=utf-8");
}

bool WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    // The content goes to a neighbour such as "x.eml.part" and is renamed when complete, so a
    // reader never finds half a file under the final name. The inner block closes the stream
    // before the rename.
    const auto partial = std::filesystem::path(path).concat(".part");
    {
        std::ofstream out(partial, std::ios::binary);
        out << content;
        // This also catches a file that could not be opened, as the stream has been in a failed
        // state since then. Errors in creating the folder or renaming throw instead of returning
        // false.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(partial, path);
    return true;
}

}  // namespace

void Backend::AddMailRoutes() {
    Route("POST", "/mail/send", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string senderName = Field(request, "senderName");
        const std::string senderEmail = Field(request, "senderEmail");
        const std::string recipient = Field(request, "recipientEmail");
        const std::string hidden = Field(request, "hiddenEmail");
        const std::string subject = Field(request, "emailSubject");
        const std::string body = Field(request, "bodyOfEmail");
        // Only the recipient is required. The sender and the hidden copy may be empty, but are
        // checked once given.
        if (!IsAddress(recipient))
            return AnswerText(response, 400, "error: the recipient address is missing or invalid");
        if (!senderEmail.empty() && !IsAddress(senderEmail))
            return AnswerText(response, 400, "error: the sender address is invalid");
        if (!hidden.empty() && !IsAddress(hidden))
            return AnswerText(response, 400, "error: the hidden copy is invalid");
        // The addresses need no such test, because IsAddress refuses line breaks, and the body is
        // written as base64.
        if (HasLineBreak(senderName) || HasLineBreak(subject))
            return AnswerText(response, 400, "error: a header holds a line break");

        // The boundary must not appear inside a part. Each part is base64, whose alphabet has no
        // "-", so no content line can look like a boundary line.
        const std::string boundary =
            "velmora-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        std::string mail;
        const std::string from = senderEmail.empty() ? "relay@localhost" : senderEmail;
        mail += "From: " + (senderName.empty() ? "" : DisplayName(senderName) + " ") + "<" + from + ">\r\n";
        if (!senderEmail.empty()) mail += "Reply-To: <" + senderEmail + ">\r\n";
        mail += "To: <" + recipient + ">\r\n";
        if (!hidden.empty()) mail += "Bcc: <" + hidden + ">\r\n";
        mail += "Subject: " + HeaderText(subject) + "\r\n";
        mail += "Date: " + RfcDate() + "\r\n";
        mail += "MIME-Version: 1.0\r\n";
        mail += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
        mail += "--" + boundary +
                "\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
        // The wrapped text ends in a line break, or is empty right after the blank line, so the
        // next boundary starts on its own line in both cases.
        mail += Base64(body, true);
        int attachments = 0;
        // Files with the same field name sit together in the multimap in the order they were
        // added, which becomes the order of the attachments.
        const auto range = request.files.equal_range("attachments[]");
        for (auto it = range.first; it != range.second; ++it) {
            const std::string name = SafeFileName(it->second.filename);
            // The type goes by what the client declared, not by the content, and anything other
            // than PNG is labelled as JPEG.
            const std::string type = it->second.content_type == "image/png" ? "image/png" : "image/jpeg";
            mail.append("--").append(boundary).append("\r\nContent-Type: ").append(type);
            mail.append("; name=\"").append(name).append("\"\r\n");
            mail += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
            mail += "Content-Transfer-Encoding: base64\r\n\r\n" + Base64(it->second.content, true);
            ++attachments;
        }
        mail += "--" + boundary + "--\r\n";

        const auto path = NewFile(settings_.data / "mail", ".eml");
        if (!WriteFile(path, mail)) return AnswerText(response, 500, "error: the mail could not be written");
        std::cout << "Mail to " << recipient << " with " << attachments << " pictures: " << path.string() << '\n'
                  << std::flush;
        AnswerText(response, 200, "done");
    });

    Route("POST", "/inquiries", [this](const httplib::Request& request, httplib::Response& response) {
        // An empty setting turns the check off. Otherwise the whole header value must match,
        // including a scheme word such as "Basic".
        if (!settings_.inquiryAuthorization.empty() &&
            request.get_header_value("Authorization") != settings_.inquiryAuthorization) {
            return AnswerText(response, 401, "error: not authorized");
        }
        const Json record = ParseJson(request.body);
        // Only the presence of the two members is checked, not what they hold.
        if (!record.is_object() || !record.contains("contact_form") || !record.contains("configuration"))
            return AnswerText(response, 400, "error: the body is no inquiry record");
        // The record is written anew from the parsed JSON with an indent of 2, so the file need
        // not match the request byte for byte.
        if (!WriteFile(NewFile(settings_.data / "inquiries", ".json"), record.dump(2)))
            return AnswerText(response, 500, "error: the record could not be written");
        AnswerText(response, 200, "done");
    });
}

}  // namespace velmora::backend
