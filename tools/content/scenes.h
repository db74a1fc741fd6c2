// The scene part of zorvelan-content: compiles content/scenes/*.txt into the
// book the game reads (File/data/scene.dat) and prints the whole dialogue
// for a writer to read as one story.
#pragma once

#include <string>
#include <vector>

#include "frontend/scene_script.h"

// Compiles every content/scenes/NN.txt (NN the scene number). Scenes with no
// file stay without a script. Errors go to stderr as "file:line: reason";
// returns false when there was any.
bool compile_scene_folder(const std::string& folder, const SceneActorNames& names, SceneBook* book);

// Every scene's lines, the scenes in the given order first (the tutorial's
// order of play), then all the others by number.
std::string dialogue_text(const SceneBook& book, const SceneActorNames& names,
                          const std::vector<int>& order);
