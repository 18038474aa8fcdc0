/*
 * Finds where in the window a part of the scene can be pointed at, by casting rays through a grid
 * of window points and keeping those whose first hit belongs to the part.
 */
#include "support/Pointing.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/Journey.h"

namespace velmora {

bool IsOnLayer(const Object* object, const QString& layer) {
    for (; object; object = object->Parent()) {
        if (object->layer.Name() == layer) return true;
    }
    return false;
}

std::optional<QPoint> PointOn(Journey& journey, const std::function<bool(const Object&)>& isPart, LayerMask mask) {
    journey.Settle();
    const Camera& camera = *Camera::Main();
    const QMarginsF covered = camera.covered;
    const int height = journey.Window().height();
    std::vector<QPoint> hits;
    // One ray every 6 pixels, so a part narrower than that can be missed.
    for (int y = static_cast<int>(covered.top()) + 4; y < height - covered.bottom() - 4; y += 6) {
        for (int x = static_cast<int>(covered.left()) + 4; x < journey.Window().width() - covered.right() - 4; x += 6) {
            // Window rows count from the top, screen points from the bottom: in a window 600 high,
            // row 100 is cast at 500.
            const auto hit = Physics::Raycast(camera.ScreenPointToRay({x, height - y}), Physics::kUnlimited, mask);
            if (hit && isPart(hit->collider->Owner())) hits.emplace_back(x, y);
        }
    }
    if (hits.empty()) return std::nullopt;
    QPoint middle;
    for (QPoint hit : hits) middle += hit;
    middle /= static_cast<int>(hits.size());
    // The mean of the hits may itself lie off the part, as in the hole of a ring, so the hit
    // nearest to it is returned.
    return *std::ranges::min_element(hits, {}, [&](QPoint hit) { return (hit - middle).manhattanLength(); });
}

std::optional<QPoint> PointOnLayer(Journey& journey, const QString& layer) {
    return PointOn(journey, [&](const Object& part) { return IsOnLayer(&part, layer); });
}

}  // namespace velmora
