// The application icon for the desktop's launcher: one of the shop's swords
// on a window-skin panel, both drawn by the same code as in the game, blown
// up without smoothing so the pixel art stays crisp at every size.
#include <string>

#include "tools/assets/families.h"
#include "tools/assets/image_io.h"

namespace assets {

namespace {
constexpr int kIconBase = 32;  // the picture before it is blown up
constexpr int kIconWeapon = 7;
}  // namespace

Image app_icon(int size) {
    Image base = panel(1, kIconBase, kIconBase);
    const Image sword = weapon_icon(kIconWeapon, kSword);
    blit(base, sword, (kIconBase - sword.w) / 2, (kIconBase - sword.h) / 2);
    return scale_nearest(base, size / kIconBase);
}

int make_app_icons(const std::string& folder) {
    Output out{folder};
    for (int size : kAppIconSizes) {
        const std::string side = std::to_string(size);
        if (!save_image(out, side + "x" + side + "/apps/zorvelan.png", app_icon(size))) return 0;
    }
    return out.files;
}

}  // namespace assets
