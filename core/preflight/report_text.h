#pragma once

#include "core/lang/message_table.h"
#include "core/preflight/slave_probe.h"

#include <string>
#include <vector>

namespace mirvane {

// Message indices of the slave check.
namespace check_msg {
inline constexpr int Button = 861;
inline constexpr int kButtonHint = 862;
inline constexpr int Notice = 863;
inline constexpr int Progress = 864; // slave %1 of %2
inline constexpr int kCopyAsText = 865;
} // namespace check_msg

// `text` with %1..%9 replaced by `args` in order.
std::string fill_in(const std::string& text, const std::vector<std::string>& args);

// What was found and what to change, in plain words.
std::string report_detail(const SlaveReport& report, const ProbeOptions& options, const MessageTable& texts);

// "\"Name\", vendor 1, product code 65001, revision 2.3" or "-".
std::string identity_text(const SlaveReport& report);

// row<TAB>ip<TAB>verdict<TAB>status<TAB>detail
std::string tsv_line(const SlaveReport& report, const ProbeOptions& options, const MessageTable& texts);

// A block for people: the row, identity, sizes found, verdict and what to
// change, then each step with its time.
std::string text_block(const SlaveReport& report, const ProbeOptions& options, const MessageTable& texts);

} // namespace mirvane
