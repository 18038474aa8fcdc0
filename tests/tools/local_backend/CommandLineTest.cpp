/*
 * Starts the built backend program as a process of its own and judges it from outside: by its
 * output, its exit code, its HTTP answers and the data it leaves. The program prints its address
 * first and the demo user, if it has just made one, second, so the tests read the lines in that
 * order. They take the port from the address line.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <httplib.h>

namespace velmora {
namespace {

// The build folder is compiled in, so the program has to be built there before these tests run.
const QString kProgram = VELMORA_BUILD_DIR "/bin/velmora_local_backend";

/// The program as a developer starts it; stopped when the test ends.
class Started {
public:
    explicit Started(const QStringList& arguments) {
        process.setProgram(kProgram);
        process.setArguments(arguments);
        process.start();
    }
    // Asks the program to stop and kills it if it has not done so within 5 seconds. Since this
    // waits, a scope that ends has stopped its program before the next one opens the same data.
    ~Started() {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
    }

    // Waits until a whole line is there, as output may arrive in pieces. An empty result means
    // that the program ended or stayed silent for 15 seconds.
    QString Line() {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(15000)) return {};
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    QProcess process;
};

TEST(CommandLine, SaysThatItIsForDevelopmentAndRefusesAnyButLoopback) {
    QProcess help;
    help.start(kProgram, {"--help"});
    ASSERT_TRUE(help.waitForFinished(10000));
    const QString text = help.readAllStandardOutput();
    EXPECT_TRUE(text.contains("for development and tests only")) << text.toStdString();
    EXPECT_TRUE(text.contains("never meant for\nproduction")) << text.toStdString();

    QTemporaryDir data;
    // The last name begins like a loopback address but is an ordinary host name, so comparing the
    // beginning would not be enough.
    for (const QString host : {"0.0.0.0", "192.168.1.10", "example.com", "127.evil.example"}) {
        QProcess refused;
        refused.start(kProgram, {"--data", data.path(), "--host", host});
        ASSERT_TRUE(refused.waitForFinished(10000));
        EXPECT_EQ(refused.exitCode(), 2) << host.toStdString();
        EXPECT_TRUE(refused.readAllStandardError().contains("loopback only")) << host.toStdString();
    }
}

TEST(CommandLine, MakesTheDemoUserOnceAndKeepsOnlyAHashOfItsPassword) {
    QTemporaryDir data;
    QString password;
    {
        Started first({"--data", data.path()});
        EXPECT_TRUE(first.Line().startsWith("Listening on http://127.0.0.1:"));
        const QString demo = first.Line();
        ASSERT_TRUE(demo.startsWith("Demo user demo@velmora.test, password ")) << demo.toStdString();
        // Split at blanks, the line reads "Demo", "user", the address, "password" and the password
        // itself, which makes it field 4.
        password = demo.section(QChar(0x20), 4, 4);
        EXPECT_EQ(password.size(), 19);
    }
    {
        Started again({"--data", data.path()});
        // The address is the last word of the line.
        const QUrl address(again.Line().section(' ', -1));
        httplib::Client client("127.0.0.1", address.port());
        const std::string body = R"({"email":"demo@velmora.test","password":")" + password.toStdString() + "\"}";
        const auto signedIn = client.Post("/auth/login", body, "application/json");
        // Without a response there is no status to read, so a failed connection has to end the
        // test here.
        ASSERT_TRUE(signedIn);
        EXPECT_EQ(signedIn->status, 200) << "the data is kept between runs";
        again.process.closeWriteChannel();
        EXPECT_FALSE(again.process.waitForReadyRead(300)) << "the password is shown at the first start only";
    }
    // Both programs have ended with their scopes. The search goes over the raw bytes of the
    // database, so it does not depend on tables or columns.
    QFile file(data.filePath("local_backend.sqlite3"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(password.toUtf8()));
}

TEST(CommandLine, HasNoTestControlUnlessAskedFor) {
    QTemporaryDir data;
    Started backend({"--data", data.path(), "--no-demo-user"});
    const QUrl address(backend.Line().section(' ', -1));
    httplib::Client client("127.0.0.1", address.port());
    const auto reply = client.Post("/__test/users", R"({"email":"x@example.com"})", "application/json");
    // Tells a refusal by the program from a program that could not be reached.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
}

}  // namespace
}  // namespace velmora
