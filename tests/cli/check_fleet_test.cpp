/*
 * Runs mirvane-cli's check and build-image over several project folders in one call and checks the
 * plain and JUnit reports. Fleet builds three projects in a temporary folder: "good" is left
 * empty, "other" gets an SNMP_Trap.xml, and "bad" gets a ParGen.xml whose device id is 64. The
 * tests rely on projects being reported in argument order. They also expect exit code 0 when all
 * pass, 1 when a check fails, and 2 for a missing folder, an unreadable file or a refused option
 * mix.
 */
#include "core/params/par_gen_file.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace mirvane;

namespace {

// Three projects as a site keeps them: two good, one with a bad DeviceNet id.
struct Fleet {
    test::TempDir root;
    // Members are initialised in declaration order, so `root` must stay first for these paths to
    // be built from it.
    std::string good = (root / "good").string();
    std::string other = (root / "other").string();
    std::string bad = (root / "bad").string();

    Fleet()
    {
        // "good" gets no files, so its check runs on the defaults alone.
        for (const auto& dir : {good, other, bad})
            std::filesystem::create_directories(dir);
        test::write_text(root / "other" / "SNMP_Trap.xml", "<SNMP_Trap_Access/>");
        ParGenValues values;
        values.device_id = "64";
        // This is EXPECT rather than ASSERT because fatal gtest assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(write_par_gen(root / "bad" / "ParGen.xml", values).ok);
    }
};

// This is the message expected for the device id of 64 written into "bad".
constexpr const char* kBadId = "Error DeviceNet Slave!! ID Device must be between 0 and 63";

TEST(CliCheckFleet, EveryProjectIsReportedAndOneFailureFailsTheRun)
{
    Fleet f;
    const auto all_good = test::run_cli({"check", f.good, f.other});
    EXPECT_EQ(all_good.exit_code, 0) << all_good.err;
    EXPECT_EQ(all_good.out, f.good + ": OK\n" + f.other + ": OK\n");

    const auto one_bad = test::run_cli({"check", f.good, f.bad, f.other});
    EXPECT_EQ(one_bad.exit_code, 1);
    EXPECT_EQ(one_bad.out, f.good + ": OK\n" + f.bad + ": " + kBadId + "\n" + f.other + ": OK\n");

    // Even with the missing folder, the good project is still reported on standard output; the
    // error itself goes to standard error.
    const auto missing = test::run_cli({"check", f.good, (f.root / "gone").string()});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_EQ(missing.out, f.good + ": OK\n");
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos);
}

// pugixml gives an empty node when no suite has that name, so the calls chained on it yield empty
// nodes and the EXPECTs fail instead of crashing.
pugi::xml_node suite_named(const pugi::xml_document& doc, const std::string& name)
{
    return doc.child("testsuites").find_child_by_attribute("testsuite", "name", name.c_str());
}

TEST(CliCheckFleet, JunitReportHasOneCasePerProjectAndFile)
{
    Fleet f;
    const auto result = test::run_cli({"check", "--format", "junit", f.good, f.bad, f.other});
    EXPECT_EQ(result.exit_code, 1);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(result.out.c_str())) << result.out;
    const pugi::xml_node all = doc.child("testsuites");
    // The 7 cases are 2 for good, 2 for bad and 3 for other. The single failure is bad's
    // ParGen.xml.
    EXPECT_EQ(all.attribute("tests").as_int(), 7);
    EXPECT_EQ(all.attribute("failures").as_int(), 1);
    EXPECT_EQ(all.attribute("errors").as_int(), 0);

    const auto case_names = [](pugi::xml_node suite) {
        std::vector<std::string> names;
        for (pugi::xml_node test : suite.children("testcase"))
            names.emplace_back(test.attribute("name").value());
        return names;
    };
    // ParGen.xml and EtherNetIP_Master_Rules.xml get a case even when the file is absent, whereas
    // SNMP_Trap.xml appears only where the file exists.
    EXPECT_EQ(case_names(suite_named(doc, f.good)),
              (std::vector<std::string>{"ParGen.xml", "EtherNetIP_Master_Rules.xml"}));
    EXPECT_EQ(case_names(suite_named(doc, f.other)),
              (std::vector<std::string>{"ParGen.xml", "EtherNetIP_Master_Rules.xml", "SNMP_Trap.xml"}));
    const pugi::xml_node failure =
        suite_named(doc, f.bad).find_child_by_attribute("testcase", "name", "ParGen.xml").child("failure");
    EXPECT_STREQ(failure.attribute("message").value(), kBadId);
}

TEST(CliCheckFleet, JunitReportOfAnUnreadableFileOrMissingFolderIsAnError)
{
    Fleet f;
    // The unclosed root element makes the file unreadable, which counts as an error rather than a
    // failure. The missing folder adds the second error.
    test::write_text(f.root / "good" / "EtherNetIP_Master_Rules.xml", "<EtherNetIP_Master_Access>");
    const auto result = test::run_cli({"check", "--format=junit", f.good, (f.root / "gone").string()});
    EXPECT_EQ(result.exit_code, 2);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(result.out.c_str())) << result.out;
    EXPECT_EQ(doc.child("testsuites").attribute("errors").as_int(), 2);
    EXPECT_TRUE(suite_named(doc, f.good)
                    .find_child_by_attribute("testcase", "name", "EtherNetIP_Master_Rules.xml")
                    .child("error"));
    EXPECT_TRUE(suite_named(doc, (f.root / "gone").string()).child("testcase").child("error"));
}

TEST(CliCheckFleet, BuildImageJunitReportsTheImage)
{
    Fleet f;
    const auto built = test::run_cli({"build-image", "--format", "junit", f.good});
    EXPECT_EQ(built.exit_code, 0) << built.err;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(built.out.c_str())) << built.out;
    const pugi::xml_node test = suite_named(doc, f.good).child("testcase");
    EXPECT_STREQ(test.attribute("name").value(), "bank.bin");
    // A passing case has no failure or error child.
    EXPECT_FALSE(test.first_child());
    EXPECT_TRUE(std::filesystem::exists(f.root / "good" / "bin" / "bank.bin"));

    // A truncated ParGen.xml makes the image build fail, which the report shows as an error case
    // with exit code 2.
    test::write_text(f.root / "bad" / "ParGen.xml", "<Par_Gen>");
    const auto broken = test::run_cli({"build-image", "--format", "junit", f.bad});
    EXPECT_EQ(broken.exit_code, 2);
    ASSERT_TRUE(doc.load_string(broken.out.c_str())) << broken.out;
    EXPECT_TRUE(suite_named(doc, f.bad).child("testcase").child("error"));

    // The JUnit report and the image written to "-" would both go to standard output, so this
    // combination is refused.
    EXPECT_EQ(test::run_cli({"build-image", "--format", "junit", f.good, "-o", "-"}).exit_code, 2)
        << "the report and the image cannot share standard output";
}

} // namespace
