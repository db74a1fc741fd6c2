// The game's command line. The launcher starts it with no arguments; a
// player at a terminal may ask for a short usage or the version.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    // What to print: the usage, the version, or why the arguments were refused.
    std::string text;
    // The process's exit status when the game does not start.
    int exit_status = 0;
};

// Reads the arguments after the program's name.
CommandLine read_command_line(const std::vector<std::string>& args);
// The game's version, "1.07".
const char* game_version();
