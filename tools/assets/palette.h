// The one palette of the whole art set. Every picture takes its colours from
// here (shades in between come from mix/shade), so the game looks of a piece.
// The ink colour is near-black on purpose: pure black is kept for "nothing".
#pragma once

#include "tools/assets/canvas.h"

namespace assets::pal {

constexpr Rgba ink{28, 22, 38};     // outlines, text
constexpr Rgba night{44, 40, 72};   // deep shadow, dark panels
constexpr Rgba slate{72, 80, 112};  // dark panel body
constexpr Rgba steel_dark{104, 112, 136};
constexpr Rgba steel{164, 172, 188};  // blades, metal
constexpr Rgba steel_light{222, 228, 236};
constexpr Rgba white{250, 248, 240};
constexpr Rgba paper{240, 228, 196};  // parchment bodies
constexpr Rgba paper_dark{208, 184, 140};
constexpr Rgba wood_dark{92, 56, 36};
constexpr Rgba wood{148, 96, 56};
constexpr Rgba wood_light{196, 140, 84};
constexpr Rgba skin{244, 196, 156};
constexpr Rgba skin_dark{204, 140, 108};
constexpr Rgba red_dark{140, 32, 44};
constexpr Rgba red{220, 56, 56};
constexpr Rgba orange{240, 132, 40};
constexpr Rgba gold_dark{176, 120, 28};
constexpr Rgba gold{248, 196, 48};
constexpr Rgba gold_light{255, 236, 140};
constexpr Rgba green_dark{36, 96, 60};
constexpr Rgba green{72, 160, 72};
constexpr Rgba green_light{156, 212, 96};
constexpr Rgba teal{48, 156, 160};
constexpr Rgba blue_dark{36, 60, 132};
constexpr Rgba blue{64, 112, 212};
constexpr Rgba sky{132, 188, 240};
constexpr Rgba sky_light{200, 228, 250};
constexpr Rgba purple{124, 72, 172};
constexpr Rgba pink{236, 132, 168};
constexpr Rgba brown{120, 84, 60};
constexpr Rgba grass{96, 156, 72};
constexpr Rgba sand{224, 204, 148};
constexpr Rgba water{56, 112, 180};
constexpr Rgba stone{128, 124, 132};

}  // namespace assets::pal
