// finish holds metalness, roughness, the normal map's strength and the occlusion map's.

// Sun and sky together light a slab and a memorial's front alike, and so that both show the stone's own colour. The
// sky reaches the shader as it was painted: the probe's exposure does not scale a custom material's light.
const vec3 sunLight = vec3(0.52, 0.5, 0.46);
const float skyLight = 0.85;
// Full reflections lay a grey veil over dark stone; a photographer would use a polarizer.
const float polarizer = 1.0;

vec3 sunlit;
float skySeen;
float mirrorSeen;
float coverage;

vec3 toLinear(vec3 c)
{
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}

vec3 toSrgb(vec3 c)
{
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}

// Leaves all but the highlights as they are, and those their hue.
vec3 toneMapped(vec3 c)
{
    const float knee = 0.8;
    float peak = max(c.r, max(c.g, c.b));
    float over = max(peak - knee, 0.0);
    float squeezed = min(peak, knee) + (1.0 - knee) * over / (over + 1.0 - knee);
    return mix(c * squeezed / max(peak, 0.0001), vec3(squeezed), over / (over + 6.0));
}

// The share of the surroundings that is higher than a point, from the mean and the deviation of their heights.
float shareAbove(vec2 heights, float height, float softness)
{
    float rise = max(heights.x - height, 0.0);
    return rise * rise / (rise * rise + heights.y * heights.y + softness * softness);
}

void MAIN()
{
    vec3 face = normalize(VAR_WORLD_NORMAL);
    // The bias keeps the grain of a slab that is seen at a flat angle.
    vec4 albedo = texture(albedoMap, UV0 * albedoTiling.xy + albedoTiling.zw, -0.7);
    vec3 color = (linearAlbedo ? albedo.rgb : toLinear(albedo.rgb)) * toLinear(tint.rgb);
    coverage = blended ? albedo.a * tint.a : 1.0;

    vec3 bump = texture(normalMap, UV0 * normalTiling.xy + normalTiling.zw).xyz * 2.0 - 256.0 / 255.0;
    vec3 normal = normalize(face * max(bump.z, 0.05) + (TANGENT * bump.x + BINORMAL * bump.y) * finish.z);
    float open = mix(1.0, texture(occlusionMap, UV0 * occlusionTiling.xy + occlusionTiling.zw).r, finish.w);

    // Looking the maps up a little way off an upright face keeps it from shading itself.
    vec3 point = VAR_WORLD_POSITION + vec3(face.x, 0.0, face.z) * (0.02 / shadowArea.z);
    float height = point.y - shadowArea.w;
    vec2 underSun = point.xz - toSun.xz / toSun.y * height;
    float contact = shareAbove(texture(shadows, (point.xz - shadowArea.xy) * shadowArea.z).xy, height, 0.012);
    float shadow = shareAbove(texture(shadows, (underSun - shadowArea.xy) * shadowArea.z).zw, height, 0.03);
    contact = min(contact * 1.6, 1.0) * smoothstep(0.3, 0.9, face.y);

    skySeen = open * (1.0 - 0.7 * contact) * (1.0 - 0.15 * shadow);
    mirrorSeen = skySeen * mix(polarizer, 1.25, finish.x);

    float sun = max(dot(normal, toSun), 0.0) * (1.0 - shadow) * (1.0 - 0.5 * contact) * open;
    vec3 halfway = normalize(toSun + normalize(CAMERA_POSITION - VAR_WORLD_POSITION));
    // The sun stands behind a thin cloud, so even on a mirror its glint is broad.
    float spread = pow(max(finish.y, 0.3), 4.0);
    float facing = max(dot(normal, halfway), 0.0);
    float lobe = facing * facing * (spread - 1.0) + 1.0;
    vec3 glint = mix(vec3(0.04), color, finish.x) * spread / (4.0 * lobe * lobe);
    sunlit = sunLight * sun * (color * (1.0 - finish.x) + glint);

    BASE_COLOR = vec4(color, 1.0);
    METALNESS = finish.x;
    ROUGHNESS = finish.y;
    NORMAL = normal;
}

void POST_PROCESS()
{
    vec3 light = DIFFUSE.rgb * skyLight * skySeen + SPECULAR * mirrorSeen + sunlit;
    COLOR_SUM = vec4(toSrgb(toneMapped(light)) * coverage, coverage);
}
