/*
 * Shows the session's state for debugging, on screen and in the log, and lists the picks of its
 * access record by category. It reads the session through Current and never creates one, so
 * without a session it reports that and stops. The list of picks is built as text apart from the
 * logging, from the picks alone.
 */
#include "accounts/VelmSessionDebugView.h"

#include "common/VelmRuntimeMode.h"

namespace velmora {

void VelmSessionDebugView::Start() {
    const bool shown = VelmRuntimeMode::showDebugSettings();
    if (debugButton) debugButton->SetActive(shown);
    if (outputText) outputText->Owner().SetActive(shown);
    if (shown) ShowDebugInfo();
}

void VelmSessionDebugView::ShowDebugInfo() {
    VelmAuthSession* session = VelmAuthSession::Current();
    if (!session) {
        Log::Warning("[VelmSessionDebugView] No VelmAuthSession found.");
        if (outputText) outputText->SetText("No VelmAuthSession found.");
        return;
    }
    session->Dump("Start");
    // The log has its entry by now, so the view is of use without a text field as well.
    if (!outputText) return;
    outputText->SetText(QStringList{
        "User: " + session->UserDisplayName(), "Email: " + session->UserEmail(), "Role: " + session->UserRole(),
        "Authenticated: " + ToText(session->IsAuthenticated()), "Ready: " + ToText(session->IsReady())}
                            .join('\n'));
}

void ShowDebugInfo::ShowDebug() { VelmAccessDebug::DumpPicksByCategory(); }

QString VelmAccessDebug::PicksByCategory(const VelmAuthSession::Picks& picks) {
    std::vector<std::pair<QString, std::vector<const BackendAccessClient::PickDto*>>> groups;
    for (const auto& pick : picks) {
        const QString category = pick.category.isEmpty() ? "(no category)" : pick.category;
        // Groups are searched in order, so categories appear as first met: "b", "a", "b" and an
        // empty one give b with 2, a with 1 and "(no category)" with 1.
        auto group = std::ranges::find(groups, category, &decltype(groups)::value_type::first);
        // The iterator is taken from insert because growing the vector may move its storage and
        // invalidate the old end.
        if (group == groups.end()) group = groups.insert(groups.end(), {category, {}});
        // The groups point into picks, which outlives them, so no pick is copied.
        group->second.push_back(&pick);
    }
    QStringList lines{"[VelmAccessDebug] Picks by category:", "Total picks: " + ToText(static_cast<int>(picks.size()))};
    for (const auto& [category, members] : groups) {
        lines << QString() << "CATEGORY: " + category + " count=" + ToText(static_cast<int>(members.size()));
        for (const auto* pick : members) {
            lines << "- active=" + ToText(pick->active) + " | displayName=" + pick->displayName +
                         " | slug=" + pick->slug + " | catalogItemId=" + pick->catalogItemId +
                         " | family=" + pick->family + " | source=" + pick->source;
        }
    }
    return lines.join('\n');
}

void VelmAccessDebug::DumpPicksByCategory() {
    VelmAuthSession* session = VelmAuthSession::Current();
    if (!session) return Log::Warning("[VelmAccessDebug] No VelmAuthSession.");
    const auto& picks = session->GetPicks();
    // No access record and a record with an empty list are reported alike.
    if (!picks || picks->empty()) return Log::Info("[VelmAccessDebug] No picks loaded.");
    Log::Info(PicksByCategory(*picks));
}

}  // namespace velmora
