#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScreenAnchor.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// Markers seen by a camera three metres in front of them, on a screen 800 pixels high.
class Markers : public SceneTest {
protected:
    Markers() {
        runtime.screenSize = {1280, 800};
        eye.SetLocalPosition({0, 0, 3});
        eye.SetLocalRotation(LookRotation(-kForward, kUp));
        eye.Add<Camera>();
        StepFrame();
    }

    ScreenAnchor& Marker(Vec3 at, QSizeF room = {}) {
        Object& object = Root().AddChild("marker");
        object.SetLocalPosition(at);
        ScreenAnchor& anchor = object.Add<ScreenAnchor>();
        anchor.keepApart = room;
        StepFrame();
        return anchor;
    }

    static QPointF Point(const ScreenAnchor& anchor) { return anchor.property("point").toPointF(); }

    Object& eye = Root().AddChild("eye");
};

TEST_F(Markers, ThatWouldCoverEachOtherMoveApartAsLittleAsTheyCanAndStayPut) {
    const QSizeF room(60, 70);
    ScreenAnchor& upper = Marker({0, 0.02f, 0}, room);
    ScreenAnchor& lower = Marker({0, -0.02f, 0}, room);
    ScreenAnchor& free = Marker({0.01f, 0, 0});
    ScreenAnchor& far = Marker({0.8f, 0, 0}, room);
    std::vector<ScreenAnchor*> anchors{&upper, &lower, &free, &far};

    ScreenAnchor::ProjectAll(anchors);
    const QPointF a = Point(upper), b = Point(lower);
    // One above the other, so they part up and down, around the middle they had.
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(b.y() - a.y(), 70, 1e-3);
    EXPECT_NEAR((a.y() + b.y()) / 2, 400, 1);
    // A marker without room, and one far away, stay where the camera sees them.
    free.Project();
    const QPointF freeAt = Point(free);
    ScreenAnchor::ProjectAll(anchors);
    EXPECT_EQ(Point(free), freeAt);
    far.Project();
    const QPointF farAt = Point(far);
    ScreenAnchor::ProjectAll(anchors);
    EXPECT_EQ(Point(far), farAt);
    // The same view gives the same places.
    EXPECT_EQ(Point(upper), a);
    EXPECT_EQ(Point(lower), b);
}

TEST_F(Markers, InAColumnAllEndUpClearOfEachOther) {
    const QSizeF room(60, 70);
    std::vector<ScreenAnchor*> anchors;
    for (int i = 0; i < 4; ++i) anchors.push_back(&Marker({0, 0.01f * i, 0}, room));
    ScreenAnchor::ProjectAll(anchors);
    for (size_t i = 0; i < anchors.size(); ++i)
        for (size_t j = i + 1; j < anchors.size(); ++j)
            EXPECT_GE(std::abs(Point(*anchors[i]).y() - Point(*anchors[j]).y()), 70 - 1) << i << " and " << j;
}

// A hint that would lie on the sign of an add's place moves the whole way, as a tap on the sign must meet the add.
TEST_F(Markers, MoveWhollyOutOfTheWayOfOneThatStays) {
    const QSizeF room(60, 70);
    ScreenAnchor& sign = Marker({0, 0, 0}, room);
    sign.stays = true;
    ScreenAnchor& hint = Marker({0, -0.02f, 0}, room);
    sign.Project();
    const QPointF signAt = Point(sign);
    ScreenAnchor::ProjectAll(std::vector<ScreenAnchor*>{&sign, &hint});
    EXPECT_EQ(Point(sign), signAt);
    EXPECT_NEAR(Point(hint).y() - signAt.y(), 70, 1e-3);
    EXPECT_NEAR(Point(hint).x(), signAt.x(), 1e-6);
}

// A plus that would lie on the content that the customer is handling, or on its handles, moves off it whole.
TEST_F(Markers, MoveWhollyOffTheRectanglesKeptFree) {
    const QSizeF room(60, 70);
    ScreenAnchor& plus = Marker({0, 0, 0}, room);
    plus.Project();
    const QPointF at = Point(plus);
    const QRectF content(at.x() - 100, at.y() - 20, 200, 30);
    ScreenAnchor::ProjectAll(std::vector<ScreenAnchor*>{&plus}, std::vector<QRectF>{content});
    EXPECT_NEAR(Point(plus).x(), at.x(), 1e-6);
    EXPECT_NEAR(Point(plus).y(), content.bottom() + 35, 1e-3) << "below it, the way it was off the middle";
}

// Content engraved on the stone is kept free while it is shown: the plus of the empty place beside it moves off it.
TEST_F(Markers, KeepOffWhatIsShownAndOnlyWhileItIs) {
    Object& content = Root().AddChild("content");
    content.Add<BoxCollider>().size = {0.2f, 0.04f, 0.001f};
    content.Add<ScreenKeepOff>();
    StepFrame();
    const std::vector<QRectF> seen = ScreenKeepOff::AllSeen({});
    ASSERT_EQ(seen.size(), 1u);
    // 0.2 m three metres away, seen whole, with its margin around it.
    EXPECT_TRUE(seen[0].contains(QPointF(640, 400)));
    EXPECT_GT(seen[0].width(), seen[0].height() * 3);

    ScreenAnchor& plus = Marker({0, -0.01f, 0}, QSizeF(60, 70));
    ScreenAnchor::ProjectAll(std::vector<ScreenAnchor*>{&plus}, ScreenKeepOff::AllSeen({}));
    EXPECT_GE(Point(plus).y() - 35, seen[0].bottom() - 1e-3) << "below it, whole";

    content.SetActive(false);
    StepFrame();
    EXPECT_TRUE(ScreenKeepOff::AllSeen({}).empty());
    ScreenAnchor::ProjectAll(std::vector<ScreenAnchor*>{&plus}, ScreenKeepOff::AllSeen({}));
    EXPECT_LT(std::abs(Point(plus).y() - 400), 35) << "back where its place is";
}

}  // namespace
}  // namespace velmora
