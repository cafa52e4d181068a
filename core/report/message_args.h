#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// `text` with %1, %2, ... replaced by the arguments in order, so a translation
// may place them where its grammar wants; a placeholder without an argument stays.
std::string with_args(std::string_view text, const std::vector<std::string>& args);

} // namespace mirvane
