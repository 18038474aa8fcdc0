/*
 * Plays one run of the monkey, with its seed and limits adjustable from the environment, and fails
 * on a finding.
 */
#include "robustness/monkey/Monkey.h"

namespace velmora {
namespace {

/// A number from the environment, for a longer run by hand.
double FromEnvironment(const char* name, double fallback) {
    bool ok = false;
    const double value = qEnvironmentVariable(name).toDouble(&ok);
    // An unset variable and one that is not a number both give the fallback; a zero is taken as
    // given.
    return ok ? value : fallback;
}

TEST(Monkey, PlaysThroughEveryScreenWhileTheBackendFailsAndFindsNothing) {
    Monkey::Settings settings;
    // A double holds every 32-bit seed exactly.
    settings.seed = static_cast<unsigned>(FromEnvironment("VELMORA_MONKEY_SEED", 20240611));
    settings.events = static_cast<int>(FromEnvironment("VELMORA_MONKEY_EVENTS", 400));
    settings.seconds = FromEnvironment("VELMORA_MONKEY_MINUTES", 2.5) * 60;
    Monkey monkey(settings);
    const Monkey::Report report = monkey.Run();
    PrintTo(report, &std::cerr);
    EXPECT_EQ(report.finding, "");
    EXPECT_EQ(report.sceneEntries.size(), 5u) << "the monkey reached every scene";
}

}  // namespace
}  // namespace velmora
