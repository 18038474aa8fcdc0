#pragma once

#include "accounts/BackendAccessClient.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// Loads the access record again into the session, as the menu does at its start. An expired access token is renewed
/// once through the session and the request repeated once. One refresh runs at a time in the whole app; a refresh
/// cut short with its scene leaves none running.
class VelmAccessRefresher : public Component {
public:
    /// The client on the same object when the scene sets none.
    Ref<BackendAccessClient> backendAccessClient;
    Ref<Label> statusText;

    /// Run it to its end, then read LastRefreshSucceeded; the record itself lands in the session. A refresh that
    /// finds another running waits for it and reports nothing of its own.
    Routine RefreshAccessRoutine();
    bool LastRefreshSucceeded() const { return lastRefreshSucceeded_; }
    static bool IsRefreshing() { return refreshing; }

    /// The system's test for an expired access token: "HTTP=401", "HTTP 401" or "401 Unauthorized" in any case.
    static bool IsUnauthorized(const QString& error);

protected:
    void Awake() override;

private:
    void Show(const QString& text);

    static inline bool refreshing = false;
    bool lastRefreshSucceeded_ = false;
};

/// A developer's button that loads the access record once, without renewing the token.
class VelmAccessRefreshButton : public Component {
public:
    Ref<BackendAccessClient> backendAccessClient;
    Ref<Button> refreshButton;
    Ref<Label> statusText;

    void OnRefresh();
    bool IsBusy() const { return busy_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Refresh();
    void Show(const QString& text);

    bool busy_ = false;
};

}  // namespace velmora
