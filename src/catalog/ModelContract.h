#pragma once

#include <array>

#include "platform/scene/Layer.h"

// The layers and tags by which the app finds its way around a model. docs/content.md explains them to a maker.
namespace velmora {

enum class MaterialLayer {
    Main,
    Secondary,
    Tertiary,
    Tertiary2,
    Quaternary,
    Quinary,
    Senary,
    Septenary,
    Septenary2,
    Octonary
};

/// In the order in which they are painted.
inline constexpr std::array kMaterialLayers{
    MaterialLayer::Main,       MaterialLayer::Secondary, MaterialLayer::Tertiary, MaterialLayer::Tertiary2,
    MaterialLayer::Quaternary, MaterialLayer::Quinary,   MaterialLayer::Senary,   MaterialLayer::Septenary,
    MaterialLayer::Septenary2, MaterialLayer::Octonary};

enum class AddSlot { Left, Right, Center };
inline constexpr std::array kAddSlots{AddSlot::Left, AddSlot::Right, AddSlot::Center};

/// One value for each member of an enumeration.
template <class Enum, class T, size_t N>
struct EnumArray : std::array<T, N> {
    constexpr T& operator[](Enum key) { return this->at(static_cast<size_t>(key)); }
    constexpr const T& operator[](Enum key) const { return this->at(static_cast<size_t>(key)); }
};
template <class T>
using PerLayer = EnumArray<MaterialLayer, T, kMaterialLayers.size()>;
template <class T>
using PerAddSlot = EnumArray<AddSlot, T, kAddSlots.size()>;

inline const PerAddSlot<QString> kAddSlotNames{"Left", "Right", "Center"};

namespace Layers {

inline const PerLayer<Layer> kPainted{
    Layer::Define("Main"),       Layer::Define("Secondary"), Layer::Define("Tertiary"), Layer::Define("Tertiary2"),
    Layer::Define("Quaternary"), Layer::Define("Quinary"),   Layer::Define("Senary"),   Layer::Define("Septenary"),
    Layer::Define("Septenary2"), Layer::Define("Octonary")};
inline const Layer kNonary = Layer::Define("Nonary");

inline const Layer kGrave = Layer::Define("Grave");
inline const Layer kMemorial = Layer::Define("Memorial");
inline const Layer kAdd = Layer::Define("Add");
inline const Layer kBench = Layer::Define("Bench");

inline const Layer kBackSnap = Layer::Define("BackSnap");
inline const Layer kBottomSnap = Layer::Define("BottomSnap");
/// The planes of inscription pins, which a tap in the engraving mode looks for.
inline const Layer kLettora = Layer::Define("Lettora");

/// What the pointer can hit. The back snap surface is no stone, only a mark.
inline const LayerMask kPointable = ~LayerMask{kBackSnap};

}  // namespace Layers

namespace Tags {

inline const QString kGraveSize = "GraveSize";
inline const QString kLayerChange = "LayerChange";
inline const QString kPinMemorial = "PinMemorial";
inline const QString kMemorial = "Memorial";
inline const QString kMemorialSize = "MemorialSize";
inline const QString kMemorialBottom = "MemorialBottom";
inline const QString kPinBench = "PinBench";
inline const QString kPinCamera = "PinCamera";
inline const QString kSideAdd = "SideAdd";
inline const QString kPlusImage = "PlusImage";
inline const PerAddSlot<QString> kAddPin{"PinLeft", "PinRight", "PinCenter"};
inline const PerAddSlot<QString> kAddPinOverride{"PinLeftOverride", "PinRightOverride"};
inline const PerAddSlot<QString> kAddCamera{"CameraLeft", "CameraRight", "CameraCenter"};

}  // namespace Tags
}  // namespace velmora
