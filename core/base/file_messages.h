#pragma once

#include "core/base/status.h"

#include <array>

// Texts of the file errors built below the message table; the message table
// holds the same English texts at the same indices (a test keeps them equal).
namespace mirvane::file_messages {

inline constexpr MessageText The_File{55, "The file "};
inline constexpr MessageText Cannot_Be_Read{56, " cannot be read."};
inline constexpr MessageText Not_Valid_Xml{57, " is not a valid XML file: "};
inline constexpr MessageText No_Xml_Element{58, "the file holds no XML element"};
inline constexpr MessageText At_Byte{59, " (at byte "};
inline constexpr MessageText Closing_Bracket{60, ")"};
inline constexpr MessageText Cannot_Write{61, "Cannot write the file "};
inline constexpr MessageText Reason{62, ": "};
inline constexpr MessageText Cannot_Be_Kept_As{63, " cannot be kept as "};
inline constexpr MessageText Defaults_Shown{64, "The default values are shown. Confirming with OK keeps a copy of the "
                                                "unreadable file ("};
inline constexpr MessageText Then_Writes_New{65, ") and then writes a new one."};
inline constexpr MessageText And{66, " and "};
inline constexpr MessageText Need_More_Than{67, " need more than "};
inline constexpr MessageText Gsd_Modules{68, " GSD modules of 64 bytes."};
inline constexpr MessageText Does_Not_Exist{69, " does not exist."};
inline constexpr MessageText Cannot_Be_Read_Because{71, " cannot be read: "};
inline constexpr MessageText Not_A_Regular_File{72, "it is not a regular file."};
inline constexpr MessageText Larger_Than{73, "it is larger than "};
inline constexpr MessageText Megabytes{74, " MB."};
inline constexpr MessageText Dangling_Link{75, "it is a link to a file that does not exist."};
inline constexpr MessageText Full_Stop{76, "."};

inline constexpr std::array all{The_File,
                                Cannot_Be_Read,
                                Not_Valid_Xml,
                                No_Xml_Element,
                                At_Byte,
                                Closing_Bracket,
                                Cannot_Write,
                                Reason,
                                Cannot_Be_Kept_As,
                                Defaults_Shown,
                                Then_Writes_New,
                                And,
                                Need_More_Than,
                                Gsd_Modules,
                                Does_Not_Exist,
                                Cannot_Be_Read_Because,
                                Not_A_Regular_File,
                                Larger_Than,
                                Megabytes,
                                Dangling_Link,
                                Full_Stop};

} // namespace mirvane::file_messages
