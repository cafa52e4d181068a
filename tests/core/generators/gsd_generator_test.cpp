/*
 * Checks the GSD generator: read_gsd_lengths takes the two lengths from ParGen.xml, gsd_text turns
 * them into the file text, check_gsd_lengths refuses lengths that need too many modules, and
 * gsd_file_name names the output. Generated text is split with crlf_lines, so a line not ended by
 * CR LF comes back marked as unterminated and fails the line comparisons. Tests that need input
 * write ParGen.xml into a fresh temporary project and read it back through its file list.
 */
#include "core/generators/gsd_generator.h"
#include "tests/core/generators/generator_test_project.h"

#include <gtest/gtest.h>

using namespace mirvane;
using namespace mirvane::generators;

namespace {

// Keeps the lines that begin with prefix, in order; rfind from position 0 only matches at the
// start, so a line that merely contains "Slot(" is not picked up.
std::vector<std::string> lines_starting(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

TEST(GsdGenerator, MatchesTheReferenceFileByteForByte)
{
    GsdLengths lengths;
    ASSERT_TRUE(read_gsd_lengths(test::fixture("generators/gsd/ParGen.xml"), lengths));
    EXPECT_EQ(lengths.gsd_input_len, 100);
    EXPECT_EQ(lengths.gsd_output_len, 64);
    EXPECT_EQ(gsd_text(lengths), test::read_text(test::fixture("generators/gsd/expected.gsd")));
}

TEST(GsdGenerator, ModulesOf64BytesAndTheRest)
{
    struct Case {
        int input, output;
        std::vector<std::string> modules;
        const char* lengths_line; // Max_Module line
    };
    // Lengths are cut into 64-byte modules plus one for the rest, inputs (DI) before outputs (DO),
    // with port numbers running on across both. The second byte is the module size minus one: 100
    // inputs give 64 (0x3F) and 36 (0x23), and 65 outputs give 64 and 1 (0x00). A zero or negative
    // length adds no module, so -5/1 yields one DO on port 1.
    const std::vector<Case> cases = {
        {100,
         64,
         {"Module=\"DI  (PORT1)    \" 0x42,0x3F,0x00,0x01", "Module=\"DI  (PORT2)    \" 0x42,0x23,0x00,0x02",
          "Module=\"DO  (PORT3)    \" 0x82,0x3F,0x00,0x03"},
         "Max_Module=3"},
        {64, 0, {"Module=\"DI  (PORT1)    \" 0x42,0x3F,0x00,0x01"}, "Max_Module=1"},
        {0,
         65,
         {"Module=\"DO  (PORT1)    \" 0x82,0x3F,0x00,0x01", "Module=\"DO  (PORT2)    \" 0x82,0x00,0x00,0x02"},
         "Max_Module=2"},
        {0, 0, {}, "Max_Module=0"},
        {-5, 1, {"Module=\"DO  (PORT1)    \" 0x82,0x00,0x00,0x01"}, "Max_Module=1"},
    };
    for (const Case& c : cases) {
        const auto lines = test::crlf_lines(gsd_text({c.input, c.output}));
        EXPECT_EQ(lines_starting(lines, "Module="), c.modules) << c.input << '/' << c.output;
        EXPECT_TRUE(test::has_line(lines, c.lengths_line)) << c.input << '/' << c.output;
        // each module: its line, its number, EndModule; one slot per module
        const auto slots = lines_starting(lines, "Slot(");
        // ASSERT rather than EXPECT, because the loop below indexes slots by module number.
        ASSERT_EQ(slots.size(), c.modules.size());
        for (std::size_t i = 0; i < c.modules.size(); ++i) {
            const auto at = test::line_index(lines, c.modules[i]);
            EXPECT_EQ(lines[static_cast<std::size_t>(at) + 1], std::to_string(i + 1));
            EXPECT_EQ(lines[static_cast<std::size_t>(at) + 2], "EndModule");
            const std::string n = std::to_string(i + 1);
            // For module 2 this is: Slot(2) = "Slot 2" 2 2.
            EXPECT_EQ(slots[i], "Slot(" + n + ") = \"Slot " + n + "\" " + n + " " + n);
        }
    }
}

TEST(GsdGenerator, LengthLinesAndLayout)
{
    // Max_Data_Len is the sum of both lengths: 100 + 64 = 164.
    const auto lines = test::crlf_lines(gsd_text({100, 64}));
    for (const char* line : {"Max_Input_Len=100", "Max_Output_Len=64", "Max_Data_Len=164"})
        EXPECT_TRUE(test::has_line(lines, line)) << line;
    // The header is exactly 21 lines starting with ';', followed by two blank lines and then the
    // #Profibus_DP section.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].front(), ';') << i;
    EXPECT_EQ(lines[21], "");
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[23], "#Profibus_DP");
    const auto slots_end = test::line_index(lines, "EndSlotDefinition");
    // This also rules out -1 (not found) before the index is used to size the expected count.
    ASSERT_GT(slots_end, 0);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(slots_end) + 5); // four blank lines end the file
    EXPECT_EQ(lines.back(), "");
}

TEST(GsdGenerator, MissingElementsGiveZeroLengths)
{
    test::GeneratorProject project;
    project.write(project.files.par_gen_file, "<Par_Gen><PROFINET_NB_IN>abc</PROFINET_NB_IN></Par_Gen>");
    // Both fields start at 7, which shows that a successful read overwrites them with 0, both for
    // the non-numeric PROFINET_NB_IN and for the missing PROFINET_NB_OUT.
    GsdLengths lengths{7, 7};
    ASSERT_TRUE(read_gsd_lengths(project.files.par_gen_file, lengths));
    EXPECT_EQ(lengths.gsd_input_len, 0);
    EXPECT_EQ(lengths.gsd_output_len, 0);

    // An unclosed root fails to parse, and the Status message must name the file.
    project.write(project.files.par_gen_file, "<Par_Gen>");
    const Status malformed = read_gsd_lengths(project.files.par_gen_file, lengths);
    EXPECT_FALSE(malformed);
    EXPECT_NE(malformed.message.find("ParGen.xml"), std::string::npos);
}

TEST(GsdGenerator, LengthsNeedingMoreThan255ModulesAreRefused)
{
    struct Case {
        const char* out; // PROFINET_NB_OUT: input length
        const char* in;  // PROFINET_NB_IN: output length
        bool accepted;
    };
    // Each module holds 64 bytes. 16320 = 255 × 64 is accepted, and one byte more needs a 256th
    // module. 8128 = 127 × 64 plus 8192 = 128 × 64 makes 255 modules, while 8129 tips the count to
    // 256.
    const Case cases[] = {
        {"16320", "0", true},       // 255 modules
        {"16321", "0", false},      // 256
        {"8128", "8192", true},     // 127 + 128
        {"8129", "8192", false},    // 128 + 128
        {"2147483647", "0", false}, // would be 33 million lines
        {"0", "0x7FFFFFFF", false},
    };
    test::GeneratorProject project;
    for (const Case& c : cases) {
        project.write(project.files.par_gen_file, std::string("<Par_Gen><PROFINET_NB_IN>") + c.in +
                                                      "</PROFINET_NB_IN><PROFINET_NB_OUT>" + c.out +
                                                      "</PROFINET_NB_OUT></Par_Gen>");
        GsdLengths lengths;
        // Reading succeeds in every case, so the refusal must come from check_gsd_lengths and not
        // from the reader.
        ASSERT_TRUE(read_gsd_lengths(project.files.par_gen_file, lengths));
        const Status status = check_gsd_lengths(lengths, project.files.par_gen_file);
        EXPECT_EQ(status.ok, c.accepted) << c.out << '/' << c.in;
        if (!c.accepted) {
            EXPECT_NE(status.message.find("ParGen.xml"), std::string::npos) << status.message;
        }
    }
}

TEST(GsdGenerator, FileNameGetsTheExtensionUnlessItEndsWithIt)
{
    // .gsd is added unless the name already ends in it, in any letter case; .gsdx, a .gsd in the
    // middle, or one in a folder name does not count.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/p/slave", "/p/slave.gsd"},
        {"/p/slave.gsd", "/p/slave.gsd"},
        {"/p/slave.GSD", "/p/slave.GSD"},
        {"/p/slave.Gsd", "/p/slave.Gsd"},
        {"/p/slave.gsdx", "/p/slave.gsdx.gsd"},
        {"/p/a.gsd.b", "/p/a.gsd.b.gsd"},
        {"/old.gsd/slave", "/old.gsd/slave.gsd"},
        {"C:\\x.gsd\\s.gsd", "C:\\x.gsd\\s.gsd"},
    };
    for (const auto& [chosen, expected] : cases)
        EXPECT_EQ(gsd_file_name(chosen), expected);
}

} // namespace
