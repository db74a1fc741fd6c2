/*
 * Turns the arguments after the program's name into one action and the text to print; the first
 * argument alone decides, and anything but help or version is refused with exit status 2.
 */
#include "app/command_line.h"

#ifndef ZV_VERSION
#define ZV_VERSION "0"
#endif

namespace {
constexpr const char* kUsage =
    "usage: zorvelan [--help | --version]\n"
    "Zorvelan (ゾルベラン): run a weapon shop and outsell four rivals.\n"
    "Started without options, the game opens its window.\n"
    "  -h, --help     print this help\n"
    "  --version      print the version\n"
    "The player's settings and saves are kept in $ZORVELAN_HOME when it is set,\n"
    "else in $XDG_DATA_HOME/zorvelan (by default ~/.local/share/zorvelan).\n";
}  // namespace

const char* game_version() {
    return ZV_VERSION;
}

CommandLine read_command_line(const std::vector<std::string>& args) {
    CommandLine c;
    // Each branch returns, so only the first argument is read; with no arguments the default Play
    // stands.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            c.action = CommandLine::Action::Help;
            c.text = kUsage;
            return c;
        }
        if (a == "--version") {
            c.action = CommandLine::Action::Version;
            c.text = std::string("zorvelan ") + game_version() + "\n";
            return c;
        }
        // An argument longer than one character that starts with a dash is named as an option; a
        // lone "-" counts as an argument.
        c.action = CommandLine::Action::Refuse;
        c.exit_status = 2;
        c.text = (a.size() > 1 && a[0] == '-' ? "zorvelan: unknown option " + a
                                              : "zorvelan: unexpected argument " + a) +
                 "\n" + kUsage;
        return c;
    }
    return c;
}
