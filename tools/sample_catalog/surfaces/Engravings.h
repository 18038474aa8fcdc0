#pragma once

#include <QDir>

namespace velmora {

/// The pictures of the inscription catalog: ornaments, date symbols, photo-frame placeholders and the blank maps of
/// an inscription plane. Each drawing comes as an albedo with alpha and a normal map of its carved relief.
bool SaveEngravings(const QDir& folder);

}  // namespace velmora
