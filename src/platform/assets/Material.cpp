/*
 * Stores shader properties and keeps each texture's tiling and offset beside it under the name
 * with "_ST" added.
 */
#include "platform/assets/Material.h"

namespace velmora {

void Material::Set(const QString& property, PropertyBlock::Value value) {
    // Added on the first assignment; swapping the texture later keeps the tiling and offset
    // already set.
    if (std::holds_alternative<TexturePtr>(value) && !Has(property + "_ST"))
        properties_.Set(property + "_ST", kUntiled);
    properties_.Set(property, std::move(value));
    ++version_;
}

Vec2 Material::GetTextureOffset(const QString& property) const {
    const Vec4 st = Get(property + "_ST", kUntiled);
    return {st.z, st.w};
}

void Material::SetTextureOffset(const QString& property, Vec2 offset) {
    // Keeps the tiling in x and y and replaces z and w.
    Set(property + "_ST", Vec4(Vec2(Get(property + "_ST", kUntiled)), offset));
}

}  // namespace velmora
