// One triangle that covers the whole target. Texture coordinates follow the rows of the pictures as they are stored,
// from the top down, so that nothing has to be mirrored on the way in or out.
out vec2 uv;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
