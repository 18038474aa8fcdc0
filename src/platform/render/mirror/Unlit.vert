VARYING vec2 uv;
VARYING vec3 world;

void MAIN()
{
    uv = UV0;
    world = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
