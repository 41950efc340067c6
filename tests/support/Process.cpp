#include "tests/support/Process.h"

#include "tests/support/Files.h"
#include "tests/support/Wait.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qb::test {

Process::Process(const Command& command, const std::string& folder)
    : output_(memfd_create("output", MFD_CLOEXEC))
{
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    id_ = fork();
    if (id_ < 0)
        throw FileError(errno, "start", command.front());
    if (id_ == 0) {
        // A group of its own, so that Kill reaches its children; and it ends even when the test crashes.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output_.Get(), STDOUT_FILENO);
        if (folder.empty() || chdir(folder.c_str()) == 0)
            execvp(argv[0], argv.data());
        _exit(127);
    }
    setpgid(id_, id_);
}

bool Process::Running()
{
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !exitCode_;
}

std::optional<int> Process::Wait()
{
    WaitUntil([this] { return !Running(); });
    return exitCode_;
}

void Process::Kill(int signal)
{
    kill(-id_, signal);
    if (!exitCode_) {
        waitpid(id_, nullptr, 0);
        exitCode_ = 128 + signal;
    }
}

std::string Process::Output() const
{
    return ReadText("/proc/self/fd/" + std::to_string(output_.Get()));
}

std::string Run(const Command& command)
{
    Process process(command);
    process.Wait();
    return process.Output();
}

} // namespace qb::test
