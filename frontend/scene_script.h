// Story scene scripts: what a scene does, step by step, and the one binary
// file (File/data/scene.dat) that holds every scene.
//
// Writers edit UTF-8 text under content/scenes/ (the format is described in
// content/FORMAT.md); the content tool compiles the text with
// compile_scene_source and writes the book with write_scene_book; the game
// reads it back with read_scene_book. Both directions live here so the two
// ends can never disagree about the layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kSceneCount = 126;      // scenes 0..125
constexpr int kSceneActors = 37;      // actor table entries 0..36
constexpr int kSceneLineBytes = 100;  // one balloon line, in Shift-JIS bytes
constexpr int kSceneBalloonLines = 3;
constexpr int kSceneEmotes = 20;

// The staff pool member each actor table entry stands for. Members 1..57 are
// the story's characters; the four hunters 29..32 share one member.
constexpr int kSceneActorMember[kSceneActors] = {1,  2,  3,  4,  5,  11, 20, 21, 22, 25, 26, 27, 30,
                                                 31, 32, 33, 34, 36, 37, 38, 39, 43, 44, 45, 46, 47,
                                                 48, 51, 56, 52, 52, 52, 52, 53, 54, 55, 57};

// Locations a scene can stand in; numbers 2..4 do not exist.
constexpr int kSceneLocationSlots = 9;
bool scene_location_exists(int location);
// "店外", "店内", "事務所", "広場", "Bar", "役場"; "" for a number that is no location.
const char* scene_location_name(int location);

enum SceneOp {
    kScenePlace = 1,    // actor, a = x offset px, b = y offset px, c = direction, d = balloon above
    kSceneMove,         // actor, a = dx px, b = dy px, c = speed
    kSceneFace,         // actor, a = direction
    kSceneEmote,        // actor, a = emote
    kSceneSay,          // actor, text ("＠" separates up to three lines; "" closes)
    kSceneBalloonSide,  // actor, a = balloon above
    kSceneLocation,     // a = location, b = fade
    kSceneEnd,
};

struct SceneCommand {
    int op = 0;
    int step = 0;
    int actor = 0;
    int a = 0, b = 0, c = 0, d = 0;
    std::string text;  // UTF-8
    int line = 0;      // source line (not stored in the book)
};

// One scene's script: commands in order, each tagged with the step that runs
// it. `steps` counts the steps including the final end.
struct SceneScript {
    int steps = 0;
    std::vector<SceneCommand> commands;
    bool empty() const { return commands.empty(); }
};

struct SceneBook {
    std::array<SceneScript, kSceneCount> scenes;
};

// Names a script may call actors by (the story characters' names, from the
// staff table), by actor table entry; an empty name cannot be used.
using SceneActorNames = std::array<std::string, kSceneActors>;

// Compiles one scene's source text. On a fault returns false with
// "file:line: reason" in *error and leaves *out unspecified.
bool compile_scene_source(std::string_view source, const std::string& file,
                          const SceneActorNames& names, SceneScript* out, std::string* error);

// The balloon lines of a say command's text (at most three).
std::vector<std::string> balloon_lines(const std::string& text);

// The book file: magic "ZVSC", version, then every scene's commands with
// their texts in Shift-JIS. Reading checks every value against the table
// sizes; a scene whose record is damaged is dropped (it then ends at once),
// and a file that is not a book at all gives false and an empty book.
std::vector<std::uint8_t> write_scene_book(const SceneBook& book);
bool read_scene_book(const std::vector<std::uint8_t>& bytes, SceneBook* book);
// Reads File/data/scene.dat (from the program's folder); false and an empty
// book when it is missing or damaged.
bool load_scene_book(SceneBook* book);
