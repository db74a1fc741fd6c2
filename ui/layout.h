// Rectangles for laying out screens. Each window computes its zones once per
// frame from these, and both its drawer and its input handler use the same
// zones, so what a player clicks is exactly what they see.
#pragma once

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    // Half-open: x <= px < x + w, y <= py < y + h.
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    Rect moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    Rect inset(int d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

// Cell `index` of a grid of `columns` cells of cell_w x cell_h starting at (x, y).
inline Rect grid_cell(int x, int y, int columns, int cell_w, int cell_h, int index) {
    return {x + (index % columns) * cell_w, y + (index / columns) * cell_h, cell_w, cell_h};
}
