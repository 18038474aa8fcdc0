#pragma once

#include "Families.h"

namespace velmora {

/// The plinths that a grave offers; the app shows the narrowest that is wider than the memorial.
struct Socket {
    std::vector<float> widths;
    float depth = 0.22f;
    float height = 0.1f;
};

/// A grave being put together. It starts as a filled frame; slabs lie on the frame and their tops form the deck,
/// on which plinths, adds and raised covers stand. Plans are drawn in x and z, the head end being -z.
class GraveModel {
public:
    GraveModel(const std::string& name, Plot plot, const Finish& filling);

    Node& Lay(const std::string& name, const std::string& layer, const Outline& plan,
              const std::vector<Outline>& holes = {});
    /// Lays a slab across the whole width that side adds can stand on.
    Node& LayAcross(const std::string& name, const std::string& layer, float from, float to,
                    const std::vector<Outline>& holes = {});
    /// Lays the slab under the memorial, and moves `headEnd` to just before it.
    Node& LayHead(float depth);
    /// Lays narrow slabs along both sides and the foot end.
    void LayKerb(float width);
    /// Puts a cover with a soft edge on `level`, and gives the level of its top.
    float Raise(const std::string& name, const std::string& layer, const Outline& plan, float level,
                const std::vector<Outline>& holes = {});

    void AddSocket(const Socket& socket);
    /// A step before each plinth of the socket.
    void AddSteps(const Socket& socket);
    /// `right` is the right add's place on the deck; the left one mirrors it.
    void AddSidePins(vec2 right, const std::string& tagSuffix = "");
    /// Side pins in the open bed, on stones that the named handler sets under the adds.
    void AddPaddedSidePins(vec2 right, const std::string& handler, const std::string& padModel);
    void AddCentrePin(float z, float level);
    /// Lets the grave stand on the pavings of its plot.
    void OfferPaving();

    Node root;
    const Plot plot;
    /// The edges of the deck, which overhangs the frame.
    const float side, front, back;
    const float frameTop, deck;
    /// The top of the filling.
    const float bed;
    float headEnd;

private:
    void AddFrame();
    void AddSnapSurface(const std::string& name, const Bounds& box);
    float SocketCentre(const Socket& socket) const;
};

/// The stone under an add in an open bed. Its top is at the origin.
Node AddPad();

}  // namespace velmora
