/*
 * Plays the loaded sounds through SDL_mixer, giving each a fixed channel at construction. When no
 * device opens, voices_ stays empty, so each method that looks up a voice checks device_.open
 * first.
 */
#include "platform/mixer.h"

namespace platform {

Mixer::Device::Device() {
    constexpr int sample_rate = 44100;
    constexpr int samples_per_buffer = 1024;
    const QuietProbing quiet;
    open = audio && Mix_OpenAudio(sample_rate, AUDIO_S16SYS, 1, samples_per_buffer) == 0;
}

Mixer::Device::~Device() {
    if (open) Mix_CloseAudio();
}

Mixer::Mixer(const Assets& assets) {
    if (!device_.open) return;
    // SDL_mixer starts with eight channels, while the numbers handed out below run from 0 to one
    // less than the count of sounds.
    Mix_AllocateChannels(static_cast<int>(assets.sounds().size()));
    int channel = 0;
    for (const auto& [name, wav] : assets.sounds()) {
        Voice& voice = voices_[name];
        voice.channel = channel++;
        voice.samples.reset(
            checked(Mix_LoadWAV_RW(stream_of(wav), 1), "unreadable sound " + std::string(name)));
    }
}

void Mixer::start(const runtime::Sound& sound, int repeats) {
    if (!device_.open) return;
    const Voice& voice = voices_.at(sound.name);
    Mix_PlayChannel(voice.channel, voice.samples.get(), repeats);
}

void Mixer::stop(const runtime::Sound& sound) {
    if (device_.open) Mix_HaltChannel(voices_.at(sound.name).channel);
}

void Mixer::stop_all() {
    // Channel -1 stands for all channels.
    if (device_.open) Mix_HaltChannel(-1);
}

bool Mixer::is_playing(const runtime::Sound& sound) const {
    return device_.open && Mix_Playing(voices_.at(sound.name).channel) != 0;
}

}  // namespace platform
