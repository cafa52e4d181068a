// The EDS reader: text decoding, entry collection and connection decoding,
// then the chooser's cells for every connection that decodes.
#include "core/base/text_codec.h"
#include "core/slaves/eds_import.h"
#include "core/slaves/eds_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const mirvane::EdsConnection& conn : mirvane::decode_eds_connections(mirvane::decode_text_file(bytes)))
        mirvane::eds_import_cells(mirvane::connection_row_cells(conn));
    return 0;
}
