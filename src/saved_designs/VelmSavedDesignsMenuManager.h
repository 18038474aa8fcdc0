#pragma once

#include "accounts/BackendAccessClient.h"
#include "menu/ThemeManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "saved_designs/SavedDesignMessages.h"
#include "saved_designs/VelmSavedDesignLoader.h"
#include "saved_designs/VelmSavedDesignMenuItem.h"

namespace velmora {

/// The menu's panel of the signed-in user's saved designs: one row per design, newest first as the backend lists
/// them. A row opens its design through the loader, which then enters the 3D scene, or deletes it after a
/// confirmation. An expired login is renewed once for each request; a gateway failure (HTTP 502) is answered by
/// listing again 2 s later while the panel is open.
///
/// The list, a load and a delete each run once at a time. The overlay covers the panel while a message shows or a
/// design loads; a load that fails takes it back and says so, so that the user can go on.
class VelmSavedDesignsMenuManager : public Component {
    Q_OBJECT
    /// A design is being opened: the panel shows that it works.
    Q_PROPERTY(bool loadingDesign READ IsLoadingDesign NOTIFY loadingDesignChanged)

public:
    static inline const QString& MessagesTable = SavedDesignMessages::kTable;
    static constexpr auto DeleteConfirmKey = "SavedDesigns_Delete_Confirm";
    static constexpr auto UnavailableKey = "SavedDesigns_Error_Unavailable";
    static constexpr auto LoadingKey = "SavedDesigns_Load_Loading";
    static constexpr auto MissingPickKey = "SavedDesigns_Load_MissingPick";
    /// Real seconds: before a list that met a gateway failure is asked for again, of the overlay's fade before a load,
    /// and of a failed load's message.
    static constexpr float kGatewayRetrySeconds = 2, kLoadFadeSeconds = 1, kLoadFailedSeconds = 2.5f;

    Ref<BackendAccessClient> backendAccessClient;
    Ref<VelmSavedDesignLoader> savedDesignLoader;
    /// Its colours tint the toggle while the panel is open.
    Ref<ThemeManager> themeManager;
    /// The component's own object when the scene sets none.
    Ref<Object> panelRoot;
    Ref<Object> contentRoot;
    /// Hidden when the scene loads; the rows are its copies.
    Ref<VelmSavedDesignMenuItem> itemTemplate;
    Ref<Button> deleteConfirmButton, deleteCancelButton;
    Ref<Label> messageText;
    /// With an image, whose alpha the load fades in.
    Ref<Object> panelOverlay;
    Ref<Button> backToLoginButton;
    Ref<Object> logoutButton;
    /// Opens and closes the panel.
    Ref<Button> dotMenuToggle;
    /// The bin button of the row whose delete is being asked.
    Color activeColor = kWhite;
    bool logDebug = true;

    Event<> OpenLoadPanel, RequestDelete, CancelOrConfirmDelete;

    void Open();
    void Close();
    void Toggle();
    bool IsOpen() const;
    /// Ignored while a list is on its way.
    void Refresh();
    void Set3DotMenuInteractable(bool interactable);

    void LoadSavedDesign(const QString& savedGraveId);
    void RequestDeleteSavedDesign(const QString& savedGraveId);
    void SetButtonActiveState(Button* binButton);
    void ConfirmDeleteSavedDesign();
    void CancelDeleteSavedDesign();

    const std::vector<Ref<VelmSavedDesignMenuItem>>& Rows() const { return _spawnedItems; }
    bool IsRefreshing() const { return _isRefreshing; }
    bool IsLoadingDesign() const { return _isLoadingDesign; }
    bool IsDeletingDesign() const { return _isDeletingDesign; }
    BackendConfigPtr BackendConfiguration() const;

Q_SIGNALS:
    void loadingDesignChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Object& Panel() const {
        Object* root = panelRoot.Get();
        return root ? *root : Owner();
    }
    Routine ListRoutine();
    Routine RetryAfterGateway();
    void ShowRows(const std::vector<VelmSavedGraveSummaryDto>& summaries);
    void ClearRows();
    void FailList();
    Routine LoadRoutine(QString savedGraveId);
    /// The overlay and the loading state back, after a message that stays a while.
    Routine TakeBackLoad(QString key);
    void StartDelete(const QString& savedGraveId);
    Routine DeleteRoutine(QString savedGraveId);
    void ShowConfirmButtons(bool shown);
    void ShowBackButton(bool shown);
    /// The key's text from the messages table, or the key itself where the table has none.
    void ShowMessage(const QString& key);
    void ShowText(const QString& text);
    void HideMessage();
    void TintToggle(bool open);
    void Debug(const QString& line) const;
    void SetLoadingDesign(bool loading);

    std::vector<Ref<VelmSavedDesignMenuItem>> _spawnedItems;
    bool _isRefreshing = false, _isLoadingDesign = false, _isDeletingDesign = false;
    QString _pendingDeleteSavedGraveId;
    Ref<Button> lastBinButton;
    RoutineHandle _loadRoutine;
};

}  // namespace velmora
