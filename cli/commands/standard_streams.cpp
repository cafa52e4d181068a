/*
 * Implements the "-" convention for command input and output, and routes named files through
 * write_file_atomically and read_bounded_file.
 */
#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"
#include "core/base/bounded_file.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

namespace mirvane::cli {

Status write_output(Context& ctx, const std::string& file_argument, std::string_view bytes)
{
    if (!is_standard_stream(file_argument)) return write_file_atomically(std::filesystem::u8path(file_argument), bytes);
    ctx.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ctx.out.flush();
    // Flushing first lets buffered write errors show in the stream state before it is tested.
    if (!ctx.out) return Status::failure(std::string("Cannot write to standard output: ") + std::strerror(errno));
    return Status::success();
}

Status read_input(Context& ctx, const std::string& file_argument, std::string& bytes, std::uint64_t limit)
{
    if (!is_standard_stream(file_argument)) {
        const auto file = std::filesystem::u8path(file_argument);
        FileRead read = read_bounded_file(file, limit);
        if (read.state != FileReadState::Read) return file_read_problem(file, read, limit);
        bytes = std::move(read.bytes);
        return Status::success();
    }
    if (ctx.in == nullptr) return Status::failure("Cannot read standard input.");
    bytes.clear();
    char buffer[65536];
    // read fails on a last, short chunk, but gcount still holds its size, so those bytes are
    // appended before the loop ends.
    while (ctx.in->read(buffer, sizeof buffer) || ctx.in->gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(ctx.in->gcount()));
        // The limit is tested after each 64 KiB chunk, so at most one chunk past it is held. With
        // a 1 MiB limit, the seventeenth full chunk brings the total to 1114112 bytes and triggers
        // the refusal.
        if (bytes.size() > limit)
            return Status::failure("Standard input holds more than " + std::to_string(limit) + " bytes.");
    }
    // bad marks a real read error; the fail and eof flags that reaching the end sets are expected.
    if (ctx.in->bad()) return Status::failure("Cannot read standard input.");
    return Status::success();
}

} // namespace mirvane::cli
