#include "catalog/ProductFiles.h"

namespace velmora {

using Lettora = CompanyLettoraDescriptionSO;

static void ReadValue(const ContentReader& value, Lettora::SizeStep& size) {
    VELMORA_READ(value, size, label);
    VELMORA_READ(value, size, step);
}

static void ReadValue(const ContentReader& value, Lettora::LettoraFontDescription& font) {
    VELMORA_READ(value, font, Label);
    VELMORA_READ(value, font, fontName);
    VELMORA_READ(value, font, fontIcon);
    VELMORA_READ(value, font, offset);
    VELMORA_READ(value, font, hasBold);
    VELMORA_READ(value, font, hasItalic);
}

static void ReadValue(const ContentReader& value, Lettora::LettoraFieldDescription& field) {
    VELMORA_READ(value, field, fieldPrefab);
    VELMORA_READ(value, field, fieldName);
    VELMORA_READ(value, field, localizationKey);
    VELMORA_READ(value, field, fieldIcon);
    VELMORA_READ(value, field, isPreset);
}

static void ReadValue(const ContentReader& value, Lettora::ListEntry& entry) {
    VELMORA_READ(value, entry, Label);
    VELMORA_READ(value, entry, fieldName);
    VELMORA_READ(value, entry, localizationKey);
    VELMORA_READ(value, entry, fieldIcon);
}

static void ReadValue(const ContentReader& value, Lettora::LettoraOrnamentDescription& ornament) {
    ReadValue(value, static_cast<Lettora::ListEntry&>(ornament));
    VELMORA_READ(value, ornament, albedoTexture);
    VELMORA_READ(value, ornament, normalTexture);
    VELMORA_READ(value, ornament, textureWidth);
    VELMORA_READ(value, ornament, textureHeight);
}

static void ReadValue(const ContentReader& value, Lettora::LettoraMaterialDescription& material) {
    ReadValue(value, static_cast<Lettora::ListEntry&>(material));
    VELMORA_READ(value, material, overlayColor);
    VELMORA_READ(value, material, metallic);
    VELMORA_READ(value, material, smoothness);
}

static void ReadValue(const ContentReader& value, Lettora::PhotoFrameDescription& frame) {
    ReadValue(value, static_cast<Lettora::LettoraOrnamentDescription&>(frame));
    VELMORA_READ(value, frame, fixedMaterialLocalizationKey);
    VELMORA_READ(value, frame, photoFrame);
    VELMORA_READ(value, frame, useNunaryColor);
    VELMORA_READ(value, frame, actualRealWidth);
    VELMORA_READ(value, frame, actualRealHeight);
    VELMORA_READ(value, frame, scaleLock);
    VELMORA_READ(value, frame, useSnapScaling);
    VELMORA_READ(value, frame, sizeSteps);
}

static void ReadValue(const ContentReader& value, Lettora::MemorialAddMaterialDescription& entry) {
    ReadValue(value, static_cast<Lettora::ListEntry&>(entry));
    VELMORA_READ(value, entry, material);
}

void ReadValue(const ContentReader& file, CompanyLettoraDescriptionSO& lettora) {
    VELMORA_READ(file, lettora, lettoraMaterial);
    VELMORA_READ(file, lettora, lettoraDefaultAlbedo);
    VELMORA_READ(file, lettora, lettoraDefaultNormal);
    VELMORA_READ(file, lettora, useMoveModeAsSelectMode);
    VELMORA_READ(file, lettora, snapLettoraFieldInUpdate);
    VELMORA_READ(file, lettora, LettoraFonts);
    VELMORA_READ(file, lettora, LettoraFields);
    VELMORA_READ(file, lettora, LettoraOrnaments);
    VELMORA_READ(file, lettora, LettoraMaterials);
    VELMORA_READ(file, lettora, PhotoFrames);
    VELMORA_READ(file, lettora, AddMaterials);
    VELMORA_READ(file, lettora, TMPField_Prefab);
    VELMORA_READ(file, lettora, DateLineField_Prefab);
    VELMORA_READ(file, lettora, VerticalSpacer_Prefab);
}

}  // namespace velmora
