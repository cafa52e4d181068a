#pragma once

#include "core/preflight/slave_probe.h"

#include <atomic>
#include <functional>
#include <vector>

namespace mirvane {

// Called before each slave: its place (from 1) among `count`.
using ProbeProgress = std::function<void(std::size_t place, std::size_t count, const SlaveRow& slave)>;

// Checks the rows one after the other. Once `cancel` is set, the slave in
// hand closes its connection and the run ends without its report.
std::vector<SlaveReport> run_slave_check(EipNetwork& network, const std::vector<SlaveRow>& rows,
                                         const ProbeOptions& options, const std::atomic<bool>* cancel = nullptr,
                                         const ProbeProgress& progress = {});

// Every report `ok` or `warn`.
bool all_passed(const std::vector<SlaveReport>& reports);

} // namespace mirvane
