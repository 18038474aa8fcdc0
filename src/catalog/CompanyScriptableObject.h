#pragma once

#include <QStringList>

#include "catalog/CatalogRecords.h"
#include "catalog/ModelContract.h"

namespace velmora {

/// The values of Builder::GraveType and Builder::MemorialType.
enum GraveKind : int { kSingleGrave = 0, kDoubleGrave = 1, kUrnGrave = 2 };

/// A company's settings and catalog. It is loaded once, changed in memory while the app runs, and never written back.
///
/// The lists are replaced as a whole, never edited; the design refers to their entries by index.
class CompanyScriptableObject {
public:
    struct Lists {
        /// Single, double, urn.
        std::array<Catalog<GraveDescription>, 3> graves;
        /// Single, double, urn, alternative urn.
        std::array<Catalog<MemorialDescription>, 4> memorials;
        PerAddSlot<Catalog<AddDescription>> adds;
        PerLayer<Catalog<MaterialDescription>> materials;
    };

    explicit CompanyScriptableObject(Lists lists = {}) : lists_(std::move(lists)) {}

    QString name;

    /// The backend's picks may replace the lists.
    bool allowBackendRuntimeOverwrite = false;
    bool clearBeforeBackendRuntimeFill = false;

    /// Lists show labels in place of names.
    bool thisIsAdminApp = false;
    bool isStandalone = true;
    bool showDebugSettings = false;

    /// The accent colour and the inquiry recipients when no backend gives any.
    Color DefaultColor;
    QStringList DefaultEmail;

    /// Of category buttons that are not selected.
    Color ColorSprite;
    /// Of toggles and list buttons that are not selected.
    Color ColorNormal;
    Color ColorMain;
    Color ColorSecondary;
    QString AppVersion;
    TexturePtr Logo;
    TexturePtr menuItem_1_Normal, menuItem_2_Normal, menuItem_3_Normal;
    TexturePtr menuItem_1_Hover, menuItem_2_Hover, menuItem_3_Hover;

    QStringList Email;
    QString HiddenEmail;
    /// Keys in the table "Mail_Body".
    QString EmailSubject, EmailBody;
    bool nameRequired = false, phoneRequired = false;
    /// The company's own inquiry endpoint, if any, and the Authorization header for it.
    QString HttpPostUrl, HttpPostAuthorization;
    /// The maker's mail relay, which sends the inquiry e-mail.
    QString mailRelayUrl;

    bool addsEnable = false;
    /// Show the memorial toggle, the plinth toggle and the variant button.
    bool memorialsEnable = false, memorialBottomsEnable = false, memorialBottomSwitch = false;
    int defaultMaterial = 0, defaultMemorialMaterial = 0, defaultBorderMaterial = 0;
    /// Every entry from the menu starts from the defaults.
    bool resetMaterialsEverytime = false;
    bool PavingTypeSelection = false;
    bool useNarrowPaving = false;
    /// When not 0, they replace a part handler's range of tiled paving materials.
    int globalMinTilesIndex = 0, globalMaxTilesIndex = 0;
    /// The base plinth follows the main material.
    bool syncSenary = false;
    /// Parts tagged "LayerChange" move from the layer "Octonary" to "Main".
    bool octonaryActsAsMain = false;

    bool allowLettora = false;
    bool resetOrnamentScaleOnSelect = false, resetOrnamentPositionOnSelect = false,
         resetOrnamentRotationOnSelect = false;

    QString loginScene, menuScene, scene_3D, scene_AR, scene_Lettora;
    QString lang;
    /// The maker's website, which the settings link to with its privacy policy below it.
    QString WebsiteUrl;

    const Lists& AllLists() const { return lists_; }
    /// Empty for an unknown kind.
    const Catalog<GraveDescription>& Graves(int kind) const;
    /// The alternative counts for urn graves only. Empty for an unknown kind.
    const Catalog<MemorialDescription>& MemorialsFor(int kind, bool alternative) const;
    const Catalog<AddDescription>& Adds(AddSlot slot) const { return lists_.adds[slot]; }
    const Catalog<MaterialDescription>& Materials(MaterialLayer layer) const { return lists_.materials[layer]; }

    const Catalog<GraveDescription>& GraveSingle() const { return Graves(kSingleGrave); }
    const Catalog<GraveDescription>& GraveDouble() const { return Graves(kDoubleGrave); }
    const Catalog<GraveDescription>& GraveUrn() const { return Graves(kUrnGrave); }
    const Catalog<MemorialDescription>& Memorials() const { return MemorialsFor(kSingleGrave, false); }
    const Catalog<MemorialDescription>& MemorialsDouble() const { return MemorialsFor(kDoubleGrave, false); }
    const Catalog<MemorialDescription>& MemorialsUrn() const { return MemorialsFor(kUrnGrave, false); }
    const Catalog<MemorialDescription>& MemorialsUrnAlternative() const { return MemorialsFor(kUrnGrave, true); }
    const Catalog<AddDescription>& AddsLeft() const { return Adds(AddSlot::Left); }
    const Catalog<AddDescription>& AddsRight() const { return Adds(AddSlot::Right); }
    const Catalog<AddDescription>& AddsCenter() const { return Adds(AddSlot::Center); }
    const Catalog<MaterialDescription>& MaterialsMain() const { return Materials(MaterialLayer::Main); }
    const Catalog<MaterialDescription>& MaterialsSecondary() const { return Materials(MaterialLayer::Secondary); }
    const Catalog<MaterialDescription>& MaterialsTertiary() const { return Materials(MaterialLayer::Tertiary); }
    const Catalog<MaterialDescription>& MaterialsTertiary2() const { return Materials(MaterialLayer::Tertiary2); }
    const Catalog<MaterialDescription>& MaterialsQuaternary() const { return Materials(MaterialLayer::Quaternary); }
    const Catalog<MaterialDescription>& MaterialsQuinary() const { return Materials(MaterialLayer::Quinary); }
    const Catalog<MaterialDescription>& MaterialsSenary() const { return Materials(MaterialLayer::Senary); }
    const Catalog<MaterialDescription>& MaterialsSeptenary() const { return Materials(MaterialLayer::Septenary); }
    const Catalog<MaterialDescription>& MaterialsSeptenary2() const { return Materials(MaterialLayer::Septenary2); }
    const Catalog<MaterialDescription>& MaterialsOctonary() const { return Materials(MaterialLayer::Octonary); }

    bool AllowBackendRuntimeOverwrite() const { return allowBackendRuntimeOverwrite; }
    bool CanBackendFillRuntime() const { return allowBackendRuntimeOverwrite; }
    bool ClearBeforeBackendRuntimeFill() const { return clearBeforeBackendRuntimeFill; }

    // These five do nothing unless the backend may overwrite the lists.
    void ClearBackendRuntimeCatalogs();
    void SetRuntimeGraves(decltype(Lists::graves) graves);
    void SetRuntimeMemorials(decltype(Lists::memorials) memorials);
    void SetRuntimeAdds(decltype(Lists::adds) adds);
    void SetRuntimeMaterials(decltype(Lists::materials) materials);

    void ClearAllGravePlacementData();
    void ClearAllMemorialPlacementData();

private:
    Lists lists_;
};

}  // namespace velmora
