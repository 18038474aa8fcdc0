/*
 * Drives the engraving overlay's QML item, its size frame and its centimetre ruler against a live
 * scene, and checks the resulting labels and mark positions. The fixture builds a plane at the
 * memorial's pin, gives it a gizmo and hands the frame to the QML item through a property map.
 * Tests then pose the plane, call Frame() to carry its size over to the gizmo, and read the label
 * back from the window. ShowGrid() adds a grid cut to the memorial's measures, which the ruler
 * test numbers and reads as projected marks. A last test checks the step between numbers by plain
 * arithmetic, with no scene.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>

#include "app/configurator/EngravingGizmoScene.h"
#include "app/configurator/GizmoFrame.h"
#include "app/configurator/GridRuler.h"
#include "catalog/ModelContract.h"
#include "configurator/Hints_Manager.h"
#include "inscription/placement/LettoraGridStencilPass.h"
#include "inscription/placement/PlacementRules.h"
#include "platform/input/Orbit.h"
#include "platform/render/Camera.h"
#include "support/Designs.h"
#include "support/Journey.h"
#include "support/Pins.h"

namespace velmora {
namespace {

/// The overlay over the real 3D scene, framing a plane laid onto the memorial's face.
class EngravingOverlay : public testing::Test {
protected:
    EngravingOverlay() {
        builder = &EnterDesign(journey.Company(), kSingleGrave);
        journey.Wait(0.5f);
        const Object* memorialPin = builder->dummyPin;
        // GoogleTest's ASSERT_ macros cannot be used in a constructor, so failed set-up throws,
        // which is reported as the test's failure.
        if (!memorialPin) throw std::runtime_error("The sample's first grave shows no memorial.");

        pin.emplace(Runtime::Get().ActiveScene().Root());
        pin->pin.TakePoseOf(*memorialPin);
        pin->plane.SetLocalPosition({0, 0, 0.1f});
        // Every layer except these two counts as surface.
        pin->projector.surfaceLayer = ~LayerMask{Layers::kLettora, Layers::kBackSnap};
        auto material = std::make_shared<Material>();
        material->shader = "Transparent";
        material->Set("_Color", Color{0.85f, 0.7f, 0.35f, 0.8f});
        pin->renderer.SetSharedMaterial(material);
        LettoraOutline& outline = pin->plane.Add<LettoraOutline>();
        outline.Show();

        Object& gizmo = pin->plane.AddChild("Gizmo");
        Object& frameObject = gizmo.AddChild("Frame");
        frameObject.Add<BoxCollider>().SetEnabled(false);
        frame = &frameObject.Add<GizmoFrame>();
        frame->scaleHandles = gizmo.AddChild("Scale");
        // The map must hold the frame before the component is created below, since the item
        // receives the map as an initial property.
        screen.insert("gizmoFrame", QVariant::fromValue<QObject*>(frame));

        QQmlComponent component(qmlEngine(&journey.Window()), QUrl("qrc:/qml/Velmora/EngravingOverlay.qml"));
        if (component.isError()) throw std::runtime_error(component.errorString().toStdString());
        overlay.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"screen", QVariant::fromValue<QObject*>(&screen)}})));
        // Null either when creation failed or when the root is not a QQuickItem; in the second
        // case the error text may be empty.
        if (!overlay) throw std::runtime_error(component.errorString().toStdString());
        // This sets the visual parent only; the unique_ptr still owns the item.
        overlay->setParentItem(journey.Window().contentItem());
        overlay->setSize(journey.Window().size());
    }

    /// Fits the frame to the plane's content, as the gizmo's refresh does.
    void Frame() {
        // The x scale stands for both axes, so the plane must be scaled evenly and never to zero.
        // The gizmo's inverse scale cancels the plane's, and the box therefore takes the scaled
        // size: content 0.2 wide at scale 0.6 gives 0.12.
        const float scale = pin->plane.LossyScale().x;
        Object& gizmo = *pin->plane.Child("Gizmo");
        gizmo.SetLocalScale(Vec3(1 / scale));
        gizmo.SetLocalPosition(pin->projector.visualCenterOffset);
        frame->Owner().Get<BoxCollider>()->size = {scale * pin->content.size.x, scale * pin->content.size.y, 0};
        journey.Wait(0.1f);
    }

    /// The grid on the memorial's face, clear of the plane, as the engraving mode shows it.
    Hints_Manager& ShowGrid(Builder& builder) {
        Object& root = Runtime::Get().ActiveScene().Root();
        Object& grid = root.AddChild("LettoraGrid");
        Renderer& renderer = grid.Add<Renderer>();
        renderer.SetSharedMaterial(LettoraGridMaterial());
        auto& hints = root.AddChild("Hints_Manager").Add<Hints_Manager>();
        hints.lettoraGrid = grid;
        hints.graveInstancesParent = builder._parent;
        hints.gridSurfaceMask = ~LayerMask{Layers::kLettora, Layers::kBackSnap};
        // The grid, parent and mask are assigned before this call, and the measures are read after
        // it; keep that order.
        hints.SetLettoraGrid();
        const Vec2 area{hints.MemorialWidth(), hints.MemorialHeight()};
        MeshData sheet;
        // The origin lies at the middle of the foot, so x runs from minus to plus half the width
        // and y from 0 up to the height.
        sheet.vertices = {{-area.x / 2, 0, 0}, {area.x / 2, 0, 0}, {area.x / 2, area.y, 0}, {-area.x / 2, area.y, 0}};
        sheet.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        sheet.triangles = {0, 1, 2, 0, 2, 3};
        renderer.mesh = std::make_shared<Mesh>(std::move(sheet));
        // Left, bottom, width, height: a face of 0.6 x 0.8 gives (-0.3, 0, 0.6, 0.8).
        const Vec4 gridArea(-area.x / 2, 0, area.x, area.y);
        renderer.propertyBlock.Set("_GridArea", gridArea);
        // The hole is worked out once, from the plane's pose at this moment, so a test has to
        // place and scale the plane before calling ShowGrid().
        renderer.propertyBlock.Set("_Holes",
                                   LettoraGridStencilPass::Holes(gridArea, {GridHoleFor(grid, pin->content, 0.02f)}));
        return hints;
    }

    QString SizeLabel() { return journey.Find("engravingSize")->property("text").toString(); }

    // Members are destroyed in reverse order: the overlay goes first, then the plane and the map
    // it was given, and the journey with its window last.
    Journey journey{"engraving_overlay", kTablet};
    Builder* builder = nullptr;
    QQmlPropertyMap screen;
    std::optional<PinPlane> pin;
    GizmoFrame* frame = nullptr;
    std::unique_ptr<QQuickItem> overlay;
};

TEST_F(EngravingOverlay, FramesTheContentOnTheStoneWithTheSizeThatIsCut) {
    pin->projector.SnapToSurface();
    Frame();
    ASSERT_TRUE(frame->IsShown());
    // The content box of the plane is 0.2 x 0.1 m.
    EXPECT_EQ(SizeLabel(), "200 × 100 mm");
    const QPointF centre = frame->Centre();
    EXPECT_GT(centre.x(), 0);
    EXPECT_LT(centre.x(), kTablet.width());
    journey.Shot("framed");

    // 0.6 x 0.2 m is 120 mm and 0.6 x 0.1 m is 60 mm.
    pin->plane.SetLocalScale(Vec3(0.6f));
    pin->projector.SnapToSurface();
    Frame();
    EXPECT_EQ(SizeLabel(), "120 × 60 mm");
    journey.Shot("scaled");

    ShowGrid(*builder);
    // From the front and closer, as the inscription is looked at.
    Camera::Main()->Owner().Get<OrbitCamera>()->JumpTo({0, 8, 1.4f});
    journey.Wait(0.1f);
    journey.Shot("grid");
}

struct RulerMark {
    QPointF at;
    int cm;
};

TEST_F(EngravingOverlay, TheRulerCountsCentimetresRightAndDownFromTheStonesUpperLeftCorner) {
    Hints_Manager& hints = ShowGrid(*builder);
    GridRuler& ruler = hints.lettoraGrid->Add<GridRuler>();
    ruler.hints = hints;
    Camera::Main()->Owner().Get<OrbitCamera>()->JumpTo({0, 8, 1.4f});
    journey.Wait(0.1f);
    ruler.Project();

    std::optional<QPointF> corner;
    std::vector<RulerMark> top, left;
    // Any edge other than "corner" and "top" is counted as left. Text that is no number becomes 0,
    // which the rising check below rejects.
    for (const QVariant& entry : ruler.Marks()) {
        const QVariantMap mark = entry.toMap();
        const QPointF at(mark["x"].toDouble(), mark["y"].toDouble());
        const QString edge = mark["edge"].toString();
        if (edge == "corner") {
            corner = at;
            EXPECT_EQ(mark["text"].toString(), "cm");
        } else {
            (edge == "top" ? top : left).push_back({at, mark["text"].toInt()});
        }
    }
    ASSERT_TRUE(corner);
    // Three marks a side keep the loop below from passing on empty rows and make left.back()
    // valid.
    ASSERT_GE(top.size(), 3u);
    ASSERT_GE(left.size(), 3u);
    // The corner is the stone's left as the customer faces it, left of the middle of the memorial's face.
    EXPECT_LT(corner->x(), frame->Centre().x());
    // The flag is true for the left edge, where the marks advance in y instead of x. Starting from
    // the corner at 0 cm, the first mark too must stand more than 20 px on. The sideways drift is
    // measured from the corner: 200 px along allows less than 10 px aside.
    for (const auto& [row, across] : {std::pair{&top, false}, {&left, true}}) {
        QPointF previous = *corner;
        int cm = 0;
        for (const RulerMark& mark : *row) {
            EXPECT_GT(mark.cm, cm);
            const double onward = across ? mark.at.y() - previous.y() : mark.at.x() - previous.x();
            const double aside = across ? mark.at.x() - corner->x() : mark.at.y() - corner->y();
            const double along = across ? mark.at.y() - corner->y() : mark.at.x() - corner->x();
            EXPECT_GT(onward, 20) << mark.cm << " cm stands beyond the one before, with room for its number";
            // The camera looks a little down, so the edges lean together in the distance.
            EXPECT_LT(std::abs(aside), 0.05 * along) << mark.cm << " cm stands on the edge";
            previous = mark.at;
            cm = mark.cm;
        }
    }
    // The memorial's face is counted down to its foot.
    EXPECT_LE(left.back().cm, std::round(hints.MemorialHeight() * 100));
    // Fits numbers every 10 cm: a height of 87 cm needs a last number above 77, and 80 passes.
    // With a coarser step the last number could stop too early for this bound.
    EXPECT_GT(left.back().cm, std::round(hints.MemorialHeight() * 100) - 10);

    // Neither Project() nor a wait follows, so hiding the grid must empty the marks by itself.
    hints.lettoraGrid->SetActive(false);
    EXPECT_TRUE(ruler.Marks().isEmpty()) << "a hidden grid shows no numbers";
}

// Each row gives the pixels per 10 cm, the room a number needs and the expected step. The steps
// fit the smallest of 10, 20, 50 and 100 whose spacing reaches the room, an exact fit included: at
// 8 px, 20 cm spans 16 px, short of 24, while 50 cm spans 40.
TEST(RulerNumbers, GoEveryTenCentimetresUnlessTheyWouldRunIntoEachOther) {
    for (auto [pixels, room, step] : {std::tuple{56.0, 24.0, 10},
                                      {24.0, 24.0, 10},
                                      {20.0, 24.0, 20},
                                      {30.0, 36.0, 20},
                                      {8.0, 24.0, 50},
                                      {4.0, 24.0, 100}})
        EXPECT_EQ(RulerNumberStep(pixels, room), step) << pixels << " px for 10 cm";
}

}  // namespace
}  // namespace velmora
