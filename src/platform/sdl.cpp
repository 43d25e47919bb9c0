/*
 * Starts SDL subsystems with the error stream silenced, and undoes each when its owner is
 * destroyed.
 */
#include "platform/sdl.h"

#include <unistd.h>

#include <cstdio>

namespace platform {

Subsystem::Subsystem(Uint32 flag) : flag_(flag) {
    const QuietProbing quiet;
    running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
    // SDL counts starts, so a failed one must not be quit.
    if (running_) SDL_QuitSubSystem(flag_);
}

QuietProbing::QuietProbing() : saved_stderr_(dup(STDERR_FILENO)) {
    const Handle<std::FILE, std::fclose> nowhere(std::fopen("/dev/null", "w"));
    // The duplicate outlives `nowhere`. Without a saved descriptor the stream could not be
    // restored, so it is left alone.
    if (nowhere && saved_stderr_ >= 0) dup2(fileno(nowhere.get()), STDERR_FILENO);
}

QuietProbing::~QuietProbing() {
    if (saved_stderr_ < 0) return;
    dup2(saved_stderr_, STDERR_FILENO);
    close(saved_stderr_);
}

}  // namespace platform
