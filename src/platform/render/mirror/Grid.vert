VARYING vec2 local;

void MAIN()
{
    local = VERTEX.xy;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
