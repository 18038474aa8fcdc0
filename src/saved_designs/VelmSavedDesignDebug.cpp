/*
 * Sends the two saved-design requests by hand and logs the raw text that comes back. Both
 * coroutines begin with Token, which checks the session and the client together, so a non-empty
 * token also means that backendAccessClient may be used.
 */
#include "saved_designs/VelmSavedDesignDebug.h"

#include "accounts/VelmAuthSession.h"
#include "platform/net/Redact.h"

namespace velmora {
namespace {

constexpr auto kPrefix = "[VelmSavedDesignDebug] ";

}  // namespace

QString VelmSavedDesignDebug::Token() const {
    const VelmAuthSession* session = VelmAuthSession::Current();
    if (!session || session->AccessToken().isEmpty()) {
        Log::Error(kPrefix + QString("Missing VelmAuthSession/access token."));
        return {};
    }
    if (!backendAccessClient) {
        Log::Error(kPrefix + QString("BackendAccessClient missing."));
        return {};
    }
    return session->AccessToken();
}

void VelmSavedDesignDebug::DebugGetSavedGraves() { StartRoutine(LogList()); }

// The id is trimmed here, so that LogDetail's check refuses an id of nothing but spaces as empty.
void VelmSavedDesignDebug::DebugGetSavedGraveDetail() { StartRoutine(LogDetail(debugSavedGraveId.trimmed())); }

Routine VelmSavedDesignDebug::LogList() {
    const QString token = Token();
    if (token.isEmpty()) co_return;
    const auto answer = co_await backendAccessClient->DebugGetSavedGravesRaw(token);
    // The token just sent is masked in the error text as well as in the answer. A missing record
    // without an error is logged as an empty text.
    if (!answer.error.isEmpty())
        Log::Warning(kPrefix + QString("Debug failed: ") + Redacted(answer.error, {token}));
    else
        Log::Info(kPrefix + QString("Backend saved graves JSON:\n") + Redacted(answer.record.value_or(""), {token}));
}

Routine VelmSavedDesignDebug::LogDetail(QString savedGraveId) {
    const QString token = Token();
    if (token.isEmpty()) co_return;
    if (savedGraveId.isEmpty()) {
        Log::Error(kPrefix + QString("debugSavedGraveId is empty."));
        co_return;
    }
    const auto answer = co_await backendAccessClient->DebugGetSavedGraveDetailRaw(token, savedGraveId);
    if (!answer.error.isEmpty())
        Log::Warning(kPrefix + QString("Detail debug failed: ") + Redacted(answer.error, {token}));
    else
        Log::Info(kPrefix + QString("Backend saved grave DETAIL JSON:\n") +
                  Redacted(answer.record.value_or(""), {token}));
}

}  // namespace velmora
