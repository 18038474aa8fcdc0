#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "builder/ModelComponents.h"
#include "catalog/RemoteCatalogTypes.h"
#include "menu/FakeContent.h"
#include "support/LocalBackend.h"

namespace velmora {
namespace {

/// The bridge against the sample company's content as the local backend hosts it, each run with a cache of its own,
/// so that every synchronisation fetches the index and all its files over loopback.
class CatalogSyncOverHttpTest : public BridgeTest {
protected:
    CatalogSyncOverHttpTest() {
        RegisterCatalogContentTypes(remote);
        RemoteCatalogSource::SetCurrent(std::make_shared<RemoteContentCatalogSource>(remote));
    }
    ~CatalogSyncOverHttpTest() override { VelmCompanyRuntimeBridge::ReleaseAllRemoteHandles(); }

    /// Forgets what was downloaded, as a first start does.
    void ColdCache() {
        cache.emplace();
        remote.Configure({QUrl(backend.ContentUrl()), cache->path(), ModelComponents()});
    }

    /// One product of each kind that the single grave needs, and a second stone.
    static std::vector<BackendAccessClient::PickDto> NewPicks() {
        return {Pick("grave_single", "VLSG_Avon"), Pick("memorial", "VLME_Arber"), Pick("add_side", "VLAD_Como"),
                Pick("material_main", "VLMT_Black"), Pick("material_main", "VLMT_Red")};
    }
    static std::vector<BackendAccessClient::PickDto> OldPicks() {
        return {Pick("grave_single", "VLSG_Brenta"), Pick("material_main", "VLMT_DarkGrey")};
    }

    QString Fingerprint() {
        const auto& lists = Company().AllLists();
        QStringList all;
        for (const auto& list : lists.graves) all << Labels(list).join(',');
        for (const auto& list : lists.memorials) all << Labels(list).join(',');
        for (const auto& list : lists.adds) all << Labels(list).join(',');
        for (const auto& list : lists.materials) all << Labels(list).join(',');
        return all.join('|');
    }

    int ContentRequests() {
        int count = 0;
        for (const auto& seen : backend.Requests()) count += seen.path.startsWith("/content/");
        backend.ForgetRequests();
        return count;
    }

    LocalBackend backend;
    RemoteContent remote;
    std::optional<QTemporaryDir> cache;
};

// Whichever request of a synchronisation fails or loses its connection, the company holds a whole catalog: the old
// one, or the new one marked partial. No content handle outlives what it keeps, and the next Sync brings the whole
// new catalog.
TEST_F(CatalogSyncOverHttpTest, BreakingAnyRequestKeepsAWholeCatalogAndTheNextSyncSucceeds) {
    ColdCache();
    SetPicks(NewPicks());
    backend.ForgetRequests();
    Sync(true);
    ASSERT_TRUE(Bridge().LastCatalogApplySucceeded());
    ASSERT_FALSE(Bridge().LastCatalogApplyPartial()) << Bridge().LastCatalogFailedSlugs().join(',').toStdString();
    const QString whole = Fingerprint();
    const int requests = ContentRequests();
    ASSERT_GE(requests, 7) << "the index, its hash and at least one file of each product";

    for (const bool cut : {false, true}) {
        for (int broken = 1; broken <= requests; ++broken) {
            VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(&Company());
            SetPicks(OldPicks());
            ColdCache();
            Sync(true);
            ASSERT_TRUE(Bridge().LastCatalogApplySucceeded()) << broken;
            const QString old = Fingerprint();

            ColdCache();
            backend.FailNth("/content/", broken, 503, cut);
            SetPicks(NewPicks());
            Sync(true);
            backend.ClearFaults();
            const std::string where = "request " + std::to_string(broken) + (cut ? " cut" : " failed");
            if (Bridge().LastCatalogApplySucceeded()) {
                EXPECT_EQ(Fingerprint() != whole, Bridge().LastCatalogApplyPartial())
                    << "a commit lacks a product exactly when it is partial; " << where;
            } else {
                EXPECT_EQ(Fingerprint(), old) << where;
            }
            EXPECT_EQ(remote.OpenHandleCount(), HeldHandles()) << where;

            Sync(true);
            EXPECT_TRUE(Bridge().LastCatalogApplySucceeded()) << where;
            EXPECT_FALSE(Bridge().LastCatalogApplyPartial()) << where;
            EXPECT_EQ(Fingerprint(), whole) << where;
            EXPECT_EQ(remote.OpenHandleCount(), HeldHandles()) << where;
        }
    }
}

// Without a content host no operation can start, and the log says of each which one it was.
TEST_F(CatalogSyncOverHttpTest, WithoutAContentHostEachOperationSaysThatItCouldNotStart) {
    SetPicks(NewPicks());
    Sync(true);
    EXPECT_FALSE(Bridge().LastCatalogApplySucceeded());
    LoadLettora(true);
    for (const char* line : {"[CatalogRemote] Catalog update check unavailable: No content host is set.",
                             "[CatalogSync][CACHE] Size query could not start: No content host is set.",
                             "[CatalogRemote] Unable to request VLSG_Avon: No content host is set.",
                             "[LettoraRemote] Cannot query download size: No content host is set.",
                             "[LettoraRemote] Cannot start catalog load: No content host is set."}) {
        EXPECT_TRUE(log.Has(line)) << line << "\n" << log.lines.join('\n').toStdString();
    }
    EXPECT_EQ(remote.OpenHandleCount(), 0);
}

}  // namespace
}  // namespace velmora
