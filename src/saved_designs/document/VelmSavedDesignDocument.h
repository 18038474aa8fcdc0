#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "catalog/LettoraSnapshotSystem.h"
#include "platform/net/JsonRecord.h"

// A saved design as the backend keeps it: one JSON document per design, which must stay readable for as long as
// the backend holds it. Field names, their order, their types and the numbers of enumerations are therefore fixed.
// Records refer to catalog entries by slug; inscription content by its index into the inscription catalog, with the
// slug beside it for reference only.
namespace velmora {

struct VelmGraveSaveData {
    /// Builder::GraveType; a reader takes the kind from the category.
    int graveType = 0;
    /// "grave_single", "grave_double" or "grave_urn".
    QString category;
    QString slug;
    QString displayName;
    /// 0 is the base model, 1 to n the record's variants.
    int variantIndex = 0;
};

struct VelmMemorialSaveData {
    int memorialType = 0;
    /// "memorial" (also for the alternative urn list), "memorial_double" or "memorial_urn".
    QString category;
    QString slug;
    /// Followed by " – inactive" while the memorial is hidden.
    QString displayName;
    /// A memorial stands in the scene; without one nothing of this record is resolved.
    bool available = false;
    bool active = false;
    bool bottomActive = false;
    /// With memorialType 2: the alternative urn list.
    bool hasAlternative = false;
};

struct VelmMaterialSaveData {
    /// "main", "secondary", "tertiary", "tertiary2", "quaternary", "quinary", "senary", "septenary", "septenary2" or
    /// "octonary".
    QString layer;
    QString category;
    QString slug;
    QString displayName;
    bool used = false;
    /// Read only: the document held null in this entry's place, which resolves to nothing.
    bool missing = false;
};

struct VelmAddSaveData {
    /// "left", "right" or "center".
    QString slot;
    QString category;
    QString slug;
    QString displayName;
    /// Read only: the document held null in this entry's place, which resolves to nothing.
    bool missing = false;
};

/// A copy of one LettoraPlacementData and the record that held it.
struct VelmLettoraPlacementSaveData {
    /// "grave" or "memorial", compared without regard to case.
    QString target;
    QString pinId;
    bool useVariantPlacementData = false;
    Vec3 localPosition = kZero;
    /// Euler angles in degrees.
    Vec3 localRotation = kZero;
    Vec3 localScale = kZero;
    Color overlayColor;
    float metallic = 0;
    float smoothness = 0;
    Vec2 texOffset{0, 0};
};

struct VelmOrnamentSaveData {
    QString pinId;
    int ornamentIndex = 0;
    QString category;
    QString slug;
    QString fieldName;
    /// -1 when the pin has none.
    int materialIndex = 0;
    QString materialCategory;
    QString materialSlug;
    QString materialFieldName;
};

struct VelmPhotoframeSaveData {
    QString pinId;
    int photoframeIndex = 0;
    int stepIndex = 0;
    QString category;
    QString slug;
    QString fieldName;
    QString size;
    QString materialFieldName;
};

struct VelmLettoraTextBlockSaveData {
    QString blockId;
    /// -1 when no catalog font matches the block's.
    int fontIndex = 0;
    QString category;
    QString slug;
    QString fontName;
    /// Plain lines joined by a line feed.
    QString text;
    int materialIndex = 0;
    QString materialCategory;
    QString materialSlug;
    QString materialFieldName;
    std::vector<LettoraSnapshotSystem> snapshots;
};

struct VelmLettoraSaveData {
    std::vector<VelmLettoraPlacementSaveData> placements;
    std::vector<VelmOrnamentSaveData> ornaments;
    std::vector<VelmPhotoframeSaveData> photoframes;
    std::vector<VelmLettoraTextBlockSaveData> textBlocks;
    int memorialAddMaterialType = 0;
    int engravingCharacterCount = 0;
};

/// The one persisted form of a design. Absent records are written as records of zero values and read back as present;
/// a record that is missing or null in a document read is absent.
struct VelmSavedDesignDocument {
    static constexpr int kSchemaVersion = 1;

    int schemaVersion = kSchemaVersion;
    QString appVersion;
    /// ISO 8601 in UTC with seven fraction digits, as FormatSavedUtc writes it.
    QString savedUtc;
    std::optional<VelmGraveSaveData> grave;
    std::optional<VelmMemorialSaveData> memorial;
    std::vector<VelmMaterialSaveData> materials;
    std::vector<VelmAddSaveData> adds;
    bool addsActive = false;
    std::optional<VelmLettoraSaveData> lettora;
    /// The paving's and the bench's slugs, as their catalog entries' Label (or Name). They came after the rest, so a
    /// document may lack them; empty where the grave has no paving.
    QString pavingSlug;
    QString benchSlug;
    /// Read only: the document held no list of materials, or of adds, where a list belongs (missing or null).
    bool materialsMissing = false;
    bool addsMissing = false;

    /// For example 2025-03-01T14:05:09.1230000Z.
    static QString FormatSavedUtc(const QDateTime& moment);
};

/// One row of the backend's list of saved designs.
struct VelmSavedGraveSummaryDto {
    QString id;
    QString name;
    /// ISO 8601.
    QString createdAt;
    QString status;
    QString forWhom;
    QString description;
    int partsCount = 0;
    QString thumbnailUrl;
};

struct VelmSavedGraveListResponse {
    std::vector<VelmSavedGraveSummaryDto> items;
};

struct VelmSavedGraveDetailDto {
    QString id;
    QString name;
    QString createdAt;
    QString status;
    QString forWhom;
    QString description;
    int partsCount = 0;
    std::optional<VelmSavedDesignDocument> design;
};

constexpr auto JsonFields(const LettoraSnapshotSystem*) {
    using R = LettoraSnapshotSystem;
    return std::tuple{VELMORA_FIELD(R, eSiblingIndex),
                      VELMORA_FIELD(R, eFieldType),
                      VELMORA_FIELD(R, eFieldText),
                      VELMORA_FIELD(R, eFieldPlaceholder),
                      VELMORA_FIELD(R, eFontSize),
                      VELMORA_FIELD(R, eFontBold),
                      VELMORA_FIELD(R, eFontItalic),
                      VELMORA_FIELD(R, eDate1),
                      VELMORA_FIELD(R, eDate2),
                      VELMORA_FIELD(R, eFieldHeight),
                      VELMORA_FIELD(R, eFieldSpacer),
                      VELMORA_FIELD(R, eFieldExtraCharacterCount),
                      VELMORA_FIELD(R, eImageSize),
                      VELMORA_FIELD(R, eDate1Size),
                      VELMORA_FIELD(R, eDate2Size),
                      VELMORA_FIELD(R, eBold1),
                      VELMORA_FIELD(R, eItalic1),
                      VELMORA_FIELD(R, eBold2),
                      VELMORA_FIELD(R, eItalic2),
                      VELMORA_FIELD(R, eTextAnchor),
                      VELMORA_FIELD(R, eDateLineAnchor),
                      VELMORA_FIELD(R, contentType),
                      VELMORA_FIELD(R, lineType),
                      VELMORA_FIELD(R, lineLimit),
                      VELMORA_FIELD(R, textOverflowMode),
                      VELMORA_FIELD(R, eCharacterSpacing),
                      VELMORA_FIELD(R, eDate1CharacterSpacing),
                      VELMORA_FIELD(R, eDate2CharacterSpacing),
                      VELMORA_FIELD(R, eHasDateLineVisibility),
                      VELMORA_FIELD(R, eBirthDateEnabled),
                      VELMORA_FIELD(R, eDeathDateEnabled),
                      VELMORA_FIELD(R, eDateSymbolsEnabled)};
}

constexpr auto JsonFields(const VelmGraveSaveData*) {
    using R = VelmGraveSaveData;
    return std::tuple{VELMORA_FIELD(R, graveType), VELMORA_FIELD(R, category), VELMORA_FIELD(R, slug),
                      VELMORA_FIELD(R, displayName), VELMORA_FIELD(R, variantIndex)};
}

constexpr auto JsonFields(const VelmMemorialSaveData*) {
    using R = VelmMemorialSaveData;
    return std::tuple{VELMORA_FIELD(R, memorialType), VELMORA_FIELD(R, category),      VELMORA_FIELD(R, slug),
                      VELMORA_FIELD(R, displayName),  VELMORA_FIELD(R, available),     VELMORA_FIELD(R, active),
                      VELMORA_FIELD(R, bottomActive), VELMORA_FIELD(R, hasAlternative)};
}

constexpr auto JsonFields(const VelmMaterialSaveData*) {
    using R = VelmMaterialSaveData;
    return std::tuple{VELMORA_FIELD(R, layer), VELMORA_FIELD(R, category), VELMORA_FIELD(R, slug),
                      VELMORA_FIELD(R, displayName), VELMORA_FIELD(R, used)};
}

constexpr auto JsonFields(const VelmAddSaveData*) {
    using R = VelmAddSaveData;
    return std::tuple{VELMORA_FIELD(R, slot), VELMORA_FIELD(R, category), VELMORA_FIELD(R, slug),
                      VELMORA_FIELD(R, displayName)};
}

constexpr auto JsonFields(const VelmLettoraPlacementSaveData*) {
    using R = VelmLettoraPlacementSaveData;
    return std::tuple{
        VELMORA_FIELD(R, target),        VELMORA_FIELD(R, pinId),         VELMORA_FIELD(R, useVariantPlacementData),
        VELMORA_FIELD(R, localPosition), VELMORA_FIELD(R, localRotation), VELMORA_FIELD(R, localScale),
        VELMORA_FIELD(R, overlayColor),  VELMORA_FIELD(R, metallic),      VELMORA_FIELD(R, smoothness),
        VELMORA_FIELD(R, texOffset)};
}

constexpr auto JsonFields(const VelmOrnamentSaveData*) {
    using R = VelmOrnamentSaveData;
    return std::tuple{VELMORA_FIELD(R, pinId),
                      VELMORA_FIELD(R, ornamentIndex),
                      VELMORA_FIELD(R, category),
                      VELMORA_FIELD(R, slug),
                      VELMORA_FIELD(R, fieldName),
                      VELMORA_FIELD(R, materialIndex),
                      VELMORA_FIELD(R, materialCategory),
                      VELMORA_FIELD(R, materialSlug),
                      VELMORA_FIELD(R, materialFieldName)};
}

constexpr auto JsonFields(const VelmPhotoframeSaveData*) {
    using R = VelmPhotoframeSaveData;
    return std::tuple{VELMORA_FIELD(R, pinId),     VELMORA_FIELD(R, photoframeIndex),
                      VELMORA_FIELD(R, stepIndex), VELMORA_FIELD(R, category),
                      VELMORA_FIELD(R, slug),      VELMORA_FIELD(R, fieldName),
                      VELMORA_FIELD(R, size),      VELMORA_FIELD(R, materialFieldName)};
}

constexpr auto JsonFields(const VelmLettoraTextBlockSaveData*) {
    using R = VelmLettoraTextBlockSaveData;
    return std::tuple{VELMORA_FIELD(R, blockId),       VELMORA_FIELD(R, fontIndex),
                      VELMORA_FIELD(R, category),      VELMORA_FIELD(R, slug),
                      VELMORA_FIELD(R, fontName),      VELMORA_FIELD(R, text),
                      VELMORA_FIELD(R, materialIndex), VELMORA_FIELD(R, materialCategory),
                      VELMORA_FIELD(R, materialSlug),  VELMORA_FIELD(R, materialFieldName),
                      VELMORA_FIELD(R, snapshots)};
}

constexpr auto JsonFields(const VelmLettoraSaveData*) {
    using R = VelmLettoraSaveData;
    return std::tuple{VELMORA_FIELD(R, placements),
                      VELMORA_FIELD(R, ornaments),
                      VELMORA_FIELD(R, photoframes),
                      VELMORA_FIELD(R, textBlocks),
                      VELMORA_FIELD(R, memorialAddMaterialType),
                      VELMORA_FIELD(R, engravingCharacterCount)};
}

constexpr auto JsonFields(const VelmSavedDesignDocument*) {
    using R = VelmSavedDesignDocument;
    return std::tuple{VELMORA_FIELD(R, schemaVersion), VELMORA_FIELD(R, appVersion), VELMORA_FIELD(R, savedUtc),
                      VELMORA_FIELD(R, grave),         VELMORA_FIELD(R, memorial),   VELMORA_FIELD(R, materials),
                      VELMORA_FIELD(R, adds),          VELMORA_FIELD(R, addsActive), VELMORA_FIELD(R, lettora),
                      VELMORA_FIELD(R, pavingSlug),    VELMORA_FIELD(R, benchSlug)};
}

constexpr auto JsonFields(const VelmSavedGraveSummaryDto*) {
    using R = VelmSavedGraveSummaryDto;
    return std::tuple{VELMORA_FIELD(R, id),         VELMORA_FIELD(R, name),        VELMORA_FIELD(R, createdAt),
                      VELMORA_FIELD(R, status),     VELMORA_FIELD(R, forWhom),     VELMORA_FIELD(R, description),
                      VELMORA_FIELD(R, partsCount), VELMORA_FIELD(R, thumbnailUrl)};
}

constexpr auto JsonFields(const VelmSavedGraveListResponse*) {
    return std::tuple{VELMORA_FIELD(VelmSavedGraveListResponse, items)};
}

/// A document names its format: one that does not, or not as a whole number, is of version 0 and loads as none.
/// A null entry of the materials or the adds is marked, so that it resolves to nothing rather than to a record of empty
/// names.
inline void JsonAfterRead(const Json& json, VelmSavedDesignDocument& document) {
    int version = 0;
    if (const auto found = json.find("schemaVersion"); found != json.end()) detail::ReadNumber(*found, version);
    document.schemaVersion = version;
    const auto markMissing = [&json](const char* key, auto& entries, bool& listMissing) {
        const auto found = json.find(key);
        listMissing = found == json.end() || found->is_null();
        if (listMissing || !found->is_array()) return;
        for (size_t i = 0; i < found->size() && i < entries.size(); ++i) entries[i].missing = (*found)[i].is_null();
    };
    markMissing("materials", document.materials, document.materialsMissing);
    markMissing("adds", document.adds, document.addsMissing);
}

/// A list entry that is null, or no record at all, is no design: it gets no row.
inline void JsonAfterRead(const Json& json, VelmSavedGraveListResponse& list) {
    list.items.clear();
    const auto found = json.find("items");
    if (found == json.end() || !found->is_array()) return;
    for (const Json& item : *found) {
        if (item.is_object()) FromJson(item, list.items.emplace_back());
    }
}

constexpr auto JsonFields(const VelmSavedGraveDetailDto*) {
    using R = VelmSavedGraveDetailDto;
    return std::tuple{VELMORA_FIELD(R, id),         VELMORA_FIELD(R, name),    VELMORA_FIELD(R, createdAt),
                      VELMORA_FIELD(R, status),     VELMORA_FIELD(R, forWhom), VELMORA_FIELD(R, description),
                      VELMORA_FIELD(R, partsCount), VELMORA_FIELD(R, design)};
}

}  // namespace velmora
