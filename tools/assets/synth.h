// Tiny synthesiser shared by the sound effects and the music: oscillators,
// envelopes and a mono float buffer, plus the WAV writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 44100;

enum class Wave { Sine, Square, Pulse25, Pulse12, Triangle, Saw, Noise };

struct Buffer {
    int rate;
    std::vector<float> s;
    Buffer(int rate_, double seconds) : rate(rate_), s(size_t(seconds * rate_ + 0.5), 0.f) {}
};

// One oscillator sample at phase p (in cycles); noise uses its own state.
float oscillator(Wave w, double phase, std::uint32_t& noise_state);

struct Tone {
    Wave wave = Wave::Square;
    double freq = 440;    // start frequency (Hz)
    double freq_end = 0;  // glide target, 0: none
    double start = 0;     // seconds
    double length = 0.1;  // seconds, including release
    double volume = 0.3;
    double attack = 0.005;
    double decay = 0.0;  // exponential decay rate per second (0: none)
    double release = 0.02;
    double vibrato = 0;  // depth in semitones
    bool wrap = false;   // a loop: samples past the end go to the start
};

// Adds a tone into the buffer.
void add_tone(Buffer& b, const Tone& t);
double note_freq(int midi);  // 69 = A4 = 440 Hz
// Parses "C4", "F#5", "Bb3" into a MIDI number; -1 for a rest ("R").
int parse_note(const std::string& name);

// Scales the buffer so that its loudest sample is at peak (0..1).
void normalize(Buffer& b, double peak);

// Soft clip and convert to 16-bit little-endian PCM in a WAV container.
std::string wav_bytes(const Buffer& b);
std::vector<std::int16_t> pcm16(const Buffer& b);

}  // namespace assets
