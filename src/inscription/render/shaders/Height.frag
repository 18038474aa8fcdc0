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

// The mask averaged over 5 x 5 texels with the binomial weights 1 4 6 4 1, by 4 x 4 bilinear taps between the texels.
// Its edge runs smoothly where the thresholded mask steps from texel to texel, which would show as ribs on the walls.
float Smoothed(vec2 at) {
    const vec2 kTaps[2] = vec2[2](vec2(0.5, 0.375), vec2(1.5, 0.125));
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 x = kTaps[i / 2] * vec2(i % 2 == 0 ? -1.0 : 1.0, 1.0);
        for (int j = 0; j < 4; ++j) {
            vec2 y = kTaps[j / 2] * vec2(j % 2 == 0 ? -1.0 : 1.0, 1.0);
            sum += x.y * y.y * texture(_BaseTex, at + vec2(x.x, y.x) * _BaseTex_TexelSize).r;
        }
    }
    return sum;
}

// Texels from here to the edge of the stroke along one direction, and kReach when the edge is farther. The edge is
// found on the mask itself, one texel at a time, and then placed within a texel on the smoothed mask.
//
// An edge first met at step t is placed no nearer than t - 2, so once that is as far as the nearest edge found in
// another direction, no later step can change the result: the search ends there and answers kReach.
float DistanceToEdge(vec2 direction, float nearest) {
    vec2 stride = direction * _BaseTex_TexelSize;
    float outside = 0.0;
    for (float t = 1.0; t <= kReach; t += 1.0) {
        if (t - 2.0 >= nearest) return kReach;
        if (texture(_BaseTex, uv + stride * t).r < kEdge) {
            outside = t;
            break;
        }
    }
    if (outside == 0.0) return kReach;

    float before = Smoothed(uv + stride * (outside - 1.0));
    // Unless the smoothed edge lies a texel nearer, it is placed no nearer than outside - 1.
    if (before >= kEdge && outside - 1.0 >= nearest) return kReach;
    float after = Smoothed(uv + stride * outside);
    if (before < kEdge) {
        outside -= 1.0;
        after = before;
        before = Smoothed(uv + stride * (outside - 1.0));
    } else if (after >= kEdge) {
        outside += 1.0;
        before = after;
        after = Smoothed(uv + stride * outside);
    }
    if (before < kEdge || after >= kEdge) return outside - 0.5;
    return max(outside - 1.0 + (before - kEdge) / (before - after), 0.0);
}

void main() {
    float nearest = 0.0;
    if (texture(_BaseTex, uv).r >= kEdge) {
        nearest = kReach;
        for (int i = 0; i < kDirections; ++i) {
            float angle = 6.28318530718 * (float(i) + 0.5) / float(kDirections);
            nearest = min(nearest, DistanceToEdge(vec2(cos(angle), sin(angle)), nearest));
        }
    }
    float height = 1.0 - nearest / kReach;
    color = vec4(height, height, height, 1.0);
}
