#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// Ways to damage a copy of a file.

inline void cut_in_half(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

/// Keeps the file's length and an SVG's two ends, with noughts between them.
inline void fill_between_the_ends(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '0');
    bytes.replace(0, 5, "<svg>");
    bytes.replace(bytes.size() - 6, 6, "</svg>");
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void spoil_a_byte_in_the_middle(const std::filesystem::path& file) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    const auto middle = static_cast<std::streamoff>(std::filesystem::file_size(file) / 2);
    stream.seekg(middle);
    const char byte = static_cast<char>(stream.get());
    stream.seekp(middle);
    stream.put(static_cast<char>(byte ^ 0x55));
}
