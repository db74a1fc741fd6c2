/*
 * Turns tone descriptions into samples, and samples into a WAV file. add_tone mixes one tone into
 * a float buffer by adding to what is already there, so repeated calls layer notes into chords and
 * sequences. oscillator supplies each raw sample, and parse_note and note_freq turn note names
 * into hertz. Callers then normalize the finished buffer and pass it to wav_bytes, which
 * soft-clips it through pcm16 and wraps the 16-bit samples in a RIFF header.
 */
#include "tools/assets/synth.h"

#include <algorithm>
#include <cmath>

namespace assets {

float oscillator(Wave w, double phase, std::uint32_t& noise_state) {
    // Only the fractional part of the phase matters, so the phase may grow without bound. Triangle
    // gives -1 at f=0, 0 at 0.25, 1 at 0.5 and 0 again at 0.75.
    double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return float(std::sin(2 * M_PI * f));
        case Wave::Square:
            return f < 0.5 ? 1.f : -1.f;
        case Wave::Pulse25:
            return f < 0.25 ? 1.f : -1.f;
        case Wave::Pulse12:
            return f < 0.125 ? 1.f : -1.f;
        case Wave::Triangle:
            return float(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
        case Wave::Saw:
            return float(2 * f - 1);
        case Wave::Noise:
            // A shift-xor step advances the caller's state; its low 16 bits, 0..65535, map onto
            // -1..1.
            noise_state ^= noise_state << 13;
            noise_state ^= noise_state >> 17;
            noise_state ^= noise_state << 5;
            return float((noise_state & 0xffff) / 32767.5 - 1.0);
    }
    return 0.f;
}

void add_tone(Buffer& b, const Tone& t) {
    const int n = int(t.length * b.rate);
    const int first = int(t.start * b.rate);
    // The seed comes from the frequency, so two noise tones at the same frequency repeat the same
    // sequence.
    std::uint32_t noise = 0x9e3779b9u ^ std::uint32_t(t.freq * 1000);
    double phase = 0;
    float noise_hold = 0;
    const int total = int(b.s.size());
    for (int i = 0; i < n; ++i) {
        double time = double(i) / b.rate;
        double env = 1;
        if (time < t.attack) env = time / t.attack;
        if (t.decay > 0) env *= std::exp(-t.decay * time);
        double until_end = t.length - time;
        // Release fades linearly to zero at the tone's end: with length 0.1 and release 0.02, the
        // envelope is halved at 0.09 s.
        if (until_end < t.release) env *= std::max(0.0, until_end / t.release);
        double freq = t.freq;
        // Glide is exponential: 1800 to 900 Hz over 0.06 s gives about 1273 Hz at 0.03 s.
        if (t.freq_end > 0) freq = t.freq * std::pow(t.freq_end / t.freq, time / t.length);
        if (t.vibrato > 0 && time > 0.12)
            freq *= std::pow(2.0, t.vibrato * std::sin(2 * M_PI * 5.5 * time) / 12);
        float v;
        if (t.wave == Wave::Noise) {
            // Sample-and-hold noise: the frequency sets how often it changes.
            double before = phase;
            phase += freq / b.rate;
            // A new value is drawn each time the phase crosses a whole cycle, and on the first
            // sample; at 8000 Hz and 22050 samples a second, that is about every 2.8 samples.
            if (std::floor(phase) != std::floor(before) || i == 0)
                noise_hold = oscillator(Wave::Noise, 0, noise);
            v = noise_hold;
        } else {
            v = oscillator(t.wave, phase, noise);
            phase += freq / b.rate;
        }
        int at = first + i;
        if (t.wrap) at %= total;
        // Samples falling outside the buffer are dropped.
        if (at >= 0 && at < total) b.s[at] += float(v * env * t.volume);
    }
}

double note_freq(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

int parse_note(const std::string& name) {
    if (name.empty() || name[0] == 'R') return -1;
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = base[(name[0] - 'A') % 7];
    size_t i = 1;
    if (i < name.size() && name[i] == '#')
        ++n, ++i;
    else if (i < name.size() && name[i] == 'b')
        --n, ++i;
    int octave = std::atoi(name.c_str() + i);
    // C4 gives 60, F#5 gives 78 and Bb3 gives 58.
    return 12 * (octave + 1) + n;
}

void normalize(Buffer& b, double peak) {
    float top = 0;
    for (float v : b.s) top = std::max(top, std::abs(v));
    // An all-silent buffer is left as it is, which avoids dividing by zero.
    if (top <= 0) return;
    float f = float(peak / top);
    for (float& v : b.s) v *= f;
}

std::vector<std::int16_t> pcm16(const Buffer& b) {
    std::vector<std::int16_t> out(b.s.size());
    for (size_t i = 0; i < b.s.size(); ++i) {
        // A sample of 1.0 becomes about 25616, and the 32000 scale keeps every result inside the
        // int16 range.
        double v = std::tanh(b.s[i] * 1.1);  // soft clip
        out[i] = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32000));
    }
    return out;
}

std::string wav_bytes(const Buffer& b) {
    std::vector<std::int16_t> pcm = pcm16(b);
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 255));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(char(v & 255));
        out.push_back(char(v >> 8));
    };
    // For 0.6 s at 22050 Hz this is 13230 samples, or 26460 bytes; the RIFF size adds 36 for the
    // rest of the 44-byte header.
    std::uint32_t data = std::uint32_t(pcm.size() * 2);
    out += "RIFF";
    u32(36 + data);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(std::uint32_t(b.rate));
    u32(std::uint32_t(b.rate * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(data);
    for (std::int16_t v : pcm) u16(std::uint16_t(v));
    return out;
}

}  // namespace assets
