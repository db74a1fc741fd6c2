// The program's folder. Every file the game reads or writes is addressed by a
// relative path beginning with "File/", so each file access first makes the
// program's folder the working directory again.
#pragma once

#include <string>

// Remembers the folder (the executable's, or a test's own).
void set_program_folder(const std::string& folder);
const std::string& program_folder();
// Makes the program's folder the working directory (no-op when unset).
// False when it cannot: every relative "File/..." path would then name a
// file somewhere else, so nothing may be written.
bool enter_program_folder();
// The folder that holds the running executable.
std::string executable_folder();
