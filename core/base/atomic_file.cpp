#include "core/base/atomic_file.h"

#include "core/base/file_messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace mirvane {
namespace {

Status cannot_write(const std::filesystem::path& target, const std::string& reason)
{
    using namespace file_messages;
    if (reason.empty()) return Status::failure({Cannot_Write, path_text(target)});
    return Status::failure({Cannot_Write, path_text(target), Reason, reason});
}

} // namespace

std::string path_text(const std::filesystem::path& path)
{
    const auto u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

bool read_file(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    bytes = std::move(buffer).str();
    return true;
}

Status write_file_atomically(const std::filesystem::path& target, std::string_view bytes)
{
    std::random_device seed;
    auto temp = target;
    temp += ".tmp" + std::to_string(seed() % 1000000u);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return cannot_write(target, std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return cannot_write(target, {});
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return cannot_write(target, ec.message());
    }
    return Status::success();
}

} // namespace mirvane
