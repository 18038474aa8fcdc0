#include "platform/ui/ScreenAnchor.h"

#include <QPointer>

#include "platform/physics/Collider.h"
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

void ScreenAnchor::ProjectAll(std::span<ScreenAnchor* const> anchors, std::span<const QRectF> keptFree) {
    // The markers, then the rectangles kept free, which stay where they are.
    struct Entry {
        QPointF point;
        bool inFront;
        QSizeF room;
        bool stays;
    };
    std::vector<Entry> entries;
    entries.reserve(anchors.size() + keptFree.size());
    for (const ScreenAnchor* anchor : anchors) {
        const Seen seen = SeenFromCamera(anchor->Owner());
        entries.push_back({seen.point, seen.inFront, anchor->keepApart, anchor->stays});
    }
    for (const QRectF& rect : keptFree) entries.push_back({rect.center(), true, rect.size(), true});
    const auto roomy = [&](size_t i) { return entries[i].inFront && !entries[i].room.isEmpty(); };
    // Each pass pushes every covering pair apart along the axis on which they stand further apart, measured in their
    // room, so that a column stays a column and a row a row; a few passes settle a column of markers.
    constexpr int kPasses = 8;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool moved = false;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!roomy(i)) continue;
            for (size_t j = i + 1; j < entries.size(); ++j) {
                if (!roomy(j)) continue;
                const QSizeF room = (entries[i].room + entries[j].room) / 2;
                QPointF& a = entries[i].point;
                QPointF& b = entries[j].point;
                const double dx = b.x() - a.x(), dy = b.y() - a.y();
                const double overX = room.width() - std::abs(dx), overY = room.height() - std::abs(dy);
                if (overX <= 0.5 || overY <= 0.5) continue;
                const bool aStays = entries[i].stays, bStays = entries[j].stays;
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
    // A marker caught between two that stay, pushed back and forth along one axis, goes the least way, in any of the
    // four directions, to a spot that is clear of everything.
    const auto covers = [&](size_t i, QPointF at) {
        for (size_t j = 0; j < entries.size(); ++j) {
            if (j == i || !roomy(j)) continue;
            const QSizeF room = (entries[i].room + entries[j].room) / 2;
            const QPointF apart = entries[j].point - at;
            if (room.width() - std::abs(apart.x()) > 0.5 && room.height() - std::abs(apart.y()) > 0.5) return true;
        }
        return false;
    };
    constexpr double kStep = 4;
    constexpr int kSteps = 60;
    for (size_t i = 0; i < anchors.size(); ++i) {
        if (!roomy(i) || entries[i].stays || !covers(i, entries[i].point)) continue;
        const QPointF from = entries[i].point;
        for (int step = 1; step <= kSteps; ++step) {
            const double by = step * kStep;
            const QPointF ways[] = {{0, by}, {by, 0}, {-by, 0}, {0, -by}};
            const auto clear =
                std::find_if(std::begin(ways), std::end(ways), [&](QPointF way) { return !covers(i, from + way); });
            if (clear != std::end(ways)) {
                entries[i].point = from + *clear;
                break;
            }
        }
    }
    for (size_t i = 0; i < anchors.size(); ++i) anchors[i]->Show(entries[i].point, entries[i].inFront);
}

QRectF ScreenKeepOff::Seen() const {
    const Camera* camera = Camera::Main();
    const BoxCollider* box = Owner().Get<BoxCollider>();
    if (!camera || !box || !Owner().IsActiveInHierarchy()) return {};
    const float height = Runtime::Get().screenSize.y;
    const Vec3 half = box->size * 0.5f;
    double left = 0, top = 0, right = 0, bottom = 0;
    // Every corner of the box, so that a box turned or bent on the stone is held whole.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec3 seen = camera->WorldToScreenPoint(Owner().TransformPoint(box->center + half * offset));
        if (seen.z <= camera->nearClip) return {};
        const double x = seen.x, y = height - seen.y;
        if (corner == 0) {
            left = right = x, top = bottom = y;
        } else {
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-margin, -margin, margin, margin);
}

std::vector<QRectF> ScreenKeepOff::AllSeen(std::span<const QRectF> given) {
    std::vector<QRectF> rects(given.begin(), given.end());
    for (const ScreenKeepOff* keepOff : Active()) {
        if (const QRectF seen = keepOff->Seen(); !seen.isEmpty()) rects.push_back(seen);
    }
    return rects;
}

namespace {

QPointer<ScreenKeptFree>& CurrentKeptFree() {
    static QPointer<ScreenKeptFree> current;
    return current;
}

}  // namespace

std::span<const QRectF> ScreenKeptFree::Current() {
    const ScreenKeptFree* current = CurrentKeptFree();
    return current ? std::span<const QRectF>(current->rects_) : std::span<const QRectF>();
}

QVariantList ScreenKeptFree::Rects() const {
    QVariantList rects;
    for (const QRectF& rect : rects_) rects << rect;
    return rects;
}

void ScreenKeptFree::SetRects(const QVariantList& rects) {
    rects_.clear();
    for (const QVariant& rect : rects) {
        const QRectF kept = rect.toRectF();
        if (kept.isValid()) rects_.push_back(kept);
    }
    CurrentKeptFree() = this;
}

void ScreenKeptFree::OnDestroy() {
    if (CurrentKeptFree() == this) CurrentKeptFree() = nullptr;
}

void ScreenAnchor::Show(QPointF point, bool inFront) {
    if (point == point_ && inFront == inFront_) return;
    point_ = point;
    inFront_ = inFront;
    Q_EMIT Moved();
}

}  // namespace velmora
