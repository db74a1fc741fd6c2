// Where the game's files are. Two folders, both named by absolute paths, so
// that the working directory never matters:
//  - the program folder holds "File/" with the content the build made (data
//    files, pictures, sounds, music, help slides); the game only reads it;
//  - the player's folder holds the settings (system.sys) and the saves.
// A build tree or a test keeps both together ("File/save" inside the program
// folder); the game itself keeps the player's files in the player's home.
#pragma once

#include <string>
#include <vector>

// The player's files beside the content, inside a program folder.
inline constexpr const char* kFolderBesideContent = "File/save";

// Makes `folder` the program folder and `folder`/File/save the player's
// folder (an empty folder leaves both relative to the working directory).
void set_program_folder(const std::string& folder);
const std::string& program_folder();
// "File/..." inside the program folder.
std::string content_path(const std::string& relative);

// Moves the player's files elsewhere (call after set_program_folder).
void set_player_folder(const std::string& folder);
const std::string& player_folder();
// A file in the player's folder.
std::string player_path(const std::string& name);

// The folder that holds the running executable.
std::string executable_folder();

// The player's folder the environment names: ZORVELAN_HOME when set, else
// XDG_DATA_HOME/zorvelan, else HOME/.local/share/zorvelan (a relative
// XDG_DATA_HOME is ignored, as the XDG rules say). Empty when none applies.
std::string choose_player_folder(const char* zorvelan_home, const char* xdg_data_home,
                                 const char* home);
std::string player_folder_from_environment();

// Creates the folder (and its parents) if needed; a folder it creates is
// private to the player (0700). False, with the reason, when the folder
// cannot be made or is not a folder.
bool make_private_folder(const std::string& folder, std::string* error);

// Finds the program folder for an executable in `executable_dir`: the
// executable's own folder in a build tree, or ../share/zorvelan in an
// installed one; the first that holds the content marker file wins. Empty
// when neither does; `looked_in` then lists the "File" folders searched.
inline constexpr const char* kContentMarker = "File/data/wep.dat";
std::string find_program_folder(const std::string& executable_dir,
                                std::vector<std::string>* looked_in);
