#pragma once

#include <QString>

/// The properties of an inscription plane's material that the program sets. The materials that model templates
/// carry for their inscription planes must offer all of them; materials are addressed by property name.
namespace velmora::LettoraShaderProps {

/// Engraving colour, metal and gloss of a text or ornament plane; read back when the placement is saved.
inline const QString ColorID = "_Color";
inline const QString MetallicID = "_Metallic";
inline const QString SmoothnessID = "_Smoothness";
/// The normal map; its offset is the one that placements store.
inline const QString NormalID = "_NormalTex";
/// The albedo map, whose offset placements store as texOffest.
inline const QString MainTexID = "_MainTex";

}  // namespace velmora::LettoraShaderProps
