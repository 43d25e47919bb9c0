#include "platform/assets.h"

#include <fstream>
#include <sstream>

#include "platform/sdl.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Empty when the file cannot be read.
std::string read_file(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

/// Whether a file begins and ends as an SVG or a PNG does. Decoding every image only to check it
/// would take a third of the time to launch.
bool is_whole_picture(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\x89PNG"sv)) return bytes.ends_with("IEND\xAE\x42\x60\x82"sv);
    return bytes.find("<svg") != bytes.npos && bytes.rfind("</svg>") != bytes.npos;
}

bool is_wav(const std::string& bytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    const bool loaded = SDL_LoadWAV_RW(stream_of(bytes), 1, &format, &samples, &length);
    const Handle<Uint8, SDL_FreeWAV> owner(loaded ? samples : nullptr);
    return loaded;
}

[[noreturn]] void fail_to_read(const std::string& kind, const fs::path& path) {
    throw std::runtime_error("missing or unreadable " + kind + " " + path.string());
}

}  // namespace

runtime::EncodedPicture read_picture(const fs::path& stem) {
    for (const char* extension : {".svg", ".png"}) {
        std::string encoded = read_file(stem.string() + extension);
        if (is_whole_picture(encoded))
            return std::make_shared<const std::string>(std::move(encoded));
    }
    return nullptr;
}

fs::path assets_folder() {
    const Handle<char, SDL_free> base(checked(SDL_GetBasePath(), "cannot find the assets"));
    return fs::path(base.get()) / "assets";
}

Assets::Assets(const fs::path& folder, std::span<const runtime::Image* const> images,
               std::span<const runtime::Sound* const> sounds) {
    for (const runtime::Image* image : images) {
        for (int frame = 0; frame < image->frames; ++frame) {
            fs::path stem = folder / "images" / image->name;
            if (image->frames > 1) stem += '.' + std::to_string(frame);
            if (!frames_[image->name].emplace_back(read_picture(stem))) fail_to_read("image", stem);
        }
    }
    for (const runtime::Sound* sound : sounds) {
        const fs::path file = folder / "sounds" / (std::string(sound->name) + ".wav");
        if (!is_wav(sounds_[sound->name] = read_file(file))) fail_to_read("sound", file);
    }
}

}  // namespace platform
