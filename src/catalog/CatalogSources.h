#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/Math.h"
#include "platform/assets/Assets.h"

// Products as they are described on their own, apart from any company that offers them.
namespace velmora {

template <class Record>
using Catalog = std::vector<std::shared_ptr<Record>>;

struct LocalizedStringEntry {
    QString languageCode;
    QString value;
};

struct MasterTag {
    QString slug;
    std::vector<LocalizedStringEntry> labels;
};

struct InternalProductMeta {
    QString historicalName;
    QString legacyLabel;
    QString modelOrigin;
    QString internalNotes;
};

struct CatalogEntry {
    /// The slug by which saved designs and the backend name the product.
    QString Label;
    QString Name;
    TexturePtr Sprite;
};

struct TaggedEntry : CatalogEntry {
    std::vector<MasterTag> tags;
    std::optional<InternalProductMeta> internalMeta;
};

struct GraveDescriptionSO : TaggedEntry {
    TemplatePtr Grave;
    /// Further models that the cycle button steps through.
    std::vector<TemplatePtr> graveVariants;
    /// An urn grave that takes its memorials from the alternative list.
    bool isAlternative = false;
    /// Suppress the memorial's add offset on an axis.
    bool noOffestX = false, noOffestY = false, noOffestZ = false;
    Vec3 localScale = kOne;
    /// Adds are available even when the memorial allows none.
    bool addsOverRide = false;
    float socketDepth = 0, socketWidth = 0;
    int socketCompatibility = 0;
    /// The plinth may be switched.
    bool interactionToggle = true;
    /// Replace the part handler's bottom pieces while narrow paving is on.
    std::vector<TemplatePtr> bottomPrefab;
    Vec3 bottomScale = kOne;
    float bottomOffsetZ = 0;
    bool useMemorialVariant = false;
};

/// A memorial of this class fits every socket.
inline constexpr int kFitsEverySocket = 10;

/// How a memorial stands on one kind of grave.
struct MemorialSettings {
    bool canHaveAdds = false;
    /// The side adds go to the override pins.
    bool pinsOverride = false;
    /// The grave's part handler decides about the override pins.
    bool pinsVariantOverride = false;
    /// The plinth is chosen by the memorial's width.
    bool bottomSwitch = false;
    bool snapToBack = false;
    float addOffsetX = 0, addOffsetY = 0, addOffsetZ = 0;
    float memorialDepth = 0, memorialWidth = 0;
    /// Added to the measured width before the plinth is chosen.
    float memorialWidthOffset = 0;
    int memorialCompatibility = 0;
    /// A new inscription does not take its scale from the previous memorial.
    bool resetLettoraScale = false;
};

struct MemorialModels : TaggedEntry {
    TemplatePtr Memorial;
    /// Used on graves with useMemorialVariant.
    TemplatePtr memorialVariant;
};

struct MemorialDescriptionSO : MemorialModels {
    struct MemorialProfile : MemorialSettings {
        bool enabled = false;
    };
    MemorialProfile single, doubleGrave, urn, urnAlternative;
};

struct AddDescription : CatalogEntry {
    TemplatePtr Add;
};

/// Flags.
struct AddPlacement {
    enum : int { None = 0, Left = 1, Right = 2, Center = 4 };
};

struct AddDescriptionSO : AddDescription {
    int placement = AddPlacement::None;
};

struct MaterialDescription : TaggedEntry {
    MaterialPtr Material;
    /// The caption's key in the table "CompanySO"; without one, Name is shown.
    QString localizedKey;
};

using MaterialDescriptionSO = MaterialDescription;

struct LocalCatalogManifestSO {
    Catalog<GraveDescriptionSO> graves;
    Catalog<MemorialDescriptionSO> memorials;
    Catalog<AddDescriptionSO> adds;
    Catalog<MaterialDescriptionSO> materials;
};

/// Entries that come first in the lists, ahead of the picked ones.
struct RuntimeFixedCatalogSO {
    struct FixedAddEntry : CatalogEntry {
        TemplatePtr DefaultPrefab;
    };
    using FixedMaterialEntry = MaterialDescription;

    std::vector<FixedAddEntry> addsLeft, addsRight, addsCenter;
    std::vector<FixedMaterialEntry> materialsQuinary, materialsSenary, materialsSeptenary2;
};

struct CompanyBottomDescriptionSO {
    struct BottomDescription {
        TemplatePtr bottomPrefab;
        QString bottomName;
    };
    std::vector<BottomDescription> BottomSingle, BottomDouble;
};

struct DefaultCompanyScriptableObject {
    QString AppName, AppVersion, AppIdentifier;
};

}  // namespace velmora
