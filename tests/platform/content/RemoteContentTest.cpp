/*
 * Packs a tiny company into a folder, hosts it with a local backend and drives RemoteContent
 * against it, judging the outcome by the handles, the requests that the host saw and the files
 * left in the cache. Source files are packed, the backend serves the packed folder, and each
 * RemoteContent made by the fixture shares one cache folder, so making another one plays a second
 * start of the app. Operations are asynchronous: a test steps until a handle is done, reads it and
 * then releases it. Two tests without the fixture check the parsing of an index and the making of
 * the content address.
 */
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ContentPacker.h"
#include "accounts/BackendConfig.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentReader.h"
#include "platform/content/RemoteContent.h"
#include "platform/content/RemoteContentState.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// The asset of the test's content type: a label and the bytes of the two files that it names.
struct Note {
    QString label;
    QByteArray shared, own;
};

// Registered with no content, so that asking a handle for it shows what a wrong type gives.
struct Other {};

// The SHA-256 as lower-case hex, which names a file both on the host, under files/, and in the
// cache. A test can thus work out a file's name from its bytes alone.
QString HashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

/// Two products, A and B, that share one file; packed and hosted by a local backend.
class RemoteContentTest : public SceneTest {
protected:
    // The order matters: the sources must be written before they are packed, and the backend must
    // exist before MakeContent asks it for its address.
    RemoteContentTest() {
        WriteFile(company.filePath("company.json"), "{}");
        WriteFile(company.filePath("products/A.json"),
                  R"({"type": "note", "Label": "A", "shared": "data/shared.bin", "own": "data/a.bin"})");
        WriteFile(company.filePath("products/B.json"),
                  R"({"type": "note", "Label": "B", "shared": "data/shared.bin", "own": "data/b.bin"})");
        WriteFile(company.filePath("data/shared.bin"), QByteArray(5000, 's'));
        WriteFile(company.filePath("data/a.bin"), "the file of A");
        WriteFile(company.filePath("data/b.bin"), "the file of B");
        Pack();
        backend.emplace(LocalBackend::Settings{.contentFolder = packed.path()});
        content = MakeContent();
    }

    // Packs into the folder that the backend already serves, so a test can change a source file
    // and call this again to publish an update without restarting the host.
    void Pack() { PackContent({company.path(), packed.path()}); }

    // Makes a content object with the Note type registered and the fixture's cache folder. Pass
    // the address when the backend may be gone: with an empty one the backend is dereferenced,
    // which needs it to be there.
    std::unique_ptr<RemoteContent> MakeContent(QString url = {}) {
        auto made = std::make_unique<RemoteContent>();
        made->RegisterType<Note>("note", "Note", [](const ContentReader& entry) {
            auto note = std::make_shared<Note>();
            note->label = entry.Required("Label").As<QString>();
            // The entry gives the path as written in the product's JSON; the library turns it into
            // the bytes of the packed file.
            note->shared = entry.Library().ReadBytes(entry.Required("shared").As<QString>());
            note->own = entry.Library().ReadBytes(entry.Required("own").As<QString>());
            return note;
        });
        made->Configure({url.isEmpty() ? QUrl(backend->ContentUrl()) : QUrl(url), cache.path(), {}, 4});
        return made;
    }

    // Tells whether the operation ended before the stepping gave up, not whether it worked: a
    // failed load is done too, so callers check Succeeded or Status as well.
    static bool Wait(const ContentHandle& handle) {
        return StepUntil([&] { return handle.IsDone(); });
    }

    /// The files that the content host was asked for since the last call.
    QStringList Fetched() {
        // Only content requests count, and mid(9) drops the nine characters of "/content/":
        // "/content/index.hash" becomes "index.hash". The record is cleared at the end, so a bare
        // call serves to forget what went before.
        QStringList paths;
        for (const auto& seen : backend->Requests())
            if (seen.path.startsWith("/content/")) paths.append(seen.path.mid(9));
        backend->ForgetRequests();
        return paths;
    }

    QString CachedFile(const QByteArray& bytes) const { return cache.filePath("files/" + HashOf(bytes)); }

    // The content is declared last and so destroyed first, while its host and its cache folder
    // still exist.
    QTemporaryDir company, packed, cache;
    std::optional<LocalBackend> backend;
    std::unique_ptr<RemoteContent> content;
};

TEST_F(RemoteContentTest, LoadsProductsAndFetchesTheFileThatTheyShareOnce) {
    ContentHandle a = content->LoadAssetAsync("A");
    ContentHandle b = content->LoadAssetAsync("B");
    ASSERT_TRUE(Wait(a) && Wait(b));
    ASSERT_TRUE(a.Succeeded()) << a.Error().toStdString();
    ASSERT_TRUE(b.Succeeded()) << b.Error().toStdString();

    EXPECT_EQ(a.Result<Note>()->own, "the file of A");
    EXPECT_EQ(b.Result<Note>()->shared, QByteArray(5000, 's'));
    EXPECT_EQ(a.Result<Other>(), nullptr);
    EXPECT_EQ(a.ResultTypeName(), "Note");
    EXPECT_EQ(a.PercentComplete(), 1.0f);
    const QStringList fetched = Fetched();
    // Five files: the two entries, the shared file and one file of each product's own.
    EXPECT_EQ(fetched.filter("files/").size(), 5) << fetched.join(", ").toStdString();
    EXPECT_EQ(fetched.count("files/" + HashOf(QByteArray(5000, 's'))), 1);

    EXPECT_EQ(content->OpenHandleCount(), 2);
    a.Release();
    // A copy stands for the same open handle, not for a second one: releasing it makes b invalid
    // too and brings the count from 1 to 0.
    ContentHandle copy = b;
    copy.Release();
    EXPECT_FALSE(a.IsValid() || b.IsValid());
    EXPECT_EQ(a.Result<Note>(), nullptr);
    EXPECT_EQ(content->OpenHandleCount(), 0);
}

TEST_F(RemoteContentTest, ContentThatGoesJustAfterAnAnswerLeavesNothingThatCrashesWhenTheHostGoesToo) {
    // The host's answers are deleted when the event loop comes round again, and its connection closes later still.
    for (int round = 0; round < 3; ++round) {
        backend.emplace(LocalBackend::Settings{.contentFolder = packed.path()});
        QTemporaryDir empty;
        auto gone = std::make_unique<RemoteContent>();
        gone->Configure({QUrl(backend->ContentUrl()), empty.path(), {}, 4});
        ContentHandle check = gone->CheckForCatalogUpdates();
        while (!check.IsDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_TRUE(check.Succeeded()) << check.Error().toStdString();
        check.Release();
        gone.reset();
        backend.reset();
        // The condition is never met, so this steps for the whole time limit and lets the deferred
        // deletions and the closing connection run with both objects gone.
        StepUntil([] { return false; }, 0.2f);
    }
}

TEST_F(RemoteContentTest, ASecondStartDownloadsNothingAndLoadsWhileTheHostIsDown) {
    ContentHandle first = content->DownloadDependenciesAsync({"A", "B"});
    ASSERT_TRUE(Wait(first) && first.Succeeded()) << first.Error().toStdString();
    first.Release();
    // Forgets the requests of the first download, so that the later check sees those of the second
    // start alone.
    Fetched();

    // Kept as a copy, because the backend can no longer be asked once it has been reset.
    const QString url = backend->ContentUrl();
    // The round with the host up must come first, since the second round takes the backend away
    // for good.
    for (const bool hostUp : {true, false}) {
        if (!hostUp) backend.reset();
        auto again = MakeContent(url);
        ContentHandle size = again->GetDownloadSizeAsync({"A", "B"});
        ASSERT_TRUE(Wait(size) && size.Succeeded()) << hostUp;
        EXPECT_EQ(size.SizeResult(), 0) << hostUp;
        ContentHandle load = again->LoadAssetAsync("B");
        ASSERT_TRUE(Wait(load));
        EXPECT_TRUE(load.Succeeded()) << hostUp << load.Error().toStdString();
        if (hostUp) {
            EXPECT_EQ(Fetched(), QStringList()) << "a second start asks the host for nothing";
            // Another start on the same cache, to show that a check costs a single small request
            // when nothing has changed.
            auto fresh = MakeContent(url);
            ContentHandle check = fresh->CheckForCatalogUpdates();
            ASSERT_TRUE(Wait(check) && check.Succeeded());
            EXPECT_EQ(check.CatalogsResult(), QStringList()) << "the cached index is the one on the host";
            EXPECT_EQ(Fetched(), QStringList{"index.hash"});
            check.Release();
        } else {
            // Loading works from the cache without a host, but a check for updates has to reach it
            // and so fails.
            ContentHandle check = again->CheckForCatalogUpdates();
            ASSERT_TRUE(Wait(check));
            EXPECT_EQ(check.Status(), ContentStatus::Failed);
            check.Release();
        }
        size.Release();
        load.Release();
    }
}

// Only the bytes of a.bin change. The entry of A names the file by its path and so stays the same,
// which leaves one file of 26 bytes to download, while the shared file and all of B stay cached.
TEST_F(RemoteContentTest, AfterAnUpdateAChangedProductDownloadsOnlyWhatChanged) {
    ContentHandle first = content->DownloadDependenciesAsync({"A", "B"});
    ASSERT_TRUE(Wait(first) && first.Succeeded());
    first.Release();

    ContentHandle unchanged = content->CheckForCatalogUpdates();
    ASSERT_TRUE(Wait(unchanged) && unchanged.Succeeded());
    EXPECT_EQ(unchanged.CatalogsResult(), QStringList());

    WriteFile(company.filePath("data/a.bin"), "A, as the maker changed it");
    Pack();
    // Drops the requests of the first download and the first check, so that the list compared
    // below starts with the update.
    Fetched();
    ContentHandle check = content->CheckForCatalogUpdates();
    ASSERT_TRUE(Wait(check) && check.Succeeded());
    // A catalog with an update is named by the address of its content host.
    ASSERT_EQ(check.CatalogsResult(), QStringList{backend->ContentUrl()});
    ContentHandle update = content->UpdateCatalogs(check.CatalogsResult());
    ASSERT_TRUE(Wait(update) && update.Succeeded()) << update.Error().toStdString();

    ContentHandle size = content->GetDownloadSizeAsync({"A", "B"});
    ASSERT_TRUE(Wait(size));
    EXPECT_EQ(size.SizeResult(), QByteArray("A, as the maker changed it").size());
    // The repeated address is not counted twice, and the unknown one does not make the download
    // fail: the total stays at the 26 bytes reported above.
    ContentHandle download = content->DownloadDependenciesAsync({"A", "B", "A", "nowhere"});
    ASSERT_TRUE(Wait(download) && download.Succeeded());
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, size.SizeResult());
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, size.SizeResult());
    // The check and the update account for the three index requests, and the download for the one
    // changed file.
    EXPECT_EQ(Fetched(),
              (QStringList{"index.hash", "index.hash", "index.json", "files/" + HashOf("A, as the maker changed it")}));
    ContentHandle load = content->LoadAssetAsync("A");
    ASSERT_TRUE(Wait(load) && load.Succeeded());
    EXPECT_EQ(load.Result<Note>()->own, "A, as the maker changed it");
    for (ContentHandle* handle : {&unchanged, &check, &update, &size, &download, &load}) handle->Release();
    EXPECT_EQ(content->OpenHandleCount(), 0);
}

// Each fault hits the one file that only A needs. B is loaded beside it every time to show that
// the failure stays with A, and the cache is searched for bytes that do not match their name.
TEST_F(RemoteContentTest, ABadDownloadFailsItsProductAndNeverEntersTheCache) {
    const QByteArray own = "the file of A";
    const QString path = "/content/files/" + HashOf(own);
    const std::vector<std::pair<const char*, std::function<void()>>> faults{
        {"damaged", [&] { backend->Answer(path, 200, "THE FILE OF A", "application/octet-stream"); }},
        {"longer", [&] { backend->Answer(path, 200, own + own, "application/octet-stream"); }},
        {"cut off", [&] { backend->Answer(path, 200, own.left(5), "application/octet-stream"); }},
        // Qt Network sends a request again once when a kept connection closes unanswered.
        {"connection cut", [&] { backend->Cut(path, 2); }},
        {"refused", [&] { backend->Fail(path, 503); }},
    };
    for (const auto& [name, fault] : faults) {
        // Set before the load starts. A fault is used up by the load that follows it, which is why
        // the retry after the loop succeeds without anything being reset.
        fault();
        ContentHandle broken = content->LoadAssetAsync("A");
        ContentHandle other = content->LoadAssetAsync("B");
        ASSERT_TRUE(Wait(broken) && Wait(other)) << name;
        EXPECT_EQ(broken.Status(), ContentStatus::Failed) << name;
        EXPECT_FALSE(broken.HasResult()) << name;
        EXPECT_TRUE(other.Succeeded()) << name << " fails only the product that needs the file";
        // The file must stay out of the cache, or the next round would find it there and never
        // meet its fault.
        EXPECT_FALSE(QFileInfo::exists(CachedFile(own))) << name;
        for (const QString& file : QDir(cache.filePath("files")).entryList(QDir::Files))
            EXPECT_EQ(HashOf(ReadFile(cache.filePath("files/" + file))), file) << name;
        broken.Release();
        other.Release();
    }
    ContentHandle retry = content->LoadAssetAsync("A");
    ASSERT_TRUE(Wait(retry));
    EXPECT_TRUE(retry.Succeeded()) << retry.Error().toStdString();
    EXPECT_EQ(ReadFile(CachedFile(own)), own);
}

TEST_F(RemoteContentTest, ADamagedCacheFileIsFetchedAgain) {
    ContentHandle first = content->LoadAssetAsync("A");
    ASSERT_TRUE(Wait(first) && first.Succeeded());
    first.Release();
    const QByteArray own = "the file of A";
    // Again 13 bytes, so the size still fits and only comparing the hash shows the damage.
    WriteFile(CachedFile(own), "the file of ?");
    Fetched();

    auto again = MakeContent();
    ContentHandle load = again->LoadAssetAsync("A");
    ASSERT_TRUE(Wait(load));
    ASSERT_TRUE(load.Succeeded()) << load.Error().toStdString();
    EXPECT_EQ(load.Result<Note>()->own, own);
    // The index, the entry and the shared file still come from the cache; just the damaged file is
    // asked for.
    EXPECT_EQ(Fetched(), QStringList{"files/" + HashOf(own)});
    EXPECT_EQ(ReadFile(CachedFile(own)), own);
    load.Release();
}

// The first three addresses are shaped like paths of content files, and "C" is simply unknown.
// They all fail with the same error, because an address is looked up in the index and not on the
// disk or the host.
TEST_F(RemoteContentTest, AnAddressIsAKeyOfTheIndexAndNeverAPath) {
    for (const QString& address :
         QStringList{"../index.json", "files/" + HashOf("the file of A"), "products/A.json", "", "C"}) {
        ContentHandle load = content->LoadAssetAsync(address);
        ASSERT_TRUE(Wait(load));
        EXPECT_EQ(load.Status(), ContentStatus::Failed) << address.toStdString();
        EXPECT_THAT(load.Error().toStdString(), testing::HasSubstr("No content at")) << address.toStdString();
        load.Release();
    }
    // The packed address is "A".
    ContentHandle folded = content->LoadAssetAsync("a");
    ASSERT_TRUE(Wait(folded));
    EXPECT_TRUE(folded.Succeeded()) << "an address that differs only in letter case is found";
    folded.Release();
}

TEST(ContentIndex, RefusesAnIndexThatNamesFilesByAnythingButTheirHash) {
    const QString hash = HashOf("x");
    // Builds an index with the single address A, whose entry is a.json. The template has the sizes
    // first, so arg takes the two parameters in the opposite order to the lambda.
    auto index = [&](const QString& files, const QString& sizes) {
        return QString(R"({"format": 1, "sizes": {%1}, "addresses": {"A": {"type": "note", "entry": "a.json",
                       "files": {%2}}}})")
            .arg(sizes, files)
            .toUtf8();
    };
    const QString size = '"' + hash + R"(": 1)";
    // The well-formed index has to pass first; otherwise the refusals below could come from a
    // mistake in the template.
    EXPECT_NO_THROW(ParseContentIndex(index(R"("a.json": ")" + hash + '"', size), "index.json"));
    // In order: a path in place of a hash, a hash in upper case, a file name that climbs out of
    // its folder, an absolute file name, an entry that is not among the files, a hash without a
    // size, and a negative size. The first two rows list their bad name among the sizes as well,
    // so a missing size cannot be what gets them refused.
    for (const auto& [files, sizes] : std::vector<std::pair<QString, QString>>{
             {R"("a.json": "../../etc/passwd")", R"("../../etc/passwd": 1)"},
             {R"("a.json": ")" + hash.toUpper() + '"', '"' + hash.toUpper() + R"(": 1)"},
             {R"("../a.json": ")" + hash + '"', size},
             {R"("/etc/a.json": ")" + hash + '"', size},
             {R"("b.json": ")" + hash + '"', size},
             {R"("a.json": ")" + HashOf("y") + '"', size},
             {R"("a.json": ")" + hash + '"', '"' + hash + R"(": -1)"},
         }) {
        EXPECT_THROW(ParseContentIndex(index(files, sizes), "index.json"), ContentError) << files.toStdString();
    }
    EXPECT_THROW(ParseContentIndex("{\"format\": 2}", "index.json"), ContentError);
    EXPECT_THROW(ParseContentIndex("not JSON", "index.json"), ContentError);
}

TEST_F(RemoteContentTest, PreDownloadReportsRealBytesAndReleaseGivesUpItsFiles) {
    // Holds up the shared file, so that the download can be observed while part of it has arrived.
    backend->Stall("/content/files/" + HashOf(QByteArray(5000, 's')), 2);
    ContentHandle download = content->DownloadDependenciesAsync({"A", "B"});
    ASSERT_TRUE(StepUntil([&] { return download.GetDownloadStatus().downloadedBytes > 0; }));
    const DownloadStatus partway = download.GetDownloadStatus();
    // The 26 bytes are the two 13-byte files a.bin and b.bin. The shared file counts once although
    // both products need it, and the entries count as well.
    EXPECT_EQ(partway.totalBytes, 5000 + 26 + ReadFile(company.filePath("products/A.json")).size() +
                                      ReadFile(company.filePath("products/B.json")).size());
    EXPECT_FALSE(partway.isDone);
    EXPECT_LT(partway.Percent(), 1.0f);
    // Released before it is done: the handle is closed at once, and after some more time the
    // unfinished file is still not in the cache.
    download.Release();
    EXPECT_EQ(content->OpenHandleCount(), 0);
    Advance(0.1f);
    EXPECT_FALSE(QFileInfo::exists(CachedFile(QByteArray(5000, 's'))));

    auto unset = std::make_unique<RemoteContent>();
    ContentHandle nowhere = unset->LoadAssetAsync("A");
    // Without Configure the load fails on the spot, so the handle is done before any frame is
    // stepped.
    EXPECT_TRUE(nowhere.IsDone());
    EXPECT_EQ(nowhere.Status(), ContentStatus::Failed);
    EXPECT_EQ(nowhere.Error(), "No content host is set.");
    nowhere.Release();
}

// A content path with a leading slash replaces the path of the base, so "/api/" disappears. One
// without it goes below the base, and "/api" is kept even though it lacks the closing slash, where
// plain URL resolution would drop it. A full address is used as it stands, whatever the base.
TEST(ContentAddress, IsAPathOnTheBackendUnlessItIsAnAddressOfItsOwn) {
    BackendConfig config;
    for (const auto& [base, content, address] : std::vector<std::tuple<QString, QString, QString>>{
             {"http://127.0.0.1:8470", "/content/", "http://127.0.0.1:8470/content/"},
             {"https://backend.example.com/api/", "/content/", "https://backend.example.com/content/"},
             {"https://backend.example.com/api", "content/", "https://backend.example.com/api/content/"},
             {"https://backend.example.com", "https://cdn.example.com/stones/", "https://cdn.example.com/stones/"},
         }) {
        config.UseServer(base);
        config.contentUrl = content;
        EXPECT_EQ(config.ContentAddress(), address);
    }
}

}  // namespace
}  // namespace velmora
