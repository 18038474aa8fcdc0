/*
 * Walks the graves and memorials offered for three kinds of grave and takes pictures named by
 * their labels. Each item begins with EnterDesign, is then changed through the Builder, and has
 * the camera turned just before its last shot.
 */
#include "builder/Builder.h"
#include "builder/PartHandler.h"
#include "platform/Lists.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/Designs.h"
#include "support/Journey.h"

namespace velmora {
namespace {

// Changes the angles only: the distance comes from the orbit's goal, and the wait lets the app run
// before a picture.
void LookFrom(Journey& journey, float yaw, float pitch) {
    auto& orbit = *Camera::Main()->Owner().Get<OrbitCamera>();
    orbit.JumpTo({yaw, pitch, orbit.Goal().distance});
    journey.Wait(1);
}

TEST(Showroom, EveryGrave) {
    Journey journey("showroom", kTablet, "graves");
    for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
        for (int grave = 0; grave < Count(journey.Company().Graves(kind)); ++grave) {
            Builder& builder = EnterDesign(journey.Company(), kind);
            ShowGrave(grave);
            journey.Wait(1);
            const auto record = Builder::currentGraveDescription;
            journey.Shot(record->Label);

            for (size_t variant = 0; variant < record->graveVariants.size(); ++variant) builder.CycleVariants();
            // Neighbouring graves ask for different indices: graves 0 and 1 of one kind give 3 *
            // kind + 2 and 3 * kind + 3.
            builder.ChangeMaterialMain(grave + 3 * kind + 2);
            Furnish(grave + kind);
            LookFrom(journey, 40, 16);
            journey.Shot(record->Label + "-furnished");
        }
    }
}

TEST(Showroom, EveryMemorial) {
    Journey journey("showroom", kTablet, "memorials");
    QStringList shown;
    for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
        const auto& memorials = journey.Company().MemorialsFor(kind, false);
        for (int index = 0; index < Count(memorials); ++index) {
            const auto& graves = journey.Company().Graves(kind);
            // The first fitting grave that is no alternative carries the memorial; its offset in
            // the list becomes the index for ShowGrave.
            const auto grave = std::ranges::find_if(
                graves, [&](const auto& g) { return !g->isAlternative && Fits(*memorials[index], *g); });
            ASSERT_NE(grave, graves.end()) << memorials[index]->Label.toStdString();
            // A label already pictured is skipped, but only after its fit for this kind was
            // checked.
            if (shown.contains(memorials[index]->Label)) continue;

            Builder& builder = EnterDesign(journey.Company(), kind);
            ShowGrave(static_cast<int>(grave - graves.begin()));
            builder.ChangeMemorial(index);
            // Rotates by memorials pictured so far: with four materials, the fifth memorial gets
            // index 0 again.
            builder.ChangeMaterialTertiary(Count(shown) % Count(journey.Company().MaterialsTertiary()));
            builder.moveToPosition(1);
            Camera::Main()->fieldOfView = 32;
            LookFrom(journey, -24, 10);
            journey.Shot(memorials[index]->Label);
            shown.append(memorials[index]->Label);
        }
    }
}

}  // namespace
}  // namespace velmora
