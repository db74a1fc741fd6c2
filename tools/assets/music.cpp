// The two music tracks (File/music/c18.mp3 for the title, v4.mp3 for play):
// small chiptune pieces written as note lists in sections of a few bars,
// arranged into a loop of more than two minutes in which the sections come
// back with other voices, another lead sound, the counter melody doubling
// the tune or a different beat, so that hours of play do not wear the tune
// out. The loop is a whole number of bars (tails that ring past the end wrap
// round to the start, so the loop has no click) and is encoded with LAME.
#include <lame/lame.h>

#include <sstream>

#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/synth.h"

namespace assets {

namespace {

// A few bars of music: voices as "NOTE:eighths" tokens, bar after bar ("R"
// is a rest), and the chord roots per bar for the arpeggio voice.
struct Section {
    std::string lead, counter, bass, chords;
};

enum class Beat { None, Full, Hats, Half };

// One pass through a section in the arrangement.
struct Pass {
    const Section* section;
    int first_bar, bars;  // the slice of the section played
    Wave lead_wave;
    bool lead = true;          // the tune
    bool counter = true;       // the counter melody
    bool double_lead = false;  // the counter voice plays the tune an octave down instead
    Beat beat = Beat::None;
    double arpeggio = 0.045;
};

struct Song {
    MusicLoop loop;
    std::vector<Pass> passes;
};

// The tokens of bars [first, first + count) of a voice; a note crossing the
// slice's edge is cut at it.
std::string slice_bars(const std::string& text, int first, int count) {
    std::istringstream in(text);
    std::string tok, out;
    const int from = first * 8, to = (first + count) * 8;
    int at = 0;
    while (in >> tok && at < to) {
        size_t colon = tok.find(':');
        std::string name = tok.substr(0, colon);
        int len = colon == std::string::npos ? 1 : std::atoi(tok.c_str() + colon + 1);
        int a = std::max(at, from), b = std::min(at + len, to);
        if (b > a) out += (a > at ? std::string("R") : name) + ":" + std::to_string(b - a) + " ";
        at += len;
    }
    if (at < to) out += "R:" + std::to_string(to - std::max(at, from)) + " ";
    return out;
}

std::string slice_chords(const std::string& chords, int first, int count) {
    std::istringstream in(chords);
    std::string tok, out;
    for (int bar = 0; in >> tok; ++bar)
        if (bar >= first && bar < first + count) out += tok + " ";
    return out;
}

// Adds a voice written as tokens; returns the length in eighths.
int add_voice(Buffer& b, const std::string& text, double eighth, Wave wave, double volume,
              double decay, double vibrato, int transpose = 0, int offset = 0) {
    std::istringstream in(text);
    std::string tok;
    int at = offset;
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
    return at - offset;
}

// Broken chords: each bar plays root, third, fifth, octave as sixteenths.
void add_arpeggio(Buffer& b, const std::string& chords, double eighth, double volume,
                  int first_bar = 0) {
    std::istringstream in(chords);
    std::string tok;
    int bar = first_bar;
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

void add_drums(Buffer& b, Beat beat, int first_bar, int bars, double eighth) {
    if (beat == Beat::None) return;
    for (int bar = first_bar; bar < first_bar + bars; ++bar)
        for (int e = 0; e < 8; ++e) {
            double at = (bar * 8 + e) * eighth;
            // Hi-hat on every eighth, kick on 1 and 3, snare on 2 and 4; the
            // half-time beat puts the snare on 3 only, the light one keeps
            // the hats alone.
            add_tone(b, {Wave::Noise, 9000, 0, at, 0.04, e % 2 ? 0.035 : 0.05, 0.001, 60, 0.01, 0,
                         true});
            if (beat == Beat::Hats) continue;
            bool kick = beat == Beat::Half ? (e == 0 || e == 3) : (e == 0 || e == 4);
            bool snare = beat == Beat::Half ? e == 4 : (e == 2 || e == 6);
            if (kick) add_tone(b, {Wave::Sine, 140, 45, at, 0.16, 0.4, 0.002, 14, 0.02, 0, true});
            if (snare)
                add_tone(b, {Wave::Noise, 3500, 0, at, 0.12, 0.12, 0.001, 25, 0.02, 0, true});
        }
}

Buffer render(const Song& s) {
    double eighth = 30.0 / s.loop.bpm;
    Buffer b(kMusicRate, s.loop.seconds());
    int bar = 0;
    for (const Pass& p : s.passes) {
        const Section& sec = *p.section;
        const int at = bar * 8;
        const std::string lead = slice_bars(sec.lead, p.first_bar, p.bars);
        if (p.lead) add_voice(b, lead, eighth, p.lead_wave, 0.16, 1.2, 0.25, 0, at);
        if (p.double_lead)
            add_voice(b, lead, eighth, Wave::Triangle, 0.12, 0.8, 0.0, -12, at);
        else if (p.counter)
            add_voice(b, slice_bars(sec.counter, p.first_bar, p.bars), eighth, Wave::Triangle, 0.14,
                      0.8, 0.0, 0, at);
        add_voice(b, slice_bars(sec.bass, p.first_bar, p.bars), eighth, Wave::Triangle, 0.3, 0.5,
                  0.0, 0, at);
        add_arpeggio(b, slice_chords(sec.chords, p.first_bar, p.bars), eighth, p.arpeggio, bar);
        add_drums(b, p.beat, bar, p.bars, eighth);
        bar += p.bars;
    }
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

// Title: calm and warm, 92 BPM in F. The tune (A and B), then a quieter
// pass with the tune low and the broken chords forward, a bridge in D minor,
// and the tune again over a soft beat: 48 bars, a little over two minutes.
const Section kTitleTune = {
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
};

const Section kTitleBridge = {
    "D5:3 E5:1 F5:2 A5:2  Bb5:4 A5:2 G5:2  G5:3 F5:1 E5:2 C5:2  F5:6 R:2 "
    "G5:3 A5:1 Bb5:2 D5:2  E5:2 C#5:2 A4:4  D5:2 F5:2 A5:2 D6:2  C6:6 R:2",
    "F4:8 D4:8 E4:8 C4:8 D4:8 C#4:8 F4:8 E4:8",
    "D3:4 A2:4  Bb2:4 F2:4  C3:4 G2:4  F2:4 C3:4  G2:4 D3:4  A2:4 E3:4  D3:4 A2:4  C3:4 G2:4",
    "D3m Bb2 C3 F3 G3m A3 D3m C3",
};

const Song kTitleSong = {
    kTitleMusic,
    {
        {&kTitleTune, 0, 16, Wave::Pulse25},
        {&kTitleTune, 0, 8, Wave::Triangle, true, false, true, Beat::None, 0.07},
        {&kTitleBridge, 0, 8, Wave::Pulse12},
        {&kTitleTune, 8, 8, Wave::Pulse25, true, true, false, Beat::Hats},
        {&kTitleTune, 0, 8, Wave::Pulse12, true, false, true, Beat::Half},
    },
};

// Play: lively market bustle, 128 BPM in G. A four-bar lead-in, the three
// strains, a bridge in E minor over a light beat, the strains again with the
// tune doubled, a half-time beat and a harder lead: 68 bars, 127.5 seconds.
const Section kPlayTune = {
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
};

const Section kPlayBridge = {
    "B5:2 G5:2 E5:2 G5:2  C6:2 B5:2 A5:2 G5:2  B5:2 D6:2 G5:2 B5:2  A5:4 F#5:4 "
    "E5:2 A5:2 C6:2 E6:2  D#6:2 B5:2 F#5:2 A5:2  G5:2 F#5:2 E5:2 B4:2  D5:6 R:2",
    "G4:8 E4:8 D4:8 F#4:8 C5:8 D#5:8 B4:8 A4:8",
    "E2:2 E3:2 E2:2 E3:2  C3:2 C2:2 C3:2 C2:2  G2:2 G3:2 G2:2 G3:2  D3:2 D2:2 D3:2 D2:2 "
    "A2:2 A3:2 A2:2 A3:2  B2:2 B3:2 B2:2 B3:2  E2:2 E3:2 E2:2 E3:2  D3:2 D2:2 D3:2 D2:2",
    "E3m C3 G3 D3 A3m B3 E3m D3",
};

const Song kPlaySong = {
    kPlayMusic,
    {
        {&kPlayTune, 0, 4, Wave::Pulse25, false, false, false, Beat::Full, 0.06},
        {&kPlayTune, 0, 24, Wave::Pulse25, true, true, false, Beat::Full},
        {&kPlayBridge, 0, 8, Wave::Pulse12, true, true, false, Beat::Hats},
        {&kPlayTune, 0, 8, Wave::Pulse12, true, false, true, Beat::Full},
        {&kPlayTune, 8, 8, Wave::Pulse25, true, true, false, Beat::Half},
        {&kPlayBridge, 0, 8, Wave::Square, true, false, true, Beat::Full},
        {&kPlayTune, 16, 8, Wave::Square, true, true, false, Beat::Full, 0.06},
    },
};

}  // namespace

void make_music(Output& out) {
    for (const Song* s : {&kTitleSong, &kPlaySong})
        write_bytes(out, s->loop.file, encode_mp3(render(*s)));
}

}  // namespace assets
