#include "app/gui/text_bounds.h"

#include <algorithm>
#include <cstdlib>

#include "app/gui/assets.h"

namespace {

// As drawn on the screen, at the interface scale the call records.
int kit_width(const kit::DrawCall& c) {
    return kit::drawn_text_width(c);
}
int kit_height(const kit::DrawCall& c) {
    return kit::drawn_text_height(c);
}

// A line's height includes room below the glyphs, and a label on a badge
// may touch its edge: a pixel or two past a box is not a text leaving it.
constexpr int kSlack = 2;
// A box holds a text only with a few pixels above and below it; smaller
// ones are an icon's ground under a badge, not a box for text.
constexpr int kLineRoom = 6;

// Both are in the game's own pixels: a text drawn at an interface scale has
// them scaled with it.
bool inside(const Rect& inner, const Rect& outer, int slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

Rect from_corners(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

}  // namespace

TextMeasure kit_text_measure() {
    return {&kit_width, &kit_height};
}

std::vector<int> skin_panel_grounds() {
    const Assets& a = assets();
    std::vector<int> grounds;
    for (int i = 4; i < int(std::size(a.window_skin)); i += 9) grounds.push_back(a.window_skin[i]);
    return grounds;
}

std::vector<TextOutsideBox> texts_outside_boxes(const std::vector<kit::DrawCall>& calls,
                                                const std::vector<int>& panel_grounds, int screen_w,
                                                int screen_h, TextMeasure measure) {
    using kit::DrawCall;
    const Rect screen{0, 0, screen_w, screen_h};
    std::vector<Rect> boxes;  // in drawing order
    Rect clip = screen;
    std::vector<TextOutsideBox> out;
    for (const DrawCall& c : calls) {
        switch (c.kind) {
            case DrawCall::SetClip:
                clip = from_corners(c.x, c.y, c.x2, c.y2);
                break;
            case DrawCall::ClearClip:
                clip = screen;
                break;
            case DrawCall::ImageStretched:
                if (std::find(panel_grounds.begin(), panel_grounds.end(), c.handle) !=
                    panel_grounds.end()) {
                    const int edge = int(10 * c.scale);
                    boxes.push_back(from_corners(c.x - edge, c.y - edge, c.x2 + edge, c.y2 + edge));
                }
                break;
            case DrawCall::Box:
                if (c.handle == 1) boxes.push_back(from_corners(c.x, c.y, c.x2, c.y2));
                break;
            case DrawCall::Text: {
                if (c.text.empty()) break;
                const Rect t{c.x, c.y, measure.width(c), measure.height(c)};
                const int slack = int(kSlack * c.scale), line_room = int(kLineRoom * c.scale);
                // Wholly outside its clip: not shown at all.
                if (t.right() <= clip.x || t.x >= clip.right() || t.bottom() <= clip.y ||
                    t.y >= clip.bottom())
                    break;
                Rect owner = screen;
                for (auto b = boxes.rbegin(); b != boxes.rend(); ++b) {
                    if (b->contains(t.x, t.y) && b->h >= t.h + line_room) {
                        owner = *b;
                        break;
                    }
                }
                // Scrolled rows are cut by their clip's top and bottom on
                // purpose; only the sides count there.
                const bool cut_vertically = t.y < clip.y || t.bottom() > clip.bottom();
                Rect keep = t;
                if (cut_vertically) {
                    keep.y = std::max(keep.y, clip.y);
                    keep.h = std::min(t.bottom(), clip.bottom()) - keep.y;
                    owner.y = std::min(owner.y, keep.y);
                    owner.h = std::max(owner.bottom(), keep.bottom()) - owner.y;
                }
                if (!inside(keep, clip, slack) || !inside(keep, owner, slack)) {
                    const bool seen =
                        std::any_of(out.begin(), out.end(), [&](const TextOutsideBox& o) {
                            return o.text == c.text && std::abs(o.text_box.x - t.x) <= 2 &&
                                   std::abs(o.text_box.y - t.y) <= 2;
                        });
                    if (!seen) out.push_back({c.text, t, inside(keep, clip, slack) ? owner : clip});
                }
                break;
            }
            default:
                break;
        }
    }
    return out;
}
