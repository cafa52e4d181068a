#pragma once

#include "core/base/status.h"
#include "core/lang/message_table.h"

#include <string>

namespace mirvane {

// A status message in the language of `texts`: its pieces from the table
// where they name an index, as they are otherwise; a message without pieces
// as it was written.
std::string status_text(const Status& status, const MessageTable& texts);

} // namespace mirvane
