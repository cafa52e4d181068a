/*
 * English pieces of file error messages, each tagged with its message-table number.
 * Status::failure puts a list of these pieces and inserted texts such as a path together in order.
 * Example: {kTheFile, name, kDoesNotExist} reads "The file <name> does not exist.". The numbers
 * run from 55 to 76 with 70 left out. `all` gathers every one of the 21 pieces so they can be
 * checked against the table together.
 */
#pragma once

#include "core/base/status.h"

#include <array>

// Texts of the file errors built below the message table; the message table
// holds the same English texts at the same indices (a test keeps them equal).
namespace mirvane::file_messages {

// Leading and trailing blanks are part of each text, since pieces are joined with no separator.
inline constexpr MessageText kTheFile{55, "The file "};
inline constexpr MessageText kCannotBeRead{56, " cannot be read."};
inline constexpr MessageText kNotValidXml{57, " is not a valid XML file: "};
inline constexpr MessageText kNoXmlElement{58, "the file holds no XML element"};
inline constexpr MessageText kAtByte{59, " (at byte "};
inline constexpr MessageText kClosingBracket{60, ")"};
inline constexpr MessageText kCannotWrite{61, "Cannot write the file "};
inline constexpr MessageText Reason{62, ": "};
inline constexpr MessageText kCannotBeKeptAs{63, " cannot be kept as "};
// kDefaultsShown and kThenWritesNew surround a file name: "...unreadable file (" + name + ") and
// then writes a new one.".
inline constexpr MessageText kDefaultsShown{64, "The default values are shown. Confirming with OK keeps a copy of the "
                                                "unreadable file ("};
inline constexpr MessageText kThenWritesNew{65, ") and then writes a new one."};
inline constexpr MessageText And{66, " and "};
inline constexpr MessageText kNeedMoreThan{67, " need more than "};
inline constexpr MessageText kGsdModules{68, " GSD modules of 64 bytes."};
inline constexpr MessageText kDoesNotExist{69, " does not exist."};
inline constexpr MessageText kCannotBeReadBecause{71, " cannot be read: "};
inline constexpr MessageText kNotARegularFile{72, "it is not a regular file."};
inline constexpr MessageText kLargerThan{73, "it is larger than "};
inline constexpr MessageText Megabytes{74, " MB."};
inline constexpr MessageText kDanglingLink{75, "it is a link to a file that does not exist."};
inline constexpr MessageText kFullStop{76, "."};

// Holds each constant above exactly once; a new piece must be added here as well.
inline constexpr std::array all{
    kTheFile,      kCannotBeRead,        kNotValidXml,     kNoXmlElement,  kAtByte,   kClosingBracket, kCannotWrite,
    Reason,        kCannotBeKeptAs,      kDefaultsShown,   kThenWritesNew, And,       kNeedMoreThan,   kGsdModules,
    kDoesNotExist, kCannotBeReadBecause, kNotARegularFile, kLargerThan,    Megabytes, kDanglingLink,   kFullStop};

} // namespace mirvane::file_messages
