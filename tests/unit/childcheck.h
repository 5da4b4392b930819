#pragma once

// A check run in a child process that is killed when it takes too long: a
// check that blocks (an open waiting for a pipe's writer) or never ends (a
// read of /dev/zero) then fails its test instead of hanging the suite.

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sarvo::test {

/// What InChildWithin returns for a check that did not end in time.
constexpr int kTimedOut = -2;

/// The exit code of check() run in a child process, kTimedOut when the child
/// was still running after `limit` (it is killed then), -1 when it died.
template <class Check> int InChildWithin(std::chrono::milliseconds limit, Check check)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(check());
    if (pid < 0)
        return -1;
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return kTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace sarvo::test
