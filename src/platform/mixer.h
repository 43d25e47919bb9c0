/*
 * Declares the audio player and what it owns: the device, and one voice per sound name.
 */
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string_view>

#include "platform/assets.h"
#include "platform/sdl.h"
#include "runtime/services.h"

namespace platform {

/// Plays each sound on a channel of its own. With no sound device it plays nothing.
class Mixer final : public runtime::Audio {
public:
    explicit Mixer(const Assets& assets);

    void play(const runtime::Sound& sound) override { start(sound, 0); }
    // A repeat count of -1 loops until stopped, where 0 plays once.
    void loop(const runtime::Sound& sound) override { start(sound, -1); }
    void stop(const runtime::Sound& sound) override;
    void stop_all() override;
    bool is_playing(const runtime::Sound& sound) const override;

private:
    struct Device {
        Device();
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;

        // Destroyed after the destructor's body has closed the device, so the subsystem outlives
        // it.
        Subsystem audio{SDL_INIT_AUDIO};
        bool open;
    };

    struct Voice {
        int channel;
        Handle<Mix_Chunk, Mix_FreeChunk> samples;
    };

    void start(const runtime::Sound& sound, int repeats);

    // Declared before voices_, so that the samples are freed while the device is still open.
    Device device_;
    std::map<std::string_view, Voice> voices_;
};

}  // namespace platform
