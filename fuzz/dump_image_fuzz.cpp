// The CLI's dump-image over any bytes as a configuration image.
#include "fuzz/fuzz_folder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const mirvane::fuzz::FuzzFolder folder;
    const auto image = folder.base() / "bank.bin";
    folder.put_file(image, std::string_view(reinterpret_cast<const char*>(data), size));
    mirvane::fuzz::run_cli(folder, {"dump-image", image.string()});
    return 0;
}
