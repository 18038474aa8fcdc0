// Stand-in for the pin: enough of its behaviour for the engraving mode to run on it, until the pin is written.
#include "builder/LettoraPin.h"

#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/scene/Fields.h"

namespace velmora {

bool LettoraPin::IsContextMenuOpen() const { return contextMenu && contextMenu->IsActiveInHierarchy(); }

BoxCollider* LettoraPin::UniversalPlaneCollider() const { return dynamic_cast<BoxCollider*>(_collider.Get()); }

void LettoraPin::Awake() {
    _originalPinId = pinId;
    _originalDefaultLocalScale = defaultLocalScale;
    if (Object* plane = universalPlanePrefab) {
        _collider = plane->Get<Collider>();
        _renderer = plane->Get<Renderer>();
    }
    if (contextMenu) contextMenu->SetActive(false);
}

void LettoraPin::Start() {
    if (plusButton) {
        plusButton->onClick.Subscribe(*this, [this] {
            if (ContentType == PinContentType::PhotoFrame) return CreateNewPhotoframeFieldOnPin();
            if (ContentType == PinContentType::Ornament || LettoraIds::OrnamentSlot(_originalPinId) >= 0)
                return CreateNewOrnamentFiledOnPin();
            CreateNewLettoraFieldOnPin();
        });
        plusButton->onClick.Subscribe(*this, &LettoraPin::SetPlusButtonSelected);
    }
    if (!contextMenu) return;
    for (auto [name, choose] : {std::pair{"Text", &LettoraPin::SelectTextFromContextMenu},
                                {"Ornament", &LettoraPin::SelectOrnamentFromContextMenu}}) {
        Object* entry = contextMenu->Child(name);
        if (Button* button = entry ? entry->GetInChildren<Button>(Search::IncludeInactive) : nullptr)
            button->onClick.Subscribe(*this, choose);
    }
}

void LettoraPin::CreateNewLettoraFieldOnPin() {
    if (LettoraPinHost::Current) LettoraPinHost::Current->CreateNewLettoraField(pinId);
}

void LettoraPin::CreateNewPhotoframeFieldOnPin() {
    if (LettoraPinHost::Current) LettoraPinHost::Current->OnButtonPhotoframeExternal(pinId);
}

void LettoraPin::CreateNewOrnamentFiledOnPin() {
    if (!LettoraPinHost::Current) return;
    if (LettoraIds::OrnamentSlot(_originalPinId) < 0)
        return LettoraPinHost::Current->OnButtonLettoraOrnamentExternal(pinId);
    if (!contextMenu) return Log::Warning("[LettoraPin] Context menu missing: " + _originalPinId);
    LettoraPinHost::Current->RegisterPlusClick(*this);
    contextMenu->SetActive(!contextMenu->IsActiveSelf());
}

void LettoraPin::SelectTextFromContextMenu() {
    const auto text = LettoraCache::TryGetOptionalTextId(_originalPinId);
    CloseContextMenu();
    if (!text) return Log::Warning("[LettoraPin] Text mapping not supported: " + _originalPinId);
    pinId = *text;
    ContentType = PinContentType::Text;
    defaultLocalScale = kOne;
    LettoraCache::SetOptionalTextActive(_originalPinId, true);
    if (LettoraPinHost::Current) LettoraPinHost::Current->CreateNewLettoraField(pinId);
}

void LettoraPin::SelectOrnamentFromContextMenu() {
    CloseContextMenu();
    if (LettoraIds::OrnamentSlot(_originalPinId) < 0)
        return Log::Warning("[LettoraPin] Ornament mapping not supported: " + _originalPinId);
    pinId = _originalPinId;
    defaultLocalScale = _originalDefaultLocalScale;
    ContentType = PinContentType::Ornament;
    LettoraCache::SetOptionalTextActive(_originalPinId, false);
    if (LettoraPinHost::Current) LettoraPinHost::Current->OnButtonLettoraOrnamentExternal(pinId);
}

void LettoraPin::ResetOptionalTextPinToDefault() {
    Log::Info("Vymazané pole:" + pinId);
    CloseContextMenu();
    const auto text = LettoraCache::TryGetOptionalTextId(_originalPinId);
    if (!text || pinId != *text) return;
    LettoraCache::SetOptionalTextActive(_originalPinId, false);
    pinId = _originalPinId;
    ContentType = PinContentType::Ornament;
    defaultLocalScale = _originalDefaultLocalScale;
}

void LettoraPin::SetPlusButtonSelected() {
    Image* image = plusButton ? plusButton->Owner().Get<Image>() : nullptr;
    if (!image) return;
    const bool ornament = LettoraIds::OrnamentSlot(_originalPinId) >= 0;
    image->SetColor(!ornament || IsContextMenuOpen() ? selectedButtonColor : kWhite);
}

void LettoraPin::ResetPlusButton() {
    if (Image* image = plusButton ? plusButton->Owner().Get<Image>() : nullptr) image->SetColor(kWhite);
}

void LettoraPin::EnablePinPlaceholder(bool enable) {
    if (!enable) CloseContextMenu();
    if (uiPlaceholder) uiPlaceholder->SetActive(enable);
}

void LettoraPin::CloseContextMenu() {
    if (contextMenu) contextMenu->SetActive(false);
}

void LettoraPin::EnableCollider(bool enable) {
    if (_collider) _collider->SetEnabled(enable);
}

void LettoraPin::EnableOutline(bool enable) {
    if (!outline) return;
    if (enable) {
        outline->UpdateOutline();
        outline->Show();
    } else {
        outline->Hide();
    }
}

void LettoraPin::CollectVertices() {
    if (surfaceProjector) surfaceProjector->CollectVertices();
}

void LettoraPin::SnapToCollider(bool reset) {
    if (surfaceProjector) surfaceProjector->SnapToCollider(reset);
}

void LettoraPin::Describe(Fields& fields) {
    fields("pinId", pinId);
    fields("allowRotate", allowRotate);
    fields("universalPlanePrefab", universalPlanePrefab);
    fields("uiPlaceholder", uiPlaceholder);
    fields("plusButton", plusButton);
    fields("contextMenu", contextMenu);
    fields("movementBounds", movementBounds);
    fields("outline", outline);
    fields("surfaceProjector", surfaceProjector);
    fields("manipulationIsLocked", manipulationIsLocked);
    fields("ContentType", ContentType, PinContentType::PhotoFrame);
    fields("defaultLocalPosition", defaultLocalPosition);
    fields("defaultLocalScale", defaultLocalScale);
    fields("defaultLocalRotation", defaultLocalRotation);
}

}  // namespace velmora
