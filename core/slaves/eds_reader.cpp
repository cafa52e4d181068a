/*
 * Finds the [Connection Manager] entries of an EDS text and decodes each with DecodeConnStr
 * against the file's ParamN defaults, numbering the ones that decode. read_eds_connections first
 * reads the file within kEdsFileLimit and turns its bytes into text.
 */
#include "core/slaves/eds_reader.h"

#include "core/base/bounded_file.h"
#include "core/base/text_codec.h"
#include "core/slaves/eds_decode.h"
#include "core/slaves/eds_entries.h"
#include "core/slaves/eds_params.h"

namespace mirvane {
namespace {

bool starts_connection_entry(std::string_view line)
{
    // The prefix test is case-sensitive; with no ends_entry, other "=" lines in the section are
    // ignored.
    return line.starts_with("Connection");
}

} // namespace

std::vector<EdsConnection> decode_eds_connections(std::string_view eds_text)
{
    static constexpr EdsEntryRules rules{"[Connection Manager]", starts_connection_entry, nullptr};
    const std::vector<EdsEntry> entries = collect_eds_entries(eds_text, rules);
    std::vector<EdsConnection> list;
    if (entries.empty()) return list;

    const EdsParamDefaults params = read_eds_param_defaults(eds_text);
    for (const EdsEntry& entry : entries) {
        if (auto conn = DecodeConnStr(entry.text, params)) {
            // Numbers count decoded entries only, so if Connection2 fails, Connection3 becomes
            // index 2.
            conn->index = static_cast<std::int32_t>(list.size()) + 1;
            list.push_back(std::move(*conn));
        }
    }
    return list;
}

EdsFileConnections read_eds_connections(const std::filesystem::path& file)
{
    EdsFileConnections result;
    const FileRead read = read_bounded_file(file, kEdsFileLimit);
    if (read.state == FileReadState::Missing) return result;
    if (read.state != FileReadState::Read) {
        result.status = file_read_problem(file, read, kEdsFileLimit);
        return result;
    }
    result.connections = decode_eds_connections(decode_text_file(read.bytes));
    return result;
}

} // namespace mirvane
