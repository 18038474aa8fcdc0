/*
 * Fills a side panel with catalog entries and applies the entry that the customer presses to a
 * pin's plane. HandleListMode picks the builder for a mode, and each builder checks the catalog
 * and the item template, then runs BeginList, AddListItem per entry and EndList. A press on an
 * ornament or frame selects its pin, caches the index, writes the drawing into the pin's block,
 * refits the collider and then clamps and saves the pose; that order matters, since the clamp
 * measures the refitted collider. Colour presses act on the active pin or on the whole memorial.
 * The item template, the catalog, the active pin and the indices in LettoraCache are shared by
 * these steps.
 */
#include <QImage>
#include <QPainter>

#include "builder/Builder.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "inscription/state/LettoraLocalization.h"
#include "inscription/state/LettoraShaderProps.h"
#include "platform/Lists.h"
#include "platform/assets/Texture.h"
#include "platform/ui/Control.h"

// The left list of the engraving mode: ornaments, photo frames, engraving colours and the frames' colours.
namespace velmora {
namespace {

// Looked up by the numeric value of ListMode, so the order here must follow that enum. A value
// past the end gives an empty string, as QStringList::value does.
const QStringList kListModeNames{"NoneList", "OrnamentList", "ColorList", "PhotoframeList", "NunaryColorList"};

// Returns nothing, so that a void method can log a bad index and leave in one return statement.
void LogSkipped(const QString& list, int index, int count) {
    Log::Error(
        QString("[Lettora] Entry %1 is not in the %2, which has %3 entries.").arg(ToText(index), list, ToText(count)));
}

Object* PlaneOf(const LettoraPin& pin) { return pin.universalPlanePrefab; }

// A hidden plane counts as empty: the cache may still hold an index for its slot, but the list
// then marks no entry as chosen.
bool HasContent(const LettoraPin& pin) { return PlaneOf(pin) && PlaneOf(pin)->IsActiveInHierarchy(); }

/// The card of an ornament or frame that has no picture of its own: its drawing on dark stone, as it will be cut.
/// Drawings are large, so each is made into a card once.
TexturePtr CardPicture(const TexturePtr& drawing) {
    // Keyed by the drawing's address, which a later texture may reuse once the first is freed. The
    // weak pointer tells the two apart without keeping the drawing alive.
    static std::map<const Texture*, std::pair<std::weak_ptr<Texture>, TexturePtr>> cards;
    if (!drawing) return nullptr;
    auto& [source, card] = cards[drawing.get()];
    // An expired or different source fails this comparison, and the card is then drawn anew into
    // the same map entry.
    if (source.lock() == drawing && card) return card;
    QImage picture(256, 192, QImage::Format_RGBA8888);
    picture.fill(QColor(0x2d, 0x2e, 0x30));
    const QImage pixels = drawing->Pixels();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The drawing is fitted into 86% of the card, about 220 by 165 pixels, and centred. A square
    // drawing of 1000 by 1000 becomes 165 by 165 with its corner at (45, 13), by whole-number
    // division.
    const QSize fitted = pixels.size().scaled(picture.size() * 0.86, Qt::KeepAspectRatio);
    const QRect target(QPoint((picture.width() - fitted.width()) / 2, (picture.height() - fitted.height()) / 2),
                       fitted);
    painter.drawImage(target, pixels);
    // The painter must let go of the image before the image is moved into the texture below.
    painter.end();
    source = drawing;
    card = Texture::FromImage(std::move(picture), {.mipmaps = false, .repeat = false});
    return card;
}

/// The picture of a colour that has none of its own.
TexturePtr Swatch(Color colour) {
    // The alpha is forced to 1, so a translucent engraving colour still shows as a solid swatch.
    QImage image(64, 48, QImage::Format_RGBA8888);
    image.fill(ToQColor(colour.WithAlpha(1)));
    return Texture::FromImage(std::move(image), {.mipmaps = false, .repeat = false});
}

}  // namespace

// Switches the panel to a mode and rebuilds its items. The mode is stored first because
// UpdateListButtons reads it to decide whether the colour button is lit. Without a pin, the
// ornament and frame modes show the panel with the items it already has.
void LettoraPlacementManager::HandleListMode(ListMode mode, LettoraPin* pin) {
    currentListMode = mode;
    // A frame that takes the memorial-add colour is the only content of a photo-frame pin that can be coloured.
    const auto colourable = [&] {
        // No pin, or a pin that holds something other than a photo frame, counts as colourable.
        // For a frame pin the answer comes from the cached choice of its slot; an unknown slot or
        // an index without an entry makes it false.
        if (!pin || pin->ContentType != LettoraPin::PinContentType::PhotoFrame) return true;
        const int slot = LettoraIds::PhotoframeSlot(pin->pinId);
        const auto* frame = _lettoraDesc && slot >= 0
                                ? EntryAt(_lettoraDesc->PhotoFrames, LettoraCache::actualPhotoframeIndex[slot])
                                : nullptr;
        return frame && frame->useNunaryColor;
    };
    switch (mode) {
        case ListMode::NoneList:
            SetShown(_listLeft, false);
            SetShown(binButton, false);
            UpdateListButtons(false);
            break;
        case ListMode::OrnamentList:
            SetShown(_listLeft, true);
            if (pin) BuildOrnamentList(*pin);
            UpdateListButtons(colourable());
            break;
        case ListMode::ColorList:
            SetShown(_listLeft, true);
            UpdateListButtons(colourable());
            BuildColorList();
            Log::Info("Current list> " + kListModeNames.value(static_cast<int>(mode)));
            break;
        case ListMode::PhotoframeList:
            SetShown(_listLeft, true);
            Log::Info("Photo frame mode enabled");
            if (pin) BuildPhotoframeList(*pin);
            UpdateListButtons(colourable());
            break;
        case ListMode::NunaryColorList:
            SetShown(_listLeft, true);
            UpdateListButtons(colourable());
            BuildNunaryColorList();
            break;
    }
}

// Both colour modes light the same button, since OnButtonMaterial opens one or the other depending
// on the pin. Whether it can be pressed is the caller's decision.
void LettoraPlacementManager::UpdateListButtons(bool interactable) {
    if (!colorButton) return;
    const bool colourList = currentListMode == ListMode::ColorList || currentListMode == ListMode::NunaryColorList;
    SetButtonColor(colorButton, colourList);
    colorButton->SetInteractable(interactable);
}

void LettoraPlacementManager::OnButtonMaterial() {
    LettoraPin* pin = _activePin;
    if (!pin) return;
    // Frames take their colours from AddMaterials and other content from LettoraMaterials, so the
    // pin's content type decides which list opens.
    const bool frame = pin->ContentType == LettoraPin::PinContentType::PhotoFrame;
    HandleListMode(frame ? ListMode::NunaryColorList : ListMode::ColorList, pin);
}

// Building the lists.

void LettoraPlacementManager::ClearLeftPanelItems() {
    // The items are siblings of the template, so its parent is the container to empty. The
    // template itself has to survive, as AddListItem copies it.
    Object* content = _listItemPrefab ? _listItemPrefab->Parent() : nullptr;
    if (!content) return;
    for (Object* item : content->Children()) {
        if (item == _listItemPrefab) continue;
        // Deferred, since the press of an item may be what rebuilds the list; hidden now, so nothing sees it.
        item->SetActive(false);
        item->Destroy();
    }
}

void LettoraPlacementManager::SetMenuPosition(float x, float y) {
    if (leftContentPosition) leftContentPosition->SetPosition(QPointF(x, y));
}

// Empties the panel for a new build. A given position scrolls the list to that height; without one
// the list stays where it was scrolled, as the two colour lists ask.
void LettoraPlacementManager::BeginList(std::optional<float> keptPosition) {
    SetShown(_listLeft, false);
    ClearLeftPanelItems();
    if (keptPosition) SetMenuPosition(leftMenuPositionX, *keptPosition);
    SetShown(_listLeft, true);
}

// Needs a template with a parent, which is why the builders return early without a template.
// Picture, caption, button and selection mark are each optional in the template, and a missing one
// is skipped.
void LettoraPlacementManager::AddListItem(const TexturePtr& icon, const QString& name, const QString& localizationKey,
                                          bool marked, std::function<void()> onPress) {
    Object& item = _listItemPrefab->Parent()->Instantiate(*_listItemPrefab);
    if (Image* image = item.GetInChildren<Image>(Search::IncludeInactive)) image->SetSprite(icon);
    LettoraLocalization::SetText(item.GetInChildren<Label>(Search::IncludeInactive), localizationKey, name);
    if (Button* button = item.GetInChildren<Button>(Search::IncludeInactive))
        button->onClick.Subscribe(item, std::move(onPress));
    if (Object* selected = item.Child("Selected")) selected->SetActive(marked);
    // EndList leaves the template hidden between builds, so the copy is switched on explicitly.
    item.SetActive(true);
}

// The template must end up hidden, or MarkListItem would count it as an entry and shift every mark
// by one.
void LettoraPlacementManager::EndList() { _listItemPrefab->SetActive(false); }

// Moves the mark without rebuilding the list. Visible items are counted from 0, so the count
// matches the catalog index: with a hidden template, two hidden old items and three new ones after
// them, index 1 marks the fifth child. An index that matches no item, such as -1, clears all
// marks.
void LettoraPlacementManager::MarkListItem(int index) {
    Object* content = _listItemPrefab ? _listItemPrefab->Parent() : nullptr;
    if (!content) return;
    int entry = 0;
    for (Object* item : content->Children()) {
        // The template and the items of an earlier build, which go at the end of the frame, are hidden.
        if (!item->IsActiveSelf()) continue;
        if (Object* selected = item->Child("Selected")) selected->SetActive(entry == index);
        ++entry;
    }
}

void LettoraPlacementManager::BuildOrnamentList(LettoraPin& pin) {
    if (!_lettoraDesc || !_listItemPrefab) return;
    BeginList(ornamentMenuPositionY);
    const int slot = LettoraIds::OrnamentSlot(pin.pinId);
    // With -1 no entry is marked, which is the case for a pin without an ornament slot or with its
    // plane hidden.
    const int chosen = slot >= 0 && HasContent(pin) ? LettoraCache::actualOrnamentIndex[slot] : -1;
    const auto& ornaments = _lettoraDesc->LettoraOrnaments;
    // Each entry remembers its pin through a Ref and tests it when pressed, because the list can
    // outlive the pin. The index is captured by value, so the catalog's order must not change
    // while the list is up.
    for (int i = 0; i < Count(ornaments); ++i) {
        const TexturePtr& icon = ornaments[i].fieldIcon;
        // Named in the customer's language, as the colours are: a name only in the catalog's language would be
        // the one caption of the screen that is not translated.
        AddListItem(icon ? icon : CardPicture(ornaments[i].albedoTexture), ornaments[i].fieldName,
                    ornaments[i].localizationKey, i == chosen, [this, target = Ref<LettoraPin>(pin), i] {
                        if (target) ChooseOrnament(*target, i);
                    });
    }
    EndList();
}

// Works as the ornament list does, but with the frame slots of the cache and its own scroll
// height.
void LettoraPlacementManager::BuildPhotoframeList(LettoraPin& pin) {
    if (!_lettoraDesc || !_listItemPrefab) return;
    BeginList(photoframeMenuPositionY);
    const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
    const int chosen = slot >= 0 && HasContent(pin) ? LettoraCache::actualPhotoframeIndex[slot] : -1;
    const auto& frames = _lettoraDesc->PhotoFrames;
    for (int i = 0; i < Count(frames); ++i) {
        const TexturePtr& icon = frames[i].fieldIcon;
        AddListItem(icon ? icon : CardPicture(frames[i].albedoTexture), frames[i].fieldName, frames[i].localizationKey,
                    i == chosen, [this, target = Ref<LettoraPin>(pin), i] {
                        if (target) ChoosePhotoframe(*target, i);
                    });
    }
    EndList();
}

void LettoraPlacementManager::BuildColorList() {
    if (!_lettoraDesc || !_listItemPrefab) return;
    BeginList(std::nullopt);
    // The mark belongs to the pin that is active during the build, while a press colours whichever
    // pin is active at that moment.
    const int chosen = _activePin ? LettoraCache::GetLettoraMaterialIndex(_activePin->pinId) : -1;
    const auto& materials = _lettoraDesc->LettoraMaterials;
    for (int i = 0; i < Count(materials); ++i) {
        const auto& entry = materials[i];
        AddListItem(entry.fieldIcon ? entry.fieldIcon : Swatch(entry.overlayColor), entry.fieldName,
                    entry.localizationKey, i == chosen, [this, i] { ChangeMaterial(i); });
    }
    EndList();
}

// The marked entry is one value for the whole memorial, not one per pin, so no pin is needed to
// build this list.
void LettoraPlacementManager::BuildNunaryColorList() {
    if (!_lettoraDesc || !_listItemPrefab) return;
    BeginList(std::nullopt);
    const auto& materials = _lettoraDesc->AddMaterials;
    for (int i = 0; i < Count(materials); ++i) {
        AddListItem(materials[i].fieldIcon, materials[i].fieldName, materials[i].localizationKey,
                    i == LettoraCache::memorialAddMaterialType, [this, i] { ChooseAddMaterial(i); });
    }
    EndList();
}

// What a list entry does.

void LettoraPlacementManager::ChangeMaterial(int index) {
    if (!_lettoraDesc) return;
    const auto* record = EntryAt(_lettoraDesc->LettoraMaterials, index);
    if (!record) return LogSkipped("engraving materials", index, Count(_lettoraDesc->LettoraMaterials));
    LettoraPin* pin = _activePin;
    if (!pin) return;
    Log::Info("Actual Renderer>" + pin->pinId);
    Log::Info("Actual Material>" + record->fieldName);
    Renderer* renderer = pin->UniversalPlaneRenderer();
    // The colour is written to the renderer's own material, so the change shows at once without
    // rebuilding the pin.
    if (const MaterialPtr material = renderer ? renderer->OwnMaterial() : nullptr) {
        material->Set(LettoraShaderProps::ColorID, record->overlayColor);
        material->Set(LettoraShaderProps::MetallicID, record->metallic);
        material->Set(LettoraShaderProps::SmoothnessID, record->smoothness);
    }
    // The choice is cached and saved even when there is no renderer to recolour. This save passes
    // true to include the material data; the pose saves further down pass false.
    LettoraCache::SetLettoraMaterialIndex(pin->pinId, index);
    SavePlacementData(*pin, true);
    MarkListItem(index);
}

void LettoraPlacementManager::ChooseAddMaterial(int index) {
    if (!_lettoraDesc) return;
    if (!EntryAt(_lettoraDesc->AddMaterials, index))
        return LogSkipped("memorial-add materials", index, Count(_lettoraDesc->AddMaterials));
    // The colour is applied through the Builder because it concerns the memorial rather than the
    // active pin.
    if (Builder::Instance) Builder::Instance->ChangeMemorialAddMaterial(index);
    MarkListItem(index);
}

// Looks in the memorial first and then in the grave. Only the memorial's lookup also depends on
// the pin's variant flag.
bool LettoraPlacementManager::HasPlacement(const LettoraPin& pin) const {
    if (const auto& memorial = Builder::currentMemorialDescription;
        memorial && memorial->FindPlacement(pin.pinId, pin.useVariantPlacementData))
        return true;
    const auto& grave = Builder::currentGraveDescription;
    return grave && grave->FindPlacement(pin.pinId);
}

// Puts back the parts whose flag is set and leaves the others as the customer placed them.
void LettoraPlacementManager::ResetPositionsOnChange(LettoraPin& pin, bool position, bool scale, bool rotation) {
    Object* plane = PlaneOf(pin);
    if (!plane) return;
    if (position) plane->SetLocalPosition(pin.defaultLocalPosition);
    if (scale) plane->SetLocalScale(pin.defaultLocalScale);
    if (rotation) plane->SetLocalEulerAngles(pin.defaultLocalRotation);
}

// Puts an ornament on a pin. A pin that already had a placement keeps its pose except for the
// parts the company resets; a new one starts at the default pose.
void LettoraPlacementManager::ChooseOrnament(LettoraPin& pin, int index) {
    if (!_lettoraDesc) return;
    if (!EntryAt(_lettoraDesc->LettoraOrnaments, index))
        return LogSkipped("ornaments", index, Count(_lettoraDesc->LettoraOrnaments));
    // Asked before the saves below, so that it tells whether the pin had a placement before this
    // choice.
    const bool placed = HasPlacement(pin);
    SelectPin(pin, true);
    if (placed) {
        const auto& company = _selectedCompany->CurrentCompany();
        ResetPositionsOnChange(pin, company.resetOrnamentPositionOnSelect, company.resetOrnamentScaleOnSelect,
                               company.resetOrnamentRotationOnSelect);
    } else {
        PutAtDefaultPose(pin);
    }
    if (const int slot = LettoraIds::OrnamentSlot(pin.pinId); slot >= 0)
        LettoraCache::actualOrnamentIndex[slot] = index;
    SavePlacementData(pin, false);
    ChangeOrnament(pin.pinId, index);
    if (Object* plane = PlaneOf(pin)) {
        // ClampPosition measures the collider, which ChangeOrnament has just refitted to the new
        // drawing. Clamped any earlier, the ornament would be held in at the size of the previous
        // one.
        plane->SetLocalPosition(ClampPosition(pin, plane->LocalPosition()));
        // Where the clamp put it is where the AR room and a reopened design must show it, bent onto the stone there.
        SavePlacementData(pin, false);
        if (pin.surfaceProjector && pin.surfaceProjector->HasStarted()) pin.surfaceProjector->SnapToSurface();
    }
    pin.ResetPlusButton();
    MarkListItem(index);
}

// Writes the drawing and its size into the pin's block, then rebuilds the pin. It does nothing
// while no pin is active, so ChooseOrnament selects the pin first.
void LettoraPlacementManager::ChangeOrnament(const QString& pinId, int index) {
    if (!_activePin || !_lettoraDesc) return;
    const auto* ornament = EntryAt(_lettoraDesc->LettoraOrnaments, index);
    if (!ornament) return LogSkipped("ornaments", index, Count(_lettoraDesc->LettoraOrnaments));
    // The block has to be filled before UpdatePlaneCollider runs, since that fits the collider to
    // the block's layout.
    LettoraBlock& block = _lettoraDesc->SetActiveBlock(pinId);
    block.FinalAlbedo = ornament->albedoTexture;
    block.FinalNormal = ornament->normalTexture;
    block.totalFieldsHeight = ornament->textureHeight;
    block.totalFieldsWidth = ornament->textureWidth;
    LettoraPin* pin = GetPinById(pinId);
    if (!pin) return Log::Warning("[Lettora] Pin not found: " + pinId);
    RebuildPin(*pin);
    UpdatePlaneCollider(*pin);
}

// Puts a photo frame on a pin. It differs from an ornament in its size, which the frame may lock
// or restrict to fixed steps, and in that the scale is clamped as well as the position.
void LettoraPlacementManager::ChoosePhotoframe(LettoraPin& pin, int index) {
    if (!_lettoraDesc) return;
    const auto* frame = EntryAt(_lettoraDesc->PhotoFrames, index);
    if (!frame) return LogSkipped("photo frames", index, Count(_lettoraDesc->PhotoFrames));
    const auto& memorial = Builder::currentMemorialDescription;
    Log::Info("Current Memorial Description > " + (memorial ? memorial->Label : QString()));

    const bool placed = HasPlacement(pin);
    SelectPin(pin, true);
    const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
    if (slot >= 0) LettoraCache::actualPhotoframeIndex[slot] = index;

    Object* plane = PlaneOf(pin);
    // The width is tested because the steps are divided by it below.
    const bool steps = frame->useSnapScaling && !frame->sizeSteps.empty() && frame->actualRealWidth > 0;
    if (plane && placed) {
        // For a pin already placed, a lock comes before the steps, and the steps before the
        // company's reset rules. The first two touch the scale alone, so position and rotation
        // stay.
        if (frame->scaleLock) {
            plane->SetLocalScale(pin.defaultLocalScale);
        } else if (frame->useSnapScaling) {
            if (steps && slot >= 0) {
                // A reference, so the corrected step is kept in the cache too. A step of 5 left
                // from a longer list becomes 2 for a frame with three sizes. With step 15 and a
                // real width of 10, the plane gets 1.5 times its default scale.
                int& step = LettoraCache::actualPhotoframeStepIndex[slot];
                step = std::min(step, Count(frame->sizeSteps) - 1);
                if (step < 0) {
                    LogSkipped("size steps", step, Count(frame->sizeSteps));
                } else {
                    plane->SetLocalScale(pin.defaultLocalScale *
                                         (frame->sizeSteps[step].step / frame->actualRealWidth));
                }
            }
        } else {
            const auto& company = _selectedCompany->CurrentCompany();
            ResetPositionsOnChange(pin, company.resetOrnamentPositionOnSelect, company.resetOrnamentScaleOnSelect,
                                   company.resetOrnamentRotationOnSelect);
        }
    } else if (plane) {
        PutAtDefaultPose(pin);
        if (steps) {
            // A new frame starts at its first size: a first step of 8 and a real width of 10 give
            // 0.8 of the scale it has after the default pose.
            plane->SetLocalScale(plane->LocalScale() * (frame->sizeSteps.front().step / frame->actualRealWidth));
            // A step kept from a frame that was deleted, or from before a fresh design, would name another size.
            if (slot >= 0) LettoraCache::actualPhotoframeStepIndex[slot] = 0;
        }
    }
    ApplyScaleButtonRule(pin);
    SavePlacementData(pin, false);
    ChangePhoto(pin.pinId, index);
    if (plane) {
        // Only now is the frame's own size known. Held inside its place as the AR room and a reopened design hold it,
        // it stands there on the stone, and is saved there.
        if (pin.movementBounds) maxScale = CalculateMaxScale(pin);
        // ClampScale reads the member maxScale, so the limit for this pin is worked out just
        // before. It saves only when it changed something on a visible plane; the save after it
        // covers the other cases.
        ClampScale(pin);
        SavePlacementData(pin, false);
    }
    pin.ResetPlusButton();
    MarkListItem(index);
}

// Follows ChangeOrnament for frames, then bends the plane onto the stone and updates the colour
// button.
void LettoraPlacementManager::ChangePhoto(const QString& pinId, int index) {
    if (!_activePin || !_lettoraDesc) return;
    const auto* frame = EntryAt(_lettoraDesc->PhotoFrames, index);
    if (!frame) return LogSkipped("photo frames", index, Count(_lettoraDesc->PhotoFrames));
    LettoraBlock& block = _lettoraDesc->SetActiveBlock(pinId);
    block.FinalAlbedo = frame->albedoTexture;
    block.FinalNormal = frame->normalTexture;
    block.totalFieldsHeight = frame->textureHeight;
    block.totalFieldsWidth = frame->textureWidth;
    LettoraPin* pin = GetPinById(pinId);
    if (!pin) return Log::Warning("[Lettora] Pin not found: " + pinId);
    RebuildPin(*pin);
    UpdatePlaneCollider(*pin);
    if (pin->surfaceProjector) pin->surfaceProjector->SnapToSurface();

    // The button follows the index cached for the slot, not the index passed in, so the cache must
    // be set before this call, as ChoosePhotoframe does.
    const int slot = LettoraIds::PhotoframeSlot(pinId);
    const auto* chosen =
        slot >= 0 ? EntryAt(_lettoraDesc->PhotoFrames, LettoraCache::actualPhotoframeIndex[slot]) : nullptr;
    if (colorButton) colorButton->SetInteractable(chosen && chosen->useNunaryColor);
}

}  // namespace velmora
