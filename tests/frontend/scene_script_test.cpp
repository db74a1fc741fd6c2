// Scene scripts: the compiler a writer meets (a good script, and every kind
// of mistake reported with its file and line) and the book file the game
// reads, including damaged ones.
#include "frontend/scene_script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only actor slots 0, 2 and 28 get names, so only those three can be named in a script. Any other
// actor must be written as a number, and a name outside this table is the "unknown actor" mistake.
SceneActorNames cast() {
    SceneActorNames n;
    n[0] = "アルド";
    n[2] = "リズ";
    n[28] = "ボーマン";
    return n;
}

// Every compile here reports mistakes under the name scenes/22.txt. The first mistake case checks
// that name in full; the other cases match only the line part.
bool compile(const std::string& src, SceneScript* out, std::string* error) {
    return compile_scene_source(src, "scenes/22.txt", cast(), out, error);
}

TEST(SceneCompiler, GoodScriptBecomesStepsOfCommands) {
    const std::string src =
        "# a comment\n"
        "location 店外\n"
        "+ place ボーマン 10 7 left\n"
        "+ place 0 2.5 7 right below\n"
        "\n"
        "move アルド 3 -1 4\n"
        "ボーマン: おはよう、社長さん＠完成だ！\n"
        "say 0 そうか\n"
        "+ emote ボーマン 音符\n"
        "location Bar cut\n";
    SceneScript s;
    std::string error;
    ASSERT_TRUE(compile(src, &s, &error)) << error;
    ASSERT_EQ(s.commands.size(), 9u);
    EXPECT_EQ(s.steps, 6);  // five written steps and the end added after them

    const SceneCommand& place = s.commands[2];
    EXPECT_EQ(place.op, kScenePlace);
    EXPECT_EQ(place.step, 0);
    EXPECT_EQ(place.actor, 0);
    // Positions are kept at 32 per tile, so 2.5 becomes 80 here, and the move's 3 and -1 become 96
    // and -32 below.
    EXPECT_EQ(place.a, 80);  // 2.5 tiles
    EXPECT_EQ(place.c, 3);
    EXPECT_EQ(place.d, 0);  // balloon below

    const SceneCommand& move = s.commands[3];
    EXPECT_EQ(move.op, kSceneMove);
    EXPECT_EQ(move.step, 1);
    EXPECT_EQ(move.a, 96);
    EXPECT_EQ(move.b, -32);
    EXPECT_EQ(move.c, 4);

    // A "name: text" line compiles to a say for the named actor, 28 here, with the ＠ breaks left
    // in the text and not split.
    EXPECT_EQ(s.commands[4].op, kSceneSay);
    EXPECT_EQ(s.commands[4].actor, 28);
    EXPECT_EQ(s.commands[4].text, "おはよう、社長さん＠完成だ！");
    EXPECT_EQ(s.commands[6].op, kSceneEmote);
    EXPECT_EQ(s.commands[6].step, s.commands[5].step);  // "+" joins the step
    EXPECT_EQ(s.commands[6].a, 5);
    EXPECT_EQ(s.commands[7].a, 7);  // Bar
    EXPECT_EQ(s.commands[7].b, 0);  // cut
    EXPECT_EQ(s.commands.back().op, kSceneEnd);
    EXPECT_EQ(s.commands.back().step, 5);
}

// With only a comment and a blank line, compiling succeeds with no commands at all, not even an
// end. So an empty script is not the "sets no location" mistake.
TEST(SceneCompiler, AnEmptyFileIsASceneWithNoScript) {
    SceneScript s;
    std::string error;
    ASSERT_TRUE(compile("# nothing yet\n\n", &s, &error)) << error;
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.steps, 0);
}

TEST(SceneCompiler, EveryMistakeNamesItsFileAndLine) {
    const std::string head = "location 店内\n+ place アルド 3 7 down\n";  // lines 1 and 2
    struct Case {
        const char* what;
        std::string source;
        const char* where;
        const char* reason;
    } cases[] = {
        {"unknown command", head + "jump アルド\n", "scenes/22.txt:3:", "unknown command"},
        {"actor beyond the table", head + "place 37 1 1 down\n", ":3:", "out of range (0..36)"},
        {"negative actor", head + "say -1 やあ\n", ":3:", "out of range"},
        {"unknown actor", head + "ゾンビ: やあ\n", ":3:", "unknown actor"},
        {"actor not placed", head + "リズ: やあ\n", ":3:", "before it is placed"},
        {"no location at the start", "place アルド 3 7 down\nアルド: やあ\n",
         ":1:", "sets no location"},
        {"missing location", head + "location 地下牢\n", ":3:", "unknown location"},
        {"location number that is none", head + "location 3\n", ":3:", "unknown location"},
        {"four balloon lines", head + "アルド: 一＠二＠三＠四\n", ":3:", "at most three lines"},
        {"line too long", head + "アルド: " + std::string(101, 'a') + "\n",
         ":3:", "longer than 100"},
        {"not Shift-JIS", head + "アルド: 🍺\n", ":3:", "Shift-JIS"},
        {"walk at speed 0", head + "move アルド 1 0 0\n", ":3:", "speed"},
        {"bad direction", head + "face アルド north\n", ":3:", "unknown direction"},
        {"unknown emote", head + "emote アルド 99\n", ":3:", "unknown emote"},
        {"too few arguments", head + "place アルド 3\n", ":3:", "takes 4 to 5 arguments"},
        {"after the end", head + "end\nアルド: まだ\n", ":4:", "nothing may follow end"},
        {"plus on the first line", "+ location 店内\n", ":1:", "joins the step above"},
    };
    for (const Case& c : cases) {
        SceneScript s;
        std::string error;
        // Each case must fail, and its error text must hold both the location and the reason as
        // substrings.
        EXPECT_FALSE(compile(c.source, &s, &error)) << c.what;
        EXPECT_NE(error.find(c.where), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SceneCompiler, BalloonLinesSplitAtTheFullWidthAt) {
    EXPECT_EQ(balloon_lines("一＠二＠三"), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(balloon_lines("ひとこと"), (std::vector<std::string>{"ひとこと"}));
    // Empty text gives no lines, not one empty line.
    EXPECT_TRUE(balloon_lines("").empty());
}

// Only scenes 22 and 21 are filled; every other scene stays empty. EXPECT_TRUE is used because
// gtest's ASSERT macros return from the function, so they cannot be used in a function that
// returns a value.
SceneBook sample_book() {
    SceneBook book;
    std::string error;
    EXPECT_TRUE(
        compile_scene_source("location 店内\n+ place アルド 3 7 down\nアルド: やあ＠元気？\n",
                             "22.txt", cast(), &book.scenes[22], &error))
        << error;
    EXPECT_TRUE(compile_scene_source("location Bar\n", "21.txt", cast(), &book.scenes[21], &error))
        << error;
    return book;
}

TEST(SceneBookFile, RoundTripKeepsEveryCommandAndText) {
    const SceneBook book = sample_book();
    SceneBook back;
    ASSERT_TRUE(read_scene_book(write_scene_book(book), &back));
    // All kSceneCount scenes are walked, so empty scenes must also come back empty, and every
    // field of every command is compared through std::tie.
    for (int n = 0; n < kSceneCount; ++n) {
        ASSERT_EQ(back.scenes[n].steps, book.scenes[n].steps) << n;
        ASSERT_EQ(back.scenes[n].commands.size(), book.scenes[n].commands.size()) << n;
        for (size_t i = 0; i < book.scenes[n].commands.size(); ++i) {
            const SceneCommand& a = book.scenes[n].commands[i];
            const SceneCommand& b = back.scenes[n].commands[i];
            EXPECT_EQ(std::tie(a.op, a.step, a.actor, a.a, a.b, a.c, a.d, a.text),
                      std::tie(b.op, b.step, b.actor, b.a, b.b, b.c, b.d, b.text));
        }
    }
}

TEST(SceneBookFile, DamagedFilesNeverReadPastTheirTables) {
    const std::vector<std::uint8_t> good = write_scene_book(sample_book());
    SceneBook book;
    // Cut anywhere: never a crash, never a half-read scene.
    for (size_t n = 0; n < good.size(); n += 7) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + n);
        EXPECT_FALSE(read_scene_book(cut, &book)) << n;
        // A failed read must leave every scene empty, never a partly read scene 21 or 22.
        for (const SceneScript& s : book.scenes) EXPECT_TRUE(s.empty());
    }
    // An actor number beyond the table drops that scene only.
    SceneBook bad = sample_book();
    // Command 1 of scene 22 is its place command, and 37 is one past the 0..36 range the compiler
    // allows.
    bad.scenes[22].commands[1].actor = 37;
    ASSERT_TRUE(read_scene_book(write_scene_book(bad), &book));
    EXPECT_TRUE(book.scenes[22].empty());
    EXPECT_FALSE(book.scenes[21].empty());
    // A script that never ends is dropped rather than left open.
    bad = sample_book();
    // Scene 21 holds only a location and its end, so pop_back removes the end.
    bad.scenes[21].commands.pop_back();
    ASSERT_TRUE(read_scene_book(write_scene_book(bad), &book));
    EXPECT_TRUE(book.scenes[21].empty());
    // Not a book at all.
    EXPECT_FALSE(read_scene_book(std::vector<std::uint8_t>(64, 0x41), &book));
}

}  // namespace
