/*
 * Writes the journal of a running play-through and plays one back on the headless backend. While a
 * journal is kept, the kit's input observer and the save observer append one record per input pump
 * and one per save, and journal_play_seconds notes each change of play time. replay_journal
 * rebuilds the journal's starting game in a scratch folder and feeds the recorded input through
 * the kit's fake input, pump by pump. It compares each save's fingerprint with the journal's and
 * can check invariants at each new day. It ends the play loop by closing the window.
 */
#include "app/gui/replay.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/game_frontend.h"
#include "app/gui/main_run.h"
#include "app/gui/screen_fixture.h"
#include "app/gui/ui_scale.h"
#include "app/invariants.h"
#include "app/new_game.h"
#include "app/options.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "core/binio.h"
#include "core/paths.h"
#include "core/random.h"
#include "frontend/save_file.h"
#include "kit/kit.h"
#include "ui/windows.h"
#include "world/game_state.h"

namespace fs = std::filesystem;

namespace {

// The journal being kept.
struct Keeper {
    // Null when no journal is kept; append closes it and sets it back to null after a failed
    // write, which ends the journal while the game plays on.
    std::FILE* file = nullptr;
    JournalEncoder encoder;
    // Counts pumps since start_journal: the first input record is pump 0, each observed pump is
    // numbered 1, 2, … and saves and play times carry the current count.
    std::int64_t pumps = 0;
    // Starts at -1, so a first measured 0 still differs and is written.
    int seconds = -1;
    // The game whose tick stamps each input record; 0 is written while it is null.
    const GameState* game = nullptr;
};
Keeper keeper;

// A replay under way: the journal, how far it has been played and whether
// the play-back is still on its path.
struct Player {
    bool active = false;
    // Points at replay_journal's local journal and is valid only during that call.
    const Journal* journal = nullptr;
    // Index of the first record not yet fed to the fake input; play_records only moves it forward.
    std::size_t next = 0;
    std::int64_t pumps = 0;
    int seconds = 0;
    // How many of the journal's Save records the replayed saves have been matched against, in
    // order.
    std::size_t saves_seen = 0;
    // The bytes of the latest replayed save; replay_journal writes them out, or encodes the final
    // state when there are none.
    std::vector<std::uint8_t> last_save;
    std::string failure;  // set when the play-back left the journal
    bool check = false;
    // Starts at the game's day, so the first check runs on the first new day rather than at once.
    int checked_day = -1;
    // Once non-empty it stays as it is: no later day is checked.
    std::vector<std::string> violations;
};
Player player;

void append(const std::vector<std::uint8_t>& bytes) {
    // No open file or nothing encoded: nothing to write.
    if (!keeper.file || bytes.empty()) return;
    // Each pump's records reach the file at once: a crash loses at most the
    // pump it happened in.
    if (std::fwrite(bytes.data(), 1, bytes.size(), keeper.file) != bytes.size() ||
        std::fflush(keeper.file) != 0) {
        // Later calls then return at the first test, so the journal stops where the write failed.
        std::fclose(keeper.file);
        keeper.file = nullptr;
    }
}

// Copies the pump's state; wheel and typed text are passed to the encoder separately.
JournalInput journal_input(const kit::InputPump& p) {
    JournalInput in;
    in.mouse_x = p.mouse_x;
    in.mouse_y = p.mouse_y;
    in.buttons = p.buttons;
    in.keys = p.keys;
    in.closed = p.closed;
    in.focused = p.focused;
    return in;
}

// The input as the kit gives it right now, before the next pump.
kit::InputPump current_input() {
    kit::InputPump p;
    kit::mouse_position(&p.mouse_x, &p.mouse_y);
    p.buttons = kit::mouse_buttons();
    // Key k sets bit k of the mask, for every key from 0 up to Key::Minus; wheel and typed text
    // keep their defaults.
    for (int k = 0; k <= int(kit::Key::Minus); ++k)
        if (kit::key_down(kit::Key(k))) p.keys |= 1 << k;
    p.focused = kit::window_focused();
    return p;
}

void note_pump(const kit::InputPump& p) {
    // Incremented before encoding, so the first observed pump is noted as pump 1 after
    // start_journal's pump 0.
    ++keeper.pumps;
    keeper.encoder.input(keeper.pumps, journal_input(p), p.wheel, p.typed,
                         keeper.game ? keeper.game->tick : 0);
    append(keeper.encoder.take());
}

void note_save(const GameState& g, const std::vector<std::uint8_t>& bytes) {
    // Only the save's fingerprint is noted; a replay compares its own saves' fingerprints with
    // these, in order.
    keeper.encoder.save(keeper.pumps, g.tick, fingerprint(bytes));
    append(keeper.encoder.take());
}

}  // namespace

JournalStart journal_start(const GameState& g, const SystemRecord& sys, std::uint32_t seed,
                           std::uint32_t kit_seed) {
    JournalStart s;
    s.screen_width = sys.screen_width;
    s.screen_height = sys.screen_height;
    s.pause_when_unfocused = options().pause_when_unfocused;
    s.interface_scale = options().interface_scale;
    s.game_mode = g.game_mode;
    s.difficulty = g.difficulty;
    s.seed = seed;
    s.kit_seed = kit_seed;
    // The whole settings record is encoded so a replay can restore it as it was.
    s.settings = encode_system_record(sys);
    return s;
}

void start_journal(const GameState& g, JournalStart start, bool loaded) {
    // Closes any journal already open before this one replaces it.
    stop_journal();
    // No journal during a replay or without a valid save slot to sit beside.
    if (player.active || g.slot_list == nullptr || !g.slot_list->valid(g.save_slot)) return;
    const std::string save_name = g.slot_list->slots[g.save_slot].file_name;
    const std::string path = journal_path(save_name);
    if (loaded) {
        start.loaded = true;
        // A loaded play-through carries the bytes of the save it began from; if they cannot be
        // read, no journal is kept.
        if (!read_file(player_path(save_name), &start.save)) return;
    }
    // A replay restores this input state before its first pump.
    start.input_state = input();
    // The start is written whole or not at all; the records are appended.
    if (!write_file_atomically(path, encode_journal_start(start))) return;
    // Opened for appending only after the start is on disk, so the records follow it.
    keeper.file = std::fopen(path.c_str(), "ab");
    if (!keeper.file) return;
    keeper.encoder = JournalEncoder{};
    keeper.pumps = 0;
    keeper.seconds = -1;
    keeper.game = &g;
    // Pump 0 holds the input as it is now, with no wheel or typed text, so a replay starts from
    // the same pointer, buttons and keys.
    const kit::InputPump now = current_input();
    keeper.encoder.input(0, journal_input(now), 0, "", g.tick);
    append(keeper.encoder.take());
    // The observers are installed last, only once the file is open.
    kit::set_input_observer(note_pump);
    save_observer() = note_save;
}

void stop_journal() {
    // During a replay this leaves the observers alone, keeping the replay's save observer in
    // place.
    if (player.active) return;
    kit::set_input_observer(nullptr);
    save_observer() = nullptr;
    if (keeper.file) std::fclose(keeper.file);
    keeper.file = nullptr;
    keeper.game = nullptr;
}

int journal_play_seconds(int measured) {
    // The scan reads records from next up to the current pump without moving next. For example,
    // with Seconds records at pump 5 (12) and pump 7 (13) and player.pumps at 6, it returns 12.
    if (player.active) {
        // Everything noted up to this pump, the play time included.
        const Journal& j = *player.journal;
        for (std::size_t i = player.next; i < j.records.size() && j.records[i].pump <= player.pumps;
             ++i)
            if (j.records[i].kind == JournalRecord::Seconds) player.seconds = j.records[i].seconds;
        return player.seconds;
    }
    // A play time is written only when it changes from the last one written.
    if (keeper.file && measured != keeper.seconds) {
        keeper.seconds = measured;
        keeper.encoder.seconds(keeper.pumps, measured);
        append(keeper.encoder.take());
    }
    return measured;
}

namespace {

// The records of pumps up to `pump` into the fake input.
void play_records(kit::FakeInput& f, std::int64_t pump, GameState& g) {
    const Journal& j = *player.journal;
    for (; player.next < j.records.size() && j.records[player.next].pump <= pump; ++player.next) {
        const JournalRecord& r = j.records[player.next];
        switch (r.kind) {
            case JournalRecord::Buttons:
                // A button record carries the tick it was pressed at; the first mismatch is kept
                // as the failure and later ones are ignored.
                if (r.tick != g.tick && player.failure.empty())
                    player.failure = "a press noted at tick " + std::to_string(r.tick) +
                                     " came at tick " + std::to_string(g.tick);
                // A button record also carries the whole input state, applied like a move.
                [[fallthrough]];
            case JournalRecord::Move:
                f.mouse_x = r.input.mouse_x;
                f.mouse_y = r.input.mouse_y;
                f.buttons = r.input.buttons;
                f.keys = r.input.keys;
                // A close stays in effect once seen, even if a later record has closed false.
                f.window_closed = f.window_closed || r.input.closed;
                f.focused = r.input.focused;
                break;
            case JournalRecord::Wheel:
                // Wheel steps and typed text add to what the fake input already holds.
                f.wheel += r.wheel;
                break;
            case JournalRecord::Typed:
                f.typed += r.typed;
                break;
            case JournalRecord::Seconds:
                player.seconds = r.seconds;
                break;
            case JournalRecord::Save:
                break;  // compared when the play-back saves
        }
    }
}

void on_replayed_save(const GameState& g, const std::vector<std::uint8_t>& bytes) {
    player.last_save = bytes;
    const Journal& j = *player.journal;
    std::size_t seen = 0;
    // Finds the Save record with index saves_seen among Save records; the third replayed save
    // (saves_seen 2) is compared with the third Save record.
    for (const JournalRecord& r : j.records) {
        if (r.kind != JournalRecord::Save) continue;
        if (seen++ != player.saves_seen) continue;
        if (r.save_print != fingerprint(bytes) && player.failure.empty())
            player.failure = "the save written at tick " + std::to_string(g.tick) + " on day " +
                             std::to_string(g.day) + " differs from the game's";
        ++player.saves_seen;
        return;
    }
    // More saves than the journal noted: only the one of a journal cut short
    // by a crash, when the play-back stops.
}

}  // namespace

std::string use_scratch_game_folder(const std::string& folder, std::string* error) {
    const std::string scratch = use_scratch_program_folder(folder + "/File/data", error);
    if (scratch.empty()) return scratch;
    std::error_code ec;
    // If File/ cannot be listed, the loop does not run and the scratch folder is still returned.
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(folder) / "File", ec)) {
        const std::string name = e.path().filename().string();
        // data is already the scratch program folder's own copy, and save must stay empty, so
        // neither is linked.
        if (name == "data" || name == "save") continue;
        std::error_code link_ec;
        // A link that fails is skipped; its error is not reported.
        fs::create_symlink(fs::absolute(e.path()), fs::path(scratch) / "File" / name, link_ec);
    }
    return scratch;
}

int replay_journal(const ReplayRequest& request, ReplayResult* result, std::string* message) {
    *result = ReplayResult{};
    std::vector<std::uint8_t> bytes;
    if (!read_file(request.journal, &bytes)) {
        *message = "cannot read the journal " + request.journal;
        return 1;
    }
    Journal journal;
    std::string why;
    if (!decode_journal(bytes, &journal, &why)) {
        *message = "the journal is refused: " + why;
        return 4;
    }
    const JournalStart& s = journal.start;
    SystemRecord settings;
    if (!decode_system_record(s.settings, settings)) {
        *message = "the journal is refused: its settings are not a settings record";
        return 4;
    }
    GameState& g = game();
    // This state is used only to test the save and is discarded at once; the real load happens
    // after new_game.
    auto fresh = make_game_state();
    if (s.loaded && !decode_save(s.save, *fresh)) {
        // Read over a scratch game only to see whether it is a save at all.
        *message = "the journal is refused: the save it starts from fails the save checks";
        return 4;
    }
    fresh.reset();

    set_program_folder(request.folder);
    if (!start_headless_screen(s.screen_width, s.screen_height)) {
        *message = "the headless backend did not start";
        return 1;
    }
    SystemRecord& sys = system_record();
    // The settings come from the journal; the screen size comes from its start. For example,
    // 800×600 gives 2400 = 2400, which is not wide, while 1280×720 gives 3840 ≠ 2880, which is
    // wide.
    sys = settings;
    sys.screen_width = s.screen_width;
    sys.screen_height = s.screen_height;
    sys.wide_aspect = s.screen_width * 3 != s.screen_height * 4;
    options().pause_when_unfocused = s.pause_when_unfocused;
    options().interface_scale = s.interface_scale;
    create_fonts(s.screen_height);
    if (load_data_files(g) != 1 || load_images(g.data) != 1) {
        stop_headless_screen();
        *message = "cannot read the game's files in " + request.folder;
        return 1;
    }
    std::string error;
    // Made after the data and images are read from the real folder; from here on, anything the
    // game writes lands in the scratch folder.
    const std::string scratch = use_scratch_game_folder(request.folder, &error);
    if (scratch.empty()) {
        stop_headless_screen();
        *message = error;
        return 1;
    }
    // The set-up the main run made, from the journal's start.
    g.frontend = &game_frontend();
    g.profile = &sys;
    g.game_mode = s.game_mode;
    g.difficulty = s.difficulty;
    // The saves go to one file in the scratch folder.
    SlotList slots;
    // One slot local to this call; g.slot_list is cleared after the play loop, before the list
    // goes out of scope.
    slots.slots.push_back({});
    slots.slots[0].file_name = "replay.dat";
    g.slot_list = &slots;
    g.save_slot = 0;
    load_data_files(g);
    take_settings(g, sys);
    // The journal's seeds make both random streams repeat the recorded play-through.
    seed_random(g.rng, s.seed);
    seed_kit_random(g.rng, s.kit_seed);
    new_game(g, g.game_mode, g.difficulty);
    int loaded = -1;
    if (s.loaded) {
        // The save is decoded into a copy, so a failed decode leaves g as the new game and loaded
        // at -1.
        auto scratch_game = std::make_unique<GameState>(g);
        if (decode_save(s.save, *scratch_game)) {
            g = std::move(*scratch_game);
            loaded = 0;
        }
    }
    prepare_play_through(g, loaded);
    lay_out_windows(g);
    input() = s.input_state;

    player = Player{};
    player.active = true;
    player.journal = &journal;
    player.check = request.check;
    player.checked_day = g.day;
    // With no records the last pump is 0, so the window closes at the first pump.
    const std::int64_t last_pump = journal.records.empty() ? 0 : journal.records.back().pump;
    kit::FakeInput fake;
    // Feeds the pump-0 records before the loop, matching the record start_journal wrote.
    play_records(fake, 0, g);
    fake.on_pump = [&](kit::FakeInput& f) {
        ++player.pumps;
        play_records(f, player.pumps, g);
        if (player.check && g.day != player.checked_day && player.violations.empty()) {
            player.checked_day = g.day;
            player.violations = check_invariants(g);
        }
        // Past the journal's end, off its path or failing the checks, the
        // play-back closes the window: every loop leaves as for a player who
        // closed it, and the play loop saves on its way out.
        if (player.pumps > last_pump || !player.failure.empty() || !player.violations.empty())
            f.window_closed = true;
    };
    kit::use_fake_input(&fake);
    save_observer() = on_replayed_save;
    // Runs until the fake input closes the window; the play loop's save on the way out reaches
    // on_replayed_save.
    in_game_loop();
    save_observer() = nullptr;
    kit::use_fake_input(nullptr);
    g.slot_list = nullptr;

    result->saves_matched = int(player.saves_seen);
    result->last_tick = g.tick;
    result->last_day = g.day;
    result->pumps = player.pumps;
    result->cut_short = journal.cut_short;
    std::vector<std::uint8_t> save = player.last_save;
    if (save.empty()) save = encode_save(g);
    // Copied out before player is reset, and before the scratch folder and backend go.
    const std::string failure = player.failure;
    const std::vector<std::string> violations = player.violations;
    player = Player{};
    remove_scratch_folder(scratch);
    stop_headless_screen();

    // A failure outranks invariant violations: code 4 is returned before 3 is considered.
    if (!failure.empty()) {
        *message = "the journal is refused: the play-back left it (" + failure +
                   "); it is damaged or from another build of the game";
        return 4;
    }
    if (!violations.empty()) {
        *message = "the game's invariants failed on day " + std::to_string(result->last_day) +
                   ": " + violations.front();
        return 3;
    }
    if (!request.save_out.empty() && !write_file_atomically(request.save_out, save)) {
        *message = "cannot write the save " + request.save_out;
        return 1;
    }
    *message = "played " + std::to_string(result->pumps) + " passes to day " +
               std::to_string(result->last_day) + ", tick " + std::to_string(result->last_tick) +
               "; " + std::to_string(result->saves_matched) + " saves equal to the game's" +
               (journal.cut_short ? " (the journal ends in a record cut off by a crash)" : "");
    return 0;
}
