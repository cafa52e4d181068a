#include "core/base/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace mirvane {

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
        if (!out) return Status::failure("Cannot write the file " + path_text(target) + ": " + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return Status::failure("Cannot write the file " + path_text(target));
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Status::failure("Cannot write the file " + path_text(target) + ": " + ec.message());
    }
    return Status::success();
}

} // namespace mirvane
