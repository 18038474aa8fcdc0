#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "builder/Builder.h"
#include "capture/MailSender.h"
#include "inscription/state/LettoraCache.h"
#include "support/Designs.h"
#include "support/Journey.h"
#include "support/LocalBackend.h"

namespace velmora {
namespace {

MailSender& Mail() { return *Runtime::Get().ActiveScene().Root().GetInChildren<MailSender>(Search::IncludeInactive); }

/// The relay answers on the wall clock, however fast the app's own clock runs.
void WaitFor(Journey& journey, const std::function<bool()>& done) {
    QElapsedTimer wall;
    wall.start();
    while (!done() && wall.elapsed() < 60'000) journey.Wait(0.1f);
}

bool Shown(const QString& key) {
    auto* object = qobject_cast<Object*>(Runtime::Get().ActiveScene().Screen().value(key).value<QObject*>());
    return object && object->IsActiveInHierarchy();
}

/// The text part and the pictures of the relay's only mail.
struct Written {
    QString body;
    std::vector<QImage> pictures;
};

Written ReadMail(const QString& folder) {
    const QStringList mails = QDir(folder).entryList({"*.eml"}, QDir::Files);
    if (mails.size() != 1) throw std::runtime_error("Expected one mail, found " + std::to_string(mails.size()));
    QFile file(folder + "/" + mails[0]);
    file.open(QIODevice::ReadOnly);
    const QString mail = QString::fromUtf8(file.readAll());
    Written written;
    static const QRegularExpression part(R"(Content-Type: ([\w/]+)[^\r]*\r\n(?:[^\r]+\r\n)*\r\n([A-Za-z0-9+/=\r\n]+))");
    for (auto match = part.globalMatch(mail); match.hasNext();) {
        const auto found = match.next();
        const QByteArray bytes = QByteArray::fromBase64(found.captured(2).toLatin1());
        if (found.captured(1) == "text/plain") written.body = QString::fromUtf8(bytes);
        if (found.captured(1) == "image/jpeg") written.pictures.push_back(QImage::fromData(bytes, "JPG"));
    }
    return written;
}

/// A verse over two lines, the dates and the name on the memorial, an ornament and a photo frame beside them.
void Inscribe(CompanyLettoraDescriptionSO& catalog) {
    using Snapshot = LettoraSnapshotSystem;
    auto& text = catalog.SetActiveBlock("lettora-0");
    text.savedFont = catalog.LettoraFonts.at(0).fontAsset;
    text.engravingCharacterCount = 39;
    Snapshot name{.eFieldType = Snapshot::FieldType::Name, .eFieldText = "Anna Nováková"};
    name.eFontBold = true;
    Snapshot dates{.eFieldType = Snapshot::FieldType::DateLine, .eDate1 = "1950", .eDate2 = "2020"};
    dates.eHasDateLineVisibility = true;
    Snapshot verse{.eFieldType = Snapshot::FieldType::Name, .eFieldText = "Rest in<br>peace"};
    verse.eFontItalic = true;
    text.snapshots = {name, dates, verse};
    catalog.SetActiveBlock("ornament-0");
    catalog.SetActiveBlock("photoframe-0");
    LettoraCache::actualOrnamentIndex = {0, 0, 0};
    LettoraCache::actualPhotoframeIndex = {0, 0, 0};
}

class Inquiry : public testing::TestWithParam<QSize> {};

TEST_P(Inquiry, ACustomerSendsTheDesignToTheMasonAndSeesWhetherItWentOut) {
    LocalBackend backend;
    Journey journey("inquiry", GetParam(), QString("%1x%2_").arg(GetParam().width()).arg(GetParam().height()));
    journey.Wait(1);
    Furnish(2);
    auto& catalog = *journey.GetApp().SelectedCompany()->CurrentLettoraDescription();
    Inscribe(catalog);
    Mail().mailRelayUrl = backend.BaseUrl() + "/mail/send";
    journey.Company().HttpPostUrl = backend.BaseUrl() + "/inquiries";
    journey.Settle();
    journey.Shot("design");

    journey.Tap("inquiry");
    journey.Settle();
    journey.Shot("form");
    // The company wants a name and a phone number.
    journey.Tap("inquirySend");
    journey.Settle();
    EXPECT_TRUE(journey.Find("inquiryMessage"));
    journey.Shot("name_required");

    journey.Tap("inquiryNameInput");
    journey.Type("Jana Nováková");
    journey.Tap("inquiryPhoneInput");
    journey.Type("+421 900 123 456");
    journey.Tap("inquiryEmailInput");
    journey.Type("jana@example.com");
    journey.Tap("inquiryNoteInput");
    journey.Type("Please call in the morning.");
    journey.Shot("filled");
    journey.Tap("inquirySend");
    WaitFor(journey, [] { return Shown("inquirySent") || Shown("inquiryNotSent"); });
    ASSERT_TRUE(Shown("inquirySent"));
    journey.Settle();
    journey.Shot("sent");

    const Written mail = ReadMail(backend.DataFolder() + "/mail");
    const QString& grave = Builder::currentGraveDescription->Name;
    EXPECT_TRUE(
        mail.body.startsWith("Hello,\nhere is the monument I have designed.\n\nName: Jana Nováková\n"
                             "Phone: +421 900 123 456\nE-mail: jana@example.com\n\nConfiguration\n"
                             "--------------------\nSingle grave\nGrave: " +
                             grave + "\n"))
        << mail.body.toStdString();
    EXPECT_TRUE(
        mail.body.contains("\n\nAnna Nováková [Bold]\n✶1950 +2020\nRest in\npeace [Italic]\n\n"
                           "Characters: 39\n--------------------\n"))
        << mail.body.toStdString();
    EXPECT_TRUE(mail.body.endsWith("--------------------\nNote: Please call in the morning.\n"));
    ASSERT_EQ(mail.pictures.size(), 2u);
    for (const QImage& picture : mail.pictures) EXPECT_EQ(picture.size(), GetParam());

    // The form closes after the result; the next try goes to a relay that is down and keeps what was typed.
    journey.Wait(3);
    EXPECT_FALSE(Shown("inquiryForm"));
    Mail().mailRelayUrl = "http://127.0.0.1:9/mail/send";
    journey.Company().HttpPostUrl.clear();
    journey.Tap("inquiry");
    journey.Tap("inquirySend");
    WaitFor(journey, [] { return Shown("inquiryNotSent"); });
    ASSERT_TRUE(Shown("inquiryNotSent"));
    journey.Settle();
    journey.Shot("not_sent");
    journey.log.lines.removeIf(
        [](const QString& line) { return line.contains("127.0.0.1:9") || line.contains("refused"); });
    journey.Wait(3);
    journey.Tap("inquiry");
    EXPECT_EQ(Mail()._inputName->Text(), "Jana Nováková");
    EXPECT_EQ(Mail()._inputNote->Text(), "Please call in the morning.");
    journey.Tap("inquiryCancel");
}

INSTANTIATE_TEST_SUITE_P(Journeys, Inquiry, testing::Values(kTablet, kPhone), [](const auto& size) {
    return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
});

}  // namespace
}  // namespace velmora
