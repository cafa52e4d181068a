/*
 * Builds a JUnit XML report with pugixml: a testsuites root that carries totals, one testsuite per
 * suite and one testcase per case. A first pass sums the totals over all suites for the root's
 * counts. A second pass then recounts each suite for its own element.
 */
#include "cli/commands/junit_report.h"

#include <pugixml.hpp>

#include <sstream>

namespace mirvane::cli {
namespace {

struct Counts {
    int tests = 0;
    int failures = 0;
    int errors = 0;
};

Counts count(const JunitSuite& suite)
{
    Counts c;
    for (const JunitCase& test : suite.cases) {
        ++c.tests;
        // A bool adds as 0 or 1. A suite with three cases, one Failed and one Error, counts tests
        // 3, failures 1 and errors 1.
        c.failures += test.result == JunitCase::Result::Failed;
        c.errors += test.result == JunitCase::Result::Error;
    }
    return c;
}

void set_counts(pugi::xml_node node, const Counts& c)
{
    node.append_attribute("tests") = c.tests;
    node.append_attribute("failures") = c.failures;
    node.append_attribute("errors") = c.errors;
}

} // namespace

std::string junit_report(const std::string& name, const std::vector<JunitSuite>& suites)
{
    pugi::xml_document doc;
    pugi::xml_node all = doc.append_child("testsuites");
    all.append_attribute("name") = name.c_str();
    Counts total;
    for (const JunitSuite& suite : suites) {
        const Counts c = count(suite);
        total.tests += c.tests;
        total.failures += c.failures;
        total.errors += c.errors;
    }
    set_counts(all, total);
    for (const JunitSuite& suite : suites) {
        pugi::xml_node node = all.append_child("testsuite");
        node.append_attribute("name") = suite.name.c_str();
        set_counts(node, count(suite));
        for (const JunitCase& test : suite.cases) {
            pugi::xml_node item = node.append_child("testcase");
            item.append_attribute("classname") = suite.name.c_str();
            item.append_attribute("name") = test.name.c_str();
            // A passed case stays an empty testcase. Any other case gets a failure or error child
            // that holds the message both as an attribute and as text.
            if (test.result == JunitCase::Result::Passed) continue;
            pugi::xml_node problem = item.append_child(test.result == JunitCase::Result::Failed ? "failure" : "error");
            problem.append_attribute("message") = test.message.c_str();
            problem.text() = test.message.c_str();
        }
    }
    std::ostringstream out;
    // Saved with two-space indentation and UTF-8 encoding.
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace mirvane::cli
