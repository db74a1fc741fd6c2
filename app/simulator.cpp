#include "app/simulator.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/binio.h"
#include "app/clock.h"
#include "app/game_data.h"
#include "app/new_game.h"
#include "core/paths.h"
#include "core/random.h"
#include "data/names.h"
#include "company/recruitment.h"
#include "frontend/save_file.h"
#include "tactics/catalogue.h"
#include "world/game_state.h"
#include "world/rivals.h"

namespace fs = std::filesystem;

void seed_day(std::uint32_t seed, int day) {
    // Distinct, well-mixed seeds for each day and each generator.
    std::uint64_t x = (std::uint64_t(seed) << 32) ^ std::uint32_t(day + 1);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    x ^= x >> 31;
    seed_random(std::uint32_t(x));
    seed_kit_random(std::uint32_t(x >> 32));
}

std::string use_scratch_program_folder(const std::string& data_folder) {
    std::error_code ec;
    const fs::path data = fs::absolute(data_folder, ec);
    if (ec) return "";
    std::string pattern = (fs::temp_directory_path(ec) / "zorvelan-sim.XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) return "";
    const fs::path root = pattern;
    fs::create_directories(root / "File" / "save", ec);
    if (!ec) fs::create_directory_symlink(data, root / "File" / "data", ec);
    if (ec) {
        remove_scratch_folder(root.string());
        return "";
    }
    set_program_folder(root.string());
    return root.string();
}

void remove_scratch_folder(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    // remove_all does not follow the symlink to the real data folder.
    fs::remove_all(folder, ec);
}

namespace {

// The data files and the new-game set-up, before anything is read over it.
int fresh_game(GameState& g, int mode, int difficulty, std::uint32_t seed, std::string* error) {
    seed_day(seed, -1);
    if (load_data_files(g) != 1) {
        *error = "cannot read the data files in " + program_folder() + "/File/data";
        return -1;
    }
    NameLists names;
    if (read_name_lists(names) != 1) {
        *error = "cannot read the name lists in " + program_folder() + "/File/data";
        return -1;
    }
    g.game_mode = mode;
    g.difficulty = difficulty;
    g.save_slot = 0;
    new_game(g, mode, difficulty);
    return 1;
}

}  // namespace

int sim_new_game(GameState& g, int mode, int difficulty, std::uint32_t seed, std::string* error) {
    if (fresh_game(g, mode, difficulty, seed, error) != 1) return -1;
    prepare_play_through(g, -1);
    g.view.running_speed = 1;
    return 1;
}

int sim_save(const GameState& g, const std::string& path, std::string* error) {
    const std::vector<std::uint8_t> bytes = encode_save(g);
    if (bytes.empty()) {
        *error = "saving is not available in this build";
        return -1;
    }
    if (!write_file_atomically(path, bytes)) {
        *error = "cannot write the save file " + path;
        return -1;
    }
    return 1;
}

int sim_load(GameState& g, const std::string& path, std::uint32_t seed, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!read_file(path, &bytes)) {
        *error = "cannot read the save file " + path;
        return -1;
    }
    // The file begins with the player's shop, difficulty and mode: the game
    // is set up for that mode and difficulty before the file is read over it.
    ByteReader header(bytes.data(), bytes.size());
    header.i32();
    const int difficulty = header.i32();
    const int mode = header.i32();
    if (header.failed() || mode < 0 || mode > 17 || difficulty < 0 || difficulty > 3) {
        *error = "not a save file: " + path;
        return -1;
    }
    auto scratch = std::make_unique<GameState>(g);
    if (fresh_game(*scratch, mode, difficulty, seed, error) != 1) return -1;
    if (!decode_save(bytes, *scratch)) {
        *error = "the save file is damaged or not a save file: " + path;
        return -1;
    }
    prepare_play_through(*scratch, 0);
    scratch->view.running_speed = 1;
    g = std::move(*scratch);
    return 1;
}

void autopilot_day(GameState& g) {
    const int player = g.player_shop;
    // The rivals' decisions leave the player's shop alone; for the length
    // of this call another shop plays the player's part.
    g.player_shop = (player + 1) % kShopCount;
    ProductPlan plan;
    plan_products(g, player, plan);
    assign_posts(g, player, plan);
    hire_for(g, player);
    choose_rival_tactic(g, player);
    g.player_shop = player;
}

int sim_run_day(GameState& g, std::uint32_t seed, bool autopilot) {
    const int day = g.day;
    if (g.tick == kDayStartTick) {
        seed_day(seed, day);
        if (autopilot) autopilot_day(g);
    }
    while (g.day == day) {
        if (run_tick(g) == -1) return -1;
        // Nobody answers the month-end prompt or reads the review here.
        g.view.running_speed = 1;
    }
    return 1;
}

MonthRow month_row(const GameState& g) {
    MonthRow row;
    row.day = g.day;
    row.month = g.day / kDaysPerMonth;
    if (g.day % kDaysPerMonth != 0 || row.month == 0) row.month += 1;
    row.population = g.hunters_alive;
    row.victory_code = g.victory_code;
    const int m = std::min(row.month - 1, kRecordMonths - 1);
    for (int s = 0; s < kShopCount; ++s) {
        const Shop& shop = g.shops[s];
        ShopMonth& out = row.shops[s];
        out.funds = shop.funds;
        out.sales = shop.month_sales[m];
        out.customers = shop.month_customers[m];
        out.produced = shop.month_produced[m];
        out.staff = shop.staff_count;
        out.blackness = shop.blackness;
        out.stock_price = shop.stock_price;
    }
    return row;
}

namespace {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

// JSON has no NaN or infinity: such a value is written as null.
std::string json_number(double v) {
    if (!std::isfinite(v)) return "null";
    return format("%.2f", v);
}

std::string json_string(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\')
            out += format("\\%c", c);
        else if (c < 0x20)
            out += format("\\u%04x", c);
        else
            out += char(c);
    }
    return out + "\"";
}

bool shop_active(const GameState& g, int s) {
    return s < g.shop_count || s == g.player_shop;
}

}  // namespace

std::string format_table(const GameState& g, const std::vector<MonthRow>& rows) {
    std::string out = format("mode %d, difficulty %d, player's shop %d, %d shops\n", g.game_mode,
                             g.difficulty, g.player_shop, g.shop_count);
    for (int s = 0; s < kShopCount; ++s)
        out += format("  shop %d%s %s\n", s, s == g.player_shop ? "*" : " ", g.shops[s].name.c_str());
    for (const MonthRow& row : rows) {
        out += format("\nmonth %d (day %d)  population %d", row.month, row.day, row.population);
        if (row.victory_code >= 0)
            out += format("  won by shop %d (kind %d)", row.victory_code / 100, row.victory_code % 100);
        out += "\nshop         funds      sales  customers  units  staff  blackness  stock price\n";
        for (int s = 0; s < kShopCount; ++s) {
            if (!shop_active(g, s)) continue;
            const ShopMonth& m = row.shops[s];
            out += format("%d%-2s %14.0f %10d %10d %6d %6d %10.1f %12.1f\n", s,
                          s == g.player_shop ? "*" : "", m.funds, m.sales, m.customers,
                          m.produced, m.staff, m.blackness, m.stock_price);
        }
    }
    return out;
}

std::string format_json(const GameState& g, const std::vector<MonthRow>& rows, std::uint32_t seed) {
    std::string out = format("{\"mode\":%d,\"difficulty\":%d,\"seed\":%u,\"day\":%d,", g.game_mode,
                             g.difficulty, seed, g.day);
    out += format("\"player_shop\":%d,\"shop_count\":%d,\"victory_code\":%d,\"shops\":[",
                  g.player_shop, g.shop_count, g.victory_code);
    for (int s = 0; s < kShopCount; ++s) {
        out += format("%s{\"index\":%d,\"name\":%s,\"active\":%s}", s ? "," : "", s,
                      json_string(g.shops[s].name).c_str(), shop_active(g, s) ? "true" : "false");
    }
    out += "],\"months\":[";
    for (size_t i = 0; i < rows.size(); ++i) {
        const MonthRow& row = rows[i];
        out += format("%s{\"month\":%d,\"day\":%d,\"population\":%d,\"victory_code\":%d,\"shops\":[",
                      i ? "," : "", row.month, row.day, row.population, row.victory_code);
        for (int s = 0; s < kShopCount; ++s) {
            const ShopMonth& m = row.shops[s];
            out += format("%s{\"funds\":%s,\"sales\":%d,\"customers\":%d,\"units_made\":%d,"
                          "\"staff\":%d,\"blackness\":%s,\"stock_price\":%s}",
                          s ? "," : "", json_number(m.funds).c_str(), m.sales, m.customers,
                          m.produced, m.staff, json_number(m.blackness).c_str(),
                          json_number(m.stock_price).c_str());
        }
        out += "]}";
    }
    return out + "]}\n";
}
