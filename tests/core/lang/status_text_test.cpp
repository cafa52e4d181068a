/*
 * Messages built outside the table, in file_messages and update_messages, carry their own English
 * copy, and these must equal the table's text at the same index. status_text rebuilds a failed
 * Status from its pieces. Fixed pieces come from the table given to it, so a translation takes
 * effect, while inserted values such as paths and reasons pass through unchanged.
 */
#include "core/base/file_messages.h"
#include "core/lang/status_text.h"
#include "core/update/update_messages.h"

#include <gtest/gtest.h>

using namespace mirvane;

TEST(StatusText, MessagesBuiltBelowTheTableMatchItsEnglishTexts)
{
    const MessageTable english;
    for (const MessageText& m : file_messages::all)
        EXPECT_EQ(english[m.index], m.english) << m.index;
    for (const MessageText& m : update_messages::all)
        EXPECT_EQ(english[m.index], m.english) << m.index;
}

TEST(StatusText, PiecesFollowTheTableAndVariablePartsStay)
{
    const Status status =
        Status::failure({file_messages::kCannotWrite, "/x/ParGen.xml", file_messages::Reason, "full"});
    EXPECT_EQ(status.message, "Cannot write the file /x/ParGen.xml: full");

    // Indexes 61 and 62 hold the two fixed pieces of the cannot-write message, so replacing them
    // translates it around the path and the reason.
    MessageTable german;
    german.set(61, "Die Datei kann nicht geschrieben werden: ");
    german.set(62, " - ");
    EXPECT_EQ(status_text(status, german), "Die Datei kann nicht geschrieben werden: /x/ParGen.xml - full");
}

TEST(StatusText, MessagesWithoutPiecesShowAsWritten)
{
    MessageTable table;
    EXPECT_EQ(status_text(Status::failure("Error row 3!! x"), table), "Error row 3!! x");
    EXPECT_EQ(status_text(Status::success(), table), "");
}
