// Building blocks shared by the pixel-art scenes (map, interiors,
// backgrounds, exteriors, title pictures): noise, sky, hills, trees and
// buildings, all drawn at low resolution and magnified afterwards.
#pragma once

#include "tools/assets/canvas.h"

namespace assets {

// Smooth value noise in 0..1, deterministic for a seed.
double value_noise(double x, double y, std::uint32_t seed);
double fbm(double x, double y, std::uint32_t seed, int octaves = 4);

void paint_sky(Image& im, int horizon, Rgba top, Rgba bottom);
void clouds(Image& im, int count, int max_y, std::uint32_t seed, Rgba c);
// A hill line: height h(x) = base - amplitude * noise, filled below.
void hills(Image& im, int base, int amplitude, double scale, std::uint32_t seed, Rgba fill,
           Rgba rim);
void tree(Image& im, int x, int y, int size, Rgba leaf);  // (x, y) is the foot
void grass_field(Image& im, int top, Rgba light, Rgba dark, std::uint32_t seed);

// A timber-and-plaster building with a roof; (x, y) top-left of the walls.
struct House {
    int x, y, w, h;
    Rgba wall, roof;
    int floors = 1;
    bool sign = false;  // a hanging sword sign: a weapon shop
};
void house(Image& im, const House& h);
void scaffold(Image& im, int x, int y, int w, int h);

// The weapon shop seen from the street at a size level 0..4, over a street;
// shared by the exteriors and the building-site pictures.
void shop_front(Image& im, int level, bool construction);

}  // namespace assets
