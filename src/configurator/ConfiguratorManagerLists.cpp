/*
 * Fills the configurator's item list from the company's catalog and turns a press on an item into
 * a change of the model. A category button ends in HandleModeSelection, either at once or under a
 * covering transition, and that sets the mode, builds the list and then selects the button. The
 * catalog lists clear the old items in BeginList, copy the prefab through AddItem and hide it
 * again in EndList. An item hands its catalog index to a pick method, which drives the Builder or
 * its part handler. Scroll positions are kept by mode, so RecordScrollPosition must run while
 * _mode still names the list being left.
 */
#include "builder/PartHandler.h"
#include "common/ListItemSelectionVisual.h"
#include "common/StaticMethods.h"
#include "common/VelmRuntimeMode.h"
#include "configurator/ConfiguratorManager.h"
#include "configurator/HintManager.h"
#include "configurator/PanInputManager.h"
#include "platform/Lists.h"
#include "platform/locale/Localization.h"

namespace velmora {
namespace {

using Mode = ConfiguratorManager::Mode;
using CM = ConfiguratorManager;

/// A material category, by its list number.
struct MaterialList {
    Mode mode;
    // An index into _selectableButtons. It equals the list number for the first eight rows only;
    // rows 8 and 9 use buttons 11 and 12.
    int button;
    MaterialLayer layer;
    // Points at a static field, so the position outlives the scene and can be written through this
    // constant table.
    float* keptPosition;
    /// Its first pick spreads to the others of the group, and its openings count.
    bool linked;
    // The key of the list's caption in the screen's string table.
    const char* title;
};

// A row's index is its list number, which the category buttons pass as a literal (8 for
// MaterialSeptenary2, 9 for MaterialTertiary2) and kSenaryList repeats. Moving a row would make
// buttons open the wrong list, so a new one belongs at the end.
const std::array<MaterialList, 10> kMaterialLists{{
    {Mode::MaterialMain, 0, MaterialLayer::Main, &CM::mainPositionX, true, "MaterialMain"},
    {Mode::MaterialSecondary, 1, MaterialLayer::Secondary, &CM::secondaryPositionX, true, "MaterialSecondary"},
    {Mode::MaterialTertiary, 2, MaterialLayer::Tertiary, &CM::tertiaryPositionX, true, "MaterialTertiary"},
    {Mode::MaterialQuaternary, 3, MaterialLayer::Quaternary, &CM::quaternaryPositionX, true, "MaterialQuaternary"},
    {Mode::MaterialQuinary, 4, MaterialLayer::Quinary, &CM::quinaryPositionX, false, "MaterialQuinary"},
    {Mode::MaterialSenary, 5, MaterialLayer::Senary, &CM::senaryPositionX, true, "MaterialSenary"},
    {Mode::MaterialSeptenary, 6, MaterialLayer::Septenary, &CM::septenaryPositionX, true, "MaterialSeptenary"},
    {Mode::MaterialOctonary, 7, MaterialLayer::Octonary, &CM::octonaryPositionX, true, "MaterialOctonary"},
    {Mode::MaterialSeptenary2, 11, MaterialLayer::Septenary2, &CM::septenary2PositionX, false, "MaterialSeptenary2"},
    {Mode::MaterialTertiary2, 12, MaterialLayer::Tertiary2, &CM::tertiary2PositionX, true, "MaterialTertiary2"},
}};
constexpr int kSenaryList = 5;

// Left, right, center: the same order as in kAddTitles and in AddPick, since all three are indexed
// by the slot.
const PerAddSlot<float*> kAddPositions{&CM::addTypePositionLX, &CM::addTypePositionRX, &CM::addTypePositionCX};
const PerAddSlot<QString> kAddTitles{"AddsLeft", "AddsRight", "AddsCenter"};

/// The screen's own texts, in the string table of the screen.
QString ScreenText(const QString& key, const QString& english) {
    return Localization::LookupOr("Configurator", key, english);
}

// The wildcard works on the memorial's side only: a memorial of class 0 does not fit a socket of
// class 1, while one at or above kFitsEverySocket fits both.
bool Fits(int memorialCompatibility, int socketCompatibility) {
    return memorialCompatibility == socketCompatibility || memorialCompatibility >= kFitsEverySocket;
}

}  // namespace

// Gives -1 for a mode that is not a material mode; RecordScrollPosition relies on that to skip
// modes without a kept position.
int ConfiguratorManager::MaterialListOf(Mode mode) {
    const auto found = std::ranges::find(kMaterialLists, mode, &MaterialList::mode);
    return found == kMaterialLists.end() ? -1 : static_cast<int>(found - kMaterialLists.begin());
}

// Acts like a press of the category button, so it closes the list if that mode is already open,
// and does nothing during a transition. A list number outside the table throws from at().
void ConfiguratorManager::ReopenMaterialList(int list) {
    const MaterialList& material = kMaterialLists.at(list);
    FadeTo3DMenu(material.mode, material.button, list);
}

// Between the 3D lists the change is immediate, and choosing the open mode again closes it.
// Leaving the inscription or an add mode needs the covered transition, because the orbit, the plus
// signs and the hints must be put back before the new list shows.
void ConfiguratorManager::FadeTo3DMenu(Mode mode, int button, int list) {
    if (_overlayTransitionBusy) return;
    const bool inscription = _fontCamera && _fontCamera->IsActiveSelf();
    if (!inscription && !IsAddMode(_mode)) {
        if (_mode == mode) return SetMode(Mode::None);
        return HandleModeSelection(mode, button, list);
    }
    TryPlayOverlayTransition(
        [this, mode, button, list] {
            SetOrbitEnabled(true);
            if (AnyDefaultAddIndexUnset()) plusImageHandler(true);
            if (hintManagerScript) hintManagerScript->SetHintsEnabled();
            HandleModeSelection(mode, button, list);
            // Raised last, when the new mode and its list are already in place. It is also raised
            // on leaving an add mode, where no inscription was open, so subscribers must cope with
            // that.
            onLettoraUnload();
        },
        true, false, 0);
}

// Unlike FadeTo3DMenu, a second press of the open mode does nothing here. While the inscription
// camera is already on, a different mode is entered without a transition.
void ConfiguratorManager::FadeTo2DMenu(Mode mode, int button, int list) {
    if (_overlayTransitionBusy) return;
    const bool inscription = _fontCamera && _fontCamera->IsActiveSelf();
    if (inscription) {
        if (_mode != mode) HandleModeSelection(mode, button, list);
        return;
    }
    TryPlayOverlayTransition(
        [this, mode, button, list] {
            SetOrbitEnabled(true);
            if (AnyDefaultAddIndexUnset()) plusImageHandler(false);
            if (hintManagerScript) hintManagerScript->SetHintsDisabled();
            HandleModeSelection(mode, button, list);
        },
        true, false, 0);
}

// The list number is used only by material modes, so the inscription can pass -1. A mode without a
// branch here, such as an add mode, gets no list from this method.
void ConfiguratorManager::HandleModeSelection(Mode mode, int button, int list) {
    SetMode(mode);
    if (IsMaterialMode(mode)) {
        ListMaterials(list);
    } else if (mode == Mode::Paving) {
        ListPaving();
    } else if (mode == Mode::Lettora) {
        ListLettora();
    }
    SelectButton(button);
}

void ConfiguratorManager::ClearExistingItems() {
    Object* content = _listItemPrefab->Parent();
    for (Object* item : content->Children()) {
        // The prefab lives under the same parent as its copies; destroying it would leave nothing
        // to copy for the next list.
        if (item == _listItemPrefab) continue;
        // Deferred, since the press of an item may be what rebuilds the list; hidden now, so nothing sees it.
        item->SetActive(false);
        item->Destroy();
    }
}

// Leaves the panel hidden, so a builder that shows it itself must do so after this call. Without a
// kept position the scroll view stays where the previous list left it.
void ConfiguratorManager::BeginList(std::optional<float> keptPosition) {
    _listPanel->SetActive(false);
    ClearExistingItems();
    // Kept positions are anchored positions, the negative of Position(). A list left at Position
    // 240 is kept as -240 and comes back here as 240.
    if (keptPosition && contentPosition) contentPosition->SetPosition({-*keptPosition, -menuPositionY});
}

// The index is the entry's place in the catalog, not its row on screen, because some lists skip
// entries. An item without a marker is drawn unselected and stays so when pressed.
Object& ConfiguratorManager::AddItem(int index, const TexturePtr& sprite, const QString& caption,
                                     std::optional<bool> marked, bool interactable, std::function<void()> onPress) {
    Object& item = _listItemPrefab->Parent()->Instantiate(*_listItemPrefab);
    auto* visual = item.Get<ListItemSelectionVisual>();
    if (visual && marked) visual->Initialize(index, *marked);
    if (visual && !marked) visual->SetSelected(false);
    if (Image* image = item.Get<Image>()) image->SetSprite(sprite);
    if (Label* label = item.GetInChildren<Label>(Search::IncludeInactive)) label->SetText(caption);
    if (Button* button = item.Get<Button>()) {
        button->SetInteractable(interactable);
        const bool marks = marked.has_value();
        button->onClick.Subscribe(*this, [this, visual = Ref(visual), marks, onPress = std::move(onPress)] {
            // Presses may come in while a transition covers the screen; the list is about to change then.
            if (_overlayTransitionBusy) return;
            if (visual && marks) visual->Select();
            onPress();
        });
    }
    // Makes the copy visible even though the prefab it was taken from is normally hidden by
    // EndList.
    item.SetActive(true);
    return item;
}

// Hides the prefab, which would otherwise stand among its own copies as an extra item.
void ConfiguratorManager::EndList() { _listItemPrefab->SetActive(false); }

// Falls back to the name when labels are wanted but the entry has none, so an empty label never
// gives an empty caption by itself.
QString ConfiguratorManager::CatalogCaption(const CatalogEntry& entry, bool labels) const {
    return labels && !entry.Label.isEmpty() ? entry.Label : entry.Name;
}

void ConfiguratorManager::SetListTitle(const QString& key, const QString& english) {
    if (listTitle) listTitle->SetText(ScreenText(key, english));
}

void ConfiguratorManager::ListGraves() {
    BeginList(gravesPositionX);
    SetListTitle("Graves", "Graves");
    const auto& graves = _selectedCompany->CurrentCompany().Graves(Builder::GraveType);
    for (int i = 0; i < Count(graves); ++i) {
        const GraveDescription& grave = *graves[i];
        // A grave whose socket is too small for the current memorial stays visible but cannot be
        // pressed. With a memorial 0.30 deep, a socket depth of 0.25 disables the item, while 0.30
        // still fits. Before any memorial is measured both sizes are 0 and do not restrict the
        // list.
        const bool fits = grave.socketDepth >= actualMemorialDepth && grave.socketWidth >= actualMemorialWidth;
        AddItem(i, grave.Sprite, CatalogCaption(grave, VelmRuntimeMode::IsAdmin()), i == Builder::GraveType2(), fits,
                [this, i] { GravePick(i); });
    }
    EndList();
}

void ConfiguratorManager::ListMemorials() {
    BeginList(hasAlternative ? memorialsPositionAlternativeX : memorialsPositionX);
    SetListTitle("Memorials", "Memorials");
    // Any type other than the double and urn graves uses the single grave's memorials.
    const int kind = Builder::MemorialType == kDoubleGrave || Builder::MemorialType == kUrnGrave ? Builder::MemorialType
                                                                                                 : kSingleGrave;
    const auto& memorials = _selectedCompany->CurrentCompany().MemorialsFor(kind, hasAlternative);
    for (int i = 0; i < Count(memorials); ++i) {
        const MemorialDescription& memorial = *memorials[i];
        // A wrong socket class drops the memorial from the list, whereas a wrong size only
        // disables it below. The remaining items keep their catalog indexes, so after skipping
        // entry 1 the list runs 0, 2, 3.
        if (!Fits(memorial.memorialCompatibility, actualSocketCompatibility)) continue;
        const bool fits = memorial.memorialDepth <= actualSocketDepth && memorial.memorialWidth <= actualSocketWidth;
        AddItem(i, memorial.Sprite, CatalogCaption(memorial, VelmRuntimeMode::IsAdmin()), i == Builder::MemorialType2,
                fits, [this, i] { MemorialPick(i); });
    }
    EndList();
}

void ConfiguratorManager::ListMaterials(int list) {
    const MaterialList& material = kMaterialLists.at(list);
    const bool syncSenary = _selectedCompany->CurrentCompany().syncSenary;
    // Quinary and Septenary2 never count as an opening, and Senary counts only when the company
    // keeps it in step with the others.
    const bool counted = material.linked && (list != kSenaryList || syncSenary);
    // Tested before the count goes up. The first counted opening finds 0 and leaves spreading on;
    // the second finds 1 and ends it, even if it is the same list again. Senary ends it too when
    // it is not counted itself.
    if ((counted || list == kSenaryList) && listMaterialsMenuCount > 0) listFirstTimeRun = false;

    BeginList(*material.keptPosition);
    if (counted) ++listMaterialsMenuCount;
    // The English fallback is the mode's name without its first eight characters, the length of
    // "Material".
    SetListTitle(material.title, ModeName(material.mode).mid(8));
    // Must follow BeginList, which hides the panel.
    _listPanel->SetActive(true);
    const auto& entries = _selectedCompany->CurrentCompany().Materials(material.layer);
    const int selected = Builder::materialTypes[material.layer];
    for (int i = 0; i < Count(entries); ++i) {
        AddItem(i, entries[i]->Sprite, GetLocalizedMaterialName(entries[i].get(), "CompanySO"), i == selected, true,
                [this, list, i] { MaterialPick(list, i); });
    }
    EndList();
}

void ConfiguratorManager::ListAdds(AddSlot slot) {
    BeginList(*kAddPositions[slot]);
    SetListTitle(kAddTitles[slot], "Adds");
    const auto& company = _selectedCompany->CurrentCompany();
    const auto& adds = company.Adds(slot);
    // Entry 0 is the place's sign, never listed; while it shows, the grave has no add there, which entry 1 ("none")
    // stands for.
    const int shown = Builder::addTypes[slot] == 0 ? 1 : Builder::addTypes[slot];
    for (int i = 1; i < Count(adds); ++i) {
        AddItem(i, adds[i]->Sprite, CatalogCaption(*adds[i], company.thisIsAdminApp), i == shown, true,
                [this, slot, i] { AddPick(slot, i); });
    }
    EndList();
}

void ConfiguratorManager::ListPaving() {
    Log::Info("List Paving");
    PartHandlerExtended* handler = _builder->_partHandlerExtended;
    Log::Info(handler ? ToText(handler->pavingIndex) : QString());
    BeginList(pavingTypePositionX);
    SetListTitle("Paving", "Paving");
    _listPanel->SetActive(true);
    const auto& lists = _selectedCompany->CurrentPavingDescription().pavings;
    // Without a handler the first set of pavings is offered. If there is no set at the index, the
    // panel opens empty.
    const auto* pavings = EntryAt(lists, handler ? handler->pavingIndex : 0);
    for (int i = 0; pavings && i < Count(*pavings); ++i) {
        const auto& paving = (*pavings)[i];
        AddItem(i, paving.Sprite, paving.Name, i == StaticMethods::PavingType2, true, [this, i] { PavingPick(i); });
    }
    EndList();
}

// Benches have no kept scroll position and no marker for the current one.
void ConfiguratorManager::ListBenches() {
    BeginList(std::nullopt);
    SetListTitle("Benches", "Benches");
    const auto& benches = _selectedCompany->CurrentPavingDescription().Bench;
    for (int i = 0; i < Count(benches); ++i) {
        AddItem(i, benches[i].Sprite, benches[i].Name, std::nullopt, true, [this, i] { BenchPick(i); });
    }
    EndList();
}

// The inscription does not use the item list: the panel is hidden and emptied before the event, so
// subscribers start without leftover items.
void ConfiguratorManager::ListLettora() {
    _listPanel->SetActive(false);
    ClearExistingItems();
    onLettoraLoad();
}

QString ConfiguratorManager::GetLocalizedMaterialName(const MaterialDescription* material, const QString& table) {
    if (!material) return {};
    return Localization::LookupOr(table, material->localizedKey.trimmed(), material->Name);
}

// Judges by socket class alone; depth and width are not compared. The alternative list is
// consulted only for urn graves.
int ConfiguratorManager::MemorialForSocket(int remembered, int socketCompatibility) const {
    const bool urn = Builder::GraveType == kUrnGrave;
    const auto& memorials = _selectedCompany->CurrentCompany().MemorialsFor(Builder::GraveType, urn && hasAlternative);
    if (const auto* memorial = EntryAt(memorials, remembered);
        memorial && Fits((*memorial)->memorialCompatibility, socketCompatibility)) {
        return remembered;
    }
    return FindFirstCompatibleMemorialIndex(socketCompatibility);
}

void ConfiguratorManager::ShowMemorialFor(int remembered, int socketCompatibility) {
    const int memorial = MemorialForSocket(remembered, socketCompatibility);
    if (memorial >= 0) return _builder->ChangeMemorial(memorial);
    Log::Warning("No memorial fits the socket class " + ToText(socketCompatibility) + ".");
    _builder->ClearMemorial();
}

void ConfiguratorManager::GravePick(int index) {
    const auto* record = EntryAt(_builder->GraveList(), index);
    if (!record) return;
    // Holds the description by its own shared pointer, so it stays valid whatever ChangeGrave does
    // to the list that record points into.
    const std::shared_ptr<GraveDescription> grave = *record;
    // This is a reference to the Builder's own flag, so the new value must be in place before
    // ChangeGrave and the memorial lookups below read it.
    hasAlternative = grave->isAlternative;
    if (hasAlternative) Log::Info("Alternative grave found: " + grave->Name);

    _builder->ChangeGrave(index);
    if (isDetailView && _panInputManager) _panInputManager->MoveToBounds();

    const int socket = grave->socketCompatibility;
    // Compares with the socket of the previous grave. Going from class 0 to class 1 brings back
    // the memorial last picked on class 1, or the first that fits. Other classes have no
    // remembered memorial and are left to the next check.
    if (actualSocketCompatibility != kFitsEverySocket && actualSocketCompatibility != socket) {
        Log::Info("Compatibility change");
        if (socket == 0) ShowMemorialFor(lastCompatibilityIndex0, socket);
        if (socket == 1) ShowMemorialFor(lastCompatibilityIndex1, socket);
    }
    // The memorial kept from the old grave, or one from a list that the new grave no longer uses, must fit too.
    const auto& shown = Builder::currentMemorialDescription;
    if (_builder->isMemorialInScene && shown && !Fits(shown->memorialCompatibility, socket))
        ShowMemorialFor(Builder::MemorialType2, socket);
    MemorialCheck();
    MemorialToggle(false);

    // Written last, because the class check above still needs the old grave's value. ListMemorials
    // filters by these three from now on.
    actualSocketDepth = grave->socketDepth;
    actualSocketWidth = grave->socketWidth;
    actualSocketCompatibility = socket;
}

// Records the memorial's measures, which decide which graves ListGraves leaves pressable.
void ConfiguratorManager::MemorialPick(int index) {
    _builder->ChangeMemorial(index);
    if (isDetailView && _panInputManager) _panInputManager->MoveToBounds();
    if (const auto* memorial = EntryAt(_builder->MemorialList(), index)) {
        actualMemorialDepth = (*memorial)->memorialDepth;
        actualMemorialWidth = (*memorial)->memorialWidth;
        actualMemorialCompatibility = (*memorial)->memorialCompatibility;
    }
    // The remembered indexes refer to the ordinary list; an index from the alternative list would
    // name a different memorial there.
    if (hasAlternative) return;
    if (actualSocketCompatibility == 0) lastCompatibilityIndex0 = index;
    if (actualSocketCompatibility == 1) lastCompatibilityIndex1 = index;
}

void ConfiguratorManager::MaterialPick(int list, int index) {
    const MaterialList& material = kMaterialLists.at(list);
    const auto& company = _selectedCompany->CurrentCompany();
    // A pick does not end the spreading, so several picks in the first opened list all spread;
    // only opening another counted list, or Senary, stops it.
    bool spreads = listFirstTimeRun && material.linked;
    if (list == kSenaryList) spreads = spreads && company.syncSenary;
    // The Septenary list may be longer than the main one. With 12 main materials, pick 11 spreads,
    // while pick 12 paints its own layer only.
    if (material.layer == MaterialLayer::Septenary) spreads = spreads && index < Count(company.MaterialsMain());
    if (spreads) return SpreadMaterial(list, index);

    _builder->PaintLayer(material.layer, index);
    // A Quinary change also concerns the bottom part and the paving, so both are refreshed after
    // the paint, the paving with its current type.
    if (material.layer != MaterialLayer::Quinary) return;
    if (PartHandler* handler = _builder->_partHandler) handler->BottomChange();
    if (PartHandlerExtended* handler = _builder->_partHandlerExtended)
        handler->InstancePaving(StaticMethods::PavingType2);
}

// Paints the same catalog index on every linked layer that applies, so it presumes that the
// layers' lists are ordered alike. Quinary and Septenary2 are never touched.
void ConfiguratorManager::SpreadMaterial(int list, int index) {
    using enum MaterialLayer;
    const auto& company = _selectedCompany->CurrentCompany();
    const bool senary = !company.MaterialsSenary().empty();
    const bool octonary = !company.MaterialsOctonary().empty();
    const MaterialLayer own = kMaterialLists.at(list).layer;

    std::vector<MaterialLayer> layers;
    if (own == Senary || own == Septenary) {
        if (senary && (own == Senary || company.syncSenary)) layers.push_back(Senary);
        layers.insert(layers.end(), {Quaternary, Main, Secondary, Tertiary, Tertiary2});
    } else {
        switch (own) {
            case Main: layers = {Main, Secondary, Tertiary, Tertiary2, Quaternary}; break;
            case Secondary: layers = {Secondary, Main, Tertiary, Tertiary2, Quaternary}; break;
            case Tertiary:
            case Tertiary2: layers = {Tertiary, Tertiary2, Main, Secondary, Quaternary}; break;
            // Serves Quaternary and Octonary. Octonary joins further down, since a list that was
            // picked from is not empty.
            default: layers = {Quaternary, Main, Secondary, Tertiary, Tertiary2}; break;
        }
        if (senary && company.syncSenary) layers.push_back(Senary);
    }
    if (octonary) layers.push_back(Octonary);
    if (company.addsEnable) layers.push_back(Septenary);

    for (MaterialLayer layer : layers) {
        // A layer with a shorter list keeps its material: pick 7 skips a layer that has only 5
        // entries.
        if (index < Count(company.Materials(layer))) _builder->PaintLayer(layer, index);
    }
}

void ConfiguratorManager::AddPick(AddSlot slot, int index) {
    _builder->ChangeAdd(slot, index);
    const PerAddSlot<int*> picked{&imageDefaultAddIndexL, &imageDefaultAddIndexR, &imageDefaultAddIndexC};
    *picked[slot] = index;
}

// Does nothing without the extended handler. Entry 0 also resets the Builder's Quinary count,
// after the handler has placed the paving.
void ConfiguratorManager::PavingPick(int index) {
    PartHandlerExtended* handler = _builder->_partHandlerExtended;
    if (!handler) return;
    handler->InstancePaving(index);
    if (index == 0) _builder->materialCounts[MaterialLayer::Quinary] = 0;
}

void ConfiguratorManager::BenchPick(int index) {
    // Without paving there is no place for a bench.
    PartHandlerExtended* handler = _builder->_partHandlerExtended;
    if (!handler || !handler->benchInScene) return;
    handler->InstanceBench(index);
}

float ConfiguratorManager::ScrollPositionX() const {
    return contentPosition ? -static_cast<float>(contentPosition->Position().x()) : 0;
}

void ConfiguratorManager::RecordScrollPosition() {
    if (!contentPosition) return;
    const float x = ScrollPositionX();
    switch (_mode) {
        case Mode::Grave: gravesPositionX = x; return;
        // The ordinary and alternative memorials are separate lists, so each has its own position,
        // chosen by the same flag as in ListMemorials.
        case Mode::Memorial: (hasAlternative ? memorialsPositionAlternativeX : memorialsPositionX) = x; return;
        case Mode::AddLeft: addTypePositionLX = x; return;
        case Mode::AddRight: addTypePositionRX = x; return;
        case Mode::AddCenter: addTypePositionCX = x; return;
        case Mode::Paving: pavingTypePositionX = x; return;
        default: break;
    }
    // Modes with no kept position, such as None, Bench or Lettora, end here with -1.
    const int list = MaterialListOf(_mode);
    if (list < 0) return;
    const MaterialList& material = kMaterialLists[list];
    *material.keptPosition = x;
    const bool syncSenary = _selectedCompany->CurrentCompany().syncSenary;
    // While only one counted list has been opened, its position is copied to all linked lists. The
    // first picks spread the same index to them, so each then opens near its marked item: leaving
    // Main at -240 makes Secondary open there too. From the second opening on, each list keeps its
    // own position.
    if (!material.linked || listMaterialsMenuCount != 1 || (list == kSenaryList && !syncSenary)) return;
    for (int other = 0; other < Count(kMaterialLists); ++other) {
        if (kMaterialLists[other].linked && (other != kSenaryList || syncSenary))
            *kMaterialLists[other].keptPosition = x;
    }
}

}  // namespace velmora
