#pragma once

#include <functional>
#include <optional>

#include "accounts/VelmAccessRefresher.h"
#include "accounts/VelmAuthSession.h"
#include "platform/Log.h"

namespace velmora {

/// How one caller words the renewal of an expired token in its log: "<prefix>Access token expired. ...",
/// "<prefix><failure>. Token refresh failed: ..." and "<prefix>Authentication refreshed. <retry>".
struct RenewalWording {
    QString prefix;
    QString failure;
    QString retry;
    /// Awaited before the renewal and before the second request, as a caller shows what it is doing.
    std::function<Routine()> beforeRenewal, beforeRetry;
};

/// Sends a request of the signed-in user with the session's access token. When the answer shows an expired token,
/// the session renews the tokens once and the request goes once more with the new token; that second answer is the
/// caller's to judge, a second expired token included. None, after its log line, when the renewal failed.
///
/// Answer is any answer with an error text: BackendAnswer or BackendOutcome.
template <class Answer>
Task<std::optional<Answer>> SendRenewingOnce(std::function<Task<Answer>(QString accessToken)> send,
                                             RenewalWording wording) {
    const Ref<VelmAuthSession> session = VelmAuthSession::Current();
    Answer answer = co_await send(session ? session->AccessToken() : QString());
    if (!VelmAccessRefresher::IsUnauthorized(answer.error)) co_return answer;

    Log::Warning(wording.prefix + "Access token expired. Refreshing authentication...");
    if (wording.beforeRenewal) co_await wording.beforeRenewal();
    if (session) co_await session->RefreshTokensRoutine();
    if (!session || !session->LastTokenRefreshSucceeded()) {
        Log::Error(wording.prefix + wording.failure +
                   ". Token refresh failed: " + (session ? session->LastTokenRefreshError() : QString()));
        co_return std::nullopt;
    }
    if (wording.beforeRetry) co_await wording.beforeRetry();
    Log::Info(wording.prefix + "Authentication refreshed. " + wording.retry);
    co_return co_await send(session->AccessToken());
}

}  // namespace velmora
