#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw_list.h"

namespace platform {

/// The file `stem`.svg, or else `stem`.png. Null when neither is a whole picture.
runtime::EncodedPicture read_picture(const std::filesystem::path& stem);

/// The `assets` folder beside the running program.
std::filesystem::path assets_folder();

/// Every image and sound, read at the start so that none goes missing in mid-game.
class Assets {
public:
    using Sounds = std::map<std::string_view, std::string>;

    /// Throws with the name of the first file that is missing or unreadable.
    Assets(const std::filesystem::path& folder, std::span<const runtime::Image* const> images,
           std::span<const runtime::Sound* const> sounds);

    const runtime::EncodedPicture& frame(const runtime::Image& image, int frame) const {
        return frames_.at(image.name).at(frame);
    }

    /// The contents of each sound's WAV file, by the sound's name.
    const Sounds& sounds() const { return sounds_; }

private:
    std::map<std::string_view, std::vector<runtime::EncodedPicture>> frames_;
    Sounds sounds_;
};

}  // namespace platform
