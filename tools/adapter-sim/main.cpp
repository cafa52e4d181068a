// mirvane-adapter-sim 127.0.0.X [--fault NAME] [--slow MS] [--seconds N] [--product NAME]
// Serves one simulated adapter (assemblies 100 and 101 of 32 bytes, O > T
// header 4) on a loopback address until the time is up.
#include "tests/support/adapter_simulator.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <thread>

using mirvane::test::AdapterFault;

// Arguments after the address are read as option/value pairs; a trailing option with no value is
// silently ignored by the loop bound, so argv of address plus a lone "--fault" runs with no fault.
int main(int argc, char** argv)
{
    static const std::map<std::string, AdapterFault> faults = {
        {"none", AdapterFault::None},          {"owner", AdapterFault::OwnerConflict},
        {"rpi", AdapterFault::RpiUnsupported}, {"identity", AdapterFault::IdentityMismatch},
        {"garbage", AdapterFault::Garbage},    {"close", AdapterFault::CloseMidReply},
        {"huge", AdapterFault::HugeLength},    {"truncated", AdapterFault::TruncatedReply},
        {"silent", AdapterFault::NoAnswer},    {"refused", AdapterFault::Refused},
    };
    if (argc < 2) {
        std::cerr << "usage: mirvane-adapter-sim 127.0.0.X [--fault none|owner|rpi|identity|garbage|close|huge|"
                     "truncated|silent|refused] [--slow MS] [--seconds N] [--product NAME]\n";
        return 2;
    }
    mirvane::test::AdapterConfig config;
    config.address = argv[1];
    int seconds = 60;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        // An unknown fault name fails this test and falls to the final else, so it is reported as
        // an unknown "--fault" option; numeric values go through atoi, which yields 0 for
        // non-numbers, and a --slow of 0 means the requested RPI.
        if (option == "--fault" && faults.contains(value))
            config.fault = faults.at(value);
        else if (option == "--slow")
            config.production_interval_ms = std::atoi(value.c_str());
        else if (option == "--seconds")
            seconds = std::atoi(value.c_str());
        else if (option == "--product")
            config.product_name = value;
        else {
            std::cerr << "unknown option " << option << "\n";
            return 2;
        }
    }
    // The simulator's own lifetime equals the sleep below, so the adapter stops about when main
    // finishes waiting; --seconds 0 ends almost at once.
    config.lifetime = std::chrono::seconds(seconds);
    try {
        // An exception from constructing the simulator is printed and gives exit code 1; otherwise
        // its destructor runs once the sleep has passed.
        mirvane::test::AdapterSimulator sim(config);
        std::this_thread::sleep_for(config.lifetime);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
