#pragma once

#include <string>
#include <vector>

namespace mirvane::cli {

// JUnit XML, the report format CI systems display: one suite per project,
// one case per file checked or built.
struct JunitCase {
    enum class Result { Passed, Failed, Error };
    std::string name;
    Result result = Result::Passed;
    std::string message; // the failure as the text output shows it
};

struct JunitSuite {
    std::string name; // the project folder as given
    std::vector<JunitCase> cases;
};

std::string junit_report(const std::string& name, const std::vector<JunitSuite>& suites);

} // namespace mirvane::cli
