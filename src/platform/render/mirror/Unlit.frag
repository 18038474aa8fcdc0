VARYING vec2 uv;
VARYING vec3 world;

void MAIN()
{
    vec2 tiled = uv * albedoTiling.xy + albedoTiling.zw;
    vec4 color = texture(albedoMap, tiled) * tint;
    FRAGCOLOR = vec4(color.rgb * color.a, color.a);
}
