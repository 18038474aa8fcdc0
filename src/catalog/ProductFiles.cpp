/*
 * Fills catalog records from content files, one ReadValue overload for each record type. Product
 * files first pass through ReadEntry, which checks the type and label, and all but adds also read
 * tags and internal notes there. Paving files skip that step and are read list by list.
 * VELMORA_READ uses the member's name as the key, so renaming a member also changes the file
 * format.
 */
#include "catalog/ProductFiles.h"

namespace velmora {

static void ReadValue(const ContentReader& reader, LocalizedStringEntry& entry) {
    VELMORA_READ(reader, entry, languageCode);
    VELMORA_READ(reader, entry, value);
}

static void ReadValue(const ContentReader& value, MasterTag& tag) {
    VELMORA_READ(value, tag, slug);
    VELMORA_READ(value, tag, labels);
}

static void ReadValue(const ContentReader& value, InternalProductMeta& meta) {
    VELMORA_READ(value, meta, historicalName);
    VELMORA_READ(value, meta, legacyLabel);
    VELMORA_READ(value, meta, modelOrigin);
    VELMORA_READ(value, meta, internalNotes);
}

// The test looks at the final value, so a negative number already in the index fails even when the
// key is missing. The upper end is left to the caller, since the list's length is not known here.
void ReadIndex(const ContentReader& file, const QString& key, int& index) {
    file.Read(key, index);
    if (index < 0) file[key].Fail("expected 0 or more");
}

/// A model or material without which the product means nothing.
template <class Asset>
static void ReadRequired(const ContentReader& file, const QString& key, std::shared_ptr<Asset>& asset) {
    // There are two separate conditions: the key has to be there, and reading it has to yield an
    // asset. The null test covers the second.
    ReadValue(file.Required(key), asset);
    if (!asset) file[key].Fail("missing");
}

static void ReadEntry(const ContentReader& file, const QString& type, CatalogEntry& entry) {
    // The type is compared before anything else, so a memorial file used where a grave is expected
    // fails on its type and not on some later key.
    if (file.Required("type").As<QString>() != type) file["type"].Fail("expected \"" + type + '"');
    // Saved designs and the backend know a product only by its label.
    entry.Label = file.Required("Label").As<QString>();
    // Trimming serves the test only. A label with outer spaces is stored with them, and that exact
    // text is what designs refer to.
    if (entry.Label.trimmed().isEmpty()) file["Label"].Fail("expected a label that is not blank");
    VELMORA_READ(file, entry, Name);
    VELMORA_READ(file, entry, Sprite);
}

static void ReadTaggedEntry(const ContentReader& file, const QString& type, TaggedEntry& entry) {
    ReadEntry(file, type, entry);
    VELMORA_READ(file, entry, tags);
    // Assigned only when the block exists, so a product without one is not given a blank
    // InternalProductMeta.
    if (file["internalMeta"].Exists()) entry.internalMeta = file["internalMeta"].As<InternalProductMeta>();
}

// Only the type, the label and the Grave model are mandatory; the other keys are optional.
void ReadValue(const ContentReader& file, GraveDescriptionSO& grave) {
    ReadTaggedEntry(file, "grave", grave);
    ReadRequired(file, "Grave", grave.Grave);
    VELMORA_READ(file, grave, graveVariants);
    VELMORA_READ(file, grave, isAlternative);
    // The spelling of these three members is also the spelling of the keys, so correcting it here
    // would stop existing files from setting them.
    VELMORA_READ(file, grave, noOffestX);
    VELMORA_READ(file, grave, noOffestY);
    VELMORA_READ(file, grave, noOffestZ);
    VELMORA_READ(file, grave, localScale);
    VELMORA_READ(file, grave, addsOverRide);
    VELMORA_READ(file, grave, socketDepth);
    VELMORA_READ(file, grave, socketWidth);
    VELMORA_READ(file, grave, socketCompatibility);
    VELMORA_READ(file, grave, interactionToggle);
    VELMORA_READ(file, grave, bottomPrefab);
    VELMORA_READ(file, grave, bottomScale);
    VELMORA_READ(file, grave, bottomOffsetZ);
    VELMORA_READ(file, grave, useMemorialVariant);
}

// A memorial has four of these blocks, so a key added here becomes available in each of them.
static void ReadValue(const ContentReader& value, MemorialDescriptionSO::MemorialProfile& profile) {
    VELMORA_READ(value, profile, enabled);
    VELMORA_READ(value, profile, canHaveAdds);
    VELMORA_READ(value, profile, pinsOverride);
    VELMORA_READ(value, profile, pinsVariantOverride);
    VELMORA_READ(value, profile, bottomSwitch);
    VELMORA_READ(value, profile, snapToBack);
    VELMORA_READ(value, profile, addOffsetX);
    VELMORA_READ(value, profile, addOffsetY);
    VELMORA_READ(value, profile, addOffsetZ);
    VELMORA_READ(value, profile, memorialDepth);
    VELMORA_READ(value, profile, memorialWidth);
    VELMORA_READ(value, profile, memorialWidthOffset);
    VELMORA_READ(value, profile, memorialCompatibility);
    VELMORA_READ(value, profile, resetLettoraScale);
}

void ReadValue(const ContentReader& file, MemorialDescriptionSO& memorial) {
    ReadTaggedEntry(file, "memorial", memorial);
    ReadRequired(file, "Memorial", memorial.Memorial);
    VELMORA_READ(file, memorial, memorialVariant);
    // These four profiles correspond to the four memorial lists of a company: single, double, urn
    // and alternative urn.
    VELMORA_READ(file, memorial, single);
    VELMORA_READ(file, memorial, doubleGrave);
    VELMORA_READ(file, memorial, urn);
    VELMORA_READ(file, memorial, urnAlternative);
}

void ReadValue(const ContentReader& file, AddDescriptionSO& add) {
    // Uses ReadEntry directly, so tags and internalMeta are not read for adds. The Add model is
    // optional too, unlike the models of graves and memorials.
    ReadEntry(file, "add", add);
    VELMORA_READ(file, add, Add);
    VELMORA_READ(file, add, placement);
    // The slots are bits 1, 2 and 4, so every number from 0 to 7 is a valid combination and a
    // range test is enough: 5 means the slots of 1 and 4, 8 fails. 0 passes and names no slot.
    constexpr int kEverywhere = AddPlacement::Left | AddPlacement::Right | AddPlacement::Center;
    if (add.placement < 0 || add.placement > kEverywhere) file["placement"].Fail("expected a sum of 1, 2 and 4");
}

void ReadValue(const ContentReader& file, MaterialDescriptionSO& material) {
    ReadTaggedEntry(file, "material", material);
    ReadRequired(file, "Material", material.Material);
    VELMORA_READ(file, material, localizedKey);
}

// A nested block, not a file of its own: it has no type key, and its label is not checked for
// being blank.
static void ReadValue(const ContentReader& value, CompanyPavingDescriptionSO::PavingDescription& paving) {
    VELMORA_READ(value, paving, tilingPrefab);
    VELMORA_READ(value, paving, solidPrefab);
    VELMORA_READ(value, paving, Name);
    VELMORA_READ(value, paving, Sprite);
    VELMORA_READ(value, paving, Label);
}

static void ReadValue(const ContentReader& value, CompanyPavingDescriptionSO::BenchDescription& bench) {
    VELMORA_READ(value, bench, bench);
    VELMORA_READ(value, bench, Name);
    VELMORA_READ(value, bench, Sprite);
    VELMORA_READ(value, bench, Label);
}

void ReadValue(const ContentReader& file, CompanyPavingDescriptionSO& paving) {
    // kListNames runs parallel to pavings: entry i is the key of list i. Both must keep the same
    // order and length, or a list is filled from another one's key.
    for (size_t i = 0; i < paving.pavings.size(); ++i)
        file.Read(CompanyPavingDescriptionSO::kListNames[i], paving.pavings[i]);
    VELMORA_READ(file, paving, Bench);
}

}  // namespace velmora
