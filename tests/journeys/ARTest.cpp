#include <QDir>
#include <QTest>

#include "builder/Builder.h"
#include "inscription/editor/LettoraFieldData.h"
#include "platform/Lists.h"
#include "platform/ar/SimulatedRoom.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widgets.h"
#include "support/Composer.h"
#include "support/Designs.h"
#include "support/Engraving.h"
#include "support/Journey.h"

namespace velmora {
namespace {

template <class T>
T* Exposed(const QString& key) {
    return qobject_cast<T*>(Runtime::Get().ActiveScene().Screen().value(key).value<QObject*>());
}

Object& Placement() { return *Runtime::Get().ActiveScene().Root().Child("Placement"); }
Object& Lift() { return *Placement().Child("Tweak")->Child("Design"); }
float Yaw() { return ToEuler(Placement().Rotation()).y; }

/// The turn from one yaw to another, in -180..180.
float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

void EnterAR(Journey& journey) {
    journey.Tap("ar");
    journey.Wait(1.5f);
    ASSERT_EQ(Runtime::Get().ActiveScene().Name(), journey.Company().scene_AR);
    // The room's floor is found while the camera rests on it, and the design stands up at once.
    journey.Wait(1);
}

/// Whether the whole design, as drawn, lies inside the window.
bool WhollyShown(Journey& journey) {
    const auto bounds = VisibleBounds(Placement());
    if (!bounds) return false;
    const Vec3 min = bounds->Min(), max = bounds->Max();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        const QPoint at = journey.OnScreen(point);
        if (!QRect(QPoint(), journey.Window().size()).contains(at)) return false;
    }
    return true;
}

/// The pins of the design in the room whose cut content shows.
std::vector<const LettoraPin*> ShownPins() {
    std::vector<const LettoraPin*> shown;
    for (const LettoraPin* pin : Placement().GetAllInChildren<LettoraPin>())
        if (Shown(*pin)) shown.push_back(pin);
    return shown;
}

void PlaceMoveTurnPhotograph(Journey& journey) {
    EnterDesign(journey.Company(), kSingleGrave);
    Furnish(1);
    journey.Wait(1);
    // A name is cut in the stone first; the room shows it as the 3D screen does.
    EnterEngraving(journey);
    ComposeOnName(journey, [&journey] {
        Composer composer(journey);
        composer.Name(QString::fromUtf8("Anna Nováková"), composer.OnCanvas(0.5, 0.5));
        composer.Deselect();
    });
    if (testing::Test::HasFatalFailure()) return;
    LeaveEngraving(journey);
    EnterAR(journey);
    const auto pins = ShownPins();
    ASSERT_EQ(pins.size(), 1u) << "the name stands on the stone in the room";
    EXPECT_EQ(pins.front()->pinId, "lettora-0");
    const Renderer* plane = pins.front()->UniversalPlaneRenderer();
    ASSERT_TRUE(plane && plane->SharedMaterial()) << "with the rendered lettering";
    ASSERT_TRUE(Placement().IsActiveSelf()) << "the design stands on the floor under the middle of the screen";
    EXPECT_NEAR(Placement().Position().y, 0, 1e-4);
    EXPECT_NEAR(Lift().LocalPosition().y, 0.2f, 1e-4) << "it hovers until it is put down";
    EXPECT_FALSE(Exposed<Object>("infoText")->IsActiveSelf());
    EXPECT_NEAR(Turn(ToEuler(Camera::Main()->Owner().Rotation()).y + 180, Yaw()), 0, 0.01f) << "it faces the viewer";
    journey.Shot("placed");
    // A phone has no pointer to rest on a button, so each button shows its caption, on a phone as on a tablet.
    if (journey.Window().width() < kTablet.width()) {
        journey.MoveTo(journey.Locate("arPhoto"));
        QTest::qWait(700);
        journey.Settle();
        EXPECT_FALSE(journey.Find("hoverTip")) << "the caption shows, and no tooltip over it";
        journey.MoveTo({2, journey.Window().height() / 2});
    }

    // The camera looks away: the design stays where it stood.
    const Vec3 placed = Placement().Position();
    auto& room = *Runtime::Get().ActiveScene().Root().GetInChildren<SimulatedRoom>();
    room.Look(room.Angles() + Vec2(0, 25));
    journey.Wait(0.5f);
    EXPECT_EQ(Placement().Position(), placed);
    room.Look(room.Angles() - Vec2(0, 25));
    journey.Wait(0.5f);

    // A finger on the design drags it over the floor.
    const QPoint on = journey.OnScreen(VisibleBounds(Placement())->center);
    journey.Drag(on, on + QPoint(journey.Window().width() / 8, 0));
    journey.Wait(0.3f);
    EXPECT_GT(glm::distance(Placement().Position(), placed), 0.1f) << "the design follows the finger";
    EXPECT_NEAR(Placement().Position().y, 0, 1e-4) << "and stays on the floor";
    journey.Shot("moved");

    // Half the screen's width to the right, beside the design, is half a turn against the clock.
    const float before = Yaw();
    const int y = journey.Window().height() - 40;
    journey.Drag({journey.Window().width() / 4, y}, {journey.Window().width() * 3 / 4, y});
    journey.Wait(0.3f);
    EXPECT_NEAR(std::abs(Turn(before, Yaw())), 180, 2);
    journey.Shot("turned");

    journey.Tap("arPlace");
    EXPECT_NEAR(Lift().LocalPosition().y, 0, 1e-4);
    EXPECT_TRUE(Exposed<Slider>("heightSlider")->IsInteractable());
    Exposed<Slider>("heightSlider")->move(0.75f);
    EXPECT_NEAR(Placement().Child("Tweak")->LocalPosition().y, 0.25f, 1e-4) << "a quarter up is a quarter metre";
    journey.Shot("put-down");

    journey.Tap("arPhoto");
    journey.Wait(0.5f);
    const QDir album(Device::PicturesFolder() + "/Velmora");
    const QStringList photos = album.entryList({"Image*.png"});
    ASSERT_EQ(photos.size(), 1);
    const QImage photo(album.filePath(photos.front()));
    EXPECT_EQ(photo.size(), journey.Window().size() * journey.Window().devicePixelRatio());
    EXPECT_TRUE(journey.Find("arPlacing")) << "the controls come back after the photo";
    EXPECT_FALSE(journey.Find("arPlace")) << "and the hidden ones stay hidden";

    journey.Tap("arLift");
    EXPECT_NEAR(Lift().LocalPosition().y, 0.2f, 1e-4);
    journey.Tap("arReset");
    EXPECT_EQ(Exposed<Slider>("heightSlider")->Value(), 0.5f);
    EXPECT_NEAR(Placement().Child("Tweak")->LocalPosition().y, 0, 1e-4);
    journey.Wait(0.5f);
    EXPECT_TRUE(Placement().IsActiveSelf()) << "the floor under the middle of the screen takes the design again";
    journey.Shot("reset");

    journey.Tap("arBack");
    journey.Wait(1.5f);
    EXPECT_EQ(Runtime::Get().ActiveScene().Name(), journey.Company().scene_3D);
}

TEST(AR, PlaceMoveTurnPutDownPhotographAndReset) {
    for (QSize size : {kTablet, kPhone}) {
        Journey journey("ar", size);
        PlaceMoveTurnPhotograph(journey);
    }
}

/// The grave of this kind whose drawn box has the shortest, or the longest, diagonal.
int Extreme(Journey& journey, int kind, bool largest) {
    int chosen = 0;
    float chosenSize = largest ? 0 : 1e9f;
    for (int grave = 0; grave < Count(journey.Company().Graves(kind)); ++grave) {
        EnterDesign(journey.Company(), kind);
        ShowGrave(grave);
        const float size = glm::length(VisibleBounds(*Builder::Instance->_parent)->Size());
        if (largest ? size > chosenSize : size < chosenSize) std::tie(chosen, chosenSize) = std::pair{grave, size};
    }
    return chosen;
}

TEST(AR, TheWholeDesignIsShownFromTheSmallestUrnGraveToTheLargestDoubleGrave) {
    for (QSize size : {kTablet, kPhone}) {
        Journey journey("ar", size, "framing");
        for (auto [kind, largest] : {std::pair{kUrnGrave, false}, {kDoubleGrave, true}}) {
            const int grave = Extreme(journey, kind, largest);
            EnterDesign(journey.Company(), kind);
            ShowGrave(grave);
            Furnish(2);
            journey.Wait(1);
            EnterAR(journey);
            ASSERT_TRUE(Placement().IsActiveSelf());
            EXPECT_TRUE(WhollyShown(journey)) << kind << " at " << size.width();
            journey.Shot(Builder::currentGraveDescription->Label);
            journey.Tap("arBack");
            journey.Wait(1.5f);
        }
    }
}

}  // namespace
}  // namespace velmora
