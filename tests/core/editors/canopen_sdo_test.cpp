/*
 * Tests the CANopen SDO client and server editors, each with a read table and a write table, which
 * are checked together against kCanopenLimits and saved in one file. Each rule case puts a valid
 * row in both tables and changes one cell. Client errors use header message 2160 and server errors
 * 2250. Only the first N Byte addresses of a row are checked, and write addresses are bounded by
 * the output size in the limits.
 */
#include "core/editors/canopen_sdo.h"
#include "tests/core/editors/editor_table_helpers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace mirvane;

namespace {

struct SdoTables {
    // The read table takes its shape from the spec's first table and the write table from its
    // second, as the check and file functions expect.
    explicit SdoTables(const TableEditorSpec& editor) : read(editor.tables[0].shape), write(editor.tables[1].shape) {}
    RuleTable read;
    RuleTable write;
};

// ID, Index, SubIndex, N Byte, Poll Time, [On Change,] Add Byte1..4, Mnemonic.
const std::vector<std::string> kClientRead = {"5", "0x6000", "1", "2", "100", "10", "11", "", "", "temp"};
// The client write row has N Byte 4 with all four addresses filled, the last at 1439. Its Poll
// Time is 0, which the write table accepts and the read table rejects.
const std::vector<std::string> kClientWrite = {"5", "$6200", "0", "4", "0", "Y", "0", "1", "2", "1439", "out"};
// Index, SubIndex, N Byte, Add Byte1..4, Mnemonic.
const std::vector<std::string> kServer = {"$2000", "0", "1", "0", "", "", "", "in"};

// Both wrappers use the default limits and message texts, so the rule cases can pass them
// directly.
Status client_check(const RuleTable& read, const RuleTable& write)
{
    return check_sdo_client_tables(read, write, kCanopenLimits, MessageTable());
}

Status server_check(const RuleTable& read, const RuleTable& write)
{
    return check_sdo_server_tables(read, write, kCanopenLimits, MessageTable());
}

} // namespace

TEST(SdoEditors, ShapesAndFiles)
{
    // The read and write tables can hold different numbers of rules.
    EXPECT_EQ(sdo_client_editor_spec().tables[0].shape.rule_rows, 256);
    EXPECT_EQ(sdo_server_editor_spec().tables[1].shape.rule_rows, 500);
    EXPECT_EQ(sdo_server_editor_spec().client_width, 749);
    EXPECT_EQ(sdo_client_editor_spec().tables[0].shape.columns.size(), 11u);
    // The client write table has one more column than the read table, the On Change check box.
    EXPECT_EQ(sdo_client_editor_spec().tables[1].shape.columns.size(), 12u);
    EXPECT_EQ(sdo_client_editor_spec().tables[1].shape.columns[SdoClientOnChange].kind, CellKind::CheckBox);
    EXPECT_EQ(sdo_server_editor_spec().tables[0].shape.columns.size(), 9u);
}

TEST(SdoClientEditor, Rules)
{
    // Device ID 0 and 128 fail. Index 0xFFF and 0x10000 fail while decimal 4096 passes. SubIndex
    // 256 and N Byte 3 fail. Poll Time 0 fails in the read table but passes in the write table,
    // where -1 fails, and a Device ID of 1.5 fails as not whole. With N Byte 2, garbage in Add
    // Byte3 passes.
    test::expect_rule_cases(
        sdo_client_editor_spec(), kClientRead, kClientWrite, 2160,
        {
            {false, SdoClientDeviceId, "0", 2161, ""},
            {false, SdoClientDeviceId, "128", 2161, ""},
            {false, SdoClientIndex, "0xFFF", 2162, ""},
            {false, SdoClientIndex, "0x10000", 2162, ""},
            {false, SdoClientIndex, "4096", 0, ""},
            {false, SdoClientSubIndex, "256", 2163, ""},
            {false, SdoClientNByte, "3", 2164, ""},
            {false, SdoClientPollTime, "0", 2165, ""},
            {false, SdoClientPollTime, "100000001", 2165, ""},
            {false, SdoClientReadAddressB1 + 1, "1440", 2167, "1439"},
            {false, SdoClientReadAddressB1 + 2, "garbage", 0, ""}, // N Byte 2: Add Byte3 and 4 unchecked
            {true, SdoClientPollTime, "0", 0, ""},
            {true, SdoClientPollTime, "-1", 2174, ""},
            {true, SdoClientDeviceId, "1.5", 2170, ""},
            {true, SdoClientWriteAddressB1 + 3, "1440", 2178, "1439"},
            {true, SdoClientWriteAddressB1, "-1", 2175, "1439"},
        },
        client_check);
}

TEST(SdoClientEditor, NByteFourChecksAllFourAddresses)
{
    SdoTables t(sdo_client_editor_spec());
    test::set_row(t.read, 1, kClientRead);
    // With N Byte 4 the empty Add Byte3 is now checked and fails, with the last valid address 1439
    // as its suffix.
    t.read.set_cell(1, SdoClientNByte, "4");
    EXPECT_EQ(client_check(t.read, t.write).message, test::row_error(MessageTable(), 2160, 1, 2168, "1439"));
}

TEST(SdoServerEditor, Rules)
{
    // A read index must lie from $2000 through 0x5FFF, so 0x1000 and 0x6000 fail. SubIndex "x100"
    // and N Byte 8 fail. In the write table, 8191 fails as an index and N Byte 0 fails.
    test::expect_rule_cases(sdo_server_editor_spec(), kServer, kServer, 2250,
                            {
                                {false, SdoServerIndex, "0x1000", 2251, ""},
                                {false, SdoServerIndex, "$2000", 0, ""},
                                {false, SdoServerIndex, "0x5FFF", 0, ""},
                                {false, SdoServerIndex, "0x6000", 2251, ""},
                                {false, SdoServerSubIndex, "x100", 2252, ""},
                                {false, SdoServerNByte, "8", 2253, ""},
                                {false, SdoServerAddressB1, "1440", 2254, "1439"},
                                {true, SdoServerIndex, "8191", 2258, ""},
                                {true, SdoServerNByte, "0", 2260, ""},
                            },
                            server_check);
}

TEST(SdoServerEditor, WriteTableAddressesUseTheOutputSize)
{
    SdoTables t(sdo_server_editor_spec());
    test::set_row(t.write, 1, kServer);
    t.write.set_cell(1, SdoServerNByte, "2");
    t.write.set_cell(1, SdoServerAddressB1 + 1, "100");
    EditorLimits sizes = kCanopenLimits;
    // Write addresses are bounded by bytes_out, so with 100 output bytes the last valid address is
    // 99 and 100 fails for Add Byte2.
    sizes.bytes_out = 100;
    EXPECT_EQ(check_sdo_server_tables(t.read, t.write, sizes, MessageTable()).message,
              test::row_error(MessageTable(), 2250, 1, 2262, "99"));
}

TEST(SdoEditors, FileRoundTrip)
{
    test::TempDir dir;
    for (const bool client : {true, false}) {
        const TableEditorSpec spec = client ? sdo_client_editor_spec() : sdo_server_editor_spec();
        const TableEditorSpec* editor = &spec;
        // Each file is named after its root element, which also wraps the SDO_Read and SDO_Write
        // sections.
        const auto file = dir / (editor->file.root + ".xml");
        SdoTables t(*editor);
        test::set_row(t.read, 1, client ? kClientRead : kServer);
        test::set_row(t.write, 1, client ? kClientWrite : kServer);
        test::set_row(t.write, 2, client ? kClientWrite : kServer);
        ASSERT_TRUE(write_rule_file(file, editor->file, {&t.read, &t.write}));
        const std::string text = test::read_text(file);
        EXPECT_EQ(text.rfind("<" + editor->file.root + "><SDO_Read><row ", 0), 0u) << text;
        EXPECT_NE(text.find("</SDO_Write></" + editor->file.root + "><!--SW_VERSION = 1.001-->"), std::string::npos);
        SdoTables back(*editor);
        ASSERT_TRUE(read_rule_file(file, editor->file, {&back.read, &back.write}));
        // Row 3 was never filled and must read back empty in both tables.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(back.read.row_values(r), t.read.row_values(r));
            EXPECT_EQ(back.write.row_values(r), t.write.row_values(r));
        }
    }
    // Client write attributes follow the column order, with On_Change between Poll_Time and the
    // first address.
    EXPECT_NE(test::read_text(dir / "SDO_Client_CANopen.xml")
                  .find("<row Device_ID=\"5\" Index=\"$6200\" SubIndex=\"0\" NByte=\"4\" Poll_Time=\"0\" "
                        "On_Change=\"Y\" Address_B1=\"0\""),
              std::string::npos);
}
