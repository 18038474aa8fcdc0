/*
 * Plays the remote content host in memory and builds a menu scene around VelmCompanyRuntimeBridge,
 * so that a test decides what loads and what breaks. Every request to FakeContent passes through
 * Start, which counts it, asks `breaks` and returns a handle on an Operation; that operation
 * advances only when IsDone polls it. BridgeTest installs the fake before it loads the scene, and
 * its helpers start a bridge routine and step frames until it ends. Tests fill `assets` and
 * `missing` before they call Sync or LoadLettora.
 */
#pragma once

#include <functional>
#include <map>

#include "accounts/VelmAuthSession.h"
#include "common/VelmRuntimeMode.h"
#include "menu/VelmCompanyRuntimeBridge.h"
#include "support/Support.h"

namespace velmora {

/// Remote content in memory: addresses with their assets, operations that finish after a few frames, and a count
/// of the handles that are still held, so that a test sees a leak.
class FakeContent : public RemoteCatalogSource, public std::enable_shared_from_this<FakeContent> {
public:
    enum class Kind { Size, Download, Load, Check, Update };

    std::map<QString, CatalogAsset> assets;
    /// Bytes that each address still needs; 0 once cached.
    std::map<QString, qint64> missing;
    /// Polls before an operation is done.
    int delay = 2;
    /// Called at the start of every operation with its number from 1 and kind; answers whether it breaks. A broken
    /// operation either refuses to start or ends in failure, as `throwOnBreak` says.
    std::function<bool(int, Kind)> breaks;
    bool throwOnBreak = false;

    int started = 0;
    // An Operation adds one when it is made and takes it off when it is released, so 0 means that
    // no handle is held.
    int live = 0;
    std::vector<Kind> kinds;
    QStringList loadedAddresses;

    CatalogHandle GetDownloadSize(const QStringList& addresses) override {
        qint64 bytes = 0;
        // An address with no entry counts as cached. With only A at 4096 in `missing`, asking for
        // A and B gives 4096, fixed at the time of the call.
        for (const QString& address : addresses) bytes += missing.contains(address) ? missing.at(address) : 0;
        return Start(Kind::Size, [bytes](Operation& operation) { operation.size = bytes; });
    }
    CatalogHandle DownloadDependencies(const QStringList& addresses) override {
        qint64 bytes = 0;
        for (const QString& address : addresses) bytes += missing.contains(address) ? missing.at(address) : 0;
        return Start(Kind::Download, [this, bytes, addresses](Operation& operation) {
            operation.total = bytes;
            // The addresses leave `missing` only when the finished operation is polled, so a size
            // asked for during the download still includes them, and a broken download leaves them
            // in place.
            operation.onDone = [this, addresses] {
                for (const QString& address : addresses) missing.erase(address);
            };
        });
    }
    CatalogHandle LoadAsset(const QString& address) override {
        loadedAddresses << address;
        const auto found = assets.find(address);
        const bool exists = found != assets.end();
        // An unknown address still gives a handle and then fails, without a throw. The asset is
        // taken now, so a later change to `assets` does not reach this load.
        return Start(Kind::Load, [exists, asset = exists ? found->second : CatalogAsset{}](Operation& operation) {
            operation.asset = asset;
            if (!exists) operation.fails = true;
        });
    }
    CatalogHandle CheckForCatalogUpdates() override {
        return Start(Kind::Check, [](Operation&) {});
    }
    CatalogHandle UpdateCatalogs(const QStringList&) override {
        return Start(Kind::Update, [](Operation&) {});
    }

    class Operation : public CatalogOperation {
    public:
        // A handle may outlive the content, as one that a scene still holds when the test ends.
        explicit Operation(FakeContent& content) : content_(content.weak_from_this()), delay_(content.delay) {
            ++content.live;
        }
        ~Operation() override { Release(); }

        // Progress comes from polls, not from time: with a delay of 2 the first two calls answer
        // false and the third true. A delay of 0 is done at the first call.
        bool IsDone() const override {
            if (polls_ < delay_) {
                ++polls_;
                return false;
            }
            // The callback is taken out of `onDone` before it is called, so further polls of a
            // finished operation do not repeat it.
            if (onDone && !fails) std::exchange(onDone, nullptr)();
            return true;
        }
        bool Succeeded() const override { return !fails; }
        QString Error() const override { return fails ? "Broken on purpose." : QString(); }
        // `polls_` stops at `delay_`, so progress never passes the total: 4096 bytes with a delay
        // of 2 go 0, 2048, 4096. The max keeps a delay of 0 from dividing by zero.
        qint64 DownloadedBytes() const override { return total * polls_ / std::max(1, delay_); }
        qint64 TotalBytes() const override { return total; }
        qint64 Size() const override { return size; }
        CatalogAsset Asset() const override { return asset; }

        qint64 size = 0, total = 0;
        CatalogAsset asset;
        bool fails = false;
        mutable std::function<void()> onDone;

    protected:
        void Release() override {
            // The destructor calls this again after an explicit release; without the flag `live`
            // would drop twice for one operation.
            if (std::exchange(released_, true)) return;
            if (const auto content = content_.lock()) --content->live;
        }

    private:
        std::weak_ptr<FakeContent> content_;
        int delay_;
        mutable int polls_ = 0;
        bool released_ = false;
    };

private:
    // The number is raised first, so `breaks` sees 1 for the first operation. One that throws is
    // counted in `started` and `kinds` but not in `live`, because no Operation is made.
    CatalogHandle Start(Kind kind, const std::function<void(Operation&)>& fill) {
        ++started;
        kinds.push_back(kind);
        const bool broken = breaks && breaks(started, kind);
        if (broken && throwOnBreak) throw std::runtime_error("The content host refused.");
        // The constructor uses weak_from_this, so this object must be owned by a shared_ptr;
        // otherwise the weak pointer is empty and a release never lowers `live`.
        auto operation = std::make_shared<Operation>(*this);
        fill(*operation);
        // This comes after `fill`, which may have set an asset; the other way round a broken load
        // would still carry it.
        if (broken) {
            operation->fails = true;
            operation->asset = {};
        }
        return CatalogHandle(operation);
    }
};

/// Builders of small products, by label.
inline CatalogAsset Grave(const QString& label) {
    auto grave = std::make_shared<GraveDescriptionSO>();
    grave->Label = label;
    grave->Name = label;
    return grave;
}

inline CatalogAsset Memorial(const QString& label, bool single = true, bool doubleGrave = true, bool urn = true,
                             bool urnAlternative = true) {
    auto memorial = std::make_shared<MemorialDescriptionSO>();
    memorial->Label = label;
    memorial->Name = label;
    memorial->single.enabled = single;
    memorial->doubleGrave.enabled = doubleGrave;
    memorial->urn.enabled = urn;
    memorial->urnAlternative.enabled = urnAlternative;
    return memorial;
}

inline CatalogAsset Add(const QString& label, int placement) {
    auto add = std::make_shared<AddDescriptionSO>();
    add->Label = label;
    add->Name = label;
    add->placement = placement;
    return add;
}

inline CatalogAsset Material(const QString& label) {
    auto material = std::make_shared<MaterialDescriptionSO>();
    material->Label = label;
    material->Name = label;
    return material;
}

inline BackendAccessClient::PickDto Pick(const QString& category, const QString& slug, const QString& name = {}) {
    BackendAccessClient::PickDto pick;
    pick.category = category;
    pick.slug = slug;
    pick.displayName = name;
    pick.active = true;
    return pick;
}

/// Labels of a list, in order.
template <class List>
QStringList Labels(const List& list) {
    QStringList labels;
    for (const auto& entry : list) labels << entry->Label;
    return labels;
}

/// A menu scene's bridge in backend mode, with a signed-in session and a company that takes the picks.
class BridgeTest : public SceneTest {
protected:
    BridgeTest() {
        CompanyScriptableObject company;
        company.name = "Test company";
        company.allowBackendRuntimeOverwrite = true;
        company.clearBeforeBackendRuntimeFill = true;
        holder = std::make_shared<SelectedCompanyScriptableObject>(std::move(company));
        content = std::make_shared<FakeContent>();
        RemoteCatalogSource::SetCurrent(content);
        VelmRuntimeMode::SetStandalone(false);
        // The lambda runs at each load of the scene, not here, so a bridge gets the `holder` and
        // `fixed` that are set at that moment.
        runtime.RegisterScene("Menu", [this](Scene& scene) {
            auto& bridge = scene.Root().AddChild("Bridge").Add<VelmCompanyRuntimeBridge>();
            bridge.catalogSource = VelmCompanyRuntimeBridge::CatalogSourceMode::RemoteContent;
            bridge._selectedCompany = holder;
            bridge.runtimeFixedCatalog = fixed;
            bridge.profileCatalogSync = false;
        });
        runtime.LoadSceneNow("Menu");
        session = &VelmAuthSession::EnsureExists();
        StepFrame();
        session->SetTokens("access", "refresh", false);
        session->SetUser("7", "anna@example.com", "Anna", "customer", false);
    }
    ~BridgeTest() override {
        // Both calls clear static state that would otherwise reach the next test; the handles go
        // first, while their source is still installed.
        VelmCompanyRuntimeBridge::ReleaseAllRemoteHandles();
        RemoteCatalogSource::SetCurrent(nullptr);
    }

    // Looked up at every call, because each load of the scene makes a new bridge and a kept
    // reference would point into the old one.
    VelmCompanyRuntimeBridge& Bridge() { return *Root().GetInChildren<VelmCompanyRuntimeBridge>(); }
    CompanyScriptableObject& Company() { return holder->CurrentCompany(); }

    /// A new access record with these picks, as a reload of /me/access gives.
    void SetPicks(std::vector<BackendAccessClient::PickDto> picks) {
        BackendAccessClient::AccessResponse access;
        access.picks = std::move(picks);
        session->SetAccess(&access);
    }

    /// Runs one synchronisation to its end.
    void Sync(bool updateRemoteCatalog = false) {
        bool done = false;
        // The lambda captures nothing and takes parameters instead: a coroutine keeps its
        // parameters, but not the lambda object, which is gone after this statement.
        Bridge().StartRoutine([](VelmCompanyRuntimeBridge& bridge, bool update, bool& finished) -> Routine {
            co_await bridge.ApplyRuntimeCatalogsFromSessionRoutine(update);
            finished = true;
        }(Bridge(), updateRemoteCatalog, done));
        ASSERT_TRUE(StepUntil([&] { return done; }, 10));
    }
    // With false, a catalog already loaded for the company is kept and no stage is reported; true
    // loads it again.
    void LoadLettora(bool forceReload) {
        bool done = false;
        Bridge().StartRoutine([](VelmCompanyRuntimeBridge& bridge, bool force, bool& finished) -> Routine {
            co_await bridge.LoadLettoraCatalogRoutine(false, force);
            finished = true;
        }(Bridge(), forceReload, done));
        ASSERT_TRUE(StepUntil([&] { return done; }, 10));
    }

    /// The handles that must be held: the committed catalog's and the inscription catalog's.
    int HeldHandles() { return VelmCompanyRuntimeBridge::RuntimeHandleCount(&Company()); }

    CompanyPtr holder;
    std::shared_ptr<RuntimeFixedCatalogSO> fixed = std::make_shared<RuntimeFixedCatalogSO>();
    std::shared_ptr<FakeContent> content;
    VelmAuthSession* session = nullptr;
};

}  // namespace velmora
