// The two music tracks (File/music/c18.mp3 for the title, v4.mp3 for play):
// small chiptune pieces written as note lists, rendered by the synthesiser
// into a loop of exactly a whole number of bars (tails that ring past the
// end wrap round to the start, so the loop has no click) and encoded with
// LAME.
#include <lame/lame.h>

#include <sstream>

#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/synth.h"

namespace assets {

namespace {

struct Song {
    MusicLoop loop;
    // Voices as "NOTE:eighths" tokens, bar after bar; "R" is a rest.
    std::string lead, counter, bass;
    // Chord roots per bar for the arpeggio voice (one token per bar).
    std::string chords;
    bool drums;
};

// Adds a voice written as tokens; returns the length in eighths.
int add_voice(Buffer& b, const std::string& text, double eighth, Wave wave, double volume,
              double decay, double vibrato, int transpose = 0) {
    std::istringstream in(text);
    std::string tok;
    int at = 0;
    while (in >> tok) {
        size_t colon = tok.find(':');
        std::string name = tok.substr(0, colon);
        int len = colon == std::string::npos ? 1 : std::atoi(tok.c_str() + colon + 1);
        int midi = parse_note(name);
        if (midi >= 0) {
            Tone t;
            t.wave = wave;
            t.freq = note_freq(midi + transpose);
            t.start = at * eighth;
            t.length = len * eighth * 0.95;
            t.volume = volume;
            t.attack = 0.006;
            t.decay = decay;
            t.release = std::min(0.05, t.length / 3);
            t.vibrato = vibrato;
            t.wrap = true;
            add_tone(b, t);
        }
        at += len;
    }
    return at;
}

// Broken chords: each bar plays root, third, fifth, octave as sixteenths.
void add_arpeggio(Buffer& b, const std::string& chords, double eighth, double volume) {
    std::istringstream in(chords);
    std::string tok;
    int bar = 0;
    while (in >> tok) {
        bool minor = tok.back() == 'm';
        int root = parse_note(minor ? tok.substr(0, tok.size() - 1) : tok);
        int steps[4] = {0, minor ? 3 : 4, 7, 12};
        for (int i = 0; i < 16; ++i) {
            Tone t;
            t.wave = Wave::Pulse12;
            t.freq = note_freq(root + steps[i % 4]);
            t.start = (bar * 8 + i * 0.5) * eighth;
            t.length = eighth * 0.45;
            t.volume = volume;
            t.attack = 0.002;
            t.decay = 12;
            t.release = 0.01;
            t.wrap = true;
            add_tone(b, t);
        }
        ++bar;
    }
}

void add_drums(Buffer& b, int bars, double eighth) {
    for (int bar = 0; bar < bars; ++bar)
        for (int e = 0; e < 8; ++e) {
            double at = (bar * 8 + e) * eighth;
            // Hi-hat on every eighth, kick on 1 and 3, snare on 2 and 4.
            add_tone(b, {Wave::Noise, 9000, 0, at, 0.04, e % 2 ? 0.035 : 0.05, 0.001, 60, 0.01, 0,
                         true});
            if (e == 0 || e == 4)
                add_tone(b, {Wave::Sine, 140, 45, at, 0.16, 0.4, 0.002, 14, 0.02, 0, true});
            if (e == 2 || e == 6)
                add_tone(b, {Wave::Noise, 3500, 0, at, 0.12, 0.12, 0.001, 25, 0.02, 0, true});
        }
}

Buffer render(const Song& s) {
    double eighth = 30.0 / s.loop.bpm;
    Buffer b(kMusicRate, s.loop.seconds());
    add_voice(b, s.lead, eighth, Wave::Pulse25, 0.16, 1.2, 0.25);
    add_voice(b, s.counter, eighth, Wave::Triangle, 0.14, 0.8, 0.0);
    add_voice(b, s.bass, eighth, Wave::Triangle, 0.3, 0.5, 0.0);
    add_arpeggio(b, s.chords, eighth, 0.045);
    if (s.drums) add_drums(b, s.loop.bars, eighth);
    // Music sits a little below the effects.
    normalize(b, 0.55);
    return b;
}

std::string encode_mp3(const Buffer& b) {
    std::vector<std::int16_t> pcm = pcm16(b);
    lame_global_flags* gf = lame_init();
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, b.rate);
    lame_set_out_samplerate(gf, b.rate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 96);
    lame_set_quality(gf, 5);
    lame_set_write_id3tag_automatic(gf, 0);
    lame_set_bWriteVbrTag(gf, 1);  // encoder delay and padding for gapless loops
    std::string out;
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return out;
    }
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200);
    int n =
        lame_encode_buffer(gf, pcm.data(), nullptr, int(pcm.size()), mp3.data(), int(mp3.size()));
    if (n > 0) out.append(reinterpret_cast<char*>(mp3.data()), size_t(n));
    n = lame_encode_flush(gf, mp3.data(), int(mp3.size()));
    if (n > 0) out.append(reinterpret_cast<char*>(mp3.data()), size_t(n));
    // Rewrite the first frame with the info tag (frame count, delay, padding).
    std::vector<unsigned char> tag(4096);
    size_t tag_len = lame_get_lametag_frame(gf, tag.data(), tag.size());
    if (tag_len > 0 && tag_len <= out.size())
        out.replace(0, tag_len, reinterpret_cast<char*>(tag.data()), tag_len);
    lame_close(gf);
    return out;
}

// Title: calm and warm, 92 BPM in F, 16 bars.
const Song kTitleSong = {
    kTitleMusic,
    // lead
    "A5:3 G5:1 F5:2 C5:2  E5:4 D5:2 C5:2  D5:3 E5:1 F5:2 A5:2  G5:6 R:2 "
    "A5:3 Bb5:1 C6:2 A5:2  G5:3 F5:1 E5:2 G5:2  F5:2 D5:2 E5:2 C5:2  F5:6 R:2 "
    "C6:3 Bb5:1 A5:2 F5:2  G5:4 E5:2 C5:2  D5:2 F5:2 Bb5:2 A5:2  G5:6 R:2 "
    "A5:2 C6:2 Bb5:2 G5:2  A5:2 F5:2 G5:2 E5:2  F5:2 D5:2 E5:2 G5:2  F5:8",
    // counter melody
    "R:8 C5:4 G4:4 R:8 D5:4 C5:4 R:8 C5:4 E5:4 Bb4:4 D5:4 A4:8 "
    "F4:8 E4:8 F4:4 D4:4 D4:8 R:8 C5:4 E5:4 Bb4:4 D5:4 A4:8",
    // bass
    "F2:4 C3:4  C3:4 G2:4  D3:4 A2:4  Bb2:4 F2:4  F2:4 C3:4  C3:4 G2:4  Bb2:4 C3:4  F2:4 C3:4 "
    "F2:4 A2:4  C3:4 E3:4  D3:4 F3:4  Bb2:4 D3:4  F2:4 A2:4  C3:4 G2:4  Bb2:4 C3:4  F2:8",
    "F3 C3 D3m Bb2 F3 C3 Bb2 F3 F3 C3 D3m Bb2 F3 C3 Bb2 F3",
    false,
};

// Play: lively market bustle, 128 BPM in G, 24 bars.
const Song kPlaySong = {
    kPlayMusic,
    "G5:2 B5:2 D6:2 B5:2  C6:2 A5:2 E5:2 G5:2  A5:2 G5:2 E5:2 C5:2  D5:4 R:2 D5:2 "
    "G5:2 B5:2 D6:2 E6:2  D6:2 C6:2 B5:2 A5:2  G5:2 E5:2 A5:2 F#5:2  G5:6 R:2 "
    "E5:1 F#5:1 G5:2 E5:2 B4:2  C5:2 E5:2 G5:2 C6:2  B5:2 A5:2 G5:2 F#5:2  E5:4 D5:4 "
    "E5:1 F#5:1 G5:2 E5:2 B5:2  C6:2 B5:2 A5:2 G5:2  A5:2 B5:2 C6:2 A5:2  D6:6 R:2 "
    "B5:2 D6:2 G5:2 B5:2  A5:2 C6:2 E5:2 A5:2  F#5:2 A5:2 D5:2 F#5:2  G5:4 B5:4 "
    "C6:2 B5:2 A5:2 G5:2  A5:2 G5:2 F#5:2 E5:2  D5:2 E5:2 F#5:2 A5:2  G5:8",
    "R:64 E4:4 G4:4 C5:4 E4:4 G4:4 D4:4 B4:8 E4:4 G4:4 C5:4 E4:4 A4:4 C5:4 F#4:8 R:64",
    "G2:2 G3:2 G2:2 G3:2  E2:2 E3:2 E2:2 E3:2  C3:2 C2:2 C3:2 C2:2  D3:2 D2:2 D3:2 D2:2 "
    "G2:2 G3:2 G2:2 G3:2  E2:2 E3:2 E2:2 E3:2  C3:2 C2:2 D3:2 D2:2  G2:2 G3:2 G2:2 D3:2 "
    "E2:2 E3:2 E2:2 E3:2  C3:2 C2:2 C3:2 C2:2  G2:2 G3:2 G2:2 G3:2  D3:2 D2:2 D3:2 D2:2 "
    "E2:2 E3:2 E2:2 E3:2  C3:2 C2:2 C3:2 C2:2  A2:2 A3:2 A2:2 A3:2  D3:2 D2:2 D3:2 D2:2 "
    "G2:2 G3:2 G2:2 G3:2  A2:2 A3:2 A2:2 A3:2  D3:2 D2:2 D3:2 D2:2  G2:2 G3:2 G2:2 G3:2 "
    "C3:2 C2:2 C3:2 C2:2  A2:2 A3:2 A2:2 A3:2  D3:2 D2:2 D3:2 D2:2  G2:2 G3:2 G2:2 D3:2",
    "G3 E3m C3 D3 G3 E3m C3 G3 E3m C3 G3 D3 E3m C3 A3m D3 G3 A3m D3 G3 C3 A3m D3 G3",
    true,
};

}  // namespace

void make_music(Output& out) {
    for (const Song* s : {&kTitleSong, &kPlaySong})
        write_bytes(out, s->loop.file, encode_mp3(render(*s)));
}

}  // namespace assets
