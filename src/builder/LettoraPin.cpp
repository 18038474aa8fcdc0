/*
 * Runs a pin's plus button, its choice between text and ornament, and its placeholder, and asks
 * the engraving mode for new content through LettoraPinHost::Current. An ornament slot has two
 * ids: the template's, kept in _originalPinId, and the optional text id from LettoraCache, which
 * pinId holds while text is chosen. Slot checks go by the original id, while requests for content
 * carry the current pinId. TakeTemplate therefore has to run before a switch changes pinId. The
 * switches keep pinId, ContentType, defaultLocalScale and the cache's flag in step.
 */
#include "builder/LettoraPin.h"

#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

// Slot numbers start at 0, so a negative result means that the id is no ornament slot.
bool IsOrnamentSlot(const QString& pinId) { return LettoraIds::OrnamentSlot(pinId) >= 0; }

/// The first button at or below the child of that name.
Button* EntryButton(Object& menu, const QString& name) {
    Object* entry = menu.Child(name);
    // Awake has already hidden the menu when Start looks here, so inactive objects must be
    // searched too.
    return entry ? entry->GetInChildren<Button>(Search::IncludeInactive) : nullptr;
}

}  // namespace

void LettoraPin::TakeTemplate() {
    // Start may call this a second time to fetch the plane's parts. The check keeps that call from
    // replacing the template's id and scale with ones that a switch has set.
    if (_originalPinId.isEmpty()) {
        _originalPinId = pinId;
        _originalDefaultLocalScale = defaultLocalScale;
    }
    if (Object* plane = universalPlanePrefab) {
        _collider = plane->Get<Collider>();
        _renderer = plane->Get<Renderer>();
    }
}

// Parents count here: a menu that is switched on under a hidden parent is not open.
bool LettoraPin::IsContextMenuOpen() const { return contextMenu && contextMenu->IsActiveInHierarchy(); }

BoxCollider* LettoraPin::UniversalPlaneCollider() const {
    // Once a collider is cached it decides alone, and one that is not a box gives null. The plane
    // itself is asked only before that.
    if (Collider* collider = _collider) return dynamic_cast<BoxCollider*>(collider);
    return universalPlanePrefab ? universalPlanePrefab->Get<BoxCollider>() : nullptr;
}

// The original id and scale are not listed, because TakeTemplate derives them from pinId and
// defaultLocalScale.
void LettoraPin::Describe(Fields& fields) {
    fields("pinId", pinId);
    fields("allowRotate", allowRotate);
    fields("forceUseGraveToSavePosition", forceUseGraveToSavePosition);
    fields("useVariantPlacementData", useVariantPlacementData);
    fields("ContentType", ContentType, PinContentType::PhotoFrame);
    fields("universalPlanePrefab", universalPlanePrefab);
    fields("baseLettoraMaterial", baseLettoraMaterial);
    fields("movementBounds", movementBounds);
    fields("outline", outline);
    fields("defaultLocalPosition", defaultLocalPosition);
    fields("defaultLocalScale", defaultLocalScale);
    fields("defaultLocalRotation", defaultLocalRotation);
    fields("uiPlaceholder", uiPlaceholder);
    fields("manipulationIsLocked", manipulationIsLocked);
    fields("surfaceProjector", surfaceProjector);
    fields("placeholderText", placeholderText);
    fields("tableName", tableName);
    fields("plusButton", plusButton);
    fields("selectedButtonColor", selectedButtonColor);
    fields("contextMenu", contextMenu);
}

void LettoraPin::Awake() {
    TakeTemplate();
    // The bounds only give the box that the content stays in; nothing should hit them.
    if (movementBounds) movementBounds->SetEnabled(false);
    if (placeholderText) {
        const QString label = Localization::Lookup(tableName, pinId);
        // An empty lookup leaves the label with the text it already has.
        if (!label.isEmpty()) placeholderText->SetText(label);
    }
    if (contextMenu) contextMenu->SetActive(false);
}

void LettoraPin::Start() {
    // A pin that was made in code may have been given its fields only after it woke.
    if (_originalPinId.isEmpty() || !_collider || !_renderer) TakeTemplate();
    if (plusButton) {
        // What the plus offers depends on the slot, and an ornament slot may be showing its text just now.
        plusButton->onClick.Subscribe(*this, [this] {
            if (ContentType == PinContentType::PhotoFrame) {
                CreateNewPhotoframeFieldOnPin();
            } else if (ContentType == PinContentType::Ornament || IsOrnamentSlot(_originalPinId)) {
                CreateNewOrnamentFiledOnPin();
            } else {
                CreateNewLettoraFieldOnPin();
            }
        });
        // For an ornament slot the colour depends on whether the menu is open, which the handler
        // above toggles, so this one is subscribed after it.
        plusButton->onClick.Subscribe(*this, &LettoraPin::SetPlusButtonSelected);
    }
    if (contextMenu) {
        if (Button* text = EntryButton(*contextMenu, "Text"))
            text->onClick.Subscribe(*this, &LettoraPin::SelectTextFromContextMenu);
        if (Button* ornament = EntryButton(*contextMenu, "Ornament"))
            ornament->onClick.Subscribe(*this, &LettoraPin::SelectOrnamentFromContextMenu);
    }
}

void LettoraPin::CreateNewLettoraFieldOnPin() {
    // Current is read at each click and not kept, since it is null while no engraving mode is
    // there.
    if (LettoraPinHost* host = LettoraPinHost::Current) host->CreateNewLettoraField(pinId);
}

void LettoraPin::CreateNewPhotoframeFieldOnPin() {
    if (LettoraPinHost* host = LettoraPinHost::Current) host->OnButtonPhotoframeExternal(pinId);
}

void LettoraPin::CreateNewOrnamentFiledOnPin() {
    // Outside the engraving mode a plus has nothing to offer.
    LettoraPinHost* host = LettoraPinHost::Current;
    if (!host) return;
    // An ornament pin outside the ornament slots has no text to choose, so the request goes
    // straight to the host without a menu.
    if (!IsOrnamentSlot(_originalPinId)) return host->OnButtonLettoraOrnamentExternal(pinId);
    if (!contextMenu) return Log::Warning("[LettoraPin] Context menu missing: " + _originalPinId);
    host->RegisterPlusClick(*this);
    // A second click on the plus closes the menu again.
    contextMenu->SetActive(!contextMenu->IsActiveSelf());
}

// The menu closes even when the slot has no text id, but then pinId, type and scale stay as they
// were.
void LettoraPin::SelectTextFromContextMenu() {
    const auto textId = LettoraCache::TryGetOptionalTextId(_originalPinId);
    CloseContextMenu();
    if (!textId) return Log::Warning("[LettoraPin] Text mapping not supported: " + _originalPinId);
    pinId = *textId;
    ContentType = PinContentType::Text;
    // Text starts at scale one. A slot with a template scale of 0.5 goes to 1 here and back to 0.5
    // when the ornament returns.
    defaultLocalScale = kOne;
    LettoraCache::SetOptionalTextActive(_originalPinId, true);
    // The host is asked last, so that it finds the pin and the cache already switched to text.
    if (LettoraPinHost* host = LettoraPinHost::Current) host->CreateNewLettoraField(pinId);
}

void LettoraPin::SelectOrnamentFromContextMenu() {
    // Only whether a text id exists matters here: it tells that the slot can switch at all.
    const bool hasSlot = LettoraCache::TryGetOptionalTextId(_originalPinId).has_value();
    CloseContextMenu();
    if (!hasSlot) return Log::Warning("[LettoraPin] Ornament mapping not supported: " + _originalPinId);
    pinId = _originalPinId;
    defaultLocalScale = _originalDefaultLocalScale;
    ContentType = PinContentType::Ornament;
    LettoraCache::SetOptionalTextActive(_originalPinId, false);
    if (LettoraPinHost* host = LettoraPinHost::Current) host->OnButtonLettoraOrnamentExternal(pinId);
}

void LettoraPin::ResetOptionalTextPinToDefault() {
    Log::Info("Vymazané pole:" + pinId);
    CloseContextMenu();
    const auto textId = LettoraCache::TryGetOptionalTextId(_originalPinId);
    // Only a pin that carries its optional text goes back to the ornament. Unlike
    // SelectOrnamentFromContextMenu, this asks the host for no new content.
    if (!textId || *textId != pinId) return;
    LettoraCache::SetOptionalTextActive(_originalPinId, false);
    pinId = _originalPinId;
    ContentType = PinContentType::Ornament;
    defaultLocalScale = _originalDefaultLocalScale;
}

void LettoraPin::SetPlusButtonSelected() {
    Image* image = plusButton ? plusButton->Owner().Get<Image>() : nullptr;
    if (!image) return;
    // Other pins count as selected from the click itself, an ornament slot only while its menu is
    // open. The click that closes the menu thus turns the plus white.
    const bool selected = !IsOrnamentSlot(_originalPinId) || IsContextMenuOpen();
    image->SetColor(selected ? selectedButtonColor : kWhite);
}

void LettoraPin::ResetPlusButton() {
    if (Image* image = plusButton ? plusButton->Owner().Get<Image>() : nullptr) image->SetColor(kWhite);
}

void LettoraPin::EnablePinPlaceholder(bool enable) {
    // The menu goes with the placeholder, so it is not found open when the placeholder is shown
    // again.
    if (!enable) CloseContextMenu();
    if (uiPlaceholder) uiPlaceholder->SetActive(enable);
}

void LettoraPin::CloseContextMenu() {
    if (contextMenu) contextMenu->SetActive(false);
}

void LettoraPin::EnableCollider(bool enable) {
    // A pin under a hidden memorial has not woken yet, but its plane is there all the same.
    Collider* collider = _collider;
    if (!collider && universalPlanePrefab) collider = universalPlanePrefab->Get<Collider>();
    if (collider) collider->SetEnabled(enable);
}

void LettoraPin::EnableOutline(bool enable) {
    if (!outline) return;
    if (!enable) return outline->Hide();
    // Fitted before it is shown, so that the frame does not appear at its former size.
    outline->UpdateOutline();
    outline->Show();
}

void LettoraPin::CollectVertices() {
    if (surfaceProjector) surfaceProjector->CollectVertices();
}

// True gives the plane its flat mesh back, false projects it anew.
void LettoraPin::SnapToCollider(bool reset) {
    if (surfaceProjector) surfaceProjector->SnapToCollider(reset);
}

}  // namespace velmora
