#pragma once

#include <vector>

#include "platform/assets/Assets.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace velmora {

class LettoraFieldData;

/// What a field asks of the editor's controller. The controller implements it and makes itself the instance when it
/// wakes; a field made outside the editor finds none and skips these steps.
class LettoraFieldHost : public Component {
    Q_OBJECT

public:
    virtual FontPtr CurrentFont() const = 0;
    virtual Object* ActiveField() const = 0;
    /// Lays the inscription's column out again at once.
    virtual void RefreshLayout() = 0;
    virtual void RegisterField(Object& field) = 0;
    /// The field and every field below it.
    virtual void RegisterHierarchy(Object& root) = 0;
    virtual void SetActiveField(Object& field) = 0;
    virtual void EditEnd() = 0;
    /// The edit panel follows the selected field to its new height.
    virtual void ExternalFadeDynamicPanel() = 0;
    virtual void SyncFontSizeSlider(LettoraFieldData& field) = 0;

    // What the edit panel, the presets and the whole-layout operations need.
    /// Every registered field, date boxes included, in the order of registration. A destroyed one is left out.
    virtual std::vector<Object*> RegisteredFields() const = 0;
    /// The object whose direct children are the inscription's lines; null while there is none.
    virtual Object* LettoraGroup() const = 0;
    virtual void UnregisterField(Object& field) = 0;
    /// Selects nothing, which also fades the edit panel out.
    virtual void ClearActiveField() = 0;
    /// The x scale of the active pin's placement, which turns canvas units into millimetres; 1 without a pin.
    virtual float ActiveFieldScale() const = 0;
    /// Shows the field list in the left list, rebuilding it, when it shows the fonts; nothing otherwise.
    virtual void ShowFieldList() = 0;
};

/// The editor's controller. For now only its statics, which every field subscribes to whether or not a controller
/// exists; they outlast the scene.
class LettoraUIManager {
public:
    /// Null outside the editor, and once its controller is destroyed.
    static LettoraFieldHost* Instance() { return instance.Get(); }
    static inline Ref<LettoraFieldHost> instance;

    /// The inscription's font changed: every line measures itself again.
    static inline Event<> FontRecalculate;
    static inline Event<bool> OnVirtualKeyboardStateChanged;
    /// The named field measures itself again; the index is a date box's.
    static inline Event<LettoraFieldData*, int> FieldSizeRecalculate;

    /// The registry has been rebuilt from a loaded layout. Only a rebuild clears it.
    static inline bool IsUIReady = false;
    static inline Event<> UIReady;
    /// Raises UIReady once.
    static void MarkUIReady() {
        if (IsUIReady) return;
        IsUIReady = true;
        UIReady();
    }

    static void InvokeFontRecalculate() { FontRecalculate(); }
    static void InvokeFieldRecalculate(LettoraFieldData* field, int index) { FieldSizeRecalculate(field, index); }
};

}  // namespace velmora
