#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// Splits a text at every "#" and, unless `wrap_width` is 0, at the last blank before a line would
/// pass that width.
std::vector<std::string> break_lines(std::string_view text, int wrap_width,
                                     const std::function<int(const std::string&)>& width_of);

}  // namespace runtime
