// Start-up benchmark: time from process start to the first paint of the
// configurator's main window, and the process's peak resident memory, each
// against a bare Qt Widgets window from the same build, run alternately.
// Prints the medians and their ratios.
//
//   startup_bench [RUNS]   (default 11; the probe must sit next to this program)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds = 0;
    long peak_rss_kib = 0;
};

// Starts the probe, waits for its "painted" line and its exit.
Sample run_probe(const std::string& probe, const char* kind)
{
    int out[2];
    if (pipe(out) != 0) std::exit(2);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(probe.c_str(), probe.c_str(), kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[64];
    Sample sample;
    if (read(out[0], buffer, sizeof buffer) > 0)
        sample.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || sample.milliseconds == 0) {
        std::fprintf(stderr, "the %s probe failed\n", kind);
        std::exit(1);
    }
    sample.peak_rss_kib = usage.ru_maxrss;
    return sample;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::string probe = (std::filesystem::path(argv[0]).parent_path() / "startup_probe").string();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    run_probe(probe, "bare"); // warm the file cache for both
    run_probe(probe, "mirvane");
    std::vector<double> bare_ms, app_ms;
    std::vector<long> bare_kib, app_kib;
    for (int i = 0; i < runs; ++i) {
        const Sample bare = run_probe(probe, "bare");
        const Sample app = run_probe(probe, "mirvane");
        bare_ms.push_back(bare.milliseconds);
        bare_kib.push_back(bare.peak_rss_kib);
        app_ms.push_back(app.milliseconds);
        app_kib.push_back(app.peak_rss_kib);
    }
    const double t_bare = median(bare_ms), t_app = median(app_ms);
    const long m_bare = median(bare_kib), m_app = median(app_kib);
    std::printf("runs each           %d\n", runs);
    std::printf("bare Qt window      %8.1f ms  %8.1f MiB\n", t_bare, m_bare / 1024.0);
    std::printf("Mirvane main window %8.1f ms  %8.1f MiB\n", t_app, m_app / 1024.0);
    std::printf("time ratio          %8.2f\n", t_app / t_bare);
    std::printf("memory ratio        %8.2f\n", static_cast<double>(m_app) / static_cast<double>(m_bare));
    return 0;
}
