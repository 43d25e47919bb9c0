#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw_list.h"

namespace platform {

/// The file `stem`.svg, or else `stem`.png. Null when neither is a picture that may be decoded.
runtime::EncodedPicture read_picture(const std::filesystem::path& stem);

/// The `assets` folder beside the running program.
std::filesystem::path assets_folder();

/// Every image and sound, read at the start so that none goes missing in mid-game.
class Assets {
public:
    using Sounds = std::map<std::string_view, std::string>;

    /// Reads every file and decodes each sound. Throws with the name of the first file that is
    /// missing, or damaged in a way that shows without decoding it.
    Assets(const std::filesystem::path& folder, std::span<const runtime::Image* const> images,
           std::span<const runtime::Sound* const> sounds);

    /// Decodes every image once, as each must before a game can start. Throws with the name of the
    /// first that does not decode.
    void decode_every_image() const;

    const runtime::EncodedPicture& frame(const runtime::Image& image, int frame) const {
        return frames_.at(image.name).at(frame);
    }

    /// The contents of each sound's WAV file, by the sound's name.
    const Sounds& sounds() const { return sounds_; }

private:
    struct File {
        std::filesystem::path path;
        runtime::EncodedPicture picture;
    };

    std::map<std::string_view, std::vector<runtime::EncodedPicture>> frames_;
    std::vector<File> files_;
    Sounds sounds_;
};

}  // namespace platform
