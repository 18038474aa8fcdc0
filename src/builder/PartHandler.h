#pragma once

#include "builder/Builder.h"

// Components that a grave model carries so that the builder can fit parts that are particular to it.
namespace velmora {

/// Marks the part of a bottom piece or paving whose height the grave is raised by.
class HeightReference : public Component {};

/// On a memorial: the part handler's objectsDeactivatedWithBottom come and go with the plinth.
class MemorialDeactivatesBottomObjects : public Component {};

/// What the two part handlers share.
class PartHandlerBase : public Component {
public:
    /// The paving materials, by index, that are laid as tiles.
    int minValue = 1, maxValue = 3;
    /// Put an addsBottomPart on each of the two pins, for the side adds to stand on.
    bool addsBottom = false;
    TemplatePtr addsBottomPart;
    Ref<Object> leftBottomPin, rightBottomPin;

    void Describe(Fields& fields) override;
    /// Shows each add bottom part exactly while its add shows.
    void ShowAddBottoms();

protected:
    void Awake() override;
    bool IsPavingTiled() const;
    void ReplaceAddBottoms();

    Ref<Builder> _builder;
    CompanyPtr _selectedCompany;

private:
    void ReplaceAddBottom(Ref<Object>& instance, Object* pin, AddSlot slot) const;

    Ref<Object> instancedBottomAddL, instancedBottomAddR;
};

/// Lays a bottom piece under the grave, and chooses the plinth by the memorial's width.
class PartHandler : public PartHandlerBase {
public:
    /// Offer the paving materials even while no part takes them.
    bool forceQuinary = false;
    /// The side adds use the override pins when the memorial leaves it to the grave.
    bool usePinOverride = false;
    /// The grave is not raised by its bottom piece.
    bool noHeightOffset = false;
    bool forceMemorialSnapToBack = false;
    /// Entry 0 for the tiled paving materials, entry 1 for those above them. Below them there is no piece.
    std::vector<TemplatePtr> bottomParts;
    Vec3 bottomScale = kOne;
    float bottomOffsetZ = 0;
    /// Plinths, and box colliders that go with them, from narrow to wide.
    std::vector<Ref<Object>> memorialBottoms, bottomVariants;
    /// Shown only when the company offers inscriptions.
    std::vector<Ref<Object>> lettoraPins;
    std::vector<Ref<Object>> objectsDeactivatedWithBottom;

    void BottomChange();
    /// Shows the first plinth, and the first bottom variant, that is wider than the memorial.
    void MemorialBottomSwitcher(float width);
    void AddsBottomChange() { ReplaceAddBottoms(); }

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void UseNarrowBottoms();

    Vec3 activeBottomScale = kOne;
    float activeBottomOffsetZ = 0;
    Ref<Object> instancedBottom;
};

/// Lays the paving around the grave and puts the bench on it.
class PartHandlerExtended : public PartHandlerBase {
public:
    /// 0 PavingSingle, 1 PavingDouble, 2 PavingDoubleV2, 3 to 6 PavingUrn to PavingUrnV4.
    int pavingIndex = 0;
    /// An urn model starts with the paving last chosen from its list.
    bool thisPrefabUsesLastIndex = false;
    bool forceMemorialSnapToBackExt = false;

    /// The paving has a place for a bench.
    bool benchInScene = false;

    void InstancePaving(int index);
    void InstanceBench(int index);
    void AddsBottomChangeExtended();
    /// The instances shown; null where there is none.
    const Object* ShownPaving() const { return _paving; }
    const Object* ShownBench() const { return _bench; }

    void Describe(Fields& fields) override;

private:
    /// Null unless the model uses one of the urn lists.
    int* RememberedUrnPaving() const;

    bool preFabInitialized = true;
    Ref<Object> _paving, _bench;
};

}  // namespace velmora
