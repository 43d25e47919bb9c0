#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A child process, which does not outlive its owner.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line that it writes to its output or its error stream; empty at their end.
    std::string read_line();
    /// Its exit status, or -1 if a signal ended it.
    int wait();

private:
    pid_t pid_ = 0;
    int output_ = -1;
};
