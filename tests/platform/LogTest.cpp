/*
 * Captures what Log writes through Qt's message handler and compares texts and levels. A
 * LevelCapture must exist before the first log call of a test, and its destructor hands the
 * process-wide handler back.
 */
#include <QLoggingCategory>

#include "platform/Log.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// Every line of the category, with its level.
class LevelCapture {
public:
    LevelCapture() {
        // The list is static because a Qt message handler is a plain function pointer and its
        // lambda can capture nothing. It therefore outlives each capture and is emptied here.
        lines = {};
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
            if (QByteArray(context.category) == "velmora") lines.emplace_back(type, line);
        });
    }
    ~LevelCapture() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
    }

    static inline std::vector<std::pair<QtMsgType, QString>> lines;

private:
    QtMessageHandler previous_;
};

TEST(Log, InformationIsSilentUntilItIsAskedForAndWarningsAndErrorsKeepTheirLevels) {
    const LevelCapture capture;
    Log::Info("[Builder] Built.");
    Log::Warning("[Builder] Odd.");
    Log::Error("[Builder] Broken.");
    // Only the second Info call comes after this rule, so "Built." is missing from the expected
    // lines.
    QLoggingCategory::setFilterRules("velmora.info=true");
    Log::Info("[Builder] Built again.");

    using Line = std::pair<QtMsgType, QString>;
    EXPECT_THAT(LevelCapture::lines,
                testing::ElementsAre(Line{QtWarningMsg, "[Builder] Odd."}, Line{QtCriticalMsg, "[Builder] Broken."},
                                     Line{QtInfoMsg, "[Builder] Built again."}));
}

TEST(Log, AGuardedCallbackThatThrowsIsLoggedAsAnErrorAndReported) {
    const LevelCapture capture;
    EXPECT_TRUE(Log::Guarded([] {}));
    // The exception stops inside Guarded, which returns false and logs the text of what() as an
    // error.
    EXPECT_FALSE(Log::Guarded([] { throw std::runtime_error("No stone."); }));
    using Line = std::pair<QtMsgType, QString>;
    EXPECT_THAT(LevelCapture::lines, testing::ElementsAre(Line{QtCriticalMsg, "No stone."}));
}

}  // namespace
}  // namespace velmora
