#pragma once

#include "gui/app/version_query.h"

#include <vector>

namespace mirvane::test {

// Holds every check_version call until the test answers it.
class FakeVersionQuery : public gui::VersionQuery {
public:
    std::vector<Done> pending;
    int calls = 0;

    void check_version(Done done) override
    {
        ++calls;
        pending.push_back(std::move(done));
    }
    void answer(bool newer)
    {
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& done : waiting)
            done(newer);
    }
};

} // namespace mirvane::test
