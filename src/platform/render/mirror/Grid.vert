VARYING vec2 local;

void MAIN()
{
    // The view takes meshes mirrored in x into its own right-handed space (see ViewSpace); the grid, its holes and its
    // coverage are measured in the app's own x, so it is turned back here. A grid whose own pose were a mirror image
    // would keep its mesh as it is, and the app gives it none.
    local = vec2(-VERTEX.x, VERTEX.y);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
