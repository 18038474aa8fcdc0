// A measuring grid on the mesh's own x and y, in metres from its upper left corner as one who faces the mesh's front
// sees it, with a ruler along its left and upper edges. That corner lies at the largest x: the mesh's front faces +z,
// so its +x is on the onlooker's left.
//
// cell: the spacing of the fine lines, the number of fine cells between strong lines, the line width, the ruler's
// breadth (none at 0). area: the corner of the least x and y, and the width and height. coverage: across the area,
// where it lies on the stone, so that none of it shows in the air beside an arched or shouldered top. holes: across
// the area, how much of the grid is kept where the inscriptions lie, which are cut out of it with a soft border, however
// many there are.
VARYING vec2 local;

// How much of a line of the given half width, every spacing along p, covers this pixel; thinner than a pixel it fades
// rather than flickers, though less than its share of the pixel, so that it still reads on a speckled stone.
float lines(vec2 p, float spacing, float halfWidth)
{
    vec2 pixel = max(fwidth(p), vec2(1e-6));
    vec2 off = abs(fract(p / spacing + 0.5) - 0.5) * spacing;
    vec2 drawn = max(vec2(halfWidth), pixel * 0.5);
    vec2 cover = (1.0 - smoothstep(drawn - pixel * 0.5, drawn + pixel * 0.5, off)) * sqrt(vec2(halfWidth) / drawn);
    // Finer than three pixels a grid is only noise.
    cover *= smoothstep(1.5, 3.0, spacing / pixel);
    return max(cover.x, cover.y);
}

float tick(float along, float across, float breadth, float halfWidth)
{
    float pixel = max(fwidth(along), 1e-6);
    float centimetre = 0.01;
    float off = abs(fract(along / centimetre + 0.5) - 0.5) * centimetre;
    float index = floor(along / centimetre + 0.5);
    float reach = mod(index, 10.0) == 0.0 ? 1.0 : (mod(index, 5.0) == 0.0 ? 0.65 : 0.4);
    float drawn = max(halfWidth, pixel * 0.5);
    float on = 1.0 - smoothstep(drawn - pixel * 0.5, drawn + pixel * 0.5, off);
    return on * step(across, breadth * reach) * step(0.0, across) * sqrt(halfWidth / drawn);
}

void MAIN()
{
    vec2 p = local - area.xy;
    // Right and down from the upper left corner, so that the lines meet the ruler's numbers.
    vec2 fromCorner = vec2(area.z - p.x, area.w - p.y);
    float halfWidth = cell.z * 0.5;
    float fine = lines(fromCorner, cell.x, halfWidth);
    float strong = lines(fromCorner, cell.x * max(cell.y, 1.0), halfWidth * 1.6);
    float alpha = max(fine * 0.45, strong);
    if (cell.w > 0.0) {
        alpha = max(alpha, tick(fromCorner.y, fromCorner.x, cell.w, halfWidth * 1.4));
        alpha = max(alpha, tick(fromCorner.x, fromCorner.y, cell.w, halfWidth * 1.4));
    }
    vec2 across = clamp(p / max(area.zw, vec2(1e-6)), 0.0, 1.0);
    float keep = texture(holes, across).r;
    float onStone = texture(coverage, across).r;
    float a = alpha * keep * onStone * tint.a;
    FRAGCOLOR = vec4(tint.rgb * a, a);
}
