/*
 * Checks compute_io_map two ways: against expectations worked out independently, and against the
 * bytes that build_bank_image writes. The inputs are random rules files. generate draws rows for a
 * Shape from a seeded mt19937, and GeneratedProject::write puts them, with the DeviceNet sizes,
 * into ParGen.xml and EtherNetIP_Master_Rules.xml in a temporary folder. The test builds the image
 * from those files, and map_of_files re-reads the rules through slave_row_elements and
 * slave_row_texts. expect_map_agrees then walks the generated rows in order, skipping unused ones,
 * and compares every entry field by field. Two hand-written cases pin zero counts and the defaults
 * for missing attributes.
 */
#include "core/update/bank_image.h"
#include "core/update/io_map.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace mirvane;
using namespace mirvane::bank;

namespace {

// One row of a generated rules file and what the image must make of it.
struct GeneratedRow {
    // "-" makes write() leave the Enable attribute out entirely, which is not the same as "",
    // where Enable="" is written.
    std::string enable; // attribute text; "-" leaves the attribute out
    // Whether the map must take this row; it is decided before the enable text is picked, so the
    // spelling never decides the expectation.
    bool used;
    std::string ip;
    std::int64_t start_input, num_input, start_output, num_output;
};

// A project whose rules file holds the generated rows, a comment between each
// pair (comments are no rows), with the given DeviceNet sizes.
struct GeneratedProject {
    test::TempDir dir;
    std::vector<GeneratedRow> rows;

    void write(std::int32_t nb_in, std::int32_t nb_out) const
    {
        // nb_in becomes DNETS_NB_IN and nb_out becomes DNETS_NB_OUT, the sizes the map's limits
        // are taken from, crossed over.
        test::write_text(dir / "ParGen.xml", "<Par_Gen><DNETS_NB_IN>" + std::to_string(nb_in) +
                                                 "</DNETS_NB_IN><DNETS_NB_OUT>" + std::to_string(nb_out) +
                                                 "</DNETS_NB_OUT></Par_Gen>");
        std::string xml = "<EtherNetIP_Master_Access>";
        for (const GeneratedRow& row : rows) {
            xml += "<row ";
            if (row.enable != "-") xml += "Enable=\"" + row.enable + "\" ";
            xml += "IP_Address=\"" + row.ip + "\" Start_Input=\"" + std::to_string(row.start_input) +
                   "\" Num_Input=\"" + std::to_string(row.num_input) + "\" Start_Output=\"" +
                   std::to_string(row.start_output) + "\" Num_Output=\"" + std::to_string(row.num_output) +
                   "\" Time_Poll=\"100\"/><!--between rows-->";
        }
        test::write_text(dir / "EtherNetIP_Master_Rules.xml", xml + "</EtherNetIP_Master_Access>");
    }
};

// Counts are drawn from count_low..count_high and starts from 0..start_high; both DeviceNet sizes
// default to 455 when a shape leaves them out.
struct Shape {
    const char* name;
    int rows;
    int enabled_percent; // chance of a row being enabled
    std::int64_t count_low, count_high;
    std::int64_t start_high;
    std::int32_t nb_in = 455, nb_out = 455;
};

void generate(const Shape& shape, unsigned seed, GeneratedProject& project)
{
    std::mt19937 random(seed);
    auto pick = [&random](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    // The test expects Y in either case, with surrounding spaces, to enable a row, while N, n, an
    // empty value, an absent attribute and "YY" all leave it disabled.
    static const char* const kEnabled[] = {"Y", "y", " Y ", "y "};
    static const char* const kDisabled[] = {"N", "n", "", "-", "YY"};
    for (int i = 0; i < shape.rows; ++i) {
        const bool used = pick(1, 100) <= shape.enabled_percent;
        const std::string enable = used ? kEnabled[pick(0, 3)] : kDisabled[pick(0, 4)];
        project.rows.push_back({enable, used, "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1),
                                pick(0, shape.start_high), pick(shape.count_low, shape.count_high),
                                pick(0, shape.start_high), pick(shape.count_low, shape.count_high)});
    }
    project.write(shape.nb_in, shape.nb_out);
}

// The image keeps 16-bit fields, so only the low 16 bits are compared: 70000 becomes 4464, and -3
// becomes 65533.
std::uint16_t low_16(std::int64_t value)
{
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

// The map against the generator's own reckoning and against the built image's bytes.
void expect_map_agrees(const GeneratedProject& project, const Shape& shape, const IoMap& map, const Image& image)
{
    // The slave count in the image must equal the number of map entries, which excludes disabled
    // rows and rows past capacity.
    ASSERT_EQ(get_u32(image, kSlaveCount), map.entries.size());
    std::int64_t input_sum = 0, output_sum = 0, input_used = 0, output_used = 0;
    std::vector<int> beyond;
    std::size_t n = 0;
    for (std::size_t i = 0; i < project.rows.size(); ++i) {
        const GeneratedRow& row = project.rows[i];
        if (!row.used) continue;
        // Once kEntryCount entries are filled, each further used row is recorded by its 1-based
        // row number, gets no entry and moves no offset.
        if (n == kEntryCount) {
            beyond.push_back(static_cast<int>(i) + 1);
            continue;
        }
        ASSERT_LT(n, map.entries.size());
        const IoMapEntry& entry = map.entries[n];
        const std::size_t at = entry_offset(n);
        SCOPED_TRACE("entry " + std::to_string(n));
        EXPECT_EQ(entry.entry, static_cast<int>(n));
        EXPECT_EQ(entry.row, static_cast<int>(i) + 1);
        EXPECT_EQ(dotted(entry.ip), row.ip);
        // The four address bytes sit at the very start of the entry's block in the image.
        EXPECT_TRUE(std::equal(entry.ip.begin(), entry.ip.end(), image.begin() + static_cast<std::ptrdiff_t>(at)));

        EXPECT_EQ(entry.input.slave_start, low_16(row.start_input));
        EXPECT_EQ(entry.input.count, low_16(row.num_input));
        // Each offset is the running sum of earlier counts: counts 8, 0 and 2 give offsets 0, 8
        // and 8.
        EXPECT_EQ(entry.input.devicenet_offset, low_16(input_sum));
        EXPECT_EQ(entry.output.slave_start, low_16(row.start_output));
        EXPECT_EQ(entry.output.count, low_16(row.num_output));
        EXPECT_EQ(entry.output.devicenet_offset, low_16(output_sum));

        EXPECT_EQ(get_u16(image, at + kEntryStartInput), entry.input.slave_start);
        EXPECT_EQ(get_u16(image, at + kEntryNumInput), entry.input.count);
        EXPECT_EQ(get_u16(image, at + kEntryInputOffset), entry.input.devicenet_offset);
        EXPECT_EQ(get_u16(image, at + kEntryStartOutput), entry.output.slave_start);
        EXPECT_EQ(get_u16(image, at + kEntryNumOutput), entry.output.count);
        EXPECT_EQ(get_u16(image, at + kEntryOutputOffset), entry.output.devicenet_offset);

        EXPECT_EQ(entry.input.empty(), low_16(row.num_input) == 0);
        if (!entry.input.empty()) {
            // devicenet_last is inclusive, so an offset of 8 with a count of 2 ends at 9.
            EXPECT_EQ(entry.input.devicenet_last(), entry.input.devicenet_offset + low_16(row.num_input) - 1);
        }
        // The offset sums add the full row values and are cut to 16 bits only when compared, while
        // the used totals add the already-cut counts; with wrapping counts the two differ.
        input_sum += row.num_input;
        output_sum += row.num_output;
        input_used += low_16(row.num_input);
        output_used += low_16(row.num_output);
        ++n;
    }
    EXPECT_EQ(map.entries.size(), n);
    EXPECT_EQ(map.rows_beyond_capacity, beyond);
    EXPECT_EQ(map.input.used, input_used);
    EXPECT_EQ(map.output.used, output_used);
    // The limits cross over: inputs are bounded by nb_out and outputs by nb_in, which is why the
    // test passes {nb_out, nb_in} to map_of_files in that order.
    EXPECT_EQ(map.input.limit, shape.nb_out) << "the inputs fill the produced data";
    EXPECT_EQ(map.output.limit, shape.nb_in) << "the outputs come from the consumed data";
    EXPECT_EQ(map.input.over(), input_used > shape.nb_out);
    // unused never goes below zero: once over the limit it is 0.
    EXPECT_EQ(map.input.unused(), input_used < shape.nb_out ? shape.nb_out - input_used : 0);
}

IoMap map_of_files(const GeneratedProject& project, IoLimits limits)
{
    pugi::xml_document rules;
    rules.load_file((project.dir / "EtherNetIP_Master_Rules.xml").c_str());
    std::vector<SlaveRowTexts> rows;
    for (const pugi::xml_node row : slave_row_elements(rules.first_child()))
        rows.push_back(slave_row_texts(row));
    return compute_io_map(rows, limits);
}

TEST(IoMap, AgreesWithTheBuiltImageOnGeneratedProjects)
{
    // Fields run in order: name, rows, enabled percent, count low, count high, start high, then
    // optional nb_in and nb_out. "past the limits" uses 100 for inputs and 300 for outputs, with
    // counts of 40 to 120 over ten rows.
    const Shape shapes[] = {
        {"no rows", 0, 100, 0, 10, 10},
        {"none enabled", 8, 0, 1, 10, 10},
        {"counts of 0", 10, 100, 0, 0, 500},
        {"a few small slaves", 6, 70, 0, 40, 200},
        {"more than ten enabled", 16, 100, 1, 20, 100},
        {"past the limits", 10, 100, 40, 120, 100, 100, 300},
        {"low 16 bits wrap", 10, 100, 20000, 70000, 70000},
        {"negative texts", 5, 100, -3, 3, 5},
    };
    for (const Shape& shape : shapes) {
        // Four seeds per shape; SCOPED_TRACE puts the shape and the seed into any failure message.
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(shape.name) + ", seed " + std::to_string(seed));
            GeneratedProject project;
            generate(shape, seed, project);
            const BankImageBuild built =
                build_bank_image(project.dir / "ParGen.xml", project.dir / "EtherNetIP_Master_Rules.xml");
            ASSERT_TRUE(built.status.ok) << built.status.message;
            // Every shape has to build, negative and wrapping values included, before the map is
            // compared with the image.
            expect_map_agrees(project, shape, map_of_files(project, {shape.nb_out, shape.nb_in}), built.image);
        }
    }
}

TEST(IoMap, CountOfZeroKeepsItsPlaceWithAnEmptyRange)
{
    // The fields are enable, address, input start, input count, output start, output count and
    // mnemonic. Input counts of 8, 0 and 2 give used 10, and with the default limit of 455, unused
    // is 445.
    const IoMap map = compute_io_map({{"Y", "1.1.1.1", "0", "8", "0", "0", {}},
                                      {"Y", "2.2.2.2", "5", "0", "3", "4", "pump"},
                                      {"Y", "3.3.3.3", "0", "2", "0", "1", {}}},
                                     {});
    ASSERT_EQ(map.entries.size(), 3u);
    EXPECT_TRUE(map.entries[1].input.empty());
    EXPECT_EQ(map.entries[1].input.devicenet_offset, 8);
    EXPECT_EQ(map.entries[2].input.devicenet_offset, 8);
    EXPECT_TRUE(map.entries[0].output.empty());
    EXPECT_EQ(map.entries[1].output.devicenet_offset, 0);
    EXPECT_EQ(map.entries[1].mnemonic, "pump");
    EXPECT_EQ(map.input.used, 10);
    EXPECT_EQ(map.input.unused(), 445);
}

TEST(IoMap, MissingAttributesTakeTheImageDefaults)
{
    const IoMap map = compute_io_map({{"Y", {}, {}, {}, {}, {}, {}}, {"Y", "", "x", "abc", {}, "$10", {}}}, {});
    ASSERT_EQ(map.entries.size(), 2u);
    EXPECT_EQ(dotted(map.entries[0].ip), "255.255.255.255");
    EXPECT_EQ(dotted(map.entries[1].ip), "0.0.0.0");
    EXPECT_TRUE(map.entries[1].input.empty());
    EXPECT_EQ(map.entries[1].output.count, 16);
}

} // namespace
