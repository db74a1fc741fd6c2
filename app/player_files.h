// Where the player's files live, settled once at start-up. Builds of old kept
// the settings and saves in File/save beside the executable, which a rebuild
// or a reinstall can delete and which an installed game cannot write: the
// first start that finds the player's folder empty copies them over.
#pragma once

#include <string>
#include <vector>

struct PlayerFilesCopy {
    std::vector<std::string> copied;   // file names, each read back equal to its original
    std::vector<std::string> damaged;  // copied as they were, but not a readable game file
    std::vector<std::string> failed;   // could not be copied (the original is still there)
    bool any() const { return !copied.empty() || !failed.empty(); }
};

// Copies the settings (system.sys) and every other file of `old_folder`
// into `new_folder`, never moving or changing the originals, when
// `new_folder` holds nothing yet; leftovers of interrupted writes are not
// copied. Each copy is read back and compared; the settings and saves are
// then checked as the game reads them, and a damaged one is kept exactly as
// it was and listed as damaged.
PlayerFilesCopy copy_old_player_files(const std::string& old_folder, const std::string& new_folder);

// What the player is told once about a copy: one message per box (lines
// parted by "--"), and the same in full for standard error.
std::vector<std::string> copy_notices(const PlayerFilesCopy& copy, const std::string& new_folder,
                                      const std::string& home);
std::string copy_report(const PlayerFilesCopy& copy, const std::string& old_folder,
                        const std::string& new_folder);
