/*
 * Sends inquiries to the backend and reads back what it stores: one .eml file in the mail folder
 * for each mail, one .json file in the inquiries folder for each record. The tests compare the raw
 * header lines and encoded bodies, because a mail program will read exactly those. Refused
 * requests are checked twice, by their answer and by the folder staying empty.
 */
#include <QDir>

#include "BackendTest.h"

namespace velmora {
namespace {

class MailRelay : public BackendTest {
protected:
    QStringList Mails() const {
        return QDir(backend.DataFolder() + "/mail").entryList({"*.eml"}, QDir::Files, QDir::Name);
    }
    // An index past the end gives an empty name, and so the path of the folder itself, which does
    // not open as a file. The result is then empty, and the caller's checks fail without a crash.
    QByteArray Mail(int index) const {
        QFile file(backend.DataFolder() + "/mail/" + Mails().value(index));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Name and body hold characters beyond ASCII, so a mail made from this form has to encode
    // both.
    static QList<LocalBackend::Part> Form(const QString& recipient, const QString& subject = "Inquiry") {
        return {{"senderName", "Jana Nováková"},        {"senderEmail", "jana@example.com"},
                {"recipientEmail", recipient.toUtf8()}, {"hiddenEmail", "archive@example.com"},
                {"emailSubject", subject.toUtf8()},     {"bodyOfEmail", "Rest in\npeace ✶"}};
    }
};

TEST_F(MailRelay, WritesEachMailWithItsPicturesForAMailProgram) {
    auto parts = Form("showroom@example.com");
    // The lengths count the bytes of the literals: four of the header and five of " jpeg" make 9,
    // and " other" makes 10 below.
    parts.append({"attachments[]", QByteArray("\xff\xd8\xff\xe0 jpeg", 9), "screenshot_0.jpg", "image/jpeg"});
    parts.append({"attachments[]", QByteArray("\xff\xd8\xff\xe0 other", 10), "../screenshot_1.jpg", "image/jpeg"});
    const auto reply = backend.Upload("/mail/send", parts, {});
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "done");

    ASSERT_EQ(Mails().size(), 1);
    const QByteArray mail = Mail(0);
    EXPECT_TRUE(mail.contains("To: <showroom@example.com>\r\n"));
    EXPECT_TRUE(mail.contains("Bcc: <archive@example.com>\r\n"));
    EXPECT_TRUE(mail.contains("Reply-To: <jana@example.com>\r\n"));
    // Only the name is encoded; the address has to stay readable between its brackets.
    EXPECT_TRUE(mail.contains("From: =?UTF-8?B?" + QByteArray("Jana Nováková").toBase64() + "?= <jana@example.com>"));
    EXPECT_TRUE(mail.contains("Subject: Inquiry\r\n"));
    // The body's 17 bytes become 24 base64 characters, few enough to stand on one line, so they
    // can be looked for in one piece.
    EXPECT_TRUE(mail.contains(QByteArray("Rest in\npeace ✶").toBase64()));
    // The folder of a file name is no part of it.
    EXPECT_TRUE(mail.contains("filename=\"screenshot_0.jpg\""));
    EXPECT_TRUE(mail.contains("filename=\"screenshot_1.jpg\""));
    EXPECT_EQ(mail.count("Content-Type: image/jpeg"), 2);
}

TEST_F(MailRelay, TakesAPlainFormWithoutPictures) {
    // In a form body a plus stands for a blank and an ampersand parts the fields, so these values
    // arrive whole only if they are encoded and decoded properly. No sender address is given,
    // which is why the mail comes from relay@localhost.
    const auto reply = backend.PostForm("/mail/send", {{"senderName", "Jana"},
                                                       {"recipientEmail", "showroom@example.com"},
                                                       {"emailSubject", "Inquiry + more"},
                                                       {"bodyOfEmail", "1 + 1 & more"}});
    EXPECT_EQ(reply.body, "done");
    ASSERT_EQ(Mails().size(), 1);
    EXPECT_TRUE(Mail(0).contains("From: Jana <relay@localhost>"));
    EXPECT_TRUE(Mail(0).contains("Subject: Inquiry + more\r\n"));
    EXPECT_TRUE(Mail(0).contains(QByteArray("1 + 1 & more").toBase64()));
}

TEST_F(MailRelay, NamesTheSenderAsOneNameWhateverItHolds) {
    const auto encoded = [](const QByteArray& name) { return "=?UTF-8?B?" + name.toBase64() + "?="; };
    // A simple name stands bare. A comma would otherwise part two addresses and angle brackets
    // would look like one, so such names are quoted, with quotes and backslashes inside escaped. A
    // name beyond ASCII is encoded whole, comma and brackets included, and needs no quotes.
    for (const auto& [name, from] : {
             std::pair{QByteArray("Jana"), QByteArray("Jana")},
             {"Novak, Jan", R"("Novak, Jan")"},
             {"Anna <evil@example.org>", R"("Anna <evil@example.org>")"},
             {R"(Say "hi" \ bye)", R"("Say \"hi\" \\ bye")"},
             {"Novák, Jan", encoded("Novák, Jan")},
             {"Nováková <evil@example.org>", encoded("Nováková <evil@example.org>")},
         }) {
        // Clears the mail of the round before, so that Mail(0) is the one just sent.
        QDir(backend.DataFolder() + "/mail").removeRecursively();
        const auto reply = backend.PostForm("/mail/send", {{"senderName", QString::fromUtf8(name)},
                                                           {"recipientEmail", "showroom@example.com"},
                                                           {"emailSubject", "Inquiry"}});
        ASSERT_EQ(reply.body, "done") << name.toStdString();
        const QByteArray mail = Mail(0);
        // Cuts from "From: " to the first line end of the whole mail, which fits only while From
        // is the mail's first header.
        const QByteArray line = mail.mid(mail.indexOf("From: "), mail.indexOf("\r\n") - mail.indexOf("From: "));
        EXPECT_EQ(line, "From: " + from + " <relay@localhost>") << name.toStdString();
    }
}

TEST_F(MailRelay, RefusesWhatWouldChangeTheMailsHeadersAndWritesNothing) {
    // In turn: no recipient, one that is no address, and a line break with a further header, once
    // in the recipient and once in the subject.
    for (const auto& [recipient, subject] : {std::pair{"", "Inquiry"},
                                             {"not an address", "Inquiry"},
                                             {"a@example.com\r\nBcc: b@example.com", "Inquiry"},
                                             {"showroom@example.com", "Inquiry\r\nBcc: b@example.com"}}) {
        const auto reply = backend.Upload("/mail/send", Form(recipient, subject), {});
        EXPECT_EQ(reply.status, 400) << recipient << subject;
        EXPECT_TRUE(reply.body.startsWith("error")) << reply.body.toStdString();
    }
    // Asked after all four requests, so none of them may have left a mail.
    EXPECT_TRUE(Mails().isEmpty());
}

TEST_F(MailRelay, KeepsEachInquiryRecordAndRefusesABodyThatIsNone) {
    const Json record = {{"contact_form", {{"name", "Jana"}}}, {"configuration", {{"grave", "Avon"}}}};
    EXPECT_EQ(Post("/inquiries", record).body, "done");
    // An array is valid JSON, but a record has to be an object.
    EXPECT_TRUE(Post("/inquiries", Json::array()).body.startsWith("error"));
    const QStringList kept = QDir(backend.DataFolder() + "/inquiries").entryList({"*.json"}, QDir::Files);
    // One file for two requests: the refused one was not kept.
    ASSERT_EQ(kept.size(), 1);
    QFile file(backend.DataFolder() + "/inquiries/" + kept[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Ordered JSON compares the order of keys as well. "contact_form" stands before
    // "configuration" here, so a record stored with sorted keys would not be equal.
    EXPECT_EQ(Json::parse(file.readAll().toStdString()), record);
}

}  // namespace
}  // namespace velmora
