#include "app/Scenes.h"
#include "builder/PartHandler.h"
#include "platform/Lists.h"
#include "platform/render/Renderer.h"
#include "support/Designs.h"
#include "support/Support.h"

namespace velmora {
namespace {

constexpr float kMillimetre = 0.001f;
/// How far above a part's lowest point the search for what it stands on begins.
constexpr float kProbeHeight = 0.03f;

std::vector<Renderer*> ShownRenderers(Object& root) {
    auto all = root.GetAllInChildren<Renderer>();
    std::erase_if(all, [](const Renderer* r) { return !r->mesh || !r->IsActiveAndEnabled(); });
    return all;
}

/// The top of the first face that a ray straight down from the point meets, among the renderers that the test
/// accepts; the ground, at 0, when it meets none above it.
template <class Accept>
float SurfaceBelow(Object& design, Vec3 point, const Accept& accept) {
    float top = 0;
    MeshCollider probe;
    for (const Renderer* renderer : ShownRenderers(design)) {
        if (!accept(renderer->Owner())) continue;
        const Object& part = renderer->Owner();
        probe.mesh = renderer->mesh;
        const Ray local{part.InverseTransformPoint(point), part.InverseTransformVector(-kUp)};
        if (const auto hit = probe.Intersect(local, 1)) top = std::max(top, point.y - hit->distance);
    }
    return top;
}

struct Footing {
    float lowest;
    /// The highest surface under the parts that reach down to the lowest point.
    float support;
};

/// Where a part stands: rays go down from a grid over each of its lowest pieces.
Footing FootingOf(Object& design, Object& subject) {
    const auto parts = ShownRenderers(subject);
    float lowest = std::numeric_limits<float>::max();
    for (const Renderer* part : parts) lowest = std::min(lowest, part->WorldBounds().Min().y);
    float support = 0;
    for (const Renderer* part : parts) {
        const Bounds box = part->WorldBounds();
        if (box.Min().y > lowest + 0.02f) continue;
        for (float u : {-0.5f, 0.0f, 0.5f}) {
            for (float v : {-0.5f, 0.0f, 0.5f}) {
                const Vec3 point(box.center.x + u * box.extents.x, lowest + kProbeHeight,
                                 box.center.z + v * box.extents.z);
                support = std::max(support,
                                   SurfaceBelow(design, point, [&](const Object& o) { return !o.IsWithin(subject); }));
            }
        }
    }
    return {lowest, support};
}

/// The pavings and bottom pieces: the children of the grave that carry a height reference.
std::vector<Object*> GroundPieces(Object& grave) {
    std::vector<Object*> pieces;
    for (HeightReference* reference : grave.GetAllInChildren<HeightReference>()) {
        Object* piece = &reference->Owner();
        while (piece->Parent() && piece->Parent() != &grave) piece = piece->Parent();
        pieces.push_back(piece);
    }
    return pieces;
}

void ExpectGraveOnGround(Builder& builder, const QString& what) {
    Object& design = *builder._parent;
    Object& grave = *builder._grave;
    const auto pieces = GroundPieces(grave);
    const auto isPiece = [&](const Object& o) {
        return std::ranges::any_of(pieces, [&](const Object* piece) { return o.IsWithin(*piece); });
    };
    EXPECT_NEAR(VisibleBounds(design)->Min().y, 0, kMillimetre) << what.toStdString() << ": the lowest stone";

    float lowest = std::numeric_limits<float>::max();
    std::optional<Bounds> own;
    for (const Renderer* part : ShownRenderers(grave)) {
        if (isPiece(part->Owner())) continue;
        lowest = std::min(lowest, part->WorldBounds().Min().y);
        own = own ? own->United(part->WorldBounds()) : part->WorldBounds();
    }
    ASSERT_TRUE(own) << what.toStdString();
    // Along the rim, where a paving or border meets the frame, and off the middle, where joints run.
    float support = 0;
    for (const auto& [u, v] : {std::pair{-1.0f, 0.37f}, {1.0f, -0.37f}, {0.37f, -1.0f}, {-0.37f, 1.0f}}) {
        const Vec3 point(own->center.x + u * (own->extents.x - 0.01f), lowest + kProbeHeight,
                         own->center.z + v * (own->extents.z - 0.01f));
        support = std::max(support, SurfaceBelow(design, point, isPiece));
    }
    EXPECT_NEAR(lowest, support, kMillimetre) << what.toStdString() << ": the grave";
}

void ExpectStanding(Builder& builder, Object* part, const QString& what) {
    if (!part) return;
    const Footing footing = FootingOf(*builder._parent, *part);
    EXPECT_NEAR(footing.lowest, footing.support, kMillimetre) << what.toStdString();
}

/// The add, if any, that stands on the pin with this tag.
Object* AddOn(Builder& builder, const QString& pinTag) {
    Object* pin = builder._parent->FindByTag(pinTag);
    if (!pin) return nullptr;
    for (Object* child : pin->Children()) {
        if (!ShownRenderers(*child).empty()) return child;
    }
    return nullptr;
}

/// Varies adds, paving material, paving and bench with the seed, as a customer would.
void Furnish(Builder& builder, int seed) {
    const auto& company = builder.Company();
    for (AddSlot slot : kAddSlots) {
        const int count = Count(company.Adds(slot));
        if (count > Builder::kNoAdd + 1)
            builder.ChangeAdd(slot, Builder::kNoAdd + 1 + (seed + int(slot)) % (count - 2));
    }
    builder.ChangeMaterialQuinary(seed % Count(company.MaterialsQuinary()));
    if (builder._partHandler) builder._partHandler->BottomChange();
    if (PartHandlerExtended* handler = builder._partHandlerExtended) {
        const auto& catalog = builder._selectedCompany->CurrentPavingDescription();
        handler->InstancePaving(seed % Count(catalog.pavings.at(handler->pavingIndex)));
        handler->InstanceBench(seed % Count(catalog.Bench));
    }
    StepFrame();
}

class ShowroomAssembly : public SceneTest {
protected:
    ShowroomAssembly() { RegisterScenes(runtime, content); }

    CompanyScriptableObject& Company() { return content.selectedCompany->CurrentCompany(); }

    CompanyContent content = LoadSampleCompany();
};

TEST_F(ShowroomAssembly, EveryGraveStandsWithEveryMemorialThatFitsIt) {
    int designs = 0;
    for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
        Builder& builder = EnterDesign(Company(), kind);
        for (int index = 0; index < Count(builder.GraveList()); ++index) {
            ShowGrave(index);
            const auto grave = Builder::currentGraveDescription;
            const int variants = 1 + Count(grave->graveVariants);
            for (int variant = 0; variant < variants; ++variant) {
                if (variant > 0) builder.CycleVariants();
                const bool hasPin = builder.dummyPin != nullptr;
                std::vector<int> fitting;
                for (int memorial = 0; memorial < Count(builder.MemorialList()); ++memorial) {
                    if (Fits(*builder.MemorialList()[memorial], *grave)) fitting.push_back(memorial);
                }
                // A grave that takes no memorial is furnished once, as it stands.
                if (fitting.empty() || !hasPin) fitting = {-1};
                for (int memorial : fitting) {
                    const QString what = grave->Label + " variant " + ToText(variant) + " with " +
                                         (memorial < 0 ? "no memorial" : builder.MemorialList()[memorial]->Label);
                    builder.ChangeMemorial(memorial);
                    Furnish(builder, designs++);
                    SCOPED_TRACE(what.toStdString());

                    ASSERT_EQ(builder.isMemorialInScene, memorial >= 0);
                    ExpectGraveOnGround(builder, what);
                    if (hasPin) ExpectStanding(builder, builder._memorial, what + ": the memorial");
                    for (AddSlot slot : kAddSlots) {
                        ExpectStanding(builder, AddOn(builder, Tags::kAddPin[slot]),
                                       what + ": the " + kAddSlotNames[slot] + " add");
                    }
                    ExpectStanding(builder, AddOn(builder, Tags::kPinBench), what + ": the bench");
                    ASSERT_TRUE(log.lines.isEmpty());
                }
            }
        }
    }
    EXPECT_GT(designs, 100);
}

}  // namespace
}  // namespace velmora
