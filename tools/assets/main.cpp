// zorvelan-assets: draws every picture, synthesises every sound effect and
// music track and renders the help slides into the build's File/ folder.
//
//   zorvelan-assets <content-dir> <out-dir> [family ...]
//   zorvelan-assets --contact-sheet <out-dir> <sheet-dir>
//   zorvelan-assets --app-icon <icon-theme-dir>
//
// With family names (units, emotions, icons, weapons, interface, map,
// scenery, title, sounds, music, help) only those are generated.
// Everything is deterministic: the same sources give the same bytes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tools/assets/families.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: zorvelan-assets <content-dir> <out-dir> [family ...]\n"
                 "       zorvelan-assets --contact-sheet <out-dir> <sheet-dir>\n"
                 "       zorvelan-assets --app-icon <icon-theme-dir>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    if (std::strcmp(argv[1], "--app-icon") == 0) {
        if (argc != 3) return usage();
        const int files = assets::make_app_icons(argv[2]);
        std::printf("zorvelan-assets: %d application icons in %s\n", files, argv[2]);
        return files > 0 ? 0 : 1;
    }
    if (std::strcmp(argv[1], "--contact-sheet") == 0) {
        if (argc != 4) return usage();
        int pages = assets::make_contact_sheets(argv[2], argv[3]);
        std::printf("zorvelan-assets: %d contact sheet pages in %s\n", pages, argv[3]);
        assets::close_fonts();
        return pages > 0 ? 0 : 1;
    }
    std::string content = argv[1];
    assets::Output out{argv[2]};
    std::vector<std::string> only(argv + 3, argv + argc);

    bool ok = true;
    struct Family {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Family> families = {
        {"units", [&] { assets::make_units(out); }},
        {"emotions", [&] { assets::make_emotions(out); }},
        {"icons", [&] { assets::make_general_icons(out); }},
        {"weapons",
         [&] {
             assets::make_weapon_icons(out,
                                       assets::weapon_icon_list(content + "/data/weapons.tsv"));
         }},
        {"interface", [&] { assets::make_interface(out); }},
        {"map", [&] { assets::make_map(out); }},
        {"scenery", [&] { assets::make_scenery(out); }},
        {"title", [&] { assets::make_title_art(out); }},
        {"sounds", [&] { assets::make_sounds(out); }},
        {"music", [&] { assets::make_music(out); }},
        {"help", [&] { ok = assets::make_help_slides(out, content + "/help") && ok; }},
    };
    auto start = std::chrono::steady_clock::now();
    for (const Family& f : families) {
        bool wanted = only.empty();
        for (const std::string& o : only) wanted = wanted || o == f.name;
        if (wanted) f.run();
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("zorvelan-assets: %d files in %.1f s\n", out.files, secs);
    assets::close_fonts();
    return ok ? 0 : 1;
}
