/*
 * Drives the saved-design endpoints of a local backend: upload as a form, list, detail, thumbnail
 * and delete. The fixture seeds and signs in two users, so each test starts with two live sessions
 * and can check that one user's designs stay out of the other's reach. Save sends the form and
 * List reads the stored items back, while the tests compare statuses, error codes and raw bytes.
 * The last test deletes a whole account and looks at what is left of it.
 */
#include "BackendTest.h"

namespace velmora {
namespace {

// Written out by hand, with the odd floats and the dash that stored documents carry.
const QByteArray kDocument = R"({
  "schemaVersion": 1,
  "appVersion": "1.0.0",
  "savedUtc": "2025-03-01T14:05:09.1234567Z",
  "grave": {"graveType": 0, "category": "grave_single", "slug": "VLSG_Avon", "displayName": "Avon", "variantIndex": 2},
  "memorial": {"memorialType": 0, "category": "memorial", "slug": "VLME_Arber", "displayName": "Arber – inactive",
               "available": true, "active": false, "bottomActive": true, "hasAlternative": false},
  "materials": [{"layer": "main", "category": "material_main", "slug": "VLMT_Black", "displayName": "Black", "used": true}],
  "adds": [{"slot": "left", "category": "add_side", "slug": "VLAD_Como", "displayName": "Como"},
           {"slot": "center", "category": "add_center", "slug": "VLAD_Bled", "displayName": "Bled"}],
  "addsActive": true,
  "lettora": {"placements": [{"target": "grave", "pinId": "lettora-0", "localPosition": {"x": 0.1, "y": -1e-07, "z": 3.0}}],
              "ornaments": [], "photoframes": [], "textBlocks": [], "memorialAddMaterialType": 0, "engravingCharacterCount": 12}
})";

// The first bytes of a JPEG are all that the backend looks at.
const QByteArray kJpeg = QByteArray::fromHex("FFD8FFE000104A464946000101") + QByteArray(200, 'x');

class SavedDesigns : public BackendTest {
protected:
    // GoogleTest builds a new fixture for each test. The accounts have to be seeded before the
    // sign-ins, which need them.
    SavedDesigns() {
        Seed("ana@example.com");
        Seed("bob@example.com");
        ana = SignIn("ana@example.com");
        bob = SignIn("bob@example.com");
    }

    // The design part is sent even when its content is bad, while an empty name or thumbnail
    // leaves that part out of the form altogether. An empty Session sends no access token, which
    // the 401 case relies on.
    LocalBackend::Reply Save(const Session& session, const QByteArray& document, const QByteArray& name = {},
                             const QByteArray& thumbnail = {}) {
        QList<LocalBackend::Part> parts{{"design", document, "", "application/json"}};
        if (!name.isEmpty()) parts.append({"name", name, "", "text/plain"});
        if (!thumbnail.isEmpty()) parts.append({"thumbnail", thumbnail, "thumbnail.jpg", "image/jpeg"});
        return backend.Upload("/me/velmora/saved-graves", parts, session.access);
    }

    Json List(const Session& session) {
        return backend.Call("GET", "/me/velmora/saved-graves", {}, session.access).Json()["items"];
    }

    Session ana, bob;
};

TEST_F(SavedDesigns, ComeBackAsTheyWereSavedAndGoWhenDeleted) {
    const auto saved = Save(ana, kDocument, "Avon – Arber", kJpeg);
    ASSERT_EQ(saved.status, 201) << saved.body.toStdString();
    const Json summary = saved.Json();
    const std::string id = summary["id"];
    const std::string path = "/me/velmora/saved-graves/" + id;
    EXPECT_EQ(summary["name"], "Avon – Arber");
    // One grave, one memorial and two adds make 1 + 1 + 2 = 4. The material and the lettora
    // placement in the document do not count.
    EXPECT_EQ(summary["partsCount"], 4) << "grave, memorial and two adds";
    // The address is absolute: the base URL, then the path of this design, then /thumbnail.
    EXPECT_EQ(summary["thumbnailUrl"], (backend.BaseUrl() + QString::fromStdString(path) + "/thumbnail").toStdString());

    const Json items = List(ana);
    ASSERT_EQ(items.size(), 1u);
    // The expected keys are not in alphabetical order, so this also pins the order in which the
    // backend writes them.
    std::vector<std::string> keys;
    for (const auto& [key, value] : items[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "createdAt", "status", "forWhom", "description",
                                              "partsCount", "thumbnailUrl"}));
    EXPECT_EQ(items[0]["createdAt"], summary["createdAt"]);

    // The document inside the detail is the uploaded text itself, keys, order and digits alike.
    const auto detail = backend.Call("GET", QString::fromStdString(path), {}, ana.access);
    ASSERT_EQ(detail.status, 200);
    // Bytes are compared, not parsed values, because parsing and writing anew could change blanks
    // or the spelling of -1e-07 and 3.0. The check also fixes the design as the last member of the
    // detail.
    EXPECT_TRUE(detail.body.endsWith(",\"design\":" + kDocument + "}")) << detail.body.toStdString();
    EXPECT_EQ(detail.Json()["design"]["lettora"]["placements"][0]["localPosition"]["y"], -1e-07);

    const auto thumbnail = backend.Call("GET", QString::fromStdString(path + "/thumbnail"), {}, ana.access);
    EXPECT_EQ(thumbnail.body, kJpeg);
    EXPECT_EQ(thumbnail.Header("Content-Type"), "image/jpeg");

    EXPECT_EQ(backend.Call("DELETE", QString::fromStdString(path), {}, ana.access).status, 204);
    EXPECT_TRUE(List(ana).empty());
    EXPECT_EQ(backend.Call("GET", QString::fromStdString(path), {}, ana.access).status, 404);
    // Deleting twice is not answered alike: the first call gets 204, the second 404, as for a
    // design that never was.
    EXPECT_EQ(backend.Call("DELETE", QString::fromStdString(path), {}, ana.access).status, 404);
}

TEST_F(SavedDesigns, AreListedNewestFirstAndWithoutThumbnailWhenNoneCame) {
    // The clock is not moved between the two saves, so the order has to hold for uploads that
    // follow each other at once.
    Save(ana, R"({"schemaVersion": 1})", "first");
    Save(ana, R"({"schemaVersion": 1})", "second");
    const Json items = List(ana);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["name"], "second");
    EXPECT_EQ(items[1]["name"], "first");
    EXPECT_EQ(items[0]["thumbnailUrl"], "");
    // A document without grave, memorial and adds is accepted and counts 0 parts.
    EXPECT_EQ(items[0]["partsCount"], 0);
}

TEST_F(SavedDesigns, OfOneUserAreNothingToAnother) {
    const std::string id = Save(ana, kDocument, "mine", kJpeg).Json()["id"];
    const QString path = QString::fromStdString("/me/velmora/saved-graves/" + id);

    EXPECT_TRUE(List(bob).empty());
    // Bob asks with the real id of Ana's design, so the 404 comes from the ownership and not from
    // a wrong address. It is the answer that a deleted design gives too.
    for (const auto& [method, address] : {std::pair{"GET", path}, {"GET", path + "/thumbnail"}, {"DELETE", path}}) {
        const auto reply = backend.Call(method, address, {}, bob.access);
        EXPECT_EQ(reply.status, 404) << method << ' ' << address.toStdString();
        EXPECT_EQ(reply.Json()["code"], "not_found");
    }
    // Bob's DELETE came last in the loop; these two lines show that it removed nothing.
    EXPECT_EQ(backend.Call("GET", path, {}, ana.access).status, 200);
    EXPECT_EQ(List(ana).size(), 1u);
}

TEST_F(SavedDesigns, RefuseWhatIsNotADesign) {
    EXPECT_EQ(Save({}, kDocument).status, 401) << "no token";
    EXPECT_EQ(Save(ana, "not json").Json()["code"], "invalid_design");
    // This is valid JSON, but an array at the top is no design.
    EXPECT_EQ(Save(ana, "[1]").Json()["code"], "invalid_design");
    // A parser that calls itself for each of the 100000 levels could run out of stack. The calls
    // after this one would fail if the backend had gone down.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_EQ(Save(ana, "{\"grave\": " + deep + "}").Json()["code"], "invalid_design") << "and the backend lives on";
    // The document is good here, so the thumbnail alone causes the refusal.
    EXPECT_EQ(Save(ana, kDocument, {}, "GIF89a").Json()["code"], "invalid_thumbnail");
    const auto noDesign = backend.Upload("/me/velmora/saved-graves", {{"name", "x", "", "text/plain"}}, ana.access);
    EXPECT_EQ(noDesign.status, 400);
    EXPECT_EQ(backend.Call("POST", "/me/velmora/saved-graves", kDocument, ana.access).status, 400) << "not a form";
    // A refused upload must leave nothing behind, not even the one whose design was valid and only
    // its thumbnail was not.
    EXPECT_TRUE(List(ana).empty());
}

TEST_F(SavedDesigns, GoWithTheAccount) {
    Save(ana, kDocument, "mine", kJpeg);
    EXPECT_EQ(backend.Call("DELETE", "/me/account", {}, ana.access).status, 204);

    // The access token was issued before the deletion and has not expired, yet it stops at once.
    // The refresh token and the password are tried on their own, as each is another way in.
    EXPECT_EQ(backend.Call("GET", "/me/access", {}, ana.access).status, 401);
    EXPECT_EQ(Post("/auth/refresh", {{"refreshToken", ana.refresh.toStdString()}}).status, 401);
    EXPECT_EQ(SignInReply("ana@example.com").status, 401);
    EXPECT_EQ(backend.Call("GET", "/me/access", {}, bob.access).status, 200) << "the other account stays";

    // Signed up anew through Google, the address is an account without the old designs.
    const auto again = Post("/auth/google", {{"idToken", backend.GoogleIdToken("ana@example.com").toStdString()}});
    ASSERT_EQ(again.status, 200);
    // Designs belong to the account and not to the e-mail address, so the same address does not
    // bring them back.
    EXPECT_TRUE(List(SessionOf(again.Json())).empty());
}

}  // namespace
}  // namespace velmora
