// The settings file: read, saved again, and what was saved must load as XML.
#include "core/base/xml_file.h"
#include "core/project/settings_file.h"
#include "fuzz/fuzz_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const mirvane::fuzz::FuzzFolder folder;
    const auto file = folder.base() / mirvane::kSettingsFileName;
    folder.put_file(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const mirvane::Settings settings = mirvane::read_settings(folder.base());
    if (mirvane::write_settings(settings, folder.base())) {
        mirvane::xml::Document saved;
        mirvane::xml::load(file, saved);
        if (saved.state != mirvane::xml::LoadState::Loaded) std::abort(); // a save must be well-formed
    }
    return 0;
}
