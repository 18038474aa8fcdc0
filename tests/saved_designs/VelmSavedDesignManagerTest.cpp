/*
 * Checks the text made from inscription lines, and the saving of the shown design from the static
 * Builder state up to the test backend's store. A save builds the document, tries for a thumbnail
 * and uploads; its outcome is read back as a result key. Tests set the statics or make the backend
 * fail, save, and then compare the key, the requests that went out and the designs that are
 * stored. The request order matters as much as the result, since a repeated upload could store a
 * design twice.
 */
#include <QDir>

#include "common/StaticMethods.h"
#include "saved_designs/SavedDesignText.h"
#include "saved_designs/SavedDesignsTest.h"

namespace velmora {
namespace {

class SaveTest : public SavedDesignsTest {
protected:
    // Requests are forgotten last, so signing in and showing the design do not appear in the lists
    // that the tests compare.
    SaveTest() {
        session = &SignedIn();
        ShowDesign();
        backend.ForgetRequests();
    }

    /// The app's own requests to the saved designs, as "METHOD path".
    QStringList DesignRequests() const {
        QStringList seen;
        for (const auto& request : backend.Requests()) {
            // Matching by prefix takes in the list and single designs with their id, but leaves
            // out the token renewals. An upload made by the test through Store is counted as well.
            if (request.path.startsWith(BackendAccessClient::SavedGravesEndpoint))
                seen.append(request.method + " " + request.path);
        }
        return seen;
    }

    VelmAuthSession* session = nullptr;
    const QString post = QString("POST ") + BackendAccessClient::SavedGravesEndpoint;
};

TEST(SavedDesignText, WritesDateLinesWithTheirSymbolsAndStyles) {
    struct Case {
        bool visibility, birth, death, symbols, bold1;
        QString date1, date2, text;
    };
    // With visibility off the three switches after it are ignored, so the first row has both dates
    // and symbols although all are false. Without symbols two dates are joined by " - ". A blank
    // date counts as none: "1940" and " " give "*1940". The bold tags enclose the date and not its
    // symbol.
    for (const Case& c : std::vector<Case>{
             {false, false, false, false, true, "1.2.1940", "3.4.2020", "*<b>1.2.1940</b> +3.4.2020"},
             {true, true, true, false, true, "1.2.1940", "3.4.2020", "<b>1.2.1940</b> - 3.4.2020"},
             {true, false, true, true, false, "1.2.1940", "3.4.2020", "+3.4.2020"},
             {true, false, true, false, false, "1.2.1940", "3.4.2020", "3.4.2020"},
             {true, true, true, true, false, "1940", " ", "*1940"},
             {true, true, true, true, false, "", "", ""},
         }) {
        LettoraSnapshotSystem line;
        line.eFieldType = LettoraSnapshotSystem::FieldType::DateLine;
        line.eHasDateLineVisibility = c.visibility;
        line.eBirthDateEnabled = c.birth;
        line.eDeathDateEnabled = c.death;
        line.eDateSymbolsEnabled = c.symbols;
        line.eBold1 = c.bold1;
        line.eDate1 = c.date1;
        line.eDate2 = c.date2;
        EXPECT_EQ(SavedDesignText::DateLine(line), c.text) << c.text.toStdString();
    }

    LettoraSnapshotSystem name, spacer, italicDates;
    name.eFieldText = "Anna Nováková";
    spacer.eFieldType = LettoraSnapshotSystem::FieldType::VerticalSpacer;
    spacer.eFieldText = "not shown";
    italicDates.eFieldType = LettoraSnapshotSystem::FieldType::DateLine;
    italicDates.eDate2 = "2020";
    italicDates.eBold2 = italicDates.eItalic2 = true;
    // The spacer's text and the empty line leave nothing behind, not even a line break, so four
    // snapshots give two lines. Italic tags go outside bold ones.
    EXPECT_EQ(SavedDesignText::Block({name, spacer, LettoraSnapshotSystem{}, italicDates}),
              "Anna Nováková\n+<i><b>2020</b></i>");
}

TEST_F(SaveTest, UploadsTheShownDesignWithItsNameAndThumbnailOnce) {
    Saver().SaveCurrentDesign();
    // A call during a running save is dropped, which the single POST below confirms.
    Saver().SaveCurrentDesign();
    ASSERT_EQ(Save(), VelmSavedDesignManager::SuccessKey);
    EXPECT_EQ(DesignRequests(), QStringList{post});
    const auto stored = Stored(session->AccessToken());
    ASSERT_EQ(stored.size(), 1u);
    const auto& grave = *Builder::currentGraveDescription;
    const auto& memorial = *Builder::currentMemorialDescription;
    EXPECT_EQ(QString::fromStdString(stored[0]["name"].get<std::string>()),
              grave.Name + QString::fromUtf8(" – ") + memorial.Name);
    EXPECT_EQ(QString::fromStdString(stored[0]["design"]["grave"]["slug"].get<std::string>()), grave.Label);
    EXPECT_FALSE(Saver().systemOverlay->IsActiveSelf()) << "The result message goes after its time.";
    EXPECT_TRUE(QFile::exists(QDir(Device::DataFolder()).filePath(VelmSavedDesignManager::DebugFileName)) == false)
        << "The shipped scene keeps the family's names out of the data folder.";
}

TEST_F(SaveTest, WritesAHiddenMemorialAndTheLayersThatShowByTheirOwnRules) {
    Builder& builder = *Builder::Instance;
    StaticMethods::memorialActiveOnStart = false;
    // For these two layers index 0 means not used and index 1 means used, whether or not the
    // memorial shows.
    Builder::MaterialQuinaryType = 0;
    Builder::MaterialSenaryType = 1;
    const auto document = Saver().BuildDocument();
    ASSERT_TRUE(document && document->memorial);
    EXPECT_EQ(document->memorial->displayName,
              builder.currentMemorialDescription->Name + QString::fromUtf8(" – inactive"));
    EXPECT_FALSE(document->memorial->active);
    EXPECT_TRUE(document->memorial->available);
    // The proposed name leaves a hidden memorial out, while the document keeps it with the suffix.
    EXPECT_EQ(Saver().BuildOptionalName(), Builder::currentGraveDescription->Name);
    // Gives an empty optional for a layer that is not in the document. That equals neither true
    // nor false, so a missing layer fails the checks below instead of passing as unused.
    const auto used = [&](const QString& layer) {
        for (const auto& material : document->materials) {
            if (material.layer == layer) return std::optional(material.used);
        }
        return std::optional<bool>();
    };
    EXPECT_EQ(used("quinary"), false);
    EXPECT_EQ(used("senary"), true);
    EXPECT_EQ(used("main"), true);
    EXPECT_EQ(used("tertiary"), false) << "The hidden memorial's layer is not seen.";
}

TEST_F(SaveTest, RenewsAnExpiredLoginOnceAndUploadsAgain) {
    backend.AdvanceClock(601);
    backend.ForgetRequests();
    EXPECT_EQ(Save(), VelmSavedDesignManager::SuccessKey);
    EXPECT_EQ(Paths(), (QStringList{BackendAccessClient::SavedGravesEndpoint, "/auth/refresh",
                                    BackendAccessClient::SavedGravesEndpoint}));
    EXPECT_EQ(Stored(session->AccessToken()).size(), 1u);

    // Both the upload and its one repeat get the 401, even though the renewal between them
    // succeeds.
    backend.Fail(BackendAccessClient::SavedGravesEndpoint, 401, R"({"code":"invalid_token"})", 2);
    backend.ForgetRequests();
    EXPECT_EQ(Save(), VelmSavedDesignManager::ErrorKey) << "A second expired login is a failure.";
    EXPECT_EQ(DesignRequests(), (QStringList{post, post}));
}

TEST_F(SaveTest, SaysInItsOwnWordsThatItRenewsTheLoginAndWhenNoAnswerCame) {
    FullLog full;
    backend.AdvanceClock(601);
    EXPECT_EQ(Save(), VelmSavedDesignManager::SuccessKey);
    const QString prefix = "[VelmSavedDesignManager] ";
    for (const QString& line : {prefix + "Access token expired. Refreshing authentication...",
                                prefix + "Authentication refreshed. Retrying save..."}) {
        EXPECT_EQ(full.lines.count(line), 1) << line.toStdString();
    }

    // The client goes while the thumbnail is taken: no request can go.
    auto& client = Root().AddChild("Client").Add<BackendAccessClient>();
    // A client on an object of its own, so that it can be destroyed without taking the saver
    // along.
    client.backendConfig = config;
    Saver().backendAccessClient = client;
    Saver().SaveCurrentDesign();
    client.Owner().Destroy();
    // The save has to end by itself although its client is gone; otherwise IsSaving would stay
    // true and block later saves.
    ASSERT_TRUE(RunUntil([&] { return !Saver().IsSaving(); }, 30));
    EXPECT_EQ(Saver().LastResultKey(), VelmSavedDesignManager::ErrorKey);
    EXPECT_EQ(full.lines.count(prefix + "Save request ended without callback."), 1);
}

TEST_F(SaveTest, AGatewayFailureIsASaveOnlyWhenTheNewestSavedDesignIsThisOne) {
    // Nothing reached the backend.
    backend.Fail(BackendAccessClient::SavedGravesEndpoint, 502, "Bad Gateway");
    EXPECT_EQ(Save(), VelmSavedDesignManager::ErrorKey);
    const QString list = QString("GET ") + BackendAccessClient::SavedGravesEndpoint;
    // After a 502 the app cannot know whether the design was stored, so it reads the list instead
    // of uploading again.
    EXPECT_EQ(DesignRequests(), (QStringList{post, list})) << "No second upload; an empty list settles it.";

    // The backend stored it and the gateway failed on the way back: while the app looks, the design is there.
    Saver().logDebug = true;
    // The first request, the upload, fails; the second, the look at the list, is held back. That
    // gives the test time to store the design before the answer comes.
    backend.FailNth(BackendAccessClient::SavedGravesEndpoint, 1, 502);
    backend.Stall(BackendAccessClient::SavedGravesEndpoint, 2);
    backend.ForgetRequests();
    Saver().SaveCurrentDesign();
    ASSERT_TRUE(RunUntil([&] { return DesignRequests().size() == 2; }));
    // The debug copy, written because logDebug is on, is the document as it was sent. Storing that
    // very document is what lets the app recognize its own design.
    const QByteArray sent = ReadFile(QDir(Device::DataFolder()).filePath(VelmSavedDesignManager::DebugFileName));
    const auto document = ParseRecord<VelmSavedDesignDocument>(sent).record;
    ASSERT_TRUE(document);
    const QString id = Store(*document, session->AccessToken());
    ASSERT_TRUE(RunUntil([&] { return !Saver().IsSaving(); }, 30));
    EXPECT_EQ(Saver().LastResultKey(), VelmSavedDesignManager::WithoutThumbnailKey);
    EXPECT_EQ(DesignRequests().filter("POST").size(), 2) << "the app's one upload and the test's";
    // The list alone does not settle it: the app also fetches the design itself before it reports
    // a save.
    EXPECT_TRUE(DesignRequests().contains(QString("GET ") + BackendAccessClient::SavedGravesEndpoint + "/" + id));
}

TEST_F(SaveTest, ADesignWithoutGraveIsNotUploaded) {
    Builder::SetGraveType2(999);
    EXPECT_EQ(Save(), VelmSavedDesignManager::ErrorKey);
    // The save stops while the document is built, before anything is sent.
    EXPECT_TRUE(DesignRequests().isEmpty());
    EXPECT_TRUE(log.Has("Grave not found from Builder state."));
    log.lines.clear();
}

TEST_F(SaveTest, SavesWithoutThumbnailOrDebugCopyWhenThoseCannotBeMade) {
    Saver().screenshotCapturer = nullptr;
    Saver().logDebug = true;
    // A folder where the copy would go.
    ASSERT_TRUE(QDir(Device::DataFolder()).mkpath(VelmSavedDesignManager::DebugFileName));
    // The missing thumbnail shows in the result key, whereas the failed debug copy is merely
    // logged.
    EXPECT_EQ(Save(), VelmSavedDesignManager::WithoutThumbnailKey);
    EXPECT_EQ(Stored(session->AccessToken()).size(), 1u);
    EXPECT_TRUE(log.Has("Could not write the debug copy"));
    log.lines.clear();
}

}  // namespace
}  // namespace velmora
