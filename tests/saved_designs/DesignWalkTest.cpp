#include <functional>
#include <random>

#include "ar/ARManager.h"
#include "builder/AddsManager.h"
#include "builder/LettoraPin.h"
#include "builder/PartHandler.h"
#include "capture/CaptureView.h"
#include "capture/MailSender.h"
#include "capture/MailText.h"
#include "common/Billboards.h"
#include "common/EmailFormatter.h"
#include "common/StaticMethods.h"
#include "common/VelmRuntimeMode.h"
#include "configurator/ConfiguratorManager.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/placement/PlacementRules.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/assets/Material.h"
#include "platform/assets/Mesh.h"
#include "platform/locale/Localization.h"
#include "platform/render/Renderer.h"
#include "saved_designs/SavedDesignText.h"
#include "saved_designs/SavedDesignsTest.h"
#include "support/Designs.h"

// A seeded random walk over the whole sample catalog. After each step it holds what the 3D view draws, read from the
// view's own mirror of the scene, against the design stood in the AR room, the design reopened through the loader on a
// fresh start, and the inquiry's mail and record. VELMORA_WALK_STEPS and VELMORA_WALK_SEED make a longer walk
// (docs/DEVELOPERS.md).
namespace velmora {
namespace {

using Type = LettoraPin::PinContentType;

int FromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

/// A model as the view draws it, in the space of the design's root, with what identifies its mesh and materials
/// across scenes: a mesh that the scene bent onto the stone is a copy, and so are the inscriptions' materials.
struct Model {
    QString name;
    Mat4 pose{1};
    size_t vertices = 0, triangles = 0;
    Vec3 meshMin{0}, meshMax{0};
    /// Kept, so that they outlive the scene that drew them.
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    /// The pin whose plane this is, if it is one.
    QString pin;
    /// The objects above it, for the report.
    QString path;
    /// It turns to face whoever looks, as a candle's flame does, so only where it stands counts.
    bool facesViewer = false;

    std::string Describe() const {
        const Vec3 at(pose[3]);
        return (path + name).toStdString() + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
               std::to_string(at.z) + ")" + (pin.isEmpty() ? "" : " [" + pin.toStdString() + "]");
    }
};

bool Near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

bool SameValue(const PropertyBlock::Value& a, const PropertyBlock::Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<float>(&a)) return Near(*x, std::get<float>(b), 1e-4f);
    if (const auto* x = std::get_if<TexturePtr>(&a)) return *x == std::get<TexturePtr>(b);
    const auto vector = [](const PropertyBlock::Value& value) {
        if (const auto* colour = std::get_if<Color>(&value)) return Vec4(colour->r, colour->g, colour->b, colour->a);
        return std::get<Vec4>(value);
    };
    const Vec4 x = vector(a), y = vector(b);
    return glm::all(glm::lessThanEqual(glm::abs(x - y), Vec4(1e-4f)));
}

/// Two materials look the same: one shader, and the same values, textures being the same pictures.
bool SameLook(const Material* a, const Material* b) {
    if (a == b) return true;
    if (!a || !b || a->shader != b->shader) return false;
    const auto& x = a->Properties().Values();
    const auto& y = b->Properties().Values();
    if (x.size() != y.size()) return false;
    for (const auto& [name, value] : x) {
        const auto found = y.find(name);
        if (found == y.end() || !SameValue(value, found->second)) return false;
    }
    return true;
}

/// Equal within a tenth of a millimetre, in position and in each axis of the pose.
bool SamePose(const Mat4& a, const Mat4& b, float tolerance = 1e-4f) {
    for (int column = 0; column < 4; ++column) {
        if (glm::distance(Vec3(a[column]), Vec3(b[column])) > tolerance) return false;
    }
    return true;
}

bool SameModel(const Model& a, const Model& b) {
    if (a.facesViewer != b.facesViewer) return false;
    const Mat4 aPose = a.facesViewer ? glm::translate(Mat4(1), Vec3(a.pose[3])) : a.pose;
    const Mat4 bPose = b.facesViewer ? glm::translate(Mat4(1), Vec3(b.pose[3])) : b.pose;
    // A plane bent onto the stone is a copy of its mesh, and must be bent alike: every vertex where the other's is.
    const auto sameBend = [&] {
        const auto& x = a.mesh->Data().vertices;
        const auto& y = b.mesh->Data().vertices;
        for (size_t i = 0; i < x.size(); ++i) {
            if (glm::distance(Vec3(a.pose * Vec4(x[i], 1)), Vec3(b.pose * Vec4(y[i], 1))) > 1e-4f) return false;
        }
        return true;
    };
    const bool sameMesh = a.mesh == b.mesh || (a.vertices == b.vertices && a.triangles == b.triangles && sameBend());
    if (!sameMesh || !SamePose(aPose, bPose) || a.materials.size() != b.materials.size()) return false;
    for (size_t i = 0; i < a.materials.size(); ++i) {
        if (!SameLook(a.materials[i].get(), b.materials[i].get())) return false;
    }
    return true;
}

/// How a model differs from one of the same name in the same place on the other side.
std::string Unlike(const Model& model, const std::vector<Model>& others) {
    for (const Model& other : others) {
        if (other.name != model.name || !SamePose(model.pose, other.pose)) continue;
        if (other.vertices != model.vertices || glm::distance(other.meshMin, model.meshMin) >= 1e-4f ||
            glm::distance(other.meshMax, model.meshMax) >= 1e-4f)
            return ", its mesh differs (" + std::to_string(model.vertices) + " vertices from z " +
                   std::to_string(model.meshMin.z) + " to " + std::to_string(model.meshMax.z) + ", against " +
                   std::to_string(other.vertices) + " from " + std::to_string(other.meshMin.z) + " to " +
                   std::to_string(other.meshMax.z) + ")";
        for (size_t i = 0; i < model.materials.size() && i < other.materials.size(); ++i) {
            const Material* a = model.materials[i].get();
            const Material* b = other.materials[i].get();
            if (SameLook(a, b)) continue;
            if (!a || !b) return ", a material is missing";
            for (const auto& [name, value] : a->Properties().Values()) {
                const auto found = b->Properties().Values().find(name);
                if (found == b->Properties().Values().end() || !SameValue(value, found->second))
                    return ", its material differs in " + name.toStdString() + " (" + a->name.toStdString() +
                           " against " + b->name.toStdString() + ")";
            }
            return ", its material differs";
        }
    }
    return "";
}

/// What one side draws that the other does not, each model named; empty when they agree.
std::string Differences(const std::vector<Model>& a, const std::vector<Model>& b, const char* aName,
                        const char* bName) {
    std::vector<bool> matched(b.size(), false);
    std::string found;
    for (const Model& model : a) {
        bool hit = false;
        for (size_t i = 0; i < b.size() && !hit; ++i) {
            if (!matched[i] && SameModel(model, b[i])) hit = matched[i] = true;
        }
        if (!hit) found += "\n  only in " + std::string(aName) + ": " + model.Describe() + Unlike(model, b);
    }
    for (size_t i = 0; i < b.size(); ++i) {
        if (!matched[i]) found += "\n  only in " + std::string(bName) + ": " + b[i].Describe();
    }
    return found;
}

class DesignWalk : public SavedDesignsTest {
protected:
    DesignWalk() : session(&SignedIn()) {}

    /// The add on a slot's pin, as the builder placed it.
    Object* AddOn(AddSlot slot) {
        Object* pin = StaticMethods::FindFirstChildByTag(*Design()._parent, Tags::kAddPin[slot]);
        return pin && pin->ChildCount() > 0 ? pin->Children().back() : nullptr;
    }

    int Pick(int count) { return count > 0 ? std::uniform_int_distribution(0, count - 1)(random) : 0; }
    bool Coin() { return Pick(2) == 1; }
    bool ShowGraveNamed(const QString& name);
    Builder& Design() { return *Builder::Instance; }
    Object& Root3D() { return Runtime::Get().ActiveScene().Root(); }
    LettoraPlacementManager* Engraving() { return LettoraPlacementManager::Instance.Get(); }

    /// What the view's mirror draws of the design under the builder's root, through the scene's main camera.
    std::vector<Model> Drawn() {
        const Camera* camera = Camera::Main();
        if (!camera) return {};
        const Object& root = *Design()._parent;
        const Mat4 toRoot = glm::inverse(root.LocalToWorld());
        std::vector<Model> models;
        for (const DrawnModel& drawn : CaptureView().Drawn(*camera)) {
            if (!drawn.renderer || !drawn.renderer->Owner().IsWithin(root)) continue;
            Model model;
            const Object& owner = drawn.renderer->Owner();
            model.name = owner.name;
            for (const Object* up = owner.Parent(); up && up != &root; up = up->Parent())
                model.path = up->name + "/" + model.path;
            model.facesViewer = owner.Get<LookForward>() != nullptr;
            model.pose = toRoot * drawn.localToWorld;
            model.mesh = drawn.mesh;
            model.vertices = drawn.mesh->Data().vertices.size();
            model.triangles = drawn.mesh->Data().triangles.size();
            if (!drawn.mesh->Data().vertices.empty()) {
                model.meshMin = model.meshMax = drawn.mesh->Data().vertices.front();
                for (const Vec3& vertex : drawn.mesh->Data().vertices) {
                    model.meshMin = glm::min(model.meshMin, vertex);
                    model.meshMax = glm::max(model.meshMax, vertex);
                }
            }
            model.materials = drawn.materials;
            for (const Object* up = &owner; up; up = up->Parent()) {
                if (const auto* pin = up->Get<LettoraPin>()) {
                    model.pin = pin->pinId;
                    break;
                }
            }
            models.push_back(std::move(model));
        }
        return models;
    }

    // Steps, each what a customer does on the 3D screen.

    void AnotherKind() {
        const int kind = Pick(3);
        SCOPED_TRACE("kind " + std::to_string(kind));
        EnterDesign(Company(), kind);
        Advance(0.5f);
        note = "a fresh design of kind " + std::to_string(kind);
    }

    void AnotherGrave() {
        const int index = Pick(Count(Design().GraveList()));
        ShowGrave(index);
        note = "grave " + std::to_string(index);
    }

    void AnotherMemorial() {
        const auto& memorials = Design().MemorialList();
        const auto* grave = Builder::currentGraveDescription.get();
        if (memorials.empty() || !grave) return;
        std::vector<int> fitting;
        for (int i = 0; i < Count(memorials); ++i) {
            if (memorials[i] && Fits(*memorials[i], *grave)) fitting.push_back(i);
        }
        if (fitting.empty()) return;
        const int index = fitting[Pick(Count(fitting))];
        Design().ChangeMemorial(index);
        StepFrame();
        note = "memorial " + std::to_string(index);
    }

    ConfiguratorManager& Screen() { return *Root3D().GetInChildren<ConfiguratorManager>(Search::IncludeInactive); }

    /// Opens a list by its button on the side, picks one of its items as a tap does, and closes it again.
    bool PickInList(int button, const char* what) {
        Button* open = Screen()._selectableButtons.at(button);
        if (!open || !open->Owner().IsActiveInHierarchy() || !open->IsInteractable()) return false;
        open->click();
        Advance(1.2f);
        auto* content =
            qobject_cast<Object*>(Runtime::Get().ActiveScene().Screen().value("listContent").value<QObject*>());
        std::vector<Object*> items;
        for (Object* item : content ? content->Children() : std::vector<Object*>()) {
            if (item->IsActiveSelf() && item->Get<Button>() && item->Get<Button>()->IsInteractable())
                items.push_back(item);
        }
        const int index = Pick(Count(items));
        if (!items.empty()) items[index]->Get<Button>()->click();
        Advance(0.5f);
        Screen().SetModeToNone();
        Advance(1.2f);
        note = std::string(what) + " item " + std::to_string(index);
        return !items.empty();
    }

    void AnotherStone() {
        static constexpr std::array kStoneButtons{0, 1, 2, 3, 4, 5, 6, 7, 11, 12};
        PickInList(kStoneButtons[Pick(Count(kStoneButtons))], "stone list");
    }

    void AnotherAdd() {
        const AddSlot slot = kAddSlots[Pick(Count(kAddSlots))];
        const int count = Count(Company().Adds(slot));
        // The lists offer the catalog from the "none" entry on.
        if (count <= Builder::kNoAdd) return;
        const int index = Builder::kNoAdd + Pick(count - Builder::kNoAdd);
        Design().ChangeAdd(slot, index);
        StepFrame();
        note = "add " + std::to_string(static_cast<int>(slot)) + " = " + std::to_string(index);
    }

    void Switch(Toggle* toggle, const char* what) {
        if (!toggle || !toggle->Owner().IsActiveInHierarchy() || !toggle->IsInteractable()) return;
        toggle->SetOn(!toggle->IsOn());
        StepFrame();
        note = std::string(what) + (toggle->IsOn() ? " on" : " off");
    }

    void AnotherPaving() { PickInList(ConfiguratorManager::kPavingButton, "paving list"); }

    void AnotherBench() {
        PartHandlerExtended* handler = Design()._partHandlerExtended;
        if (!handler || !handler->ShownPaving()) return;
        const int index = Pick(Count(content.selectedCompany->CurrentPavingDescription().Bench));
        handler->InstanceBench(index);
        StepFrame();
        note = "bench " + std::to_string(index);
    }

    void CycleVariant() {
        if (!Design().cycleButton || !Design().cycleButton->IsInteractable()) return;
        Design().CycleVariants();
        StepFrame();
        note = "the next variant";
    }

    /// The pins of the shown design that can take this content, as the engraving mode finds them.
    std::vector<LettoraPin*> PinsFor(Type type) {
        std::vector<LettoraPin*> found;
        for (const Ref<LettoraPin>& pin : Design()._lettoraPins) {
            if (pin && pin->ContentType == type && pin->Owner().IsActiveInHierarchy()) found.push_back(pin.Get());
        }
        return found;
    }

    /// Opens the engraving mode as its button does.
    bool EnterEngraving() {
        auto* screen = Root3D().GetInChildren<ConfiguratorManager>(Search::IncludeInactive);
        if (!screen || !Engraving()) return false;
        auto& button = *screen->_selectableButtons[ConfiguratorManager::kLettoraButton];
        if (!button.Owner().IsActiveInHierarchy() || !button.IsInteractable()) return false;
        if (screen->CurrentMode() != ConfiguratorManager::Mode::Lettora) button.click();
        Advance(1.5f);
        return screen->CurrentMode() == ConfiguratorManager::Mode::Lettora;
    }

    void LeaveEngraving() {
        auto* screen = Root3D().GetInChildren<ConfiguratorManager>(Search::IncludeInactive);
        if (!screen || screen->CurrentMode() != ConfiguratorManager::Mode::Lettora) return;
        Engraving()->DeselectPin();
        screen->SetModeToNone();
        Advance(1.5f);
    }

    /// Clicks item k of the engraving list that is open.
    bool ClickListItem(int k) {
        LettoraPlacementManager* engraving = Engraving();
        if (!engraving || !engraving->_listItemPrefab || !engraving->_listItemPrefab->Parent()) return false;
        // The items of a list shown before are hidden at once and go at the end of the frame; a tap cannot reach them.
        std::vector<Object*> items;
        for (Object* item : engraving->_listItemPrefab->Parent()->Children()) {
            if (item != engraving->_listItemPrefab && item->IsActiveSelf()) items.push_back(item);
        }
        if (k >= Count(items)) return false;
        if (Button* button = items[k]->Get<Button>()) button->click();
        StepFrame();
        return true;
    }

    void AnOrnament() {
        const auto pins = PinsFor(Type::Ornament);
        if (pins.empty() || Catalog().LettoraOrnaments.empty() || !EnterEngraving()) return;
        LettoraPin& pin = *pins[Pick(Count(pins))];
        const int index = Pick(Count(Catalog().LettoraOrnaments));
        Engraving()->OnButtonLettoraOrnamentExternal(pin.pinId);
        ClickListItem(index);
        LeaveEngraving();
        note = "ornament " + std::to_string(index) + " on " + pin.pinId.toStdString();
    }

    /// Chooses a frame for the pin from its list, as a tap does; whether the pin shows it now.
    bool ChooseFrame(LettoraPin& pin, int index) {
        Engraving()->OnButtonPhotoframeExternal(pin.pinId);
        ClickListItem(index);
        const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
        return slot >= 0 && Catalog().GetBlock(pin.pinId) && LettoraCache::actualPhotoframeIndex[slot] == index;
    }

    /// Sizes the frame on the pin to a step as the scale handle leaves it when released there: held between the mode's
    /// smallest and largest scale, snapped to the nearest step, held inside its place, stood on the stone and saved.
    void SizeFrame(LettoraPin& pin, int step) {
        const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
        const auto& frame = Catalog().PhotoFrames[LettoraCache::actualPhotoframeIndex[slot]];
        Object& plane = *pin.universalPlanePrefab;
        const float asked = pin.defaultLocalScale.x * frame.sizeSteps[step].step / frame.actualRealWidth;
        const LettoraPlacementManager& mode = *Engraving();
        plane.SetLocalScale(
            Vec3(SnapToFrameSize(ClampScaleValue(asked, mode.minScale, mode.maxScale), pin, &Catalog())));
        if (const auto* collider = plane.Get<BoxCollider>(); collider && pin.movementBounds)
            plane.SetLocalPosition(ClampInsideBounds(plane, *collider, *pin.movementBounds, plane.LocalPosition()));
        if (pin.surfaceProjector) pin.surfaceProjector->SnapToSurface();
        SavePinPlacement(pin, false);
    }

    static bool HasSizeSteps(const CompanyLettoraDescriptionSO::PhotoFrameDescription& frame) {
        return frame.useSnapScaling && !frame.sizeSteps.empty() && frame.actualRealWidth > 0 && !frame.scaleLock;
    }

    void APhotoFrame() {
        const auto pins = PinsFor(Type::PhotoFrame);
        if (pins.empty() || Catalog().PhotoFrames.empty() || !EnterEngraving()) return;
        LettoraPin& pin = *pins[Pick(Count(pins))];
        const int index = Pick(Count(Catalog().PhotoFrames));
        const bool chosen = ChooseFrame(pin, index);
        note = "frame " + std::to_string(index) + " on " + pin.pinId.toStdString();
        // Sometimes a size, as the scale handle leaves it.
        const auto& frame = Catalog().PhotoFrames[index];
        if (Coin() && chosen && HasSizeSteps(frame) && pin.universalPlanePrefab) {
            const int step = Pick(Count(frame.sizeSteps));
            SizeFrame(pin, step);
            note += " at size " + std::to_string(step);
        }
        LeaveEngraving();
    }

    void AColour() {
        std::vector<LettoraPin*> pins;
        for (LettoraPin* pin : PinsFor(Type::Text)) {
            if (Catalog().GetBlock(pin->pinId)) pins.push_back(pin);
        }
        for (LettoraPin* pin : PinsFor(Type::Ornament)) {
            if (Catalog().GetBlock(pin->pinId)) pins.push_back(pin);
        }
        if (pins.empty() || Catalog().LettoraMaterials.empty() || !EnterEngraving()) return;
        LettoraPin& pin = *pins[Pick(Count(pins))];
        const int index = Pick(Count(Catalog().LettoraMaterials));
        Engraving()->SelectPin(pin, false);
        Engraving()->OnButtonMaterial();
        ClickListItem(index);
        LeaveEngraving();
        note = "colour " + std::to_string(index) + " on " + pin.pinId.toStdString();
    }

    /// A text as the editor leaves it: its lines, font and maps in the block, and the pin rebuilt. The maps are
    /// pictures of the catalog's, since the walk does not render; a reopened design renders its texts again, so the
    /// reopened view is held to the texts' placement and lines rather than to their pictures.
    void AText() {
        const auto pins = PinsFor(Type::Text);
        if (pins.empty() || Catalog().LettoraFonts.empty() || Catalog().LettoraOrnaments.empty() || !EnterEngraving())
            return;
        LettoraPin& pin = *pins[Pick(Count(pins))];
        LeaveEngraving();
        if (!Catalog().GetBlock(pin.pinId)) {
            // What the plus of an empty place does before the editor opens, without opening it.
            Engraving()->DeselectPin();
            if (LettoraCache::GetLettoraMaterialIndex(pin.pinId) < 0)
                LettoraCache::SetLettoraMaterialIndex(pin.pinId, 0);
            Catalog().SetActiveBlock(pin.pinId);
            SavePinPlacement(pin, false);
        }
        LettoraBlock& block = Catalog().SetActiveBlock(pin.pinId);
        const auto& picture = Catalog().LettoraOrnaments[Pick(Count(Catalog().LettoraOrnaments))];
        block.savedFont = Catalog().LettoraFonts[Pick(Count(Catalog().LettoraFonts))].fontAsset;
        block.snapshots = {
            LettoraSnapshotSystem{.eFieldText = QStringList{"Anna Nováková", "Ján Šťastný"}[Pick(2)], .eFontSize = 80}};
        if (Coin()) {
            block.snapshots.push_back({.eSiblingIndex = 1,
                                       .eFieldType = LettoraSnapshotSystem::FieldType::DateLine,
                                       .eDate1 = "1940",
                                       .eDate2 = "2020",
                                       .eFieldHeight = 40});
        }
        block.FinalAlbedo = picture.albedoTexture;
        block.FinalNormal = picture.normalTexture;
        block.totalFieldsWidth = picture.textureWidth;
        block.totalFieldsHeight = picture.textureHeight;
        // The editor's confirmation goes back to the 3D scene, which shows the design anew.
        note = "text on " + pin.pinId.toStdString();
        Design().SwitchScene();
        Runtime::Get().LoadSceneNow(Company().scene_3D);
        Advance(1);
    }

    void DeleteContent() {
        std::vector<LettoraPin*> pins;
        for (Type type : {Type::Text, Type::Ornament, Type::PhotoFrame}) {
            for (LettoraPin* pin : PinsFor(type)) {
                if (Catalog().GetBlock(pin->pinId)) pins.push_back(pin);
            }
        }
        if (pins.empty() || !EnterEngraving()) return;
        LettoraPin& pin = *pins[Pick(Count(pins))];
        const QString id = pin.pinId;
        Engraving()->SelectPin(pin, false);
        Engraving()->RemoveSelectedField();
        LeaveEngraving();
        note = "deleted " + id.toStdString();
    }

    void Step() {
        switch (Pick(17)) {
            case 0: return Pick(4) == 0 ? AnotherKind() : AnotherGrave();
            case 1: return AnotherGrave();
            case 2: return AnotherMemorial();
            case 3:
            case 4: return AnotherStone();
            case 5: return AnotherAdd();
            case 6: return Switch(Design()._addsManager ? Design()._addsManager->addsToggle.Get() : nullptr, "adds");
            case 7: return AnotherPaving();
            case 8: return AnotherBench();
            case 9: {
                auto* screen = Root3D().GetInChildren<ConfiguratorManager>(Search::IncludeInactive);
                return Switch(screen ? screen->memorialToggle.Get() : nullptr, "memorial");
            }
            case 10: return Switch(Design().bottomToggle.Get(), "plinth");
            case 11: return CycleVariant();
            case 12: return AnOrnament();
            case 13: return APhotoFrame();
            case 14: return AColour();
            case 15: return AText();
            default: return DeleteContent();
        }
    }

    // The checks.

    /// The AR room stands the same design: the same parts, adds, materials and inscriptions.
    void HoldAgainstAR(const std::vector<Model>& shown) {
        auto* screen = Root3D().GetInChildren<ConfiguratorManager>(Search::IncludeInactive);
        ASSERT_TRUE(screen);
        // As the AR button does.
        LettoraPlacementManager::LastEditedPinId.clear();
        Design().SwitchScene();
        Runtime::Get().LoadSceneNow(Company().scene_AR);
        StepFrame();
        // As when the room's floor is found under the middle of the view.
        auto* ar = Runtime::Get().ActiveScene().Root().GetInChildren<ARManager>(Search::IncludeInactive);
        ASSERT_TRUE(ar && ar->_generatedObject);
        ar->_generatedObject->SetActive(true);
        // Once what started with it has stood on the stone, at the next physics step.
        Advance(0.05f);
        const auto inRoom = Drawn();
        Add("AR", Differences(shown, inRoom, "the 3D view", "the AR room"));
        // Back, as its back button does; the 3D scene builds the design again from the same statics.
        Runtime::Get().LoadSceneNow(Company().scene_3D);
        Advance(1);
        Add("the 3D view after AR", Differences(shown, Drawn(), "the 3D view before", "the 3D view after"));
    }

    /// Saved, then opened through the loader in a process that knows nothing else.
    void HoldAgainstReopened(const std::vector<Model>& shown) {
        if (Engraving()) Engraving()->SaveAllPlacementData();
        const auto document = Saver().BuildDocument();
        ASSERT_TRUE(document && document->grave);
        if (qEnvironmentVariableIsSet("VELMORA_WALK_VERBOSE"))
            std::cerr << WriteJson(*document, true).toStdString() << "\n";
        const QString id = Store(*document, session->AccessToken());
        // The texts whose pictures are rendered again on the way; the walk compares their lines and placements.
        struct Text {
            QString lines;
            Model model;
            /// What the editor measures again as it renders: the laid-out size and offset, in canvas units.
            float width = 0, height = 0, offset = 0;
        };
        std::map<QString, Text> texts;
        for (const Model& model : shown) {
            if (model.pin.startsWith("lettora")) {
                const auto block = Catalog().GetBlock(model.pin);
                texts[model.pin] = {block ? SavedDesignText::Block(block->snapshots) : QString(), model,
                                    block ? block->totalFieldsWidth : 0, block ? block->totalFieldsHeight : 0,
                                    block ? block->contentOffsetX : 0};
            }
        }

        // A new start of the same app, signed in as before.
        const bool standalone = VelmRuntimeMode::IsStandalone();
        ResetSession();
        VelmRuntimeMode::SetStandalone(standalone);
        Company().ClearAllGravePlacementData();
        Company().ClearAllMemorialPlacementData();
        for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
            for (const auto& grave : Company().Graves(kind)) grave->currentVariantIndex = 0;
        }
        Catalog().RemoveAllBlocks();

        ASSERT_TRUE(OpenThroughLoader(id)) << "the saved design did not open";
        // As the editor leaves it once it has rendered the texts again.
        LettoraCache::restoreSavedDesignLettora = false;
        for (const auto& [pinId, text] : texts) {
            if (const auto block = Catalog().GetBlock(pinId)) {
                const Material* look = text.model.materials.empty() ? nullptr : text.model.materials.front().get();
                block->FinalAlbedo = look ? look->Get<TexturePtr>("_MainTex") : nullptr;
                block->FinalNormal = look ? look->Get<TexturePtr>("_NormalTex") : nullptr;
                block->totalFieldsWidth = text.width;
                block->totalFieldsHeight = text.height;
                block->contentOffsetX = text.offset;
            }
        }
        Advance(1);
        if (Builder::Instance) Builder::Instance->RebuildLettora();
        StepFrame();
        for (const auto& [pinId, text] : texts) {
            const auto block = Catalog().GetBlock(pinId);
            if (!block || SavedDesignText::Block(block->snapshots) != text.lines)
                Add("reopened", "\n  the lines of " + pinId.toStdString() + " came back otherwise");
        }
        Add("reopened", Differences(shown, Drawn(), "the 3D view", "the reopened design"));
    }

    /// Every part, stone, add, paving, bench, engraved line, colour and photo size that is shown is named in the mail
    /// and the record, and nothing that is not shown, within what the inquiry lists.
    void HoldAgainstMail(const std::vector<Model>& shown) {
        auto* mail = Root3D().GetInChildren<MailSender>(Search::IncludeInactive);
        ASSERT_TRUE(mail);
        const QString body = mail->MailBody();
        const InquiryRecord record = mail->Record();
        std::string found;
        const auto named = [&](const QString& text) { return body.contains(text); };
        const auto drawnUnder = [&](const Object* object) {
            return object && std::ranges::any_of(shown, [&](const Model& model) {
                       return std::ranges::any_of(Design()._parent->GetAllInChildren<Renderer>(), [&](Renderer* r) {
                           return r->Owner().IsWithin(*object) && r->Owner().name == model.name &&
                                  SamePose(glm::inverse(Design()._parent->LocalToWorld()) * r->Owner().LocalToWorld(),
                                           model.pose);
                       });
                   });
        };

        // Parts.
        const bool memorialDrawn = drawnUnder(Design()._memorial.Get());
        const QString memorialName = EmailFormatter::Clean(
            Builder::currentMemorialDescription ? Builder::currentMemorialDescription->Name : QString());
        if (memorialDrawn && !named(memorialName))
            found += "\n  the memorial shown is not named (in the scene " + std::to_string(Design().isMemorialInScene) +
                     ", shown " + std::to_string(StaticMethods::memorialActiveOnStart) + ")";
        if (!memorialDrawn && Design().isMemorialInScene && StaticMethods::memorialActiveOnStart)
            found += "\n  a memorial is named that is not shown";

        // Adds.
        for (AddSlot slot : kAddSlots) {
            const Object* add = AddOn(slot);
            const bool drawn = drawnUnder(add) && Builder::addTypes[slot] != Builder::kNoAdd;
            const auto* entry = EntryAt(Company().Adds(slot), Builder::addTypes[slot]);
            const QString name = entry ? (*entry)->Name : QString();
            if (drawn && (name.isEmpty() || !named(name)))
                found += "\n  the " + kAddSlotNames[slot].toStdString() + " add shown is not named";
            // The placeholder and "none" are named as they are, and show no add.
            const bool anAdd = Builder::addTypes[slot] > Builder::kNoAdd;
            if (!drawn && !name.isEmpty() && anAdd && body.contains(": " + name + "\n") && slot != AddSlot::Center) {
                const bool onOtherSide = std::ranges::any_of(kAddSlots, [&](AddSlot other) {
                    const auto* shownEntry = EntryAt(Company().Adds(other), Builder::addTypes[other]);
                    return other != slot && shownEntry && (*shownEntry)->Name == name && drawnUnder(AddOn(other));
                });
                if (!onOtherSide) found += "\n  the " + kAddSlotNames[slot].toStdString() + " add is named, not shown";
            }
            if (slot != AddSlot::Center && record.configuration.additions.size() == 2 &&
                record.configuration.additions[slot == AddSlot::Left ? 0 : 1] != name)
                found += "\n  the record's " + kAddSlotNames[slot].toStdString() + " add differs";
        }

        // Paving and bench.
        if (const PartHandlerExtended* handler = Design()._partHandlerExtended) {
            const auto& catalog = content.selectedCompany->CurrentPavingDescription();
            const auto* list = EntryAt(catalog.pavings, handler->pavingIndex);
            const auto* paving = list ? EntryAt(*list, StaticMethods::PavingType2) : nullptr;
            if (drawnUnder(handler->ShownPaving()) && paving && !named(paving->Name))
                found += "\n  the paving shown is not named";
            const auto* bench = EntryAt(catalog.Bench, StaticMethods::BenchType);
            if (drawnUnder(handler->ShownBench()) && bench && !named(bench->Name))
                found += "\n  the bench shown is not named";
        }

        // Inscriptions: what each plane shows, its colour and its size.
        std::set<QString> drawnPins;
        for (const Model& model : shown) {
            if (!model.pin.isEmpty() && !model.name.startsWith("Photo")) drawnPins.insert(model.pin);
        }
        for (const auto& block : Catalog().LettoraBlocks()) {
            if (!block->FinalAlbedo) continue;
            const QString id = block->blockId;
            const bool drawn = drawnPins.contains(id);
            const QString title = Localization::LookupOr("Pins", id, id);
            if (!drawn) {
                // The mail lists every inscription kept, also those on a memorial that is switched off.
                const bool placeShown = std::ranges::any_of(Design()._lettoraPins, [&](const Ref<LettoraPin>& pin) {
                    return pin && pin->pinId == id && pin->Owner().IsActiveInHierarchy();
                });
                if (placeShown && body.contains(title + ":"))
                    found += "\n  " + id.toStdString() + " is named, not shown";
                continue;
            }
            if (!body.contains(title + ":")) found += "\n  " + id.toStdString() + " is shown, not named";
            if (block->savedFont) {
                for (const QString& line : MailText::BuildEngravingText(*block).split('\n')) {
                    if (!line.trimmed().isEmpty() && !body.contains(line))
                        found += "\n  the line \"" + line.toStdString() + "\" of " + id.toStdString() +
                                 " is not in the mail";
                }
            }
            const int material = LettoraCache::GetLettoraMaterialIndex(id);
            if (block->savedFont || id.startsWith("ornament")) {
                const auto* record = EntryAt(Catalog().LettoraMaterials, material);
                const auto plane = std::ranges::find(shown, id, &Model::pin);
                const Material* look =
                    plane != shown.end() && !plane->materials.empty() ? plane->materials[0].get() : nullptr;
                if (!record) {
                    found += "\n  " + id.toStdString() + " has no colour ticked";
                } else if (look && !SameValue(look->Get<Color>("_Color", kWhite), record->overlayColor)) {
                    found += "\n  " + id.toStdString() + " is drawn in another colour than the one ticked";
                } else if (!record->localizationKey.isEmpty() &&
                           !named(Localization::Lookup("Lettora", record->localizationKey))) {
                    found += "\n  the colour of " + id.toStdString() + " is not named";
                }
            }
            if (const int slot = LettoraIds::PhotoframeSlot(id); slot >= 0) {
                const auto* frame = EntryAt(Catalog().PhotoFrames, LettoraCache::actualPhotoframeIndex[slot]);
                const auto plane = std::ranges::find(shown, id, &Model::pin);
                LettoraPin* pin = nullptr;
                for (const Ref<LettoraPin>& candidate : Design()._lettoraPins) {
                    if (candidate && candidate->pinId == id) pin = candidate.Get();
                }
                if (frame && pin && plane != shown.end() && frame->useSnapScaling && !frame->sizeSteps.empty() &&
                    frame->actualRealWidth > 0 && !frame->scaleLock) {
                    const float size =
                        pin->universalPlanePrefab->LocalScale().x * frame->actualRealWidth / pin->defaultLocalScale.x;
                    const auto* step = EntryAt(frame->sizeSteps, LettoraCache::actualPhotoframeStepIndex[slot]);
                    if (!step || !Near(step->step, size, 0.05f))
                        found += "\n  " + id.toStdString() + " is shown at " + std::to_string(size) +
                                 " and named at another size";
                    else if (!named(step->label))
                        found += "\n  the size of " + id.toStdString() + " is not named";
                }
            }
        }

        // Stones: the record names the stone of every layer that is drawn.
        using L = MaterialLayer;
        const std::array recordLayers{L::Main,    L::Secondary, L::Tertiary,  L::Quaternary,
                                      L::Quinary, L::Senary,    L::Septenary, L::Octonary};
        for (size_t i = 0; i < recordLayers.size() && i < record.configuration.materials.size(); ++i) {
            const auto* entry = EntryAt(Company().Materials(recordLayers[i]), Builder::materialTypes[recordLayers[i]]);
            if (entry && (*entry)->Name != record.configuration.materials[i])
                found += "\n  the record names another stone for layer " + std::to_string(i);
        }
        if (!found.empty() && qEnvironmentVariableIsSet("VELMORA_WALK_VERBOSE")) found += "\n" + body.toStdString();
        Add("mail", found);
    }

    void Add(const char* against, const std::string& found) {
        if (found.empty()) return;
        findings.push_back("step " + std::to_string(step) + " (" + note + "), " + against + ":" + found);
    }

    VelmAuthSession* session;
    std::mt19937 random;
    int step = 0;
    std::string note;
    std::vector<std::string> findings;
};

/// A design of the kind that offers the grave of this name, with that grave shown; false when none offers it.
bool DesignWalk::ShowGraveNamed(const QString& name) {
    for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
        EnterDesign(Company(), kind);
        Advance(0.5f);
        const auto& graves = Design().GraveList();
        for (int i = 0; i < Count(graves); ++i) {
            if (graves[i] && graves[i]->Name == name) {
                ShowGrave(i);
                return true;
            }
        }
    }
    return false;
}

// Each frame of the catalog, chosen on a place of a lying ledger and of a standing memorial, and sized to each of its
// steps: the AR room and the reopened design stand it where the 3D view does, and the mail names the size it shows.
TEST_F(DesignWalk, AChosenAndSizedFrameStandsAlikeInTheViewTheRoomAndTheReopenedDesign) {
    for (const char* grave : {"Loire", "Douro"}) {
        SCOPED_TRACE(grave);
        ASSERT_TRUE(ShowGraveNamed(grave));
        for (int index = 0; index < Count(Catalog().PhotoFrames); ++index) {
            for (int size = -1; size < 3; ++size) {
                const auto pins = PinsFor(Type::PhotoFrame);
                ASSERT_FALSE(pins.empty());
                ASSERT_TRUE(EnterEngraving());
                LettoraPin& pin = *pins.front();
                ASSERT_TRUE(ChooseFrame(pin, index));
                note = "frame " + std::to_string(index) + " on " + std::string(grave);
                const auto& frame = Catalog().PhotoFrames[index];
                if (size >= 0 && !(HasSizeSteps(frame) && size < Count(frame.sizeSteps))) continue;
                if (size >= 0) SizeFrame(pin, size), note += " at size " + std::to_string(size);
                LeaveEngraving();
                const auto shown = Drawn();
                HoldAgainstMail(shown);
                if (size % 2 == 0) {
                    HoldAgainstAR(shown);
                } else {
                    HoldAgainstReopened(shown);
                    ASSERT_TRUE(ShowGraveNamed(grave));
                }
            }
        }
    }
    std::string all;
    for (const std::string& finding : findings) all += "\n" + finding;
    EXPECT_TRUE(findings.empty()) << all;
}

// A frame sized on one memorial, then another memorial, a size there, and the first again: each memorial shows the
// frame at the size that the mail names, also one where the size chosen before does not fit.
TEST_F(DesignWalk, AFrameShowsTheSizeTheMailNamesAcrossMemorialChanges) {
    ASSERT_TRUE(ShowGraveNamed("Havel"));
    const auto* grave = Builder::currentGraveDescription.get();
    ASSERT_TRUE(grave && Design().isMemorialInScene);
    std::vector<int> withFrames;
    for (int i = 0; i < Count(Design().MemorialList()); ++i) {
        if (!Design().MemorialList()[i] || !Fits(*Design().MemorialList()[i], *grave)) continue;
        Design().ChangeMemorial(i);
        StepFrame();
        if (!PinsFor(Type::PhotoFrame).empty()) withFrames.push_back(i);
    }
    ASSERT_GE(withFrames.size(), 2u);
    const int index =
        static_cast<int>(std::ranges::find_if(Catalog().PhotoFrames, HasSizeSteps) - Catalog().PhotoFrames.begin());
    ASSERT_LT(index, Count(Catalog().PhotoFrames));
    const int steps = Count(Catalog().PhotoFrames[index].sizeSteps);
    const auto sizeOn = [&](int memorial, int step) {
        Design().ChangeMemorial(memorial);
        StepFrame();
        note = "memorial " + std::to_string(memorial);
        HoldAgainstMail(Drawn());
        if (step < 0) return;
        ASSERT_TRUE(EnterEngraving());
        LettoraPin& pin = *PinsFor(Type::PhotoFrame).front();
        if (!Catalog().GetBlock(pin.pinId)) ASSERT_TRUE(ChooseFrame(pin, index));
        SizeFrame(pin, step);
        LeaveEngraving();
        note += " at size " + std::to_string(step);
        HoldAgainstMail(Drawn());
    };
    for (int first : withFrames) {
        for (int second : withFrames) {
            if (first == second) continue;
            sizeOn(first, steps - 1);
            sizeOn(second, 0);
            sizeOn(first, -1);
            sizeOn(second, steps - 1);
            sizeOn(first, -1);
            HoldAgainstReopened(Drawn());
            ASSERT_TRUE(ShowGraveNamed("Havel"));
        }
    }
    std::string all;
    for (const std::string& finding : findings) all += "\n" + finding;
    EXPECT_TRUE(findings.empty()) << all;
}

TEST_F(DesignWalk, TheBookMemorialsPagesAreBentAlikeInTheViewTheRoomAndTheReopenedDesign) {
    // The open book's pages lean back from the spine, so a plane bent by the size of its template rather than of what
    // it shows, or not bent where it was first shown, lies centimetres off the page elsewhere.
    Builder::GraveType = Builder::MemorialType = kSingleGrave;
    EnterDesign(Company(), kSingleGrave);
    Advance(0.5f);
    const auto& memorials = Design().MemorialList();
    const auto book = std::ranges::find_if(memorials, [](const auto& m) { return m && m->Label == "VLME_Fatra"; });
    ASSERT_NE(book, memorials.end());
    for (int grave = 0; grave < Count(Design().GraveList()) && !Fits(**book, *Builder::currentGraveDescription);
         ++grave)
        ShowGrave(grave);
    ASSERT_TRUE(Fits(**book, *Builder::currentGraveDescription));
    Design().ChangeMemorial(static_cast<int>(book - memorials.begin()));
    StepFrame();
    ASSERT_TRUE(Design()._memorial && Design()._memorial->name.contains("Fatra"));

    for (LettoraPin* pin : PinsFor(Type::Ornament)) {
        if (!pin->Owner().IsWithin(*Design()._memorial) || !EnterEngraving()) continue;
        Engraving()->OnButtonLettoraOrnamentExternal(pin->pinId);
        ClickListItem(0);
        LeaveEngraving();
    }
    AText();
    const auto shown = Drawn();
    ASSERT_TRUE(
        std::ranges::any_of(shown, [](const Model& m) { return m.path.contains("Fatra") && !m.pin.isEmpty(); }));
    HoldAgainstAR(shown);
    HoldAgainstReopened(Drawn());
    std::string all;
    for (const std::string& finding : findings) all += "\n" + finding;
    EXPECT_TRUE(findings.empty()) << all;
}

// A frame placed on one grave, then other graves, one of which takes the frame's placement over, and the memorial
// chosen again: the 3D view stands the frame on that grave's stone as the AR room and the reopened design do.
TEST_F(DesignWalk, AFrameTakenOverByAnotherGraveStandsOnItsStone) {
    ASSERT_TRUE(ShowGraveNamed("Loire"));
    const int count = Count(Design().GraveList());
    for (int first = 0; first < count; ++first) {
        for (int between = 0; between < count; ++between) {
            for (int last = 0; last < count; ++last) {
                ShowGrave(first);
                StepFrame();
                const auto pins = PinsFor(Type::PhotoFrame);
                if (pins.empty() || !EnterEngraving()) break;
                ASSERT_TRUE(ChooseFrame(*pins.front(), 2));
                SizeFrame(*pins.front(), 1);
                LeaveEngraving();
                ShowGrave(between);
                ShowGrave(last);
                Advance(0.5f);
                note = "graves " + std::to_string(first) + ", " + std::to_string(between) + ", " + std::to_string(last);
                // And the memorial chosen again, which builds the inscriptions anew on the grave that stands.
                Design().ChangeMemorial(Design().MemorialType2);
                Advance(0.05f);
                if ((first + between + last) % 2 == 0) {
                    HoldAgainstAR(Drawn());
                } else {
                    HoldAgainstReopened(Drawn());
                    ASSERT_TRUE(ShowGraveNamed("Loire"));
                }
            }
        }
    }
    std::string all;
    for (const std::string& finding : findings) all += "\n" + finding;
    EXPECT_TRUE(findings.empty()) << all;
}

TEST_F(DesignWalk, AnOrnamentOnAMemorialShownAgainStandsWhereTheRoomPutsIt) {
    Builder::GraveType = Builder::MemorialType = kSingleGrave;
    EnterDesign(Company(), kSingleGrave);
    Advance(0.5f);
    ASSERT_TRUE(Design()._memorial);
    LettoraPin* pin = nullptr;
    for (LettoraPin* candidate : PinsFor(Type::Ornament)) {
        if (!pin && candidate->Owner().IsWithin(*Design()._memorial) && candidate->movementBounds) pin = candidate;
    }
    ASSERT_TRUE(pin && EnterEngraving());
    Engraving()->OnButtonLettoraOrnamentExternal(pin->pinId);
    ClickListItem(0);
    LeaveEngraving();
    Toggle* memorial = Screen().memorialToggle.Get();
    ASSERT_TRUE(memorial && memorial->IsOn());
    Switch(memorial, "memorial");

    // While the memorial is hidden, its ornament takes a place from before, as from a taller memorial, outside the
    // bounds of this one.
    auto* placement = Builder::currentMemorialDescription->FindPlacement(pin->pinId, pin->useVariantPlacementData);
    ASSERT_TRUE(placement);
    placement->localPosition.y += 0.3f;
    Design().RebuildLettora();
    StepFrame();
    Switch(memorial, "memorial");
    ASSERT_TRUE(memorial->IsOn());

    HoldAgainstAR(Drawn());
    std::string all;
    for (const std::string& finding : findings) all += "\n" + finding;
    EXPECT_TRUE(findings.empty()) << all;
}

TEST_F(DesignWalk, WhatTheViewDrawsIsWhatARTheReopenedDesignAndTheMailShow) {
    const int steps = FromEnvironment("VELMORA_WALK_STEPS", 400);
    const unsigned seed = FromEnvironment("VELMORA_WALK_SEED", 16);
    // The room and the reopening are slower than a step; they come every few steps, and at the end.
    const int every = FromEnvironment("VELMORA_WALK_EVERY", 6);
    random.seed(seed);
    Builder::GraveType = Builder::MemorialType = Pick(3);
    EnterDesign(Company(), Builder::GraveType);
    Advance(0.5f);
    for (step = 1; step <= steps; ++step) {
        note = "nothing";
        Step();
        // As the customer looks at it: once what came with the step has started and stood on the stone, which waits
        // for the next physics step.
        Advance(0.05f);
        const auto shown = Drawn();
        HoldAgainstMail(shown);
        if (step % every == 0 || step == steps) {
            if (Coin()) {
                HoldAgainstAR(shown);
            } else {
                HoldAgainstReopened(shown);
            }
        }
        if (findings.size() > 20) break;
    }
    std::string all;
    for (const std::string& finding : findings) all += "\n" + finding;
    EXPECT_TRUE(findings.empty()) << "seed " << seed << ", " << steps << " steps:" << all;
}

/// Side adds stand where the memorial shown puts them, whatever the order of the customer's steps: the memorial
/// Kofel puts them on its own override pins, so on the grave Morava they stand there with it, and at their pins
/// without it.
TEST_F(DesignWalk, SideAddsStandWhereTheReopenedDesignAndTheARRoomStandThem) {
    const auto kofel = [&] {
        const auto& memorials = Design().MemorialList();
        return static_cast<int>(std::ranges::find(memorials, "VLME_Kofel", [](const auto& m) { return m->Label; }) -
                                memorials.begin());
    };
    const auto memorialToggle = [&] { return Screen().memorialToggle.Get(); };
    const auto addsToggle = [&] { return Design()._addsManager->addsToggle.Get(); };
    const auto toggle = [&](Toggle* which, bool on) {
        if (which->IsOn() != on) Switch(which, "toggle");
    };
    struct Case {
        const char* what;
        std::function<void()> steps;
    };
    const std::vector<Case> cases{
        {"the memorial changed while it is switched off",
         [&] {
             toggle(memorialToggle(), false);
             Design().ChangeMemorial(kofel());
             StepFrame();
         }},
        {"the memorial switched off while the adds are hidden, then the adds shown",
         [&] {
             Design().ChangeMemorial(kofel());
             StepFrame();
             toggle(addsToggle(), false);
             toggle(memorialToggle(), false);
             toggle(addsToggle(), true);
         }},
        {"the memorial switched on again while the adds are hidden, then the adds shown",
         [&] {
             Design().ChangeMemorial(kofel());
             StepFrame();
             toggle(memorialToggle(), false);
             toggle(addsToggle(), false);
             toggle(memorialToggle(), true);
             toggle(addsToggle(), true);
         }},
    };
    for (const Case& each : cases) {
        for (const bool reopen : {true, false}) {
            SCOPED_TRACE(each.what);
            EnterDesign(Company(), kUrnGrave);
            Advance(0.5f);
            ShowGrave(3);
            ASSERT_EQ(Builder::currentGraveDescription->Label, "VLUG_Morava");
            toggle(addsToggle(), true);
            Design().ChangeAdd(AddSlot::Left, 3);
            Design().ChangeAdd(AddSlot::Right, 4);
            StepFrame();
            each.steps();
            ASSERT_TRUE(AddOn(AddSlot::Left) && AddOn(AddSlot::Left)->IsActiveInHierarchy());
            note = each.what;
            const auto shown = Drawn();
            reopen ? HoldAgainstReopened(shown) : HoldAgainstAR(shown);
        }
    }
    std::string all;
    for (const std::string& finding : findings) all += "\n" + finding;
    EXPECT_TRUE(findings.empty()) << all;
}

}  // namespace
}  // namespace velmora
