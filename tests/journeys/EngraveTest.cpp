#include "builder/Builder.h"
#include "builder/LettoraPin.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScreenAnchor.h"
#include "support/Composer.h"
#include "support/Engraving.h"
#include "support/Journey.h"
#include "support/Pointing.h"

namespace velmora {
namespace {

using Type = LettoraPin::PinContentType;

LettoraPlacementManager& Mode() { return *LettoraPlacementManager::Instance; }

CompanyLettoraDescriptionSO& Catalog(Journey& journey) {
    return *journey.GetApp().SelectedCompany()->CurrentLettoraDescription();
}

/// The memorial as the 3D screen shows it now; the screen is made anew when it comes back from the editor.
const Object& ShownModel() { return *Builder::Instance->_memorial; }

/// The world points of what a plane shows, as it is drawn now.
std::vector<Vec3> Surface(const LettoraPin& pin) {
    std::vector<Vec3> points;
    const Renderer* renderer = pin.UniversalPlaneRenderer();
    if (!renderer || !renderer->mesh) return points;
    for (const Vec3& vertex : renderer->mesh->Data().vertices)
        points.push_back(pin.universalPlanePrefab->TransformPoint(vertex));
    return points;
}

/// What is cut reads from the front, lies in front of the stone everywhere and stays where it is from frame to frame.
void ExpectCleanlyCut(Journey& journey, const LettoraPin& pin, const Object& memorial) {
    const Object& plane = *pin.universalPlanePrefab;
    const std::string id = pin.pinId.toStdString();
    EXPECT_GT(glm::dot(plane.Forward(), memorial.Forward()), 0.5f) << id << " faces the front";
    EXPECT_GT(glm::dot(plane.Right(), memorial.Right()), 0.5f) << id << " reads from left to right";
    EXPECT_GT(glm::dot(glm::cross(plane.Right(), plane.Up()), plane.Forward()), 0) << id << " is not mirrored";
    const std::vector<Vec3> before = Surface(pin);
    ASSERT_FALSE(before.empty()) << id;
    // Only what lies over the content shows; the clear rest of the plane may stay flat.
    const BoxCollider* box = pin.UniversalPlaneCollider();
    ASSERT_TRUE(box && pin.surfaceProjector) << id;
    const LayerMask surfaces = pin.surfaceProjector->surfaceLayer;
    // A photo frame is rigid: it stands on the stone at its middle, and only cut content follows the face.
    const bool follows = pin.ContentType != Type::PhotoFrame;
    int sunk = 0, checked = 0;
    for (const Vec3& point : before) {
        const Vec3 local = plane.InverseTransformPoint(point) - box->center;
        const Vec2 reach = follows ? Vec2(box->size) * 0.5f : Vec2(box->size) * 0.1f;
        if (std::abs(local.x) > reach.x || std::abs(local.y) > reach.y) continue;
        ++checked;
        // Back from a few centimetres in front of the point, the stone comes only behind it.
        const Vec3 normal = plane.Forward();
        const auto stone = Physics::Raycast({point + normal * 0.05f, -normal}, 0.1f, surfaces);
        if (stone && stone->distance < 0.05f - 1e-4f) ++sunk;
    }
    EXPECT_GT(checked, 0) << id << " has points over its content";
    EXPECT_EQ(sunk, 0) << id << " sinks into the stone at " << sunk << " of " << checked << " points";
    journey.Wait(0.2f);
    const std::vector<Vec3> after = Surface(pin);
    ASSERT_EQ(after.size(), before.size()) << id;
    float moved = 0;
    for (size_t index = 0; index < after.size(); ++index)
        moved = std::max(moved, glm::distance(after[index], before[index]));
    EXPECT_LT(moved, 1e-5f) << id << " moves while nothing is done";
}

/// Moves the selected content by a drag from its middle, then makes it larger by a drag from its upper right corner.
void MoveAndScale(Journey& journey, LettoraPin& pin, QPoint by, double outwards = 40) {
    ASSERT_EQ(Mode().ActivePin(), &pin) << pin.pinId.toStdString() << " is selected";
    const Vec3 position = pin.universalPlanePrefab->LocalPosition();
    journey.Tap("moveButton");
    const QPoint middle = OnContent(journey, pin);
    journey.Drag(middle, middle + by);
    journey.Wait(0.3f);
    EXPECT_NE(pin.universalPlanePrefab->LocalPosition(), position) << pin.pinId.toStdString() << " moves";

    const float scale = pin.universalPlanePrefab->LocalScale().x;
    journey.Tap("scaleButton");
    // Outwards along the diagonal, from inside one of the content's corners.
    const QPoint centre = OnContent(journey, pin);
    const QPoint corner = OnContent(journey, pin, {0.85f, 0.85f});
    const QPointF outward =
        QPointF(corner - centre) / std::max(1.0, std::hypot(corner.x() - centre.x(), corner.y() - centre.y()));
    journey.Drag(corner, corner + (outward * outwards).toPoint());
    journey.Wait(0.3f);
    EXPECT_NE(pin.universalPlanePrefab->LocalScale().x, scale) << pin.pinId.toStdString() << " changes size";
    const Vec3 after = pin.universalPlanePrefab->LocalScale();
    EXPECT_TRUE(after.x == after.y && after.y == after.z) << "the scale stays uniform";
}

/// Looks at a pin's content from close by, straight on and then from the side.
void CloseUps(Journey& journey, const LettoraPin& pin, const QString& step) {
    Object& camera = Camera::Main()->Owner();
    const Vec3 position = camera.Position();
    const Quat rotation = camera.Rotation();
    const Object& plane = *pin.universalPlanePrefab;
    const BoxCollider* box = pin.UniversalPlaneCollider();
    const Vec3 middle = plane.TransformPoint(box ? box->center : kZero);
    // Near enough for the content to fill about half the width of the window.
    const float width = box ? box->size.x * plane.LossyScale().x : 0.1f;
    const float away = std::max(0.08f, width * 1.3f);
    Mode().DeselectPin();
    for (const auto& [name, direction] :
         {std::pair{"front", plane.Forward()},
          {"side", glm::normalize(plane.Forward() + plane.Right() * 1.2f + plane.Up() * 0.15f)}}) {
        camera.SetPosition(middle + direction * away);
        camera.SetRotation(LookRotation(-direction, plane.Up()));
        journey.Wait(0.1f);
        journey.Shot(step + "-" + name);
    }
    camera.SetPosition(position);
    camera.SetRotation(rotation);
    journey.Wait(0.1f);
}

/// A name and dates in gold on the first memorial, through the editor; an ornament and a photo frame from the lists;
/// each moved and made larger by drags. Then the same content on a curved and on a leaning memorial.
void Engrave(QSize size) {
    Journey journey("engrave", size);
    journey.Wait(2);
    struct Round {
        int memorial;
        const char* name;
    };
    bool first = true;
    for (const Round round : {Round{1, "flat"}, Round{6, "curved"}, Round{7, "leaning"}}) {
        SCOPED_TRACE(round.name);
        if (!first || ShownMemorial() != round.memorial) ChooseMemorial(journey, round.memorial);
        EnterEngraving(journey);
        journey.Shot(QString(round.name) + "-places");

        LettoraPin* text = PinOf(Type::Text, "lettora-0");
        ASSERT_TRUE(text) << "every memorial has a place for a name";
        if (first) {
            ComposeOnName(journey, [&journey] {
                Composer composer(journey);
                composer.Name(QString::fromUtf8("Ľudmila Šťastná"), composer.OnCanvas(0.5, 0.5));
                composer.Dates("12.03.1941", "29.02.2024", composer.OnCanvas(0.5, 0.9));
                composer.Deselect();
            });
            if (testing::Test::HasFatalFailure()) return;
            text = PinOf(Type::Text, "lettora-0");
            ASSERT_TRUE(text && Mode().ActivePin() == text) << "the name comes back selected";
            // Gold, the first of the engraving colours.
            journey.Tap("engravingItem0");
            journey.Wait(0.3f);
        } else {
            ASSERT_TRUE(Shown(*text)) << "the name stays through a change of memorial";
        }
        ShowPlaces(journey, false);
        journey.Tap(OnContent(journey, *text));
        journey.Wait(0.3f);
        // Larger on the first memorial; the name then keeps its size and is made a little smaller on the others.
        MoveAndScale(journey, *text, {24, -10}, first ? 40 : -25);
        const Color gold = Catalog(journey).LettoraMaterials.at(0).overlayColor;
        const auto* placement = Builder::currentMemorialDescription->FindPlacement(text->pinId);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->overlayColor, gold) << "the name is gold";
        ExpectCleanlyCut(journey, *text, ShownModel());
        journey.Shot(QString(round.name) + "-name");

        if (LettoraPin* ornament = PinOf(Type::Ornament)) {
            if (!Shown(*ornament)) AddOrnament(journey, 3);
            ASSERT_TRUE(Shown(*ornament)) << "the ornament shows on the stone";
            ShowPlaces(journey, false);
            journey.Tap(OnContent(journey, *ornament));
            journey.Wait(0.3f);
            MoveAndScale(journey, *ornament, {-16, 8});
            ExpectCleanlyCut(journey, *ornament, ShownModel());
            journey.Shot(QString(round.name) + "-ornament");
        }
        if (LettoraPin* frame = PinOf(Type::PhotoFrame)) {
            if (!Shown(*frame)) AddFrame(journey, 0);
            ASSERT_TRUE(Shown(*frame)) << "the photo frame shows on the stone";
            ShowPlaces(journey, false);
            journey.Tap(OnContent(journey, *frame));
            journey.Wait(0.3f);
            // The oval frame comes in three sizes, and a long drag reaches the next: up first, then down again.
            MoveAndScale(journey, *frame, {12, 12}, first ? 110 : -60);
            ExpectCleanlyCut(journey, *frame, ShownModel());
            journey.Shot(QString(round.name) + "-frame");
        }
        // On the first memorial, the close-ups show the measuring grid, which keeps off what is cut.
        if (first) {
            journey.Tap("gridToggle");
            journey.Wait(0.3f);
            journey.Shot("flat-grid");
        }
        CloseUps(journey, *text, round.name);
        if (first) {
            journey.Tap("gridToggle");
            journey.Wait(0.3f);
        }
        LeaveEngraving(journey);
        first = false;
    }

    // Another grave: its memorial shows the name that was cut.
    const auto& graves = Builder::Instance->GraveList();
    const auto shown = std::ranges::find(graves, Builder::currentGraveDescription);
    ASSERT_NE(shown, graves.end());
    const auto grave = PointOnLayer(journey, "Grave");
    ASSERT_TRUE(grave) << "the grave is on the screen";
    journey.Tap(*grave);
    journey.Wait(0.5f);
    journey.Tap(QString("item%1").arg(((shown - graves.begin()) + 1) % graves.size()));
    journey.Wait(1.5f);
    journey.Tap("listClose");
    journey.Wait(1);
    ASSERT_NE(Builder::currentGraveDescription, *shown) << "another grave is shown";
    EnterEngraving(journey);
    const LettoraPin* name = PinOf(Type::Text, "lettora-0");
    ASSERT_TRUE(name && Shown(*name)) << "the name stays through a change of grave";
    journey.Shot("another-grave");
    LeaveEngraving(journey);
}

TEST(Engrave, NameDatesOrnamentAndFrameOnAFlatACurvedAndALeaningMemorial) { Engrave(kTablet); }
TEST(Engrave, OnAPhone) { Engrave(kPhone); }

}  // namespace
}  // namespace velmora
