#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

namespace mirvane::cli {

Status write_output(Context& ctx, const std::string& file_argument, std::string_view bytes)
{
    if (!is_standard_stream(file_argument)) return write_file_atomically(std::filesystem::u8path(file_argument), bytes);
    ctx.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ctx.out.flush();
    if (!ctx.out) return Status::failure(std::string("Cannot write to standard output: ") + std::strerror(errno));
    return Status::success();
}

Status read_input(Context& ctx, const std::string& file_argument, std::string& bytes)
{
    if (is_standard_stream(file_argument)) {
        if (ctx.in == nullptr) return Status::failure("Cannot read standard input.");
        bytes.assign(std::istreambuf_iterator<char>(*ctx.in), std::istreambuf_iterator<char>());
        if (ctx.in->bad()) return Status::failure("Cannot read standard input.");
        return Status::success();
    }
    const auto file = std::filesystem::u8path(file_argument);
    if (!read_file(file, bytes)) return Status::failure("The file " + path_text(file) + " cannot be read.");
    return Status::success();
}

} // namespace mirvane::cli
