#include "platform/ui/ScreenAnchor.h"

#include <QPointer>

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
    for (size_t i = 0; i < anchors.size(); ++i) anchors[i]->Show(entries[i].point, entries[i].inFront);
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
