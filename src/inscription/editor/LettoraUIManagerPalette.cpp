/*
 * Fills the editor's left list with either field templates or fonts and applies a chosen font to
 * the layout. Both lists share one parent object and one item prefab, so showing one destroys the
 * items of the other. A mode button sets the mode first and then builds its list; a click on a
 * font item runs through ChooseFont to the layout's texts, the style buttons and the highlights.
 * The font in use is kept in currentFont, which the highlights and later single-field updates
 * read.
 */
#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraFieldTemplates.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraLocalization.h"
#include "platform/Log.h"
#include "platform/assets/Font.h"

namespace velmora {

// Needs both a font and a layout root; without either it warns and leaves currentFont as it was.
// Texts get the font before the fields refresh their typeface, and the buttons and highlights come
// after currentFont is set because they compare against it.
void LettoraUIManager::ApplyFontToAll(const FontPtr& font) {
    Object* root = LayoutRoot();
    if (!font || !root) {
        Log::Warning("⚠️ LettoraUIManager.ApplyFontToAll: Missing font or layout group!");
        return;
    }
    currentFont = font;
    // Inactive texts are included, so one that is hidden now has the right font when it is shown
    // later.
    const auto texts = root->GetAllInChildren<TextBlock>(Search::IncludeInactive);
    for (TextBlock* text : texts) text->font = font;
    for (const auto& field : fields) {
        if (auto* data = field ? field->Get<LettoraFieldData>() : nullptr) data->RefreshRealTypeface();
    }
    Log::Info(QString("Font %1 applied to %2 texts under %3").arg(font->Family()).arg(texts.size()).arg(root->name));
    FontRecalculate();
    // A font without a bold italic face has dropped one of the selected field's two flags.
    if (LettoraFieldData* selected = ActiveFieldData()) onFaceChanged(*selected);
    SetBoldAndItalic();
    UpdateFontHighlight();
    RefreshLayout();
}

// Gives one field the font already in use, and does nothing until there is one. As in
// ApplyFontToAll, the texts change before the typeface is refreshed.
void LettoraUIManager::ApplyFontToField(Object& field) {
    if (!currentFont) return;
    for (TextBlock* text : field.GetAllInChildren<TextBlock>(Search::IncludeInactive)) text->font = currentFont;
    if (auto* data = field.Get<LettoraFieldData>()) data->RefreshRealTypeface();
    RefreshLayout();
}

// Looks up currentFont by its asset, not by name, and the first catalog entry with that asset
// decides. With no catalog or no matching entry both buttons are disabled.
void LettoraUIManager::SetBoldAndItalic() {
    const auto* catalog = Catalog();
    const CompanyLettoraDescriptionSO::LettoraFontDescription* found = nullptr;
    if (catalog) {
        for (const auto& font : catalog->LettoraFonts) {
            if (font.fontAsset && font.fontAsset == currentFont) {
                found = &font;
                break;
            }
        }
    }
    if (!found) Log::Warning("[LettoraUIManager] Current font not found in LettoraFonts; Bold/Italic disabled.");
    if (boldButton) boldButton->SetInteractable(found && found->hasBold);
    if (italicButton) italicButton->SetInteractable(found && found->hasItalic);
    if (found) {
        Log::Info("Actual font bold available:" + ToText(found->hasBold));
        Log::Info("Actual font italic available:" + ToText(found->hasItalic));
    }
}

// Recolours the items in place instead of rebuilding the list. An item is tied to its font by the
// label's text, so the text must equal fontName exactly; an item that matches no font keeps its
// colour.
void LettoraUIManager::UpdateFontHighlight() {
    const auto* catalog = Catalog();
    if (!catalog || !_lettoraItemPrefab || !_lettoraItemPrefab->Parent()) return;
    for (Object* item : _lettoraItemPrefab->Parent()->Children()) {
        const Label* label = item->GetInChildren<Label>(Search::IncludeInactive);
        Image* image = item->GetInChildren<Image>(Search::IncludeInactive);
        if (!label || !image) continue;
        for (const auto& font : catalog->LettoraFonts) {
            if (font.fontName != label->Text()) continue;
            image->SetColor(font.fontAsset == currentFont ? highlightColor : normalColor);
            break;
        }
    }
}

void LettoraUIManager::ChooseFont(int index) {
    const auto* catalog = Catalog();
    // The index comes from the time the list was built, so it is checked against the catalog as it
    // is now.
    if (!catalog || index < 0 || index >= static_cast<int>(catalog->LettoraFonts.size())) return;
    const auto& font = catalog->LettoraFonts[index];
    Log::Info("Lettora FontItem Button clicked: " + font.fontName);
    Log::Info("Actual Font Index:" + ToText(index));
    if (!font.fontAsset) return;
    // Set here as well because ApplyFontToAll returns before setting it when there is no layout
    // root; the choice then still counts for later fields.
    currentFont = font.fontAsset;
    ApplyFontToAll(font.fontAsset);
    LettoraCache::lastUsedFont = font.fontAsset;
    SetBoldAndItalic();
}

void LettoraUIManager::OnButtonLettoraFields() {
    SetMode(LettoraUIMode::FieldSelection);
    ListLettoraFields();
}

void LettoraUIManager::OnButtonLettoraFont() {
    // Cancelling comes before the list is replaced: it ends a waiting preset save, whose slots are
    // about to disappear, and stops a flash that still writes to one of their labels.
    CancelPendingPresetSave();
    SetMode(LettoraUIMode::FontSelection);
    ListLettoraFonts();
}

// The mode is stored before the buttons are coloured and before the signal goes out, so both see
// the new value.
void LettoraUIManager::SetMode(LettoraUIMode mode) {
    currentUIMode = mode;
    UpdateModeButtons();
    Q_EMIT modeChanged();
}

void LettoraUIManager::UpdateModeButtons() {
    for (auto [button, mode] : {std::pair{fieldsButton.Get(), LettoraUIMode::FieldSelection},
                                {fontsButton.Get(), LettoraUIMode::FontSelection}}) {
        Image* image = button ? button->Owner().Get<Image>() : nullptr;
        if (image) image->SetColor(currentUIMode == mode ? highlightColor : normalColor);
    }
}

void LettoraUIManager::ClearLettoraItems() {
    if (!_lettoraItemPrefab || !_lettoraItemPrefab->Parent()) return;
    const auto items = _lettoraItemPrefab->Parent()->Children();
    // Child 0 is kept, so the item prefab must be the parent's first child. With four children, 3,
    // 2 and 1 are destroyed in that order; with none, the loop does not run.
    for (size_t i = items.size(); i-- > 1;) items[i]->DestroyImmediate();
}

// The caller must have checked the prefab and its parent, as both list builders do. A prefab
// without an image or label simply goes without that part.
Object& LettoraUIManager::AddListItem(const TexturePtr& icon, const QString& text) {
    Object& item = _lettoraItemPrefab->Parent()->Instantiate(*_lettoraItemPrefab);
    if (Image* image = item.GetInChildren<Image>(Search::IncludeInactive)) image->SetSprite(icon);
    if (Label* label = item.GetInChildren<Label>(Search::IncludeInactive)) label->SetText(text);
    return item;
}

// The panel is switched off while the old items go and the content moves, and is on again before
// the new items are added.
void LettoraUIManager::PutListAt(float y) {
    if (_lettoraLeftPanel) _lettoraLeftPanel->SetActive(false);
    ClearLettoraItems();
    if (contentPositionRect) contentPositionRect->SetPosition({menuPositionX, y});
    if (_lettoraLeftPanel) _lettoraLeftPanel->SetActive(true);
}

void LettoraUIManager::ListLettoraFields() {
    const auto* catalog = Catalog();
    if (!catalog || !_lettoraItemPrefab || !_lettoraItemPrefab->Parent()) return;
    // The flash holds a reference to a label that PutListAt destroys, so it has to end first.
    StopPresetSaveFlash();
    PutListAt(fieldPositionY);
    _presetSlotLabels.clear();
    for (const auto& description : catalog->LettoraFields) {
        // Null for an ordinary field, and also for a preset entry that got no slot; such an entry
        // keeps its catalog name and is dragged from the shared template.
        const PresetRuntimeTemplate* slot = PresetSlotOf(description);
        Object& item = AddListItem(description.fieldIcon, slot ? slot->fieldName : description.fieldName);
        Label* label = item.GetInChildren<Label>(Search::IncludeInactive);
        // An empty preset slot is named in the customer's language too; a saved one by what it holds.
        if (!description.isPreset || (slot && !slot->saved))
            LettoraLocalization::SetText(label, description.localizationKey, description.fieldName);
        // The colour is recorded while the label is still fresh from the prefab, before any
        // highlight, so that it can be restored later.
        if (slot && label) _presetSlotLabels.push_back({label, label->GetColor(), slot->Type, slot->Slot});
        auto* drag = item.Get<LettoraListItemDrag>();
        if (drag) {
            drag->fieldPrefab = slot                      ? slot->field
                                : description.fieldPrefab ? MadeField(description.fieldPrefab)
                                                          : nullptr;
        }
        if (!description.fieldPrefab) {
            // A heading.
            if (drag) drag->SetEnabled(false);
            if (auto* button = item.Get<Button>()) button->SetInteractable(false);
            item.tag = "LettoraHeading";
        } else if (auto* button = item.Get<Button>()) {
            // The description is captured by reference, so the catalog's list must stay in place
            // as long as these items exist.
            button->onClick.Subscribe(*this, [this, &description] { OnPaletteEntryClicked(description); });
        }
        item.SetActive(true);
    }
    _lettoraItemPrefab->SetActive(false);
    // The labels are new, so a save that is already waiting for a slot has to be highlighted
    // again.
    UpdatePresetSlotHighlights();
    onListChanged();
    RefreshLayout();
}

void LettoraUIManager::ListLettoraFonts() {
    const auto* catalog = Catalog();
    if (!catalog || !_lettoraItemPrefab || !_lettoraItemPrefab->Parent()) return;
    PutListAt(fontPositionY);
    // The index is captured by value for each item, so a click passes ChooseFont the font's
    // position in the catalog.
    for (int index = 0; const auto& font : catalog->LettoraFonts) {
        Object& item = AddListItem(font.fontIcon, font.fontName);
        if (Image* image = item.GetInChildren<Image>(Search::IncludeInactive))
            image->SetColor(font.fontAsset == currentFont ? highlightColor : normalColor);
        if (auto* drag = item.Get<LettoraListItemDrag>()) drag->SetEnabled(false);
        if (auto* button = item.Get<Button>()) button->onClick.Subscribe(*this, [this, index] { ChooseFont(index); });
        item.SetActive(true);
        ++index;
    }
    _lettoraItemPrefab->SetActive(false);
    onListChanged();
    RefreshLayout();
}

// Builds a field template on first use and returns the same one afterwards, also to other entries
// with the same description. A null result is not remembered as made: the next call tries again.
// Preset slots do not come through here, since each needs a field of its own.
TemplatePtr LettoraUIManager::MadeField(const FieldTemplatePtr& description) {
    auto& made = madeFields_[description.get()];
    if (!made) made = MakeLettoraField(*description);
    return made;
}

}  // namespace velmora
