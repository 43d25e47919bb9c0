#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto destroy>
struct Destroy {
    void operator()(auto* resource) const { destroy(resource); }
};

/// Owns a resource of a C library.
template <class T, auto destroy>
using Handle = std::unique_ptr<T, Destroy<destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void fail_with_sdl_error(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
T* checked(T* resource, const std::string& what) {
    if (!resource) fail_with_sdl_error(what);
    return resource;
}

/// A stream over `bytes`. The caller closes it, or hands it to an SDL call that does.
inline SDL_RWops* stream_of(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    explicit operator bool() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

/// Discards the error stream for as long as it lives. The libraries beneath SDL complain there
/// about every device they try in vain, which would bury the program's own one line.
class QuietProbing {
public:
    QuietProbing();
    ~QuietProbing();
    QuietProbing(const QuietProbing&) = delete;
    QuietProbing& operator=(const QuietProbing&) = delete;

private:
    int saved_stderr_;
};

}  // namespace platform
