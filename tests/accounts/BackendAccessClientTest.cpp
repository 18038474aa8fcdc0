/*
 * Drives BackendAccessClient over HTTP against the fixture's local backend, from loading the
 * access record to saving designs, deleting the account and fetching pictures. Each test signs in
 * first and hands the access token to the calls itself. Failures come back as text inside the
 * answer, so the tests pin the wording of those errors. Where it matters whether or how a request
 * left the client, they read the backend's own record of requests.
 */
#include "accounts/AccountsTest.h"
#include "accounts/VelmAccessRefresher.h"

namespace velmora {
namespace {

using AccessClientTest = AccountsTest;

TEST_F(AccessClientTest, LoadsTheAccessRecordWithTheTokenOnly) {
    const auto signedIn = SignIn();
    auto& client = AddClient<BackendAccessClient>();
    const auto access = Await(client.GetMyAccess(signedIn.accessToken));
    ASSERT_TRUE(access.record) << access.error.toStdString();
    EXPECT_FALSE(access.record->picks.empty());
    EXPECT_TRUE(access.record->config);

    // IsUnauthorized receives nothing but the error text, so the status has to be readable from
    // this wording. A change to the message format can therefore stop an expired token from being
    // recognised.
    const auto refused = Await(client.GetMyAccess("not-a-token"));
    EXPECT_FALSE(refused.record);
    EXPECT_THAT(refused.error.toStdString(), testing::StartsWith("Backend access failed. HTTP=401 Error="));
    EXPECT_TRUE(VelmAccessRefresher::IsUnauthorized(refused.error));
    EXPECT_TRUE(log.Has("[BackendAccess] Backend access failed. HTTP=401"));
}

TEST_F(AccessClientTest, SavesListsOpensAndDeletesADesign) {
    const QString token = SignIn().accessToken;
    auto& client = AddClient<BackendAccessClient>();
    VelmSavedDesignDocument design;
    design.appVersion = "1.0.0";
    design.grave = VelmGraveSaveData{.graveType = 1, .category = "grave_double", .slug = "VLDG_Garonne"};
    const QByteArray json = WriteJson(design, true);

    const auto plain = Await(client.SaveDesign(token, json));
    ASSERT_TRUE(plain.record) << plain.error.toStdString();
    // The blank after \xE0 ends the hex escape; without it the letter "a" would be read as another
    // hex digit. The dash in the name is outside ASCII, so the comparison below also covers its
    // encoding on the way there and back.
    const auto named = Await(client.SaveDesign(token, json, "Mother – Garonne", "\xFF\xD8\xFF\xE0 a jpeg"));
    ASSERT_TRUE(named.record) << named.error.toStdString();
    EXPECT_EQ(named.record->name, "Mother – Garonne");

    const auto list = Await(client.GetSavedGraves(token));
    ASSERT_TRUE(list.record) << list.error.toStdString();
    // Both saves sent the same JSON, yet they count as two designs: equal content is not merged.
    ASSERT_EQ(list.record->items.size(), 2u);
    const auto detail = Await(client.GetSavedGraveDetail(token, plain.record->id));
    ASSERT_TRUE(detail.record && detail.record->design) << detail.error.toStdString();
    // The design that came back is written again with the same flag as the one sent, so equal
    // bytes mean that no written field was lost or changed.
    EXPECT_EQ(WriteJson(*detail.record->design, true), json);

    EXPECT_EQ(Await(client.DeleteSavedGrave(token, plain.record->id)).ok, true);
    EXPECT_EQ(Await(client.GetSavedGraves(token)).record->items.size(), 1u);
    const auto gone = Await(client.GetSavedGraveDetail(token, plain.record->id));
    EXPECT_THAT(gone.error.toStdString(), testing::StartsWith("Get saved grave detail failed. HTTP=404"));
}

TEST_F(AccessClientTest, SendsAnIdAsOneSegmentAndRefusesDots) {
    const QString token = SignIn().accessToken;
    auto& client = AddClient<BackendAccessClient>();
    // Signing in has already made a request. It is forgotten here so that the empty path list
    // below proves that the bad ids were refused before anything was sent.
    backend.ForgetRequests();
    // An empty id would leave the path without its last segment, and dot segments are dropped when
    // a URL is resolved, so such a request could reach a different resource. For a deletion that
    // matters most.
    for (const auto& [id, error] : {std::pair{"", "Saved grave id missing."},
                                    {".", "Saved grave id invalid."},
                                    {"..", "Saved grave id invalid."}}) {
        EXPECT_EQ(Await(client.GetSavedGraveDetail(token, id)).error, error) << id;
        EXPECT_EQ(Await(client.DeleteSavedGrave(token, id)).error, error) << id;
    }
    // Without a token that check comes first.
    EXPECT_EQ(Await(client.GetSavedGraveDetail({}, {})).error, "Access token missing.");
    EXPECT_TRUE(Paths().isEmpty());

    // Resolved as a path, this id would climb from /me/velmora/saved-graves to /me/account, the
    // path that DeleteAccount uses. The recorded path still holds the dots, and the answer is a
    // plain 404 for an unknown design.
    const auto other = Await(client.GetSavedGraveDetail(token, "../../account"));
    EXPECT_THAT(other.error.toStdString(), testing::StartsWith("Get saved grave detail failed. HTTP=404"));
    EXPECT_EQ(Paths(), QStringList{"/me/velmora/saved-graves/../../account"});
}

TEST_F(AccessClientTest, AnswersEveryRefusalWithTheBackendErrorText) {
    const QString token = SignIn().accessToken;
    auto& client = AddClient<BackendAccessClient>();
    // The prepared failure serves one request only, which is why the second DeleteAccount below
    // succeeds. A 404 still counts as a failed deletion.
    backend.Fail("/me/account", 404, R"({"code":"not_found"})");
    const auto refused = Await(client.DeleteAccount(token));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "Delete account failed. HTTP=404 Error=HTTP/1.1 404 Not Found Body=");

    EXPECT_EQ(Await(client.SaveDesign(token, "  \n")).error, "Design JSON is empty.");
    // The body is cut off after 11 bytes, so the parser reports byte 12, the first one it misses.
    backend.Answer("/me/velmora/saved-graves", 200, "{\"items\": [", "application/json");
    EXPECT_THAT(Await(client.GetSavedGraves(token)).error.toStdString(),
                testing::StartsWith("Get saved graves parse failed: the text is not valid JSON at byte 12\nBody={"));
    // This call really deletes the account, and the token stops working with it, so it has to come
    // after the other calls that need the token.
    EXPECT_TRUE(Await(client.DeleteAccount(token)).ok);
    EXPECT_THAT(Await(client.GetMyAccess(token)).error.toStdString(), testing::HasSubstr("HTTP=401"));
}

TEST_F(AccessClientTest, DownloadsAPictureWithTheTokenOnlyFromTrustedAddresses) {
    backend.Answer("/thumb.png", 200, "not a picture", "image/png", {}, 2);
    const QString token = SignIn().accessToken;
    backend.ForgetRequests();
    Await(BackendAccessClient::DownloadPicture(config, token, "/thumb.png"));
    // This is the same server and port, but addressed as localhost. The token is expected to stay
    // behind, so it is the written host that decides, not the machine it leads to.
    Await(BackendAccessClient::DownloadPicture(config, token,
                                               "http://localhost:" + QString::number(backend.Port()) + "/thumb.png"));
    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].authorized);
    EXPECT_FALSE(requests[1].authorized);
}

}  // namespace
}  // namespace velmora
