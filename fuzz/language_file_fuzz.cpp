// The language-file loader: decoding and the STR lines applied over the English table.
#include "core/base/text_codec.h"
#include "core/lang/language_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static mirvane::MessageTable table;
    table.fill_english();
    mirvane::apply_language_text(
        table, mirvane::decode_text_file(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
