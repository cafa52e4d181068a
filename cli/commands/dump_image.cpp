/*
 * Reads one bank image from a file or from standard input, checks its size and its stored
 * checksum, and prints each field as a padded name and value, then one line per used slave entry.
 * The helpers read fixed offsets from the bank namespace through get_u32 and get_u16, on a byte
 * span over the data that was read. A wrong size stops before any field is printed. A wrong
 * checksum, or a slave count above the table, still prints everything and only turns the exit code
 * into 1. Unusable arguments or an unreadable file give exit 2.
 */
#include "cli/commands/commands.h"

#include "cli/commands/arguments.h"
#include "cli/commands/standard_streams.h"

#include "core/base/atomic_file.h"
#include "core/base/bounded_file.h"
#include "core/update/bank_layout.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <utility>

namespace mirvane::cli {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::string address(Bytes bytes, std::size_t at)
{
    return std::to_string(bytes[at]) + "." + std::to_string(bytes[at + 1]) + "." + std::to_string(bytes[at + 2]) + "." +
           std::to_string(bytes[at + 3]);
}

// Pads the name in a left-aligned 22-column field, so "gateway" is followed by 15 spaces before
// its value. std::left stays set on the stream, while setw applies only to the name.
void field(std::ostream& out, const char* name, const std::string& value)
{
    out << std::left << std::setw(22) << name << value << '\n';
}

void print_record(std::ostream& out, Bytes image)
{
    using namespace bank;
    field(out, "baud rate", std::to_string(get_u32(image, kBaudRate)));
    field(out, "slave id", std::to_string(get_u32(image, kSlaveId)));
    field(out, "ip address", address(image, kIpAddress));
    field(out, "subnet mask", address(image, kSubnetMask));
    field(out, "gateway", address(image, kGateway));
    field(out, "ip address copy", address(image, kIpCopy));
    field(out, "subnet mask copy", address(image, kMaskCopy));
    field(out, "gateway copy", address(image, kGatewayCopy));
    field(out, "input bytes", std::to_string(get_u32(image, kInputBytes)));
    field(out, "output bytes", std::to_string(get_u32(image, kOutputBytes)));
    field(out, "fixed values",
          std::to_string(get_u32(image, kFixed9600A)) + " " + std::to_string(get_u16(image, kFixed10000)) + " " +
              std::to_string(get_u16(image, kFixed10001A)) + " " + std::to_string(get_u16(image, kFixed10001B)) + " " +
              std::to_string(get_u32(image, kFixed9600B)));
    field(out, "slave count", std::to_string(get_u32(image, kSlaveCount)));
    // The slave table address prints in uppercase hex with a 0x prefix, unlike the decimal fields.
    // A separate string stream keeps hex mode off the caller's stream.
    std::ostringstream table_at;
    table_at << "0x" << std::hex << std::uppercase << get_u32(image, kSlaveTableAt);
    field(out, "slave table address", table_at.str());
}

void print_entry(std::ostream& out, Bytes image, std::size_t n)
{
    using namespace bank;
    static constexpr std::pair<const char*, std::size_t> kWords[] = {
        {"start input", kEntryStartInput},   {"inputs", kEntryNumInput},       {"input offset", kEntryInputOffset},
        {"start output", kEntryStartOutput}, {"outputs", kEntryNumOutput},     {"output offset", kEntryOutputOffset},
        {"instance T>O", kEntryInstanceTO},  {"point T>O", kEntryConnPointTO}, {"instance O>T", kEntryInstanceOT},
        {"point O>T", kEntryConnPointOT},
    };
    // entry_offset gives the start of entry n, counted from zero, and each word is read relative
    // to that start. The printed slave number is n + 1.
    const std::size_t at = entry_offset(n);
    out << "slave " << n + 1 << ": ip " << address(image, at + kEntryIp);
    for (const auto& [name, offset] : kWords)
        out << ", " << name << ' ' << get_u16(image, at + offset);
    // One word packs both header sizes: bits 0 to 2 hold T>O and bits 3 to 5 hold O>T. For 26
    // (binary 11010) this prints header T>O 2 and header O>T 3.
    const std::uint32_t header = get_u32(image, at + kEntryHeaderSizes);
    out << ", poll " << get_u32(image, at + kEntryTimePoll) << ", header T>O " << (header & 7u) << ", header O>T "
        << ((header >> 3) & 7u) << '\n';
}

} // namespace

// Prints the fields of a bank.bin; a wrong size or checksum makes exit 1.
int run_dump_image(Context& ctx, const std::vector<std::string>& args)
{
    const ParsedArguments parsed = parse_arguments(args, {});
    if (!parsed.ok() || parsed.positional.size() != 1) {
        if (!parsed.ok()) ctx.err << parsed.error << '\n';
        ctx.err << "usage: mirvane-cli [--base-dir DIR] dump-image FILE\n";
        return kExitUsage;
    }
    // An image is 2368 bytes: anything far beyond that is refused unread.
    constexpr std::uint64_t kImageFileLimit = 1u << 20;
    std::string bytes;
    if (is_standard_stream(parsed.positional[0])) {
        // On standard input, every read problem is exit 2, including input over the limit.
        if (const Status read = read_input(ctx, parsed.positional[0], bytes, kImageFileLimit); !read) {
            ctx.err << read.message << '\n';
            return kExitUsage;
        }
    } else {
        const auto file = std::filesystem::u8path(parsed.positional[0]);
        const FileRead read = read_bounded_file(file, kImageFileLimit);
        // A file over the limit is exit 1, while a missing or otherwise unreadable file is exit 2
        // below.
        if (read.state == FileReadState::TooLarge) {
            ctx.err << file_read_problem(file, read, kImageFileLimit).message << '\n';
            return kExitFailed;
        }
        if (read.state != FileReadState::Read) {
            ctx.err << (read.state == FileReadState::Missing ? "The file " + path_text(file) + " cannot be read."
                                                             : file_read_problem(file, read, kImageFileLimit).message)
                    << '\n';
            return kExitUsage;
        }
        bytes = read.bytes;
    }
    // The size test comes before the span is built, so every fixed offset read later lies inside
    // the data.
    if (bytes.size() != bank::kImageSize) {
        ctx.err << "size " << bytes.size() << " bytes, expected " << bank::kImageSize << '\n';
        return kExitFailed;
    }
    // The span only views the string's storage, so `bytes` must stay alive and unchanged while
    // `image` is in use.
    const Bytes image(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const std::uint32_t stored = bank::get_u32(image, bank::kChecksum);
    const std::uint32_t computed = bank::record_checksum(image);
    field(ctx.out, "size", std::to_string(bytes.size()) + " bytes");
    field(ctx.out, "checksum",
          std::to_string(stored) +
              (stored == computed ? " (correct)" : " (WRONG: the record sums to " + std::to_string(computed) + ")"));
    print_record(ctx.out, image);
    const std::uint32_t used = bank::get_u32(image, bank::kSlaveCount);
    // The loop is capped at kEntryCount, so a stored count beyond the table never reads past the
    // image. The excess is reported after the listed entries.
    for (std::size_t n = 0; n < std::min<std::size_t>(used, bank::kEntryCount); ++n)
        print_entry(ctx.out, image, n);
    if (used > bank::kEntryCount) ctx.err << "slave count " << used << " exceeds " << bank::kEntryCount << '\n';
    return stored == computed && used <= bank::kEntryCount ? kExitOk : kExitFailed;
}

} // namespace mirvane::cli
