// One headless kit session for the whole test executable, plus helpers to
// give the toolkit recognisable glyph images and to read back what it drew.
#pragma once

#include <string>
#include <vector>

#include "kit/kit.h"

constexpr int kTestScreenW = 1024;
constexpr int kTestScreenH = 768;

// Puts a distinct 10 x 10 image into every slot of the window skin, the
// bitmap font and the dot font, so that a recorded call tells which piece
// or glyph was drawn.
void install_test_glyphs();
// Index of `handle` in a table of n handles, or -1.
int index_in(const int* table, int n, int handle);

// A fresh recording of the drawing calls made while it lives.
struct Recording {
    std::vector<kit::DrawCall> calls;
    Recording();
    ~Recording();
    // The calls of one kind only.
    std::vector<kit::DrawCall> of_kind(kit::DrawCall::Kind kind) const;
};

// A temporary program folder with an empty File/ tree, removed at the end.
struct TempProgramFolder {
    std::string path;
    TempProgramFolder();
    ~TempProgramFolder();
};
