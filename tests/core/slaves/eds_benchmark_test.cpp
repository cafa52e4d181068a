// Speed of the EDS reading on large files. Not run by default; run with
//   core_slaves_tests --gtest_also_run_disabled_tests --gtest_filter='*EdsBenchmark*'
#include "core/base/text_codec.h"
#include "core/slaves/eds_reader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

using namespace mirvane;

namespace {

constexpr std::size_t kTargetBytes = 40u << 20;

double seconds_to_decode(const std::string& text, std::size_t& connections)
{
    const auto start = std::chrono::steady_clock::now();
    connections = decode_eds_connections(decode_text_file(text)).size();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void report(const char* what, const std::string& text)
{
    std::size_t connections = 0;
    const double seconds = seconds_to_decode(text, connections);
    std::printf("%s: %.1f MB, %zu connections, %.3f s\n", what, static_cast<double>(text.size()) / (1 << 20),
                connections, seconds);
}

TEST(EdsBenchmark, DISABLED_LargeFiles)
{
    // A real file repeated: every copy adds its parameters and connections.
    const std::string real = test::read_text(test::fixture("eds/adapter-template-param-points.eds"));
    std::string repeated;
    while (repeated.size() < kTargetBytes)
        repeated += real;
    report("real file repeated", repeated);

    // One section with many single-line entries and long commented paths.
    std::string many = "[Connection Manager]\n";
    while (many.size() < kTargetBytes)
        many += "Connection1 = 0x04030002, 0x44640405, ,,,, ,,,, ,, \"Owner, main\", \"Help\", "
                "\"20 04 24 01 2C 64 2C 65\"; $ comment\n";
    report("many entries", many);

    // One entry that never ends: every line is a continuation.
    std::string endless = "[Connection Manager]\nConnection1 =\n";
    while (endless.size() < kTargetBytes)
        endless += "  20 04 24 01 2C 64 2C 65 [Param1] 00 \"quoted, text\" $ comment\n";
    report("one endless entry", endless);
}

} // namespace
