/*
 * Serves the packed content and the logo from disk as a plain static host. A request path is first
 * turned into a file by ContentFile, which accepts plain names alone, and AnswerFile then sends it
 * or a 404. The files are read anew for each request, so a new packing shows without a restart.
 */
#include <fstream>
#include <sstream>

#include <httplib.h>

#include "Backend.h"

namespace velmora::backend {
namespace {

/// A path below the content folder made only of plain names, or none: no "..", no hidden files, no odd bytes.
std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& root, const std::string& path) {
    if (root.empty() || path.empty() || path.size() > 256) return std::nullopt;
    std::filesystem::path file = root;
    size_t start = 0;
    // The <= matters: in "a/" the second round starts at 2, the size, and finds an empty name,
    // which is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        if (name.empty() || name.front() == '.') return std::nullopt;
        for (const char c : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char may hold.
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return std::nullopt;
        }
        file /= name;
        start = end + 1;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::string TypeOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    // Packed files named by their hash have no extension and get the general type below.
    if (extension == ".json") return "application/json";
    if (extension == ".hash") return "text/plain";
    if (extension == ".png") return "image/png";
    return "application/octet-stream";
}

void AnswerFile(httplib::Response& response, const std::optional<std::filesystem::path>& file) {
    std::ifstream stream;
    if (file) stream.open(*file, std::ios::binary);
    if (!file || !stream) {
        Refuse(response, 404, "not_found", "There is nothing at this address.");
        return;
    }
    std::ostringstream bytes;
    // The whole file is held in memory before it is sent.
    bytes << stream.rdbuf();
    response.status = 200;
    response.set_content(bytes.str(), TypeOf(*file));
}

}  // namespace

void Backend::AddContentRoutes() {
    // A static content host, as a company would publish tools/content_packer's output on any web server.
    Route("GET", "/content/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerFile(response, ContentFile(settings_.content, request.matches[1].str()));
    });
    Route("GET", "/media/logo.png", [this](const httplib::Request&, httplib::Response& response) {
        std::error_code error;
        const bool found = !settings_.logo.empty() && std::filesystem::is_regular_file(settings_.logo, error);
        AnswerFile(response, found ? std::optional(settings_.logo) : std::nullopt);
    });
}

}  // namespace velmora::backend
