#pragma once

#include "Node.h"

namespace velmora {

enum class Content { Text = 0, Ornament = 1, PhotoFrame = 2 };

/// Where a pin's content goes by default: a point of a face, in the model's coordinates.
struct PinSpot {
    std::string id;
    vec2 at;
    /// The face that the content may move on; see LetteringArea.
    std::string area = "Face";
    bool locked = false;
    /// The content stays on the grave's record when a memorial is shown.
    bool keptOnGrave = false;
    /// The pin of a memorial's variant, whose content is kept apart from the plain memorial's.
    bool variant = false;
};

/// A rectangle of a face on which inscriptions may move, from min to max across and up the face as seen from the
/// front. Upright faces are seen along -z; lying faces from above, with the head end up.
struct LetteringArea {
    std::string name = "Face";
    vec2 min, max;
    bool lying = false;
    /// The height of a lying face's top.
    float level = 0;
};

/// Puts inscription pins on the faces of a model: each pin stands on the surface that a ray meets, facing out of it,
/// with its plane, the placeholder with its plus, and the movement bounds of its area. `surfaces` are the layers of
/// the parts that the content lies on.
void AddLettering(Node& model, const std::vector<LetteringArea>& areas, const std::vector<PinSpot>& pins,
                  const std::vector<std::string>& surfaces);

/// Marks the area that the inscription grid covers on a model without a memorial: its node stands on the middle of
/// the area's lower edge, facing out of the face, and its box covers the area.
void AddGridOverride(Node& model, const LetteringArea& area, const std::vector<std::string>& surfaces);
/// The same for a face that is not flat, such as an open book's curved pages: the grid's plane is that of the face
/// where it stands furthest out, at `front`, so that all of the face lies behind it, and it spans the area from its
/// foot to its top as the plane leans.
void AddGridOverride(Node& model, const LetteringArea& area, vec2 front, const std::vector<std::string>& surfaces);

/// The model of a photo frame, `size` wide and high in metres, that stands on an inscription plane. With `metal` its
/// rim takes the memorial-add material; otherwise it keeps the finish of porcelain.
Node PhotoFrameModel(const std::string& name, vec2 size, bool oval, bool arched, bool metal);

}  // namespace velmora
