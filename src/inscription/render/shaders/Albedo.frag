// The colour of the cut: white, to be tinted by the engraving material, and opaque where the lettering is. The edge
// is softened by a small tent filter, so the hard edge of the thresholded mask does not show as steps.

uniform sampler2D _BaseTex;
uniform vec2 _BaseTex_TexelSize;

in vec2 uv;
out vec4 color;

void main() {
    // Four bilinear taps at the corners of the texel average its 3 x 3 neighbourhood with weights 1 2 1.
    vec2 half_ = 0.5 * _BaseTex_TexelSize;
    float cover = 0.25 * (texture(_BaseTex, uv + vec2(-half_.x, -half_.y)).r +
                          texture(_BaseTex, uv + vec2(half_.x, -half_.y)).r +
                          texture(_BaseTex, uv + vec2(-half_.x, half_.y)).r +
                          texture(_BaseTex, uv + vec2(half_.x, half_.y)).r);
    // White also where nothing is cut, so that the mip chain does not darken the edges.
    color = vec4(1.0, 1.0, 1.0, cover);
}
