#pragma once

#include <vector>

#include "catalog/LettoraFieldTemplate.h"
#include "catalog/LettoraSnapshotSystem.h"
#include "platform/assets/Assets.h"

namespace velmora {

/// What the inscription designer offers, and the block store: the content of every pin, kept for the whole run.
class CompanyLettoraDescriptionSO {
public:
    struct SizeStep {
        QString label;
        float step = 0;
    };
    struct LettoraFontDescription {
        QString Label, fontName;
        FontPtr fontAsset;
        TexturePtr fontIcon;
        float offset = 0;
        bool hasBold = false, hasItalic = false;
    };
    struct LettoraFieldDescription {
        /// None makes the entry a heading of the field list.
        FieldTemplatePtr fieldPrefab;
        QString fieldName, localizationKey;
        TexturePtr fieldIcon;
        bool isPreset = false;
    };
    struct ListEntry {
        QString Label, fieldName, localizationKey;
        TexturePtr fieldIcon;
    };
    struct LettoraOrnamentDescription : ListEntry {
        TexturePtr albedoTexture, normalTexture;
        /// The part of the 2048 canvas that the drawing fills.
        float textureWidth = 2048, textureHeight = 2048;
    };
    struct LettoraMaterialDescription : ListEntry {
        Color overlayColor = kWhite;
        float metallic = 0.5f, smoothness = 0.5f;
    };
    struct PhotoFrameDescription : LettoraOrnamentDescription {
        QString fixedMaterialLocalizationKey;
        TemplatePtr photoFrame;
        /// The frame takes the memorial-add material.
        bool useNunaryColor = false;
        /// In centimetres.
        float actualRealWidth = 10, actualRealHeight = 14;
        bool scaleLock = false, useSnapScaling = false;
        std::vector<SizeStep> sizeSteps;
    };
    struct MemorialAddMaterialDescription : ListEntry {
        MaterialPtr material;
    };

    struct LettoraBlock {
        /// The pin's id.
        QString blockId;
        FontPtr savedFont;
        TexturePtr FinalAlbedo, FinalNormal;
        int engravingCharacterCount = 0;
        std::vector<LettoraSnapshotSystem> snapshots;
        /// In canvas units.
        float totalFieldsHeight = 0, totalFieldsWidth = 0, contentOffsetX = 0;
        /// The placement is kept on the grave's record and not the memorial's.
        bool useGravePlacement = false;
    };
    using BlockPtr = std::shared_ptr<LettoraBlock>;

    static inline const QString kDefaultBlockId = "lettora-default";

    MaterialPtr lettoraMaterial;
    TexturePtr lettoraDefaultAlbedo, lettoraDefaultNormal;
    bool useMoveModeAsSelectMode = false;
    bool snapLettoraFieldInUpdate = true;
    std::vector<LettoraFontDescription> LettoraFonts;
    std::vector<LettoraFieldDescription> LettoraFields;
    std::vector<LettoraOrnamentDescription> LettoraOrnaments;
    std::vector<LettoraMaterialDescription> LettoraMaterials;
    std::vector<PhotoFrameDescription> PhotoFrames;
    std::vector<MemorialAddMaterialDescription> AddMaterials;
    /// The templates that snapshots are loaded into. Snapshots keep no validator, so the date line's must take both a
    /// full date and a bare year.
    FieldTemplatePtr TMPField_Prefab, DateLineField_Prefab, VerticalSpacer_Prefab;

    const std::vector<BlockPtr>& LettoraBlocks() const { return _lettoraBlocks; }
    int BlockCount() const { return static_cast<int>(_lettoraBlocks.size()); }
    BlockPtr GetBlock(const QString& blockId) const;
    const BlockPtr& ActiveBlock() const { return _activeBlock; }
    /// Creates the block when there is none.
    LettoraBlock& SetActiveBlock(const QString& blockId);
    /// The active block; when there is none, the default block becomes it.
    LettoraBlock& EnsureActiveBlock();
    /// The removed block stays the active one until another is chosen.
    void RemoveBlock(const QString& blockId);
    void RemoveAllBlocks();

    FontPtr& savedFont() { return EnsureActiveBlock().savedFont; }
    TexturePtr& FinalAlbedo() { return EnsureActiveBlock().FinalAlbedo; }
    TexturePtr& FinalNormal() { return EnsureActiveBlock().FinalNormal; }
    std::vector<LettoraSnapshotSystem>& LettoraSnapshots() { return EnsureActiveBlock().snapshots; }

private:
    std::vector<BlockPtr> _lettoraBlocks;
    BlockPtr _activeBlock;
};

using LettoraBlock = CompanyLettoraDescriptionSO::LettoraBlock;

}  // namespace velmora
