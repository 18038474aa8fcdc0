#pragma once

#include <functional>
#include <optional>

#include "accounts/VelmAccessRefresher.h"
#include "accounts/VelmAuthSession.h"
#include "platform/Log.h"

namespace velmora {

/// How one request words the renewal of an expired token in its log, each line whole after the caller's prefix: the
/// save, the list, the detail and the delete each say it in their own words.
struct RenewalWording {
    QString prefix;
    /// The warning when the answer shows an expired token.
    QString expired;
    /// The error when the renewal failed, followed by the session's reason.
    QString refreshFailed;
    /// Logged before the second request; none when empty.
    QString refreshed;
    /// The errors when the client was gone before the first or the second request could go.
    QString unanswered;
    QString retryUnanswered;
    /// Awaited before the renewal and before the second request, as a caller shows what it is doing.
    std::function<Routine()> beforeRenewal, beforeRetry;
};

/// Sends a request of the signed-in user with the session's access token through a client that the scene may take
/// away meanwhile. When the answer shows an expired token, the session renews the tokens once and the request goes
/// once more with the new token; that second answer is the caller's to judge, a second expired token included. None,
/// after its log line, when the renewal failed or the client was gone before a request could go.
///
/// Answer is any answer with an error text: BackendAnswer or BackendOutcome. Send is called as send(client, token).
template <class Answer, class Client, class Send>
Task<std::optional<Answer>> SendRenewingOnce(Ref<Client> client, Send send, RenewalWording wording) {
    const Ref<VelmAuthSession> session = VelmAuthSession::Current();
    if (!client) {
        Log::Error(wording.prefix + wording.unanswered);
        co_return std::nullopt;
    }
    Answer answer = co_await send(*client, session ? session->AccessToken() : QString());
    if (!VelmAccessRefresher::IsUnauthorized(answer.error)) co_return answer;

    Log::Warning(wording.prefix + wording.expired);
    if (wording.beforeRenewal) co_await wording.beforeRenewal();
    if (session) co_await session->RefreshTokensRoutine();
    if (!session || !session->LastTokenRefreshSucceeded()) {
        Log::Error(wording.prefix + wording.refreshFailed + (session ? session->LastTokenRefreshError() : QString()));
        co_return std::nullopt;
    }
    if (wording.beforeRetry) co_await wording.beforeRetry();
    if (!wording.refreshed.isEmpty()) Log::Info(wording.prefix + wording.refreshed);
    if (!client) {
        Log::Error(wording.prefix + wording.retryUnanswered);
        co_return std::nullopt;
    }
    co_return co_await send(*client, session->AccessToken());
}

}  // namespace velmora
