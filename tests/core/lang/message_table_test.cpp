/*
 * A default MessageTable has 2400 entries: English texts at the indexes in use, and a single blank
 * at every unused one.
 */
#include "core/lang/message_table.h"

#include <gtest/gtest.h>

using mirvane::MessageTable;

TEST(MessageTable, HoldsEveryIndexWithBlanksForUnused)
{
    MessageTable table;
    EXPECT_EQ(table.size(), 2400);
    EXPECT_EQ(table[0], "Begin");
    EXPECT_EQ(table[9], "None Configuration Opened ");
    EXPECT_EQ(table[306], " / ");
    EXPECT_EQ(table[77], " ");
    EXPECT_EQ(table[2399], " ");
}
