/*
 * Finds, reads and checks the picture and sound files. The constructor keeps the encoded bytes in
 * memory and throws at the first bad file. Its image check looks only for a declared size; the
 * full decoding is left to decode_every_image, which goes through the same files again.
 */
#include "platform/assets.h"

#include <fstream>
#include <sstream>

#include "platform/pixels.h"
#include "platform/sdl.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* picture_extensions[] = {".svg", ".png"};
constexpr const char* damaged = "damaged or unreadable image";

/// Empty when the file cannot be read.
std::string read_file(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

bool is_wav(const std::string& bytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // By default SDL accepts a WAV whose data is cut short; this makes it fail to load.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    const bool loaded = SDL_LoadWAV_RW(stream_of(bytes), 1, &format, &samples, &length);
    const Handle<Uint8, SDL_FreeWAV> owner(loaded ? samples : nullptr);
    return loaded;
}

[[noreturn]] void fail_to_read(const std::string& trouble, const fs::path& path) {
    throw std::runtime_error(trouble + ' ' + path.string());
}

}  // namespace

runtime::EncodedPicture read_picture(const fs::path& stem) {
    // An SVG that declares no size falls through to the PNG, unlike in the constructor, which
    // settles on the first file that exists.
    for (const char* extension : picture_extensions) {
        std::string encoded = read_file(stem.string() + extension);
        if (declared_size(encoded)) return std::make_shared<const std::string>(std::move(encoded));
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
            // Three frames give name.0, name.1 and name.2; a single frame has no number.
            if (image->frames > 1) stem += '.' + std::to_string(frame);
            File file;
            for (const char* extension : picture_extensions) {
                // Appended as text, since replace_extension would take a frame number such as .1
                // for the extension and drop it.
                const fs::path candidate = stem.string() + extension;
                if (fs::exists(candidate)) {
                    file.path = candidate;
                    break;
                }
            }
            if (file.path.empty()) fail_to_read("missing image", stem);
            file.picture = std::make_shared<const std::string>(read_file(file.path));
            if (!declared_size(*file.picture)) fail_to_read(damaged, file.path);
            // Has to precede the move below, which empties file; both containers then share one
            // string.
            frames_[image->name].push_back(file.picture);
            files_.push_back(std::move(file));
        }
    }
    for (const runtime::Sound* sound : sounds) {
        const fs::path file = folder / "sounds" / (std::string(sound->name) + ".wav");
        // A missing file reads as an empty string, which is no WAV, so both troubles end here.
        if (!is_wav(sounds_[sound->name] = read_file(file))) {
            fail_to_read("missing or damaged sound", file);
        }
    }
}

void Assets::decode_every_image() const {
    for (const File& file : files_) {
        if (!decodes(*file.picture)) fail_to_read(damaged, file.path);
    }
}

}  // namespace platform
