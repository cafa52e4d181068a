#include "core/preflight/preflight_run.h"

#include <algorithm>

namespace mirvane {

// Cancel is checked before each slave, and a Cancelled report is dropped and ends the loop, so
// only finished slaves are returned, in row order.
std::vector<SlaveReport> run_slave_check(EipNetwork& network, const std::vector<SlaveRow>& rows,
                                         const ProbeOptions& options, const std::atomic<bool>* cancel,
                                         const ProbeProgress& progress)
{
    std::vector<SlaveReport> reports;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (cancel && cancel->load()) break;
        // progress receives place i + 1, so the first of three rows is 1 of 3.
        if (progress) progress(i + 1, rows.size(), rows[i]);
        SlaveReport report = probe_slave(network, rows[i], options, cancel);
        if (report.finding == Finding::Cancelled) break;
        reports.push_back(std::move(report));
    }
    return reports;
}

bool all_passed(const std::vector<SlaveReport>& reports)
{
    // An empty list counts as passed.
    return std::ranges::all_of(
        reports, [](const SlaveReport& r) { return r.verdict == Verdict::Ok || r.verdict == Verdict::Warn; });
}

} // namespace mirvane
