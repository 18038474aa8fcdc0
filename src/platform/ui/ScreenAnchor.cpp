#include "platform/ui/ScreenAnchor.h"

#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"

namespace velmora {

namespace {

struct Seen {
    QPointF point;
    bool inFront;
};

Seen SeenFromCamera(const Object& object) {
    const Camera* camera = Camera::Main();
    const Vec3 seen = camera ? camera->WorldToScreenPoint(object.Position()) : kZero;
    return {QPointF(seen.x, Runtime::Get().screenSize.y - seen.y), camera && seen.z > camera->nearClip};
}

}  // namespace

void ScreenAnchor::Project() {
    const Seen seen = SeenFromCamera(Owner());
    Show(seen.point, seen.inFront);
}

void ScreenAnchor::ProjectAll(std::span<ScreenAnchor* const> anchors) {
    std::vector<Seen> seen;
    seen.reserve(anchors.size());
    for (const ScreenAnchor* anchor : anchors) seen.push_back(SeenFromCamera(anchor->Owner()));
    const auto roomy = [&](size_t i) { return seen[i].inFront && !anchors[i]->keepApart.isEmpty(); };
    // Each pass pushes every covering pair apart along the axis on which they stand further apart, measured in their
    // room, so that a column stays a column and a row a row; a few passes settle a column of markers.
    constexpr int kPasses = 8;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool moved = false;
        for (size_t i = 0; i < anchors.size(); ++i) {
            if (!roomy(i)) continue;
            for (size_t j = i + 1; j < anchors.size(); ++j) {
                if (!roomy(j)) continue;
                const QSizeF room = (anchors[i]->keepApart + anchors[j]->keepApart) / 2;
                QPointF& a = seen[i].point;
                QPointF& b = seen[j].point;
                const double dx = b.x() - a.x(), dy = b.y() - a.y();
                const double overX = room.width() - std::abs(dx), overY = room.height() - std::abs(dy);
                if (overX <= 0.5 || overY <= 0.5) continue;
                const bool aStays = anchors[i]->stays, bStays = anchors[j]->stays;
                if (aStays && bStays) continue;
                // The share of the overlap that each marker moves.
                const double aMoves = aStays ? 0 : bStays ? 1 : 0.5, bMoves = 1 - aMoves;
                // Ties go the same way every time: the later marker goes right or down.
                if (std::abs(dx) / room.width() > std::abs(dy) / room.height()) {
                    const double over = overX * (dx < 0 ? -1 : 1);
                    a.rx() -= over * aMoves, b.rx() += over * bMoves;
                } else {
                    const double over = overY * (dy < 0 ? -1 : 1);
                    a.ry() -= over * aMoves, b.ry() += over * bMoves;
                }
                moved = true;
            }
        }
        if (!moved) break;
    }
    for (size_t i = 0; i < anchors.size(); ++i) anchors[i]->Show(seen[i].point, seen[i].inFront);
}

void ScreenAnchor::Show(QPointF point, bool inFront) {
    if (point == point_ && inFront == inFront_) return;
    point_ = point;
    inFront_ = inFront;
    Q_EMIT Moved();
}

}  // namespace velmora
