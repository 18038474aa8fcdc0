// Tangent-space normals of the height map, with green towards the top of the picture. The walls of the cut slope at
// kSlope (depth per texel of width), which is what the height map's kReach stands for.

uniform sampler2D _HeightTex;
uniform vec2 _HeightTex_TexelSize;

in vec2 uv;
out vec4 color;

const float kReach = 24.0;
const float kSlope = 1.0;

float HeightAt(float x, float y) { return texture(_HeightTex, uv + vec2(x, y) * _HeightTex_TexelSize).r; }

void main() {
    // Sobel: the slope per texel, smoothed across it. Rows run downwards, so the upward slope changes its sign.
    float right = HeightAt(1.0, -1.0) + 2.0 * HeightAt(1.0, 0.0) + HeightAt(1.0, 1.0);
    float left = HeightAt(-1.0, -1.0) + 2.0 * HeightAt(-1.0, 0.0) + HeightAt(-1.0, 1.0);
    float below = HeightAt(-1.0, 1.0) + 2.0 * HeightAt(0.0, 1.0) + HeightAt(1.0, 1.0);
    float above = HeightAt(-1.0, -1.0) + 2.0 * HeightAt(0.0, -1.0) + HeightAt(1.0, -1.0);
    float depthScale = kReach * kSlope;
    vec2 slope = vec2(right - left, above - below) / 8.0 * depthScale;
    vec3 normal = normalize(vec3(-slope, 1.0));
    color = vec4(normal * 0.5 + 0.5, 1.0);
}
