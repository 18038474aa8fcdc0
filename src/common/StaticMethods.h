#pragma once

#include "platform/ui/Widgets.h"

namespace velmora {

/// The part of the design that Builder does not hold, which lasts for the whole run, and a few helpers.
class StaticMethods {
public:
    /// The index in the paving list of the current grave model; 0 is no paving.
    static inline int PavingType2 = 0;
    static inline int BenchType = 0;
    /// The paving last chosen from each of the four urn lists.
    static inline int UrnV1LastIndex = 0, UrnV2LastIndex = 0, UrnV3LastIndex = 0, UrnV4LastIndex = 0;
    static inline bool memorialActiveOnStart = true;
    static inline bool memorialBottomActiveOnStart = true;
    /// Local positions worked out in the 3D scene, for the AR scene to use.
    static inline Vec3 tempMemorialPosition = kZero, tempAddLeftPosition = kZero, tempAddRightPosition = kZero;
    /// The menu is to open the saved designs when it starts.
    static inline bool openSavedDesigns = false;

    /// The first active descendant with the tag.
    static Object* FindFirstChildByTag(Object& parent, const QString& tag);
    /// The first with the tag among the parent itself and its descendants, active or not.
    static Object* FindFirstInactiveChildByTag(Object& parent, const QString& tag);
    /// All descendants with the tag, active or not.
    static std::vector<Object*> FindAllChildrenByTag(Object& parent, const QString& tag);
    /// The first descendant, hidden ones too, whose name is exactly this, depth first with each child before its own
    /// children; the parent itself is not compared.
    static Object* FindGameObjectByName(Object& parent, const QString& name);

    static void SetButtonColor(Button* button, Color color, Color highlightColor);
    static void ResetButtonColor(Button* button, Color highlightColor) {
        SetButtonColor(button, kWhite, highlightColor);
    }
    static void SetButtonSpriteColor(Selectable* button, Color color);

    /// Millimetres for each unit of the inscription canvas, on a plane of this scale.
    static float GetLettoraMmFactor(float scaleFactor) { return scaleFactor * LettoraRealSizeMm / LettoraCanvasSize; }

private:
    static constexpr float LettoraCanvasSize = 2048;
    static constexpr float LettoraRealSizeMm = 300;
};

}  // namespace velmora
