#include "app/configurator/GridRuler.h"

#include "configurator/Hints_Manager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

// What a number takes on the screen, with a little air: a line of small text, and three digits of it.
constexpr double kNumberHeight = 24, kNumberWidth = 36;

struct Seen {
    QPointF point;
    bool inFront;
};

Seen SeenFrom(const Camera& camera, Vec3 world) {
    const Vec3 seen = camera.WorldToScreenPoint(world);
    return {QPointF(seen.x, Runtime::Get().screenSize.y - seen.y), seen.z > camera.nearClip};
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

}  // namespace

int RulerNumberStep(double pixelsPer10cm, double room) {
    for (const int step : {10, 20, 50}) {
        if (pixelsPer10cm * step / 10 >= room) return step;
    }
    return 100;
}

void GridRuler::Project() {
    const Camera* camera = Camera::Main();
    const Vec2 area = hints ? Vec2(hints->MemorialWidth(), hints->MemorialHeight()) : Vec2(0, 0);
    QVariantList marks;
    if (camera && area.x > 0 && area.y > 0 && Owner().IsActiveInHierarchy()) {
        // The grid's area stands on the middle of its lower edge; the ruler counts from its upper left corner as one
        // who faces it sees it, which lies at +x, and right is -x.
        const Vec3 corner(area.x * 0.5f, area.y, 0);
        const auto at = [&](Vec2 offset) {
            return SeenFrom(*camera, Owner().TransformPoint(corner + Vec3(offset, 0)));
        };
        const Seen origin = at({0, 0});
        const auto add = [&](const Seen& seen, const QString& text, const QString& edge) {
            if (!seen.inFront) return;
            marks.append(QVariantMap{{"x", seen.point.x()}, {"y", seen.point.y()}, {"text", text}, {"edge", edge}});
        };
        add(origin, QStringLiteral("cm"), QStringLiteral("corner"));
        const int down = RulerNumberStep(Distance(origin.point, at({0, -0.1f}).point), kNumberHeight);
        for (int cm = down; cm <= std::floor(area.y * 100 + 0.5f); cm += down)
            add(at({0, -cm / 100.0f}), QString::number(cm), QStringLiteral("left"));
        const int along = RulerNumberStep(Distance(origin.point, at({-0.1f, 0}).point), kNumberWidth);
        for (int cm = along; cm <= std::floor(area.x * 100 + 0.5f); cm += along)
            add(at({-cm / 100.0f, 0}), QString::number(cm), QStringLiteral("top"));
    }
    if (marks == marks_) return;
    marks_ = std::move(marks);
    Q_EMIT Changed();
}

void GridRuler::OnDisable() {
    if (marks_.isEmpty()) return;
    marks_.clear();
    Q_EMIT Changed();
}

}  // namespace velmora
