/*
 * Turns the callback-style Google plug-in into an awaitable sign-in. The provider's GetIdToken
 * hands the bridge a callback, the bridge calls the plug-in, and the plug-in's answer comes back
 * through OnGoogleIdToken or OnGoogleSignInError to Complete, which runs the callback. The waiting
 * coroutine notices the stored result, or gives up at its deadline and cancels. The bridge's
 * pending_ flag admits one sign-in at a time.
 */
#include "accounts/GoogleOAuthProvider.h"

#include "platform/Log.h"
#include "platform/device/NativeBridge.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Object.h"

namespace velmora {

void GoogleCredentialManagerBridge::GetIdToken(const QString& webClientId, Callback callback) {
    // The second caller is refused through its own callback; the first one's stays in place.
    if (pending_) {
        if (callback) callback({}, "Google sign-in is already running.");
        return;
    }
    if (webClientId.isEmpty()) {
        if (callback) callback({}, "Google Web Client ID is missing.");
        return;
    }
    // Callback and flag are set before the plug-in is called, so an answer that arrives during the
    // call finds them.
    callback_ = std::move(callback);
    pending_ = true;
    try {
        // The answer is addressed by name: this object's name and the two method names must match
        // what receives it.
        NativeBridge::CallStatic(SignInPlugins::GoogleClass, SignInPlugins::GoogleSignIn,
                                 {webClientId, Owner().name, "OnGoogleIdToken", "OnGoogleSignInError"});
    } catch (const std::exception& failure) {
        // A failed call ends like any other error, which also clears pending_ for the next
        // attempt.
        Complete({}, "Failed to start Android Google sign-in: " + QString::fromUtf8(failure.what()));
    }
}

void GoogleCredentialManagerBridge::Cancel() {
    // Cancelling when nothing is pending does nothing. Otherwise the callback is dropped without
    // being called, so whoever cancels must settle its own outcome.
    if (!std::exchange(pending_, false)) return;
    callback_ = nullptr;
    try {
        NativeBridge::CallStatic(SignInPlugins::GoogleClass, SignInPlugins::GoogleCancel, {});
    } catch (const NativeBridge::CallError&) {
        Log::Info("[GoogleOAuth] The plug-in cannot be told; it ends its sign-in on its own.");
    }
}

void GoogleCredentialManagerBridge::OnGoogleIdToken(const QString& idToken) {
    if (idToken.isEmpty()) {
        Complete({}, "Android Google sign-in returned an empty ID token.");
    } else {
        Complete(idToken, {});
    }
}

void GoogleCredentialManagerBridge::OnGoogleSignInError(const QString& error) {
    Complete({}, error.isEmpty() ? "Android Google sign-in failed." : error);
}

void GoogleCredentialManagerBridge::Complete(const QString& idToken, const QString& error) {
    // Callback and flag are cleared before the callback runs, so it may start another sign-in at
    // once. After a cancel there is none to run.
    const Callback callback = std::exchange(callback_, nullptr);
    pending_ = false;
    if (callback) callback(idToken, error);
}

void GoogleOAuthProvider::Awake() {
    if (!credentialManagerBridge) credentialManagerBridge = Owner().Get<GoogleCredentialManagerBridge>();
}

Task<SignInAnswer> GoogleOAuthProvider::GetIdToken() {
    if (!backendConfig) co_return SignInAnswer{{}, "BackendConfig is missing."};
    if (backendConfig->googleWebClientId.isEmpty()) co_return SignInAnswer{{}, "Google Web Client ID is missing."};
    const Ref<GoogleCredentialManagerBridge> bridge =
        credentialManagerBridge ? credentialManagerBridge.Get() : Owner().Get<GoogleCredentialManagerBridge>();
    if (!bridge) co_return SignInAnswer{{}, "GoogleCredentialManagerBridge is missing."};

    struct Result {
        QString idToken, error;
        bool complete = false;
    };
    // Shared with the callback, which can outlive this coroutine and would otherwise write into a
    // destroyed frame.
    const auto result = std::make_shared<Result>();
    bridge->GetIdToken(backendConfig->googleWebClientId,
                       [result](const QString& idToken, const QString& error) { *result = {idToken, error, true}; });
    // A wait that ends without an answer, given up or cut short with its scene, lets the next sign-in start.
    struct Abandon {
        Ref<GoogleCredentialManagerBridge> bridge;
        std::shared_ptr<Result> result;
        ~Abandon() {
            // Runs on each way out, including destruction of the coroutine while it waits. A
            // completed sign-in is left alone.
            if (!result->complete && bridge) bridge->Cancel();
        }
    } abandon{bridge, result};

    // Read once, so a later change does not move a running wait. With 60 at real time 30 the
    // deadline is 90; zero or less waits without a limit.
    const float timeout = timeoutSeconds;
    const double deadline = Time().realTime + timeout;
    co_await Until([&] { return result->complete || !bridge || (timeout > 0 && Time().realTime >= deadline); });
    // Completion is tested before the cause of the wake-up, so an answer that arrives just as the
    // deadline passes still counts.
    if (!result->complete) {
        const QString error = bridge ? "Google sign-in timed out." : "GoogleCredentialManagerBridge is missing.";
        Log::Warning("[GoogleOAuth] " + error);
        co_return SignInAnswer{{}, error};
    }
    if (!result->error.isEmpty()) co_return SignInAnswer{{}, result->error};
    if (result->idToken.isEmpty()) co_return SignInAnswer{{}, "Android Google sign-in returned no ID token."};
    co_return SignInAnswer{result->idToken, {}};
}

}  // namespace velmora
