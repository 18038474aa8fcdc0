/*
 * Reads the inscription editor's catalog: fonts, fields, ornaments, materials, photo frames and
 * field templates. The overload for CompanyLettoraDescriptionSO starts the work, and the entries
 * are read by the overload for their type, derived entries reading their base part first. Defaults
 * are set before the keys are read, so an absent key keeps them, and limits are checked afterwards
 * on the resulting values. Numeric codes and validator names are compared with known ones before
 * they become enumeration values.
 */
#include <cmath>

#include "catalog/ProductFiles.h"
#include "platform/assets/Font.h"

namespace velmora {

using Lettora = CompanyLettoraDescriptionSO;

namespace {

// The negated comparison also rejects NaN, which value <= 0 would let through. Callers pass the
// member after reading, so a default of 0 fails just like a 0 written in the file.
void RequirePositive(const ContentReader& record, const QString& key, float value) {
    if (!(value > 0)) record[key].Fail("expected a number above 0");
}

// Both ends are allowed: 0 and 1 pass, 1.01 fails.
void RequireFraction(const ContentReader& record, const QString& key, float value) {
    if (value < 0 || value > 1) record[key].Fail("expected 0 to 1");
}

/// A stored code that must be one of the listed values.
template <class Enum>
void ReadCode(const ContentReader& record, const QString& key, Enum& target, std::initializer_list<int> allowed) {
    const ContentReader value = record[key];
    // An absent key leaves the target at whatever the caller set before, without checking it
    // against the list.
    if (!value.Exists()) return;
    const auto code = value.As<int>();
    // A cast would accept any integer, so the code is checked first. A list is used because codes
    // can have gaps: for {513, 514, 516}, 515 fails although it lies between valid values.
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end()) {
        QStringList names;
        for (int each : allowed) names << QString::number(each);
        value.Fail("expected one of " + names.join(", "));
    }
    target = static_cast<Enum>(code);
}

void ReadValidator(const ContentReader& record, const QString& key, LettoraDateValidator& validator) {
    const ContentReader value = record[key];
    if (!value.Exists()) return;
    const auto name = value.As<QString>();
    // A name's position in the table becomes the enumeration value, so table and enumeration must
    // keep the same order: "SmartDateValidator" is found at i = 2, the value of that enumerator.
    // The comparison is exact, including upper and lower case.
    for (int i = 0; const char* known : kLettoraDateValidatorNames) {
        if (name == known) {
            validator = static_cast<LettoraDateValidator>(i);
            return;
        }
        ++i;
    }
    // The names in this message are written by hand, so a new validator has to be added here as
    // well as to the table.
    value.Fail("unknown validator \"" + name +
               "\"; expected DateValidator, ShortDateValidator, "
               "SmartDateValidator or YearValidator");
}

}  // namespace

/// A field's state under the names that snapshots use.
static void ReadValue(const ContentReader& value, LettoraSnapshotSystem& field) {
    using Type = LettoraSnapshotSystem::FieldType;
    ReadCode(value, "eFieldType", field.eFieldType, {0, 1, 2});
    VELMORA_READ(value, field, eFieldText);
    VELMORA_READ(value, field, eFieldPlaceholder);
    VELMORA_READ(value, field, eFontSize);
    VELMORA_READ(value, field, eFontBold);
    VELMORA_READ(value, field, eFontItalic);
    VELMORA_READ(value, field, eDate1);
    VELMORA_READ(value, field, eDate2);
    VELMORA_READ(value, field, eFieldHeight);
    VELMORA_READ(value, field, eFieldSpacer);
    VELMORA_READ(value, field, eImageSize);
    VELMORA_READ(value, field, eDate1Size);
    VELMORA_READ(value, field, eDate2Size);
    VELMORA_READ(value, field, eBold1);
    VELMORA_READ(value, field, eItalic1);
    VELMORA_READ(value, field, eBold2);
    VELMORA_READ(value, field, eItalic2);
    ReadCode(value, "eTextAnchor", field.eTextAnchor, {513, 514, 516});
    ReadCode(value, "eDateLineAnchor", field.eDateLineAnchor, {3, 4, 5});
    // This code stays a plain int in the snapshot, so the list here is its only check.
    ReadCode(value, "contentType", field.contentType, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ReadCode(value, "lineType", field.lineType, {0, 1, 2});
    VELMORA_READ(value, field, lineLimit);
    ReadCode(value, "textOverflowMode", field.textOverflowMode, {0, 1, 2, 3, 4, 5, 6});
    VELMORA_READ(value, field, eCharacterSpacing);
    VELMORA_READ(value, field, eDate1CharacterSpacing);
    VELMORA_READ(value, field, eDate2CharacterSpacing);
    VELMORA_READ(value, field, eBirthDateEnabled);
    VELMORA_READ(value, field, eDeathDateEnabled);
    VELMORA_READ(value, field, eDateSymbolsEnabled);
    // Derived from the type, not read from the file, so it must follow the reading of eFieldType.
    // For a date line the three flags above then count, whether read or left at their default of
    // on.
    field.eHasDateLineVisibility = field.eFieldType == Type::DateLine;

    if (field.lineLimit < 0) value["lineLimit"].Fail("expected 0 or more");
    // The required sizes depend on the type: a name needs a font size, a vertical spacer a height,
    // and a date line both, plus an image size above 0 in each direction. Sizes that a type does
    // not need are not checked.
    if (field.eFieldType == Type::Name) RequirePositive(value, "eFontSize", field.eFontSize);
    if (field.eFieldType != Type::Name) RequirePositive(value, "eFieldHeight", field.eFieldHeight);
    if (field.eFieldType == Type::DateLine) {
        RequirePositive(value, "eFontSize", field.eFontSize);
        if (field.eImageSize.x <= 0 || field.eImageSize.y <= 0) value["eImageSize"].Fail("expected sizes above 0");
    }
}

static void ReadValue(const ContentReader& value, LettoraFieldTemplate& field) {
    // The editor's own defaults: a text line of 80 units, a date line of 40 with symbols of 100.
    field.field.eFontSize = 80;
    field.field.eFieldHeight = 40;
    field.field.eImageSize = {100, 100};
    // Both alignments otherwise start at 0, which is none of their named codes, so they need a
    // real default here.
    field.field.eTextAnchor = TextAlignment::Center;
    field.field.eDateLineAnchor = TextAnchor::MiddleCenter;
    // Must come after the defaults, because this call also checks the sizes. A name field without
    // eFontSize passes with 80, while one that states 0 fails.
    ReadValue(value, field.field);
    VELMORA_READ(value, field, sliderMinValue);
    VELMORA_READ(value, field, sliderMaxValue);
    VELMORA_READ(value, field, characterSpacingMinValue);
    VELMORA_READ(value, field, characterSpacingMaxValue);
    VELMORA_READ(value, field, automaticFontCount);
    ReadCode(value, "dateInputFormat", field.dateInputFormat, {0, 1, 2});
    ReadValidator(value, "date1Validator", field.date1Validator);
    ReadValidator(value, "date2Validator", field.date2Validator);
    VELMORA_READ(value, field, date1Placeholder);
    VELMORA_READ(value, field, date2Placeholder);
    VELMORA_READ(value, field, birthSymbol);
    VELMORA_READ(value, field, deathSymbol);
    VELMORA_READ(value, field, dashText);
    VELMORA_READ(value, field, horizontalSpaceMin);
    VELMORA_READ(value, field, horizontalSpaceMax);

    // Ranges are checked once both ends are known, so a file may give just one of them. It is then
    // measured against the other's default: sliderMinValue 400 alone fails, because the maximum is
    // still 350. Equal ends pass.
    RequirePositive(value, "sliderMinValue", field.sliderMinValue);
    if (field.sliderMaxValue < field.sliderMinValue) value["sliderMaxValue"].Fail("expected sliderMinValue or more");
    if (field.characterSpacingMaxValue < field.characterSpacingMinValue) {
        value["characterSpacingMaxValue"].Fail("expected characterSpacingMinValue or more");
    }
    if (field.horizontalSpaceMin < 0) value["horizontalSpaceMin"].Fail("expected 0 or more");
    if (field.horizontalSpaceMax < field.horizontalSpaceMin) {
        value["horizontalSpaceMax"].Fail("expected horizontalSpaceMin or more");
    }
}

/// A field template is a file of its own, so that several list entries can name the same one.
static void ReadValue(const ContentReader& value, FieldTemplatePtr& field) {
    // Cleared first, so an empty file name means no template, even if the pointer held one before.
    field = nullptr;
    if (value.As<QString>().isEmpty()) return;
    // Each reference creates its own object: two entries that name the same file get equal
    // templates, not one shared pointer.
    field = std::make_shared<LettoraFieldTemplate>(value.Follow().As<LettoraFieldTemplate>());
}

static void ReadValue(const ContentReader& value, Lettora::SizeStep& size) {
    VELMORA_READ(value, size, label);
    VELMORA_READ(value, size, step);
    RequirePositive(value, "step", size.step);
}

static void ReadValue(const ContentReader& value, Lettora::LettoraFontDescription& font) {
    VELMORA_READ(value, font, Label);
    ReadValue(value.Required("fontAsset"), font.fontAsset);
    // This check has to stay ahead of the lines below, which use the font asset for its family
    // name and faces.
    if (!font.fontAsset) value["fontAsset"].Fail("missing");
    // The family name is only a default; a fontName in the file replaces it.
    font.fontName = font.fontAsset->Family();
    VELMORA_READ(value, font, fontName);
    VELMORA_READ(value, font, fontIcon);
    VELMORA_READ(value, font, offset);
    // Without a word from the file, the installed faces decide.
    font.hasBold = font.fontAsset->HasFace(7, false);
    font.hasItalic = font.fontAsset->HasFace(4, true);
    VELMORA_READ(value, font, hasBold);
    VELMORA_READ(value, font, hasItalic);
    // The file may switch off a face that is installed, but may not claim one that is missing.
    // Without the key this cannot fail, since the default came from the same question to the font.
    if (font.hasBold && !font.fontAsset->HasFace(7, false)) value["hasBold"].Fail("the family has no bold face");
    if (font.hasItalic && !font.fontAsset->HasFace(4, true)) value["hasItalic"].Fail("the family has no italic face");
}

static void ReadValue(const ContentReader& value, Lettora::LettoraFieldDescription& field) {
    VELMORA_READ(value, field, fieldPrefab);
    VELMORA_READ(value, field, fieldName);
    VELMORA_READ(value, field, localizationKey);
    VELMORA_READ(value, field, fieldIcon);
    VELMORA_READ(value, field, isPreset);
}

// Holds the keys common to ornaments, materials, photo frames and add materials; their overloads
// call this one for the base part.
static void ReadValue(const ContentReader& value, Lettora::ListEntry& entry) {
    VELMORA_READ(value, entry, Label);
    VELMORA_READ(value, entry, fieldName);
    VELMORA_READ(value, entry, localizationKey);
    VELMORA_READ(value, entry, fieldIcon);
}

static void ReadValue(const ContentReader& value, Lettora::LettoraOrnamentDescription& ornament) {
    // The cast selects the overload for the base type. Without it the call would pick this same
    // function and recurse without end.
    ReadValue(value, static_cast<Lettora::ListEntry&>(ornament));
    VELMORA_READ(value, ornament, albedoTexture);
    VELMORA_READ(value, ornament, normalTexture);
    VELMORA_READ(value, ornament, textureWidth);
    VELMORA_READ(value, ornament, textureHeight);
    // Checked even when the file leaves the sizes out, so the defaults have to be above 0 or the
    // keys become mandatory in practice.
    RequirePositive(value, "textureWidth", ornament.textureWidth);
    RequirePositive(value, "textureHeight", ornament.textureHeight);
}

static void ReadValue(const ContentReader& value, Lettora::LettoraMaterialDescription& material) {
    ReadValue(value, static_cast<Lettora::ListEntry&>(material));
    VELMORA_READ(value, material, overlayColor);
    VELMORA_READ(value, material, metallic);
    VELMORA_READ(value, material, smoothness);
    // Runs after both reads, so a default is held to the same limits as a value from the file.
    RequireFraction(value, "metallic", material.metallic);
    RequireFraction(value, "smoothness", material.smoothness);
}

static void ReadValue(const ContentReader& value, Lettora::PhotoFrameDescription& frame) {
    // Goes through the ornament overload, which in turn reads the list entry. A photo frame
    // therefore needs a texture width and height above 0 as well as the real sizes checked below.
    ReadValue(value, static_cast<Lettora::LettoraOrnamentDescription&>(frame));
    VELMORA_READ(value, frame, fixedMaterialLocalizationKey);
    VELMORA_READ(value, frame, photoFrame);
    VELMORA_READ(value, frame, useNunaryColor);
    VELMORA_READ(value, frame, actualRealWidth);
    VELMORA_READ(value, frame, actualRealHeight);
    VELMORA_READ(value, frame, scaleLock);
    VELMORA_READ(value, frame, useSnapScaling);
    // The steps are read through the SizeStep overload, which demands a step above 0 for each.
    VELMORA_READ(value, frame, sizeSteps);
    RequirePositive(value, "actualRealWidth", frame.actualRealWidth);
    RequirePositive(value, "actualRealHeight", frame.actualRealHeight);
}

static void ReadValue(const ContentReader& value, Lettora::MemorialAddMaterialDescription& entry) {
    ReadValue(value, static_cast<Lettora::ListEntry&>(entry));
    VELMORA_READ(value, entry, material);
}

// No key is mandatory at this level, and there is no type or label to check as in product files.
// Failures come from the entries inside, such as a font without its asset or a frame without a
// positive size.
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
