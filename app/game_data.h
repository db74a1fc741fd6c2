// Loading the static content into a game: the seven data files, then the
// values they give the staff pool and every shop.
#pragma once

struct GameState;

// Reads the data files into g.data and applies them to the staff pool and
// the five shops. 1 when every file was read, -1 otherwise (what could be
// read is still applied).
int load_data_files(GameState& g);
