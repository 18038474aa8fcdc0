/*
 * Serves what a signed-in user owns: the access data, the account itself and the saved designs
 * with their thumbnails. Each handler first calls Authorize and stops if it yields no user, then
 * passes that user's id to the store with every lookup or change. A design is checked and its
 * parts are counted once, when it is saved; later reads rely on this and return the stored text
 * without parsing it.
 */
#include <httplib.h>

#include "Backend.h"

namespace velmora::backend {
namespace {

// Both the routes and the thumbnail links are built from this path, so a change here keeps them in
// step.
constexpr const char* kSavedGraves = "/me/velmora/saved-graves";

/// A member of a JSON object without copying it; none when it is missing.
const Json* MemberOf(const Json& object, const char* key) {
    // The pointer leads into the given object, so it is valid only while that object lives
    // unchanged. Do not pass a temporary.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

/// What a saved design counts as its parts: the grave, the memorial that stands on it and the adds.
int PartsOf(const Json& document) {
    // A grave with a slug, an available memorial and three adds make 1 + 1 + 3 = 5. Members that
    // are missing or of another type add nothing and are no error.
    int parts = 0;
    const Json* grave = MemberOf(document, "grave");
    if (grave && grave->is_object() && !TextOf(*grave, "slug").empty()) ++parts;
    const Json* memorial = MemberOf(document, "memorial");
    const Json* available = memorial && memorial->is_object() ? MemberOf(*memorial, "available") : nullptr;
    // Compares JSON values, so only a real true counts, not the number 1 or the text "true".
    if (available && *available == true) ++parts;
    const Json* adds = MemberOf(document, "adds");
    if (adds && adds->is_array()) parts += static_cast<int>(adds->size());
    return parts;
}

/// The picture's type by its first bytes; empty for anything but a JPEG or a PNG.
std::string ImageType(std::string_view bytes) {
    // Only the first bytes are looked at, so a damaged picture with a good start passes. Empty
    // input gives an empty type as well, which is why the caller tests for an empty thumbnail
    // separately.
    if (bytes.starts_with("\xFF\xD8\xFF")) return "image/jpeg";
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return "image/png";
    return "";
}

std::string ThumbnailUrl(const std::string& origin, const Design& design) {
    // An empty link tells the client that there is no picture to fetch.
    return design.hasThumbnail ? origin + kSavedGraves + "/" + design.id + "/thumbnail" : "";
}

// The one answer for a failed lookup in reading, deleting and fetching a thumbnail, so a client
// cannot tell from it whether the design or just its picture is missing.
void RefuseDesign(httplib::Response& response) { Refuse(response, 404, "not_found", "No saved design has this id."); }

}  // namespace

void Backend::AddUserRoutes() {
    Route("GET", "/me/access", [this](const httplib::Request& request, httplib::Response& response) {
        const auto user = Authorize(request, response);
        if (!user) return;
        response.status = 200;
        // The access is kept as JSON text and sent as it is, without being parsed.
        response.set_content(user->access, "application/json");
    });
    Route("GET", "/me/config", [this](const httplib::Request& request, httplib::Response& response) {
        const auto user = Authorize(request, response);
        if (!user) return;
        const Json access = ParseJson(user->access);
        // The pointer leads into the local access value, which lives until the answer is written.
        // If the access is no object, or its config is missing or no object, the client gets a
        // config with the same three keys and empty values.
        const Json* config = access.is_object() ? MemberOf(access, "config") : nullptr;
        AnswerJson(response, 200,
                   config && config->is_object() ? *config
                                                 : Json{{"data", ""}, {"emails", Json::array()}, {"colorPalette", ""}});
    });
    Route("DELETE", "/me/account", [this](const httplib::Request& request, httplib::Response& response) {
        const auto user = Authorize(request, response);
        if (!user) return;
        store_.DeleteUser(user->id);
        // 204 stands for success without a body, so no content is set.
        response.status = 204;
    });
}

void Backend::AddDesignRoutes() {
    Route("POST", kSavedGraves, [this](const httplib::Request& request, httplib::Response& response) {
        const auto user = Authorize(request, response);
        if (!user) return;
        if (!request.is_multipart_form_data() || !request.has_file("design")) {
            Refuse(response, 400, "invalid_request", "A multipart form with a design part is needed.");
            return;
        }
        // The text is kept beside its parsed form: the parsed one serves for checking and
        // counting, the text is what gets stored.
        const std::string document = request.get_file_value("design").content;
        const Json design = ParseJson(document);
        if (!design.is_object()) {
            Refuse(response, 400, "invalid_design", "The design part must be a JSON object, nested at most 64 deep.");
            return;
        }
        // The name and the thumbnail are optional, and a missing part is treated like an empty
        // one.
        const std::string name = request.has_file("name") ? request.get_file_value("name").content : "";
        const std::string thumbnail = request.has_file("thumbnail") ? request.get_file_value("thumbnail").content : "";
        const std::string type = ImageType(thumbnail);
        // An empty type is an error only if bytes were sent, so a design without a picture passes.
        if (!thumbnail.empty() && type.empty()) {
            Refuse(response, 400, "invalid_thumbnail", "The thumbnail must be a JPEG or PNG picture.");
            return;
        }
        // Read once, so that the stored time and the answered time agree even if the clock moves
        // in between.
        const int64_t now = clock_.Now();
        // AddDesign gives back the new id, and the other values repeat what was just stored, so
        // the answer needs no second look into the store.
        const Design saved{store_.AddDesign(user->id, name, document, PartsOf(design), thumbnail, type, now), name, now,
                           PartsOf(design), !thumbnail.empty()};
        AnswerJson(response, 201,
                   {{"id", saved.id},
                    {"name", saved.name},
                    {"createdAt", IsoTime(saved.createdAt)},
                    {"thumbnailUrl", ThumbnailUrl(Origin(request), saved)},
                    {"partsCount", saved.partsCount}});
    });

    Route("GET", kSavedGraves, [this](const httplib::Request& request, httplib::Response& response) {
        const auto user = Authorize(request, response);
        if (!user) return;
        Json items = Json::array();
        for (const Design& design : store_.Designs(user->id)) {
            // The list leaves out the design documents, which a client fetches one by one by id.
            // The status and the two empty texts are the same for every item.
            items.push_back({{"id", design.id},
                             {"name", design.name},
                             {"createdAt", IsoTime(design.createdAt)},
                             {"status", "saved"},
                             {"forWhom", ""},
                             {"description", ""},
                             {"partsCount", design.partsCount},
                             {"thumbnailUrl", ThumbnailUrl(Origin(request), design)}});
        }
        AnswerJson(response, 200, {{"items", items}});
    });

    // The group takes one path segment without a slash, and handlers read it as matches[1]. A path
    // ending in "/thumbnail" has one segment more, so it does not match this pattern and reaches
    // its own route.
    const std::string one = std::string(kSavedGraves) + "/([^/]+)";
    Route("GET", one, [this](const httplib::Request& request, httplib::Response& response) {
        const auto user = Authorize(request, response);
        if (!user) return;
        std::string document;
        const auto design = store_.FindDesign(user->id, request.matches[1], &document);
        if (!design) return RefuseDesign(response);
        const Json head = {
            {"id", design->id}, {"name", design->name}, {"createdAt", IsoTime(design->createdAt)}, {"status", "saved"},
            {"forWhom", ""},    {"description", ""},    {"partsCount", design->partsCount}};
        // The document goes back as it was stored, so its keys keep their order and its numbers their digits.
        std::string body = head.dump(-1, ' ', false, Json::error_handler_t::replace);
        // Takes off the closing brace so that one more member can be added as text: {"id":"7"}
        // becomes {"id":"7","design":{...}}. This needs a head with at least one member, or the
        // comma would be wrong, and a document that is valid JSON, which the POST route checks
        // before it stores one.
        body.pop_back();
        body += ",\"design\":" + document + "}";
        response.status = 200;
        response.set_content(body, "application/json");
    });
    Route("DELETE", one, [this](const httplib::Request& request, httplib::Response& response) {
        const auto user = Authorize(request, response);
        if (!user) return;
        if (!store_.DeleteDesign(user->id, request.matches[1])) return RefuseDesign(response);
        // Sent only after a design was really removed; deleting the same id again gives the 404
        // above.
        response.status = 204;
    });
    Route("GET", one + "/thumbnail", [this](const httplib::Request& request, httplib::Response& response) {
        const auto user = Authorize(request, response);
        if (!user) return;
        std::string bytes, type;
        // Fills in both the bytes and the type. The type is the one found from the first bytes at
        // saving, not one that the client declared.
        if (!store_.Thumbnail(user->id, request.matches[1], bytes, type)) return RefuseDesign(response);
        response.status = 200;
        response.set_content(bytes, type);
    });
}

}  // namespace velmora::backend
