#include <QElapsedTimer>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include "accounts/VelmAuthSession.h"
#include "builder/Builder.h"
#include "capture/ScreenshotCapturer.h"
#include "inscription/state/LettoraCache.h"
#include "menu/MenuManager.h"
#include "saved_designs/VelmSavedDesignsMenuManager.h"
#include "support/Composer.h"
#include "support/Engraving.h"
#include "support/Journey.h"
#include "support/LocalBackend.h"

namespace velmora {
namespace {

constexpr auto kEmail = "eva.horvathova@example.com";
constexpr auto kPassword = "Granite and gold 7";
constexpr auto kList = "/me/velmora/saved-graves";
const QSize kPicture{768, 512};

/// How far two pictures of the same design may lie apart: at most 0.02 % of the pixels may differ by more than 24 of
/// 255 in a channel, and the channels by 1.5 on average. The name on the memorial's face alone changes several times
/// as many pixels, so a design that came back without it fails.
constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.0002, kMeanTolerance = 1.5;

struct Difference {
    double differingShare = 1, mean = 255;
};

Difference Compare(const QImage& first, const QImage& second) {
    if (first.size() != second.size() || first.isNull()) return {};
    const QImage a = first.convertToFormat(QImage::Format_RGB32), b = second.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int red = std::abs(qRed(rowA[x]) - qRed(rowB[x]));
            const int green = std::abs(qGreen(rowA[x]) - qGreen(rowB[x]));
            const int blue = std::abs(qBlue(rowA[x]) - qBlue(rowB[x]));
            sum += red + green + blue;
            differing += std::max({red, green, blue}) > kChannelTolerance;
        }
    }
    const double pixels = double(a.width()) * a.height();
    return {differing / pixels, sum / (3 * pixels)};
}

/// One start of the app against the local backend, on a data folder that outlives it.
class Start {
public:
    Start(const LocalBackend& backend, const QString& data, const QString& prefix) {
        Options options;
        options.backendUrl = backend.BaseUrl();
        options.dataFolder = data;
        journey.emplace("saved_designs", size, prefix, options, true);
        Forgive("[TokenProtection] No key store answered");
    }

    static inline QSize size = kTablet;
    std::optional<Journey> journey;

    QString SceneName() const { return Runtime::Get().ActiveScene().Name(); }
    template <class T>
    T* Exposed(const QString& key) const {
        return qobject_cast<T*>(Runtime::Get().ActiveScene().Screen().value(key).value<QObject*>());
    }
    template <class T>
    T* Find() const {
        return Runtime::Get().ActiveScene().Root().GetInChildren<T>(Search::IncludeInactive);
    }
    bool WaitFor(const std::function<bool()>& condition, float seconds = 60) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > seconds * 1000) return false;
            journey->Wait(kFrame);
        }
        return true;
    }
    /// Takes the lines that begin so out of the log; false when there was none.
    bool Forgive(const QString& beginning) {
        return journey->log.lines.removeIf([&](const QString& line) { return line.startsWith(beginning); }) > 0;
    }
    QString Text(const QString& objectName) {
        QQuickItem* item = journey->Find(objectName);
        return item ? item->property("text").toString() : QString();
    }

    void SignIn() {
        ASSERT_TRUE(WaitFor([&] { return SceneName() == "Login"; }));
        journey->SignInWithEmail(kEmail, kPassword);
    }
    /// The menu has its catalog, and its cover is gone.
    bool MenuReady() {
        const bool ready = WaitFor([&] {
            auto* menu = SceneName() == "Menu" ? Find<MenuManager>() : nullptr;
            return menu && !menu->IsBusy() && menu->panelOverlay && !menu->panelOverlay->IsActiveSelf();
        });
        journey->Settle();
        return ready;
    }
    VelmSavedDesignsMenuManager& Panel() { return *Find<VelmSavedDesignsMenuManager>(); }
    bool Listed(size_t rows) {
        return WaitFor([&] {
            auto& panel = Panel();
            return !panel.IsRefreshing() && panel.Rows().size() == rows &&
                   std::ranges::none_of(panel.Rows(), [](const auto& row) { return row->IsDownloadingThumbnail(); });
        });
    }
    /// The row of the panel that shows this name.
    QString RowOf(const QString& name) {
        const auto& rows = Panel().Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->saveNameText->Text() == name) return QString("savedDesign%1").arg(i);
        }
        return {};
    }

    /// The design as the capture frames it: the whole design, as a saved design's picture is taken, and the
    /// memorial's face from its camera pin.
    std::array<QImage, 2> Pictures() {
        auto* capturer = Find<ScreenshotCapturer>();
        if (!capturer) return {};
        capturer->AdjustCamera();
        return {capturer->Render(0, kPicture), capturer->Render(1, kPicture)};
    }

    /// A name and dates in gold on the memorial, through the editor.
    void Engrave(const QString& name) {
        EnterEngraving(*journey);
        ComposeOnName(*journey, [&] {
            Composer composer(*journey);
            composer.Name(name, composer.OnCanvas(0.5, 0.45));
            composer.Dates("12.03.1941", "29.02.2024", composer.OnCanvas(0.5, 0.9));
            composer.Deselect();
            journey->Shot("inscription");
        });
        if (testing::Test::HasFatalFailure()) return;
        journey->Tap("engravingItem0");
        journey->Wait(0.3f);
        LeaveEngraving(*journey);
    }
};

/// The first saved design again, as it was saved before the maker took its stone off the catalog.
void SaveWithARetiredStone(LocalBackend& backend, const QString& id, const QString& name) {
    const QString token = VelmAuthSession::Current()->AccessToken();
    auto detail = backend.Call("GET", QString(kList) + "/" + id, {}, token).Json();
    auto design = detail.at("design");
    for (auto& material : design.at("materials")) {
        if (material.at("layer") == "main") material["slug"] = "VLMT_Retired_Granite";
    }
    const auto saved = backend.Upload(
        kList,
        {{.name = "design", .content = QByteArray::fromStdString(design.dump(2)), .contentType = "application/json"},
         {.name = "name", .content = name.toUtf8(), .contentType = "text/plain"}},
        token);
    ASSERT_EQ(saved.status, 201);
}

class SavedDesigns : public testing::TestWithParam<QSize> {
protected:
    SavedDesigns() { Start::size = GetParam(); }
};

TEST_P(SavedDesigns, ACustomerSavesADesignReopensItAfterARestartAndDeletesIt) {
    LocalBackend backend;
    backend.SeedUser({.email = kEmail, .password = kPassword, .displayName = QString::fromUtf8("Eva Horváthová")});
    QTemporaryDir data;
    const QString name = QString::fromUtf8("Ľudmila Šťastná");
    std::array<QImage, 2> saved, bare;
    int stone = -1;
    {
        Start first(backend, data.path(), "first");
        first.SignIn();
        ASSERT_TRUE(first.MenuReady());
        first.journey->Tap("category1");
        ASSERT_TRUE(first.WaitFor([&] { return first.SceneName() == first.journey->Company().scene_3D; }));
        first.journey->Wait(1.5f);

        first.journey->Tap("MaterialMain");
        first.journey->Wait(0.5f);
        first.journey->Tap("item3");
        first.journey->Wait(1);
        first.journey->Tap("listClose");
        first.journey->Wait(1);
        stone = Builder::MaterialMainType;
        ASSERT_EQ(stone, 3);
        bare = first.Pictures();
        first.Engrave(name);
        first.journey->Settle();
        first.journey->Shot("designed");

        saved = first.Pictures();
        first.journey->Tap("save");
        ASSERT_TRUE(first.WaitFor([&] {
            auto* message = first.Exposed<Label>("saveMessage");
            return message && message->Text() == "The design is saved.";
        }));
        first.journey->Settle();
        first.journey->Shot("saved");
    }

    // The next start, on the same data folder: the sign-in is resumed.
    Start second(backend, data.path(), "second");
    ASSERT_TRUE(second.MenuReady());
    auto list = backend.Call("GET", kList, {}, VelmAuthSession::Current()->AccessToken()).Json().at("items");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list.at(0).at("thumbnailUrl"), "") << "the design was saved with its picture";
    SaveWithARetiredStone(backend, QString::fromStdString(list.at(0).at("id")), "Before the new stones");

    second.journey->Tap("savedDesigns");
    ASSERT_TRUE(second.Listed(2));
    second.journey->Settle();
    second.journey->Shot("list");

    // A design whose stone is no longer offered cannot be opened, and says why.
    second.journey->Tap(second.RowOf("Before the new stones"));
    ASSERT_TRUE(second.WaitFor([&] { return second.Text("savedDesignsMessage").startsWith("This design uses"); }));
    second.journey->Settle();
    second.journey->Shot("missing-pick");
    EXPECT_TRUE(second.Forgive("[VelmSavedDesignLoader] Missing material slug VLMT_Retired_Granite"));
    EXPECT_TRUE(second.Forgive("[VelmSavedDesignLoader] Saved design resolve FAILED"));
    ASSERT_TRUE(second.WaitFor([&] { return !second.journey->Find("savedDesignsOverlay"); }, 5));

    // The other one opens as it was saved, its inscription rendered again on the way.
    const QString designName = QString::fromUtf8(list.at(0).at("name").get<std::string>().c_str());
    second.journey->Tap(second.RowOf(designName));
    second.journey->Wait(0.5f);
    second.journey->Shot("opening");
    ASSERT_TRUE(second.WaitFor([&] { return second.SceneName() == second.journey->Company().scene_Lettora; }));
    second.journey->Wait(kFrame);
    second.journey->Shot("restoring");
    ASSERT_TRUE(second.WaitFor([&] {
        return second.SceneName() == second.journey->Company().scene_3D && !LettoraCache::restoreSavedDesignLettora;
    }));
    second.journey->Wait(1.5f);
    second.journey->Settle();
    second.journey->Shot("reopened");
    EXPECT_EQ(Builder::MaterialMainType, stone);
    const auto reopened = second.Pictures();
    for (int camera : {0, 1}) {
        SCOPED_TRACE(camera == 0 ? "the whole design" : "the memorial's face");
        const Difference again = Compare(saved[camera], reopened[camera]);
        EXPECT_LE(again.differingShare, kDifferingShare);
        EXPECT_LE(again.mean, kMeanTolerance);
    }
    EXPECT_GT(Compare(bare[1], saved[1]).differingShare, 4 * kDifferingShare) << "a missing name would be noticed";

    // Saved again as it came back, it is the same design.
    second.journey->Tap("save");
    ASSERT_TRUE(second.WaitFor([&] {
        auto* message = second.Exposed<Label>("saveMessage");
        return message && message->Text() == "The design is saved.";
    }));
    const QString token = VelmAuthSession::Current()->AccessToken();
    const auto design = [&](const nlohmann::ordered_json& summary) {
        auto kept = backend.Call("GET", QString(kList) + "/" + QString::fromStdString(summary.at("id")), {}, token)
                        .Json()
                        .at("design");
        kept.erase("savedUtc");
        return kept;
    };
    const auto all = backend.Call("GET", kList, {}, token).Json().at("items");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(design(all.at(0)).dump(2), design(list.at(0)).dump(2));

    // From the 3D screen straight to the saved designs, where the customer deletes it after the question.
    second.journey->Tap("myDesigns");
    ASSERT_TRUE(second.MenuReady());
    ASSERT_TRUE(second.Listed(3)) << "the menu opens with the saved designs shown";
    const QString row = second.RowOf(designName);
    second.journey->Tap(QString(row).replace("savedDesign", "savedDesignDelete"));
    second.journey->Settle();
    EXPECT_EQ(second.Text("savedDesignsMessage"), "Delete this design? It cannot be brought back.");
    second.journey->Shot("delete-asked");
    second.journey->Tap("savedDesignsConfirm");
    ASSERT_TRUE(second.Listed(2));
    second.journey->Settle();
    second.journey->Shot("deleted");
}

INSTANTIATE_TEST_SUITE_P(Journeys, SavedDesigns, testing::Values(kTablet, kPhone), [](const auto& size) {
    return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
});

}  // namespace
}  // namespace velmora
