// Programs started by a test. None outlives it.
#pragma once

#include "platform/system/File.h"

#include <csignal>

namespace qb::test {

/// The program, looked up in PATH, and its arguments.
using Command = std::vector<std::string>;

class Process {
public:
    /// Started in `folder`, when one is given.
    explicit Process(const Command& command, const std::string& folder = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Kill(); }

    int Id() const { return id_; }
    bool Running();
    /// The exit code; 128 and the signal's number after a crash; nothing when it does not end.
    std::optional<int> Wait();
    /// With all that it has started.
    void Kill(int signal = SIGKILL);
    /// What it has written to its standard output so far.
    std::string Output() const;

private:
    FileHandle output_;
    int id_ = 0;
    std::optional<int> exitCode_;
};

/// Runs a command to its end and returns its standard output.
std::string Run(const Command& command);

} // namespace qb::test
