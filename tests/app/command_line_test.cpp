/*
 * Checks that read_command_line maps each argument list to an action, an exit status and a
 * message: no arguments plays, help and version answer with status 0, and an unknown option or
 * stray argument is refused with status 2.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using Action = CommandLine::Action;

TEST(CommandLine, AnswersAndRefuses) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        int status;
        const char* says;
    } cases[] = {
        {{}, Action::Play, 0, ""},
        {{"--help"}, Action::Help, 0, "usage: zorvelan"},
        {{"-h"}, Action::Help, 0, "--version"},
        {{"--version"}, Action::Version, 0, "zorvelan 1.07"},
        {{"--fullscreen"}, Action::Refuse, 2, "unknown option --fullscreen"},
        {{"save.dat"}, Action::Refuse, 2, "unexpected argument save.dat"},
        {{"--bogus", "--help"}, Action::Refuse, 2, "usage: zorvelan"},
    };
    for (const Case& c : cases) {
        const CommandLine line = read_command_line(c.args);
        // The first argument labels each failure, so a broken case can be told from the others.
        const std::string first = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.action, c.action) << first;
        EXPECT_EQ(line.exit_status, c.status) << first;
        // The message only has to contain the expected piece, not equal it.
        EXPECT_NE(line.text.find(c.says), std::string::npos) << first << ": " << line.text;
    }
}
