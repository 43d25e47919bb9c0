/*
 * Runs a command whose output and error streams share one pipe, which the owner reads a line at a
 * time.
 */
#include "whole/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    // If the parent kept its own writing end open, read would never report the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    if (pid_ != 0) {
        kill(pid_, SIGTERM);
        wait();
    }
    close(output_);
}

std::string Process::read_line() {
    std::string line;
    for (char letter; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

int Process::wait() {
    int status = 0;
    // Clearing pid_ as the child is reaped keeps the destructor from signalling an id that may by
    // then belong to another process.
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
