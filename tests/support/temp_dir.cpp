/*
 * Gives tests a fresh folder under the system temp directory that is deleted along with its
 * object, plus helpers that write and read files byte for byte and build paths into the fixtures
 * folder named by MIRVANE_FIXTURES_DIR.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace mirvane::test {

TempDir::TempDir()
{
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    // Up to 100 random names are tried; create_directory returns false when the name already
    // exists, so a collision just moves on to the next number.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("mirvane-test-" + std::to_string(seed()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void write_text(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_text(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::filesystem::path fixture(std::string_view relative)
{
    return std::filesystem::path(MIRVANE_FIXTURES_DIR) / relative;
}

} // namespace mirvane::test
