/*
 * Keeps one process-wide list of layer names, where a name's position is its bit in LayerMask;
 * entries are never removed, so an index stays valid.
 */
#include "platform/scene/Layer.h"

#include <stdexcept>

#include <QStringList>

namespace velmora {
namespace {

QStringList& Names() {
    static QStringList names{"Default"};
    return names;
}

}  // namespace

Layer Layer::Define(const QString& name) {
    if (const auto known = Find(name)) return *known;
    // Known names still resolve when all 64 bits are taken.
    if (Names().size() == 64) throw std::length_error("A layer mask has room for 64 layers.");
    Names().append(name);
    return Layer(static_cast<int>(Names().size()) - 1);
}

std::optional<Layer> Layer::Find(const QString& name) {
    const auto index = static_cast<int>(Names().indexOf(name));
    if (index < 0) return std::nullopt;
    return Layer(index);
}

QString Layer::Name() const { return Names().at(index_); }

}  // namespace velmora
