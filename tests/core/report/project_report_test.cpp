/*
 * Builds HTML project reports from temporary projects made with ReportProject and checks what the
 * pages contain. Report::build loads the report from the folder, pins the date, then renders it.
 * Other tests call load_project_report directly, either on the files or on an unsaved RuleTable
 * with explicit limits, and compare the two. svg_fragments cuts out each inline bar so it can be
 * parsed as XML on its own.
 */
#include "core/report/project_report.h"
#include "core/update/bank_image.h"
#include "tests/core/report/report_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <regex>

using namespace mirvane;

namespace {

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The search resumes one character after each match, so overlapping matches are all counted.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The inline SVG elements of a document, each parsed as XML.
std::vector<std::string> svg_fragments(const std::string& html)
{
    std::vector<std::string> found;
    for (std::size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1))
        found.push_back(html.substr(at, html.find("</svg>", at) + 6 - at));
    return found;
}

struct Report : test::ReportProject {
    std::string html;
    ProjectReport report;

    // An ASSERT here returns only from build, so the calling test goes on with an empty html.
    void build()
    {
        const Status loaded = load_project_report(dir, texts, report);
        ASSERT_TRUE(loaded.ok) << loaded.message;
        // A fixed date makes the heading text predictable.
        report.date = "2026-01-02 03:04";
        html = project_report_html(report, texts);
    }
};

TEST(ProjectReport, HoldsEveryPartOfTheProject)
{
    Report r;
    test::write_text(r.files.par_gen_file, "<Par_Gen><EtherNetIP_Master_IP1>10</EtherNetIP_Master_IP1>"
                                           "<DNETS_BAUDRATE>1</DNETS_BAUDRATE><DNETS_ID_DEV>5</DNETS_ID_DEV>"
                                           "<DNETS_NB_IN>32</DNETS_NB_IN><DNETS_NB_OUT>64</DNETS_NB_OUT></Par_Gen>");
    r.write_rules(test::slave_row("10.0.0.11", 16, 8, "Pump") + test::slave_row("10.0.0.12", 99, 99, "spare", "N") +
                  test::slave_row("10.0.0.13", 20, 0, "Valves"));
    r.build();
    // The image is built from the same two files, so its checksum must match the one in the
    // report.
    const BankImageBuild image = build_bank_image(r.files.par_gen_file, r.files.ethernetip_rules_file);

    for (const std::string& part : {
             std::string("<h1>Plant</h1>"),
             std::string("Project Report \u00B7 2026-01-02 03:04"),
             std::string("<td>10.168.0.5</td>"),
             std::string("<td>250K</td>"),
             std::string("<h2>Set EtherNet/IP Slaves Access</h2>"),
             std::string("<td>spare</td>"),
             std::string("<h2>I/O Map</h2>"),
             std::string("Num Input \u2192 Number Byte Out: 36 / 64"),
             std::string("Num Output \u2192 Number Byte In: 8 / 32"),
             std::string("<td class=\"num\">16..35</td>"),
             std::string("Configuration image bank.bin: 2368 bytes, checksum " +
                         std::to_string(bank::get_u32(image.image, bank::kChecksum))),
         })
        EXPECT_NE(r.html.find(part), std::string::npos) << part;
    EXPECT_EQ(r.html.find("class=\"complaints\""), std::string::npos) << "nothing to complain about";
    EXPECT_EQ(count_of(r.html, "<tr class=\"refused\">"), 0u);
}

TEST(ProjectReport, IsOneSelfContainedDocumentWithWellFormedBars)
{
    Report r;
    r.write_sizes(8, 8);
    r.write_rules(test::slave_row("10.0.0.1", 6, 2, "a") + test::slave_row("10.0.0.2", 6, 2, "b"));
    r.build();
    // Any src or href attribute, @import, or url( not followed by # would load something from
    // outside; only in-document url(#...) references are allowed.
    static const std::regex external(R"((src|href)\s*=|@import|url\((?!#))", std::regex::icase);
    EXPECT_FALSE(std::regex_search(r.html, external));
    EXPECT_NE(r.html.find("@page"), std::string::npos);
    EXPECT_NE(r.html.find("@media print"), std::string::npos);

    const std::vector<std::string> bars = svg_fragments(r.html);
    // One bar for inputs and one for outputs.
    ASSERT_EQ(bars.size(), 2u);
    for (const std::string& bar : bars) {
        pugi::xml_document svg;
        ASSERT_TRUE(svg.load_string(bar.c_str())) << bar;
        EXPECT_STREQ(svg.first_child().name(), "svg");
    }
    // Inputs: 12 bytes against 8, so the second slice runs into red; outputs leave a grey tail.
    EXPECT_NE(bars[0].find("fill=\"#E0322D\""), std::string::npos);
    EXPECT_NE(bars[1].find("fill=\"#D9D9D9\""), std::string::npos);
    // The tooltip for the second slave: the slave's bytes start at its Start_Input of 2, giving
    // 2..7, and its DeviceNet bytes follow the first slave's six, giving 6..11.
    EXPECT_NE(bars[0].find("<title>N 2 \u00B7 10.0.0.2 \u00B7 b\nSlave Bytes: 2..7\nDeviceNet Bytes: 6..11</title>"),
              std::string::npos)
        << bars[0];
    EXPECT_NE(r.html.find("<li>Error!! The Total Number of Input Bytes must be between 0 and 8</li>"),
              std::string::npos);
}

TEST(ProjectReport, EscapesWhatTheUserTyped)
{
    Report r;
    // The mnemonic is entity-encoded inside the XML attribute, so the text read back is the raw
    // <b>Tom & "Jerry"; the report must escape it again.
    r.write_rules(test::slave_row("10.0.0.1", 40, 2, "&lt;b&gt;Tom &amp; &quot;Jerry&quot;"));
    r.build();
    EXPECT_EQ(r.html.find("<b>"), std::string::npos);
    EXPECT_NE(r.html.find("<td>&lt;b&gt;Tom &amp; &quot;Jerry&quot;</td>"), std::string::npos);
    for (const std::string& bar : svg_fragments(r.html)) {
        pugi::xml_document svg;
        EXPECT_TRUE(svg.load_string(bar.c_str())) << bar;
    }
}

TEST(ProjectReport, MarksRefusedRowsAndSpeaksTheCurrentLanguage)
{
    Report r;
    // The second row's Poll Time of 0 makes it refused.
    r.write_rules(test::slave_row("10.0.0.1", 4, 2) + test::slave_row("10.0.0.2", 4, 2, "", "Y", "0"));
    // Replacing two message texts shows that the title and heading come from the message table
    // rather than fixed English.
    r.texts.set(893, "Projektbericht");
    r.texts.set(888, "E/A-Belegung");
    r.build();
    EXPECT_NE(r.html.find("Projektbericht \u00B7 2026-01-02 03:04"), std::string::npos);
    EXPECT_NE(r.html.find("<h2>E/A-Belegung</h2>"), std::string::npos);
    // Row 2 in both halves of the slave table and in both map tables.
    EXPECT_EQ(count_of(r.html, "<tr class=\"refused\">"), 4u);
    EXPECT_NE(r.html.find("url(#hatch-in)"), std::string::npos);
    EXPECT_NE(r.html.find("<li>Error row 2!! Poll Time must be between 1 and 100000000</li>"), std::string::npos);
}

TEST(ProjectReport, TableAsItStandsGivesTheImageSavingWouldGive)
{
    test::ReportProject project;
    project.write_sizes(100, 100);
    // An unsaved table with one row of 12 inputs, reported through the overload that takes a table
    // and limits.
    RuleTable table(ethernetip_rules_table_spec());
    table.reset();
    table.set_cell(1, SlaveIpAddress, "10.0.0.9");
    table.set_cell(1, SlaveNumInput, "12");
    ProjectReport unsaved;
    ASSERT_TRUE(load_project_report(project.dir, table, SlaveLimits{100, 100}, project.texts, unsaved).ok);

    ASSERT_TRUE(write_ethernetip_rules(project.files.ethernetip_rules_file, table).ok);
    ProjectReport saved;
    ASSERT_TRUE(load_project_report(project.dir, project.texts, saved).ok);
    EXPECT_EQ(unsaved.image_checksum, saved.image_checksum);
    EXPECT_EQ(unsaved.io.map.input.used, 12);
    EXPECT_EQ(saved.io.map.input.used, 12);
    // The project name comes from the folder name, "Plant".
    EXPECT_EQ(unsaved.project_name, "Plant");
}

TEST(ProjectReport, MalformedFileFailsNamingIt)
{
    Report r;
    // An unclosed row element makes the rules file ill-formed.
    test::write_text(r.files.ethernetip_rules_file, "<EtherNetIP_Master_Access><row");
    ProjectReport report;
    const Status loaded = load_project_report(r.dir, r.texts, report);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.message.find("EtherNetIP_Master_Rules.xml"), std::string::npos);
}

} // namespace
