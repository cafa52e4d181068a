// The device-description generators over any project file: the first byte
// picks the file the rest becomes; every GSDML file made must be well-formed XML.
#include "core/base/xml_text.h"
#include "core/editors/bacnet_ede.h"
#include "core/generators/canopen_eds_generator.h"
#include "core/generators/gsd_generator.h"
#include "core/generators/gsdml_generator.h"
#include "core/generators/mib_generator.h"
#include "core/project/project_files.h"
#include "fuzz/fuzz_folder.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace mirvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::FuzzFolder folder;
    if (size == 0) return 0;
    folder.put_project_file(fuzz::project_file_name(data[0]),
                            std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const ProjectFiles files = project_files_in(folder.project());
    const generators::LocalDateTime now{2024, 1, 5, 10, 30};

    generators::make_mib(files);
    generators::make_canopen_eds(files, now);
    make_bacnet_ede(files, "plant", now);
    generators::GsdLengths lengths;
    if (generators::read_gsd_lengths(files.par_gen_file, lengths) &&
        generators::check_gsd_lengths(lengths, files.par_gen_file))
        generators::gsd_text(lengths);
    const generators::GeneratedFile gsdml = generators::make_gsdml(files);
    if (gsdml.status) {
        // Well-formed, and no character reference to a character XML cannot carry.
        pugi::xml_document doc;
        if (!doc.load_buffer(gsdml.bytes.data(), gsdml.bytes.size(), pugi::parse_default, pugi::encoding_utf8) ||
            !xml::check_document_text(doc))
            std::abort();
    }
    return 0;
}
