// Process start over POSIX; Windows would use CreateProcess behind the same interface.
#if !defined(_WIN32)

#include "core/update/process_launcher.h"

#include "core/base/atomic_file.h"
#include "core/update/update_messages.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

// The process environment, handed to the child unchanged.
extern char** environ;

namespace mirvane {
namespace {

class PosixProcessLauncher final : public ProcessLauncher {
public:
    // Children that have ended are reaped here; any still running stay unreaped and are not
    // killed.
    ~PosixProcessLauncher() override { reap_left_running(); }

    Status start(const std::filesystem::path& program) override
    {
        // The previous child, if any, moves to left_running_ so it is reaped once it ends; pid_
        // then says there is no child until the spawn succeeds.
        reap_left_running();
        if (pid_ > 0) left_running_.push_back(pid_);
        pid_ = -1;

        const std::string path = program.string();
        // access with X_OK catches a missing or non-executable file before spawning, and its
        // message carries errno's text.
        if (::access(path.c_str(), X_OK) != 0)
            return Status::failure({update_messages::kTheUpdateTool, path_text(program),
                                    update_messages::kCannotBeStarted, std::strerror(errno)});
        std::vector<char*> argv{const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = -1;
        // posix_spawn returns its error number rather than setting errno, hence strerror(error)
        // below.
        const int error = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
        if (error != 0)
            return Status::failure({update_messages::kTheUpdateTool, path_text(program),
                                    update_messages::kCannotBeStarted, std::strerror(error)});
        pid_ = pid;
        // Clearing exit_ keeps the previous program's end from being reported for this one.
        exit_ = {};
        return Status::success();
    }

    bool running() override
    {
        // No child, or one already collected, means not running.
        if (pid_ <= 0) return false;
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        // With WNOHANG, 0 means the child exists and has not yet changed state.
        if (done == 0) return true;
        // A -1 from waitpid also ends tracking, leaving exit_ as cleared at start, a normal end.
        if (done == pid_) {
            if (WIFEXITED(status)) exit_ = ToolExit::from_code(WEXITSTATUS(status));
            if (WIFSIGNALED(status)) exit_ = {ToolExit::Kind::Signal, WTERMSIG(status)};
        }
        pid_ = -1; // ended (or no longer ours)
        return false;
    }

    ToolExit last_exit() const override { return exit_; }

private:
    // Collects the programs that outlived their wait and have ended since.
    void reap_left_running()
    {
        std::erase_if(left_running_, [](pid_t pid) {
            int status = 0;
            // A pid is dropped once waitpid collects it or reports an error; 0 means it still
            // runs, so it is kept.
            return ::waitpid(pid, &status, WNOHANG) != 0;
        });
    }

    pid_t pid_ = -1;
    ToolExit exit_;
    std::vector<pid_t> left_running_;
};

} // namespace

std::unique_ptr<ProcessLauncher> make_system_process_launcher()
{
    return std::make_unique<PosixProcessLauncher>();
}

} // namespace mirvane

#endif
