/*
 * Fills lines greedily, measuring each candidate line through the caller's width function.
 */
#include "runtime/line_breaks.h"

#include <ranges>

namespace runtime {

std::vector<std::string> break_lines(std::string_view text, int wrap_width,
                                     const std::function<int(const std::string&)>& width_of) {
    std::vector<std::string> lines;
    for (const auto paragraph : std::views::split(text, '#')) {
        bool first_word = true;
        // Each paragraph opens a line even when it is empty, so "a##b" gives "a", "" and "b".
        lines.emplace_back();
        for (const auto letters : std::views::split(paragraph, ' ')) {
            const std::string word(letters.begin(), letters.end());
            const std::string longer = first_word ? word : lines.back() + ' ' + word;
            // The first word is exempt, so a word wider than the limit gets its own line uncut.
            if (!first_word && wrap_width > 0 && width_of(longer) > wrap_width) {
                lines.push_back(word);
            } else {
                lines.back() = longer;
            }
            first_word = false;
        }
    }
    return lines;
}

}  // namespace runtime
