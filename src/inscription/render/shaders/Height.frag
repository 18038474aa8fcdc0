// The surface of a V-cut: the stone's face is 1, and inside a stroke the surface falls at the same slope from both
// edges, so every stroke is deepest along its middle. Strokes wider than twice kReach get a flat floor at 0.

uniform sampler2D _BaseTex;
uniform vec2 _BaseTex_TexelSize;

in vec2 uv;
out vec4 color;

const int kDirections = 16;
// Texels from the edge to the full depth.
const float kReach = 24.0;
const float kEdge = 0.5;

// Texels from here to the edge of the stroke along one direction, interpolated between the last two samples, and
// kReach when the edge is farther.
float DistanceToEdge(vec2 direction, float here) {
    float previous = here;
    for (float step_ = 1.0; step_ <= kReach; step_ += 1.0) {
        float sample_ = texture(_BaseTex, uv + direction * step_ * _BaseTex_TexelSize).r;
        if (sample_ < kEdge) return step_ - 1.0 + (previous - kEdge) / (previous - sample_);
        previous = sample_;
    }
    return kReach;
}

void main() {
    float here = texture(_BaseTex, uv).r;
    float nearest = 0.0;
    if (here >= kEdge) {
        nearest = kReach;
        for (int i = 0; i < kDirections; ++i) {
            float angle = 6.28318530718 * (float(i) + 0.5) / float(kDirections);
            nearest = min(nearest, DistanceToEdge(vec2(cos(angle), sin(angle)), here));
        }
    }
    float height = 1.0 - nearest / kReach;
    color = vec4(height, height, height, 1.0);
}
