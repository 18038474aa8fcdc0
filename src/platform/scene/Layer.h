#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include <QString>

namespace velmora {

/// A named group of objects that cameras and ray casts can include or leave out. The default is "Default".
class Layer {
public:
    Layer() = default;

    /// The layer of this name, made on first use. Content cannot make layers; it can only name defined ones.
    static Layer Define(const QString& name);
    static std::optional<Layer> Find(const QString& name);

    QString Name() const;
    bool operator==(const Layer&) const = default;

private:
    friend class LayerMask;
    explicit Layer(int index) : index_(index) {}
    int index_ = 0;
};

class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Add(layer);
    }
    static LayerMask All() { return ~LayerMask(); }

    void Add(Layer layer) { bits_ |= std::uint64_t{1} << layer.index_; }
    bool Contains(Layer layer) const { return (bits_ >> layer.index_ & 1) != 0; }

    LayerMask operator~() const {
        LayerMask inverse;
        inverse.bits_ = ~bits_;
        return inverse;
    }
    LayerMask operator|(LayerMask other) const {
        other.bits_ |= bits_;
        return other;
    }
    bool operator==(const LayerMask&) const = default;

private:
    std::uint64_t bits_ = 0;
};

}  // namespace velmora
