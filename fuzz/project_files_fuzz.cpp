// Every project-file reader with the checks behind it and the image builder:
// the first byte picks the project file the rest becomes, then the CLI's
// check and build-image run over the project as the dialogs would.
#include "fuzz/fuzz_folder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const mirvane::fuzz::FuzzFolder folder;
    if (size == 0) return 0;
    folder.put_project_file(mirvane::fuzz::project_file_name(data[0]),
                            std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const std::string project = folder.project().string();
    mirvane::fuzz::run_cli(folder, {"check", project});
    mirvane::fuzz::run_cli(folder, {"build-image", project, "-o", (folder.project() / "bin" / "bank.bin").string()});
    return 0;
}
