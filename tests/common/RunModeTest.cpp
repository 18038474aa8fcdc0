/*
 * Checks the three static run mode flags and the lines logged about them. They are set either one
 * by one or by an ApplicationStateSet, which takes them from its company as it wakes and falls
 * back to defaults without one. While an InfoLines object lives, its message handler collects info
 * lines and hands the others to the handler before it, so the expected info lines and warnings are
 * checked apart.
 */
#include "common/SceneUtilities.h"
#include "common/VelmRuntimeMode.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// The info lines of the app's category, which are off by default.
class InfoLines {
public:
    // The static pointer is set before the handler is installed, because Collect uses it without a
    // null check; the destructor goes the other way round. Only one instance may live at a time,
    // as a second would take over the pointer and clear it on leaving.
    InfoLines() {
        current = this;
        previous_ = qInstallMessageHandler(&Collect);
        QLoggingCategory::setFilterRules("velmora.info=true");
    }
    ~InfoLines() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules("velmora.info=false");
        current = nullptr;
    }

    QStringList lines;

private:
    /// Passes the rest on, to the test's LogCapture.
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& line) {
        if (type == QtInfoMsg) {
            current->lines.append(line);
        } else if (current->previous_) {
            current->previous_(type, context, line);
        }
    }

    static inline InfoLines* current = nullptr;
    QtMessageHandler previous_;
};

class RunMode : public SceneTest {
protected:
    static std::array<bool, 3> Mode() {
        return {VelmRuntimeMode::IsStandalone(), VelmRuntimeMode::IsAdmin(), VelmRuntimeMode::showDebugSettings()};
    }

    /// Wakes an ApplicationStateSet as a scene does, after its company has been set.
    void WakeApplicationState(CompanyPtr company) {
        Object& app = Root().AddChild("App");
        // Adding the component to an active object would wake it at once, while its company is
        // still unset.
        app.SetActive(false);
        app.Add<ApplicationStateSet>()._selectedCompany = std::move(company);
        app.SetActive(true);
    }
};

TEST_F(RunMode, EachSetterSaysWhatItSet) {
    InfoLines info;
    VelmRuntimeMode::SetStandalone(false);
    VelmRuntimeMode::SetAdmin(true);
    VelmRuntimeMode::SetDebug(false);
    EXPECT_THAT(info.lines, testing::ElementsAre("[VelmAppMode] IsStandalone=False", "[VelmAppMode] IsAdmin=True",
                                                 "[VelmAppMode] ShowDebug=False"));
    EXPECT_EQ(Mode(), (std::array{false, true, false}));
}

TEST_F(RunMode, TheAppTakesItsModeFromTheCompany) {
    CompanyScriptableObject company;
    company.isStandalone = false;
    company.thisIsAdminApp = true;
    company.showDebugSettings = true;
    InfoLines info;
    WakeApplicationState(std::make_shared<SelectedCompanyScriptableObject>(company));

    EXPECT_EQ(Mode(), (std::array{false, true, true}));
    EXPECT_EQ(info.lines.value(3), "[ApplicationStateSet] Standalone=False Admin=True Debug=True");
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(RunMode, WithoutACompanyTheAppRunsStandaloneWithAWarning) {
    // Starts from the opposite of each default, so the expected flags cannot be left over. This
    // comes before InfoLines exists, or these three lines would shift the summary away from index
    // 3.
    VelmRuntimeMode::SetStandalone(false);
    VelmRuntimeMode::SetAdmin(true);
    VelmRuntimeMode::SetDebug(true);
    InfoLines info;
    WakeApplicationState(nullptr);

    EXPECT_EQ(Mode(), (std::array{true, false, false}));
    EXPECT_THAT(log.lines, testing::ElementsAre(
                               "[ApplicationStateSet] Selected company missing. Using default application state."));
    EXPECT_EQ(info.lines.value(3), "[ApplicationStateSet] Standalone=True Admin=False Debug=False");
}

}  // namespace
}  // namespace velmora
