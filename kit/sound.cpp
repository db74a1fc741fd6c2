// Sound effects with several voices, and streamed music.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

namespace kit::detail {
namespace {

constexpr int kMaxVoices = 16;
constexpr int kMinChannels = 16;

// One loaded effect. Without an audio device an effect that exists on disk
// still gets a handle, with no chunk, so that callers behave the same.
struct Sound {
    bool used = false;
    Mix_Chunk* chunk = nullptr;
    std::string path;  // loaded on first use: the file, until it is first played
    int volume = 255;
    int voices = 1;
    int channels[kMaxVoices] = {};  // channels it started, oldest first
    int playing = 0;
};
std::vector<Sound> sounds;
Mix_Music* music = nullptr;
int music_volume = 255;

// The mixer's volume for a kit volume 0..255.
int mix_volume(int volume) {
    return (volume * MIX_MAX_VOLUME + 127) / 255;
}

bool audio_open() {
    return backend().started && backend().audio_inited;
}

Sound* find(int handle) {
    if (handle < 0 || handle >= int(sounds.size()) || !sounds[handle].used) return nullptr;
    return &sounds[handle];
}

// Makes sure every effect can sound all its voices at once.
void allocate_channels() {
    int total = 0;
    for (const Sound& s : sounds)
        if (s.used) total += s.voices;
    const int have = Mix_AllocateChannels(-1);
    if (total > have) Mix_AllocateChannels(std::max(kMinChannels, total));
}

// Forgets channels that finished or were taken over by another effect.
void prune(Sound& s) {
    int kept = 0;
    for (int i = 0; i < s.playing; ++i) {
        const int ch = s.channels[i];
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk) s.channels[kept++] = ch;
    }
    s.playing = kept;
}

// The effect's samples, read now if it was loaded on first use and is
// played for the first time; nullptr when there is nothing to play.
Mix_Chunk* chunk_to_play(Sound& s) {
    if (!s.path.empty() && audio_open()) {
        s.chunk = Mix_LoadWAV(s.path.c_str());
        s.path.clear();
        if (s.chunk) Mix_VolumeChunk(s.chunk, mix_volume(s.volume));
    }
    return s.chunk;
}

}  // namespace

void free_all_sounds() {
    if (audio_open()) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (Sound& s : sounds)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    sounds.clear();
    if (music) Mix_FreeMusic(music);
    music = nullptr;
    music_volume = 255;
}

}  // namespace kit::detail

namespace kit {

int load_sound(const std::string& path, int voices, bool on_first_use) {
    if (!started()) return kNone;
    Mix_Chunk* chunk = nullptr;
    if (detail::audio_open() && !on_first_use) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return kNone;
    } else if (!detail::file_exists(path)) {
        return kNone;
    }
    int slot = 0;
    while (slot < int(detail::sounds.size()) && detail::sounds[slot].used) ++slot;
    if (slot == int(detail::sounds.size())) detail::sounds.emplace_back();
    detail::Sound& s = detail::sounds[slot];
    s = {};
    s.used = true;
    s.chunk = chunk;
    if (on_first_use) s.path = path;
    s.voices = std::clamp(voices, 1, detail::kMaxVoices);
    if (detail::audio_open()) detail::allocate_channels();
    return slot;
}

void free_sound(int sound) {
    detail::Sound* s = detail::find(sound);
    if (!s) return;
    if (s->chunk) {
        detail::prune(*s);
        for (int i = 0; i < s->playing; ++i) Mix_HaltChannel(s->channels[i]);
        Mix_FreeChunk(s->chunk);
    }
    *s = {};
}

void set_sound_volume(int sound, int volume) {
    detail::Sound* s = detail::find(sound);
    if (!s) return;
    s->volume = std::clamp(volume, 0, 255);
    if (s->chunk) Mix_VolumeChunk(s->chunk, detail::mix_volume(s->volume));
}

void play_sound(int sound) {
    detail::Sound* s = detail::find(sound);
    if (!s || s->volume == 0 || !detail::chunk_to_play(*s)) return;
    detail::prune(*s);
    int channel = -1;
    if (s->playing >= s->voices) {
        // Every voice is busy: the oldest one starts again.
        channel = s->channels[0];
        std::copy(s->channels + 1, s->channels + s->playing, s->channels);
        --s->playing;
    }
    int used = Mix_PlayChannel(channel, s->chunk, 0);
    if (used < 0 && channel < 0) {
        // All channels busy with other effects: make room and try again.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        used = Mix_PlayChannel(-1, s->chunk, 0);
    }
    if (used >= 0) s->channels[s->playing++] = used;
}

int play_music(const std::string& path, bool loop) {
    if (!started()) return -1;
    stop_music();
    if (!detail::audio_open()) return detail::file_exists(path) ? 1 : -1;
    detail::music = Mix_LoadMUS(path.c_str());
    if (!detail::music) return -1;
    if (Mix_PlayMusic(detail::music, loop ? -1 : 1) != 0) return -1;
    set_music_volume(detail::music_volume);
    return 1;
}

void stop_music() {
    if (!detail::music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(detail::music);
    detail::music = nullptr;
}

void set_music_volume(int volume) {
    detail::music_volume = std::clamp(volume, 0, 256);
    if (detail::audio_open())
        Mix_VolumeMusic(std::min(MIX_MAX_VOLUME, detail::mix_volume(detail::music_volume)));
}

}  // namespace kit
