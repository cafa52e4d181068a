#include "core/slaves/eds_reader.h"

#include "core/base/atomic_file.h"
#include "core/base/file_messages.h"
#include "core/base/text_codec.h"
#include "core/slaves/eds_decode.h"
#include "core/slaves/eds_entries.h"
#include "core/slaves/eds_params.h"

namespace mirvane {
namespace {

bool starts_connection_entry(std::string_view line)
{
    return line.starts_with("Connection");
}

} // namespace

std::vector<TConnData> decode_eds_connections(std::string_view eds_text)
{
    static constexpr EdsEntryRules rules{"[Connection Manager]", starts_connection_entry, nullptr};
    const std::vector<EdsEntry> entries = collect_eds_entries(eds_text, rules);
    std::vector<TConnData> list;
    if (entries.empty()) return list;

    const EdsParamDefaults params = read_eds_param_defaults(eds_text);
    for (const EdsEntry& entry : entries) {
        if (auto conn = DecodeConnStr(entry.text, params)) {
            conn->ConnIndex = static_cast<std::int32_t>(list.size()) + 1;
            list.push_back(std::move(*conn));
        }
    }
    return list;
}

EdsFileConnections read_eds_connections(const std::filesystem::path& file)
{
    EdsFileConnections result;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return result;
    std::string bytes;
    if (!std::filesystem::is_regular_file(file, ec) || !read_file(file, bytes)) {
        result.status = Status::failure({file_messages::The_File, path_text(file), file_messages::Cannot_Be_Read});
        return result;
    }
    result.List_Conn = decode_eds_connections(decode_text_file(bytes));
    return result;
}

} // namespace mirvane
