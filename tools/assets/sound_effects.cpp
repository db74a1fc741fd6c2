// The eleven sound effects (File/sound/*.wav, 22 kHz mono), synthesised.
// One function per effect, named after what the game plays it for.
#include <functional>

#include "tools/assets/families.h"
#include "tools/assets/synth.h"

namespace assets {

namespace {

double n(const char* name) {
    return note_freq(parse_note(name));
}

// 0: a month has ended: a bright double coin.
Buffer month_coins() {
    Buffer b(kEffectRate, 0.6);
    add_tone(b, {Wave::Square, n("B5"), 0, 0.0, 0.09, 0.22, 0.002, 8, 0.01});
    add_tone(b, {Wave::Square, n("E6"), 0, 0.08, 0.5, 0.22, 0.002, 6, 0.05});
    add_tone(b, {Wave::Sine, n("E7"), 0, 0.08, 0.4, 0.08, 0.002, 9, 0.05});
    return b;
}

// 1: a tactic runs by itself: one short coin.
Buffer tactic_coin() {
    Buffer b(kEffectRate, 0.35);
    add_tone(b, {Wave::Square, n("A5"), 0, 0.0, 0.05, 0.2, 0.002, 10, 0.01});
    add_tone(b, {Wave::Square, n("A6"), 0, 0.05, 0.3, 0.18, 0.002, 10, 0.05});
    return b;
}

// 2: a development is complete: a rising arpeggio with a sparkle.
Buffer development_done() {
    Buffer b(kEffectRate, 0.9);
    const char* notes[5] = {"C5", "E5", "G5", "C6", "E6"};
    for (int i = 0; i < 5; ++i)
        add_tone(
            b, {Wave::Pulse25, n(notes[i]), 0, 0.07 * i, i == 4 ? 0.5 : 0.12, 0.2, 0.003, 3, 0.04});
    add_tone(b, {Wave::Sine, n("G7"), 0, 0.35, 0.4, 0.06, 0.002, 6, 0.1});
    return b;
}

// 3: confirm: a short wooden click.
Buffer confirm_click() {
    Buffer b(kEffectRate, 0.08);
    add_tone(b, {Wave::Noise, 8000, 0, 0.0, 0.02, 0.3, 0.0005, 150, 0.005});
    add_tone(b, {Wave::Sine, 1800, 900, 0.0, 0.06, 0.35, 0.001, 60, 0.01});
    return b;
}

// 4: a window opens or closes: a paper rustle.
Buffer paper_rustle() {
    Buffer b(kEffectRate, 0.18);
    add_tone(b, {Wave::Noise, 6000, 2500, 0.0, 0.16, 0.22, 0.02, 12, 0.05});
    add_tone(b, {Wave::Noise, 11000, 0, 0.03, 0.08, 0.08, 0.01, 30, 0.03});
    return b;
}

// 5: a weapon can now be developed: a chime with echoes.
Buffer inspiration_chime() {
    Buffer b(kEffectRate, 1.3);
    for (int echo = 0; echo < 3; ++echo) {
        double t = echo * 0.22, v = 0.22 / (1 + echo * 1.5);
        add_tone(b, {Wave::Sine, n("E6"), 0, t, 0.6, v, 0.002, 5, 0.1});
        add_tone(b, {Wave::Sine, n("B6"), 0, t + 0.1, 0.6, v * 0.8, 0.002, 5, 0.1});
        add_tone(b, {Wave::Sine, n("E6") * 2.76, 0, t, 0.3, v * 0.25, 0.002, 12, 0.05});
    }
    return b;
}

// 6: selecting in lists and tabs: a light metallic tick.
Buffer select_tick() {
    Buffer b(kEffectRate, 0.07);
    add_tone(b, {Wave::Square, 2400, 0, 0.0, 0.035, 0.12, 0.0005, 80, 0.01});
    add_tone(b, {Wave::Sine, 3600, 0, 0.0, 0.05, 0.12, 0.0005, 60, 0.01});
    return b;
}

// 7: a bird chirp.
Buffer bird() {
    Buffer b(kEffectRate, 0.5);
    for (int i = 0; i < 3; ++i)
        add_tone(b, {Wave::Sine, 2800, 4200, 0.12 * i, 0.07, 0.25, 0.005, 0, 0.02});
    add_tone(b, {Wave::Sine, 4000, 2600, 0.38, 0.1, 0.2, 0.005, 0, 0.03});
    return b;
}

// 8: a dungeon boss falls: a short brass fanfare.
Buffer boss_fanfare() {
    Buffer b(kEffectRate, 1.4);
    struct N {
        const char* note;
        double at, len;
    };
    const N tune[] = {{"G4", 0.0, 0.12}, {"G4", 0.14, 0.12}, {"G4", 0.28, 0.12}, {"C5", 0.42, 0.9}};
    const N low[] = {{"E4", 0.0, 0.12}, {"E4", 0.14, 0.12}, {"E4", 0.28, 0.12}, {"G4", 0.42, 0.9}};
    for (const N& t : tune)
        add_tone(b, {Wave::Pulse25, n(t.note), 0, t.at, t.len, 0.2, 0.01, 0.8, 0.08, 0.2});
    for (const N& t : low)
        add_tone(b, {Wave::Square, n(t.note), 0, t.at, t.len, 0.1, 0.01, 0.8, 0.08});
    add_tone(b, {Wave::Triangle, n("C3"), 0, 0.42, 0.9, 0.3, 0.01, 1, 0.1});
    return b;
}

// 9: a coin dropped on the counter.
Buffer coin_drop() {
    Buffer b(kEffectRate, 0.5);
    for (int i = 0; i < 4; ++i)
        add_tone(b, {Wave::Sine, 3100.0 + 150 * i, 0, 0.06 * i * (4 - i) / 2.0, 0.12, 0.2 / (1 + i),
                     0.001, 25, 0.03});
    return b;
}

// 10: a company event: a wobbling question.
Buffer event_warble() {
    Buffer b(kEffectRate, 0.6);
    add_tone(b, {Wave::Pulse25, n("E5"), n("A4"), 0.0, 0.2, 0.2, 0.005, 1, 0.03});
    add_tone(b, {Wave::Pulse25, n("A4"), n("E5"), 0.22, 0.3, 0.2, 0.005, 1, 0.08, 0.5});
    return b;
}

}  // namespace

void make_sounds(Output& out) {
    struct Effect {
        const char* file;
        std::function<Buffer()> make;
    };
    const Effect effects[11] = {
        {"sound/coin05.wav", month_coins},       {"sound/coin06.wav", tactic_coin},
        {"sound/pyoro68.wav", development_done}, {"sound/kachi11.wav", confirm_click},
        {"sound/paper00.wav", paper_rustle},     {"sound/eco03.wav", inspiration_chime},
        {"sound/weapon00.wav", select_tick},     {"sound/tm2_bird002.wav", bird},
        {"sound/voice006.wav", boss_fanfare},    {"sound/coin04.wav", coin_drop},
        {"sound/pyoro33.wav", event_warble},
    };
    for (const Effect& e : effects) {
        // Every effect peaks at the same level, so none drowns the others.
        Buffer b = e.make();
        normalize(b, 0.6);
        write_bytes(out, e.file, wav_bytes(b));
    }
}

}  // namespace assets
