VARYING vec2 uv;
VARYING vec3 world;

const vec3 floorColor = vec3(0.8, 0.782, 0.745);
const vec3 shadowColor = vec3(0.11, 0.1, 0.095);

void MAIN()
{
    float cover = floorOpacity * (1.0 - smoothstep(0.1, 1.0, length(uv * 2.0 - 1.0)));
    // Without noise, so slow a fade shows as rings.
    float noise = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.00583715)))) - 0.5;
    cover = max(cover + noise * min(cover, 0.05), 0.0);
    float dark = texture(shadow, (world.xz - shadowArea.xy) * shadowArea.z).r;
    FRAGCOLOR = mix(vec4(floorColor, 1.0) * cover, vec4(shadowColor, 1.0), dark);
}
