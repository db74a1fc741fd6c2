#include "app/gui/fonts.h"

#include "kit/kit.h"

namespace {
int handles[kFontCount] = {kit::kNone, kit::kNone, kit::kNone, kit::kNone, kit::kNone};
}

void create_fonts(int screen_height) {
    handles[0] = kit::create_font(kit::Face::Gothic, 18, 5);
    handles[1] = kit::create_font(kit::Face::Gothic, 24, 5);
    handles[2] = kit::create_font(kit::Face::Gothic, 14, 5);
    handles[3] = kit::create_font(kit::Face::Mincho, screen_height / 8, 5);
    handles[4] = kit::create_font(kit::Face::Mincho, screen_height / 20, 5);
}

int font(int index) {
    if (index < 0 || index >= kFontCount) return kit::kNone;
    return handles[index];
}
