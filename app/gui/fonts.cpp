/*
 * Keeps five font handles in a file-local table, each kNone until created: create_fonts fills all
 * five, while create_text_fonts frees and re-creates only the first three.
 */
#include "app/gui/fonts.h"

#include "kit/kit.h"

namespace {
int handles[kFontCount] = {kit::kNone, kit::kNone, kit::kNone, kit::kNone, kit::kNone};
}

void create_text_fonts() {
    constexpr int sizes[3] = {18, 24, 14};
    for (int i = 0; i < 3; ++i) {
        if (handles[i] != kit::kNone) kit::free_font(handles[i]);
        handles[i] = kit::create_font(kit::Face::Gothic, sizes[i], 5);
    }
}

void create_fonts(int screen_height) {
    create_text_fonts();
    // On a screen 600 pixels high, these are sizes 75 and 30.
    handles[3] = kit::create_font(kit::Face::Mincho, screen_height / 8, 5);
    handles[4] = kit::create_font(kit::Face::Mincho, screen_height / 20, 5);
}

int font(int index) {
    if (index < 0 || index >= kFontCount) return kit::kNone;
    return handles[index];
}
