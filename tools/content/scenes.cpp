/*
 * Compiles a folder of numbered scene text files into a SceneBook, and turns a compiled book back
 * into one readable dialogue listing. compile_scene_folder clears the book, reads the files in
 * sorted name order and fills book->scenes[n] through compile_scene_source. It then checks each
 * scene's balloons against the scene window, printing every problem to stderr and carrying on with
 * the next file. dialogue_text prints a header for each non-empty scene, then each spoken line
 * after its speaker.
 */
#include "tools/content/scenes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "frontend/scene.h"

namespace fs = std::filesystem;

namespace {

// "22.txt" -> 22; -1 for any other name.
int scene_number(const std::string& file_name) {
    // At least one character must come before ".txt", so "7.txt" (size 5) is the shortest name
    // accepted.
    if (file_name.size() < 5 || file_name.substr(file_name.size() - 4) != ".txt") return -1;
    std::string digits = file_name.substr(0, file_name.size() - 4);
    // At most three digits, so stoi cannot overflow; leading zeros pass, making "022.txt" scene 22
    // like "22.txt".
    if (digits.empty() || digits.size() > 3) return -1;
    for (char ch : digits)
        if (ch < '0' || ch > '9') return -1;
    int n = std::stoi(digits);
    return n < kSceneCount ? n : -1;
}

// The speaker as the writer calls it (the actor's story character).
std::string speaker(const SceneCommand& c, const SceneActorNames& names) {
    // An actor with no name shows as "#" and its index, e.g. actor 4 gives "#4".
    return names[c.actor].empty() ? "#" + std::to_string(c.actor) : names[c.actor];
}

}  // namespace

bool compile_scene_folder(const std::string& folder, const SceneActorNames& names,
                          SceneBook* book) {
    *book = SceneBook{};
    std::error_code ec;
    // A missing folder is not an error: the book stays empty and the call returns true; ec keeps
    // the filesystem calls from throwing.
    if (!fs::is_directory(folder, ec)) return true;  // no scenes: every scene ends at once
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    // Sorting fixes the order of the messages and which of two files for one scene is kept:
    // "022.txt" sorts first, so "22.txt" is the one reported.
    std::sort(files.begin(), files.end());
    bool ok = true;
    bool seen[kSceneCount] = {};
    for (const fs::path& p : files) {
        const std::string name = p.filename().string();
        if (name.empty() || name[0] == '.' || p.extension() == ".md") continue;
        const int n = scene_number(name);
        if (n < 0) {
            std::fprintf(stderr,
                         "%s:1: a scene file is named by its scene number (0..%d), e.g. 22.txt\n",
                         p.string().c_str(), kSceneCount - 1);
            ok = false;
            continue;
        }
        // Catches two names for one number, such as "22.txt" beside "022.txt".
        if (seen[n]) {
            std::fprintf(stderr, "%s:1: scene %d has two files\n", p.string().c_str(), n);
            ok = false;
            continue;
        }
        seen[n] = true;
        std::ifstream in(p, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        if (!compile_scene_source(text, p.string(), names, &book->scenes[n], &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ok = false;
            continue;
        }
        // Measured as the scene lays balloons out, so no line that leaves
        // the window ever reaches the game.
        const SceneCommand* misfit =
            scene_first_misfit(book->scenes[n], names, scene_nominal_text_width);
        if (misfit) {
            std::fprintf(stderr,
                         "%s:%d: this balloon does not fit the scene window, or covers a "
                         "balloon open with it: shorten its lines (about 22 full-width "
                         "characters fit), move the speaker or give the line a step of its "
                         "own\n",
                         p.string().c_str(), misfit->line);
            ok = false;
        }
    }
    // Every file is still tried after a failure, so one run lists all the errors.
    return ok;
}

std::string dialogue_text(const SceneBook& book, const SceneActorNames& names,
                          const std::vector<int>& order) {
    // The given order comes first, then every scene missing from it by number: order {3,1} gives
    // 3, 1, 0, 2, 4 and so on.
    std::vector<int> scenes = order;
    for (int i = 0; i < kSceneCount; ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) scenes.push_back(i);
    std::string out;
    for (int n : scenes) {
        const SceneScript& s = book.scenes[n];
        if (s.empty()) continue;
        std::string place;
        int lines = 0;
        for (const SceneCommand& c : s.commands) {
            // Only the scene's first location command names the place in the header.
            if (c.op == kSceneLocation && place.empty()) place = scene_location_name(c.a);
            if (c.op == kSceneSay && !c.text.empty()) ++lines;
        }
        out += "== 場面 " + std::to_string(n) + "（" + place + "） " + std::to_string(s.steps) +
               "ステップ " + std::to_string(lines) + "行 ==\n";
        for (const SceneCommand& c : s.commands) {
            if (c.op != kSceneSay || c.text.empty()) continue;
            std::string text;
            // The balloon's lines are joined into one line with a full-width space between them.
            for (const std::string& l : balloon_lines(c.text))
                text += (text.empty() ? "" : "　") + l;
            out += speaker(c, names) + "「" + text + "」\n";
        }
        out += "\n";
    }
    return out;
}
