/*
 * Runs a child program with its three standard streams on pipes and gathers what it prints into a
 * ProgramRun. Control goes one way: fork, write and close the input, poll both outputs until they
 * end or time runs out, then reap the child.
 */
#include "app_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pq::test {

ProgramRun run_program(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                       int timeout_seconds) {
    ProgramRun run;
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
        return run;

    std::vector<std::string> argv_text = {path};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    // These pointers refer into argv_text, which must not change until execv has used them.
    std::vector<char*> argv;
    for (std::string& a : argv_text)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        // The child's own copy of the input's write end must go too, or it would never see end of
        // file on its standard input.
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
            close(fd);
        execv(path.c_str(), argv.data());
        // A path that cannot be executed shows up as exit code 127; _exit skips the exit handlers
        // and stdio buffers copied from the parent.
        _exit(127);
    }
    // With the parent's write ends closed, a read returns 0 once the last writer is gone.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);

    // Input is small; write it all, then signal its end.
    signal(SIGPIPE, SIG_IGN);
    size_t written = 0;
    while (written < input.size()) {
        ssize_t n = write(in_pipe[1], input.data() + written, input.size() - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    close(in_pipe[1]);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_count = 2;
    while (open_count > 0) {
        // Recomputed on each turn, so steady output does not push the deadline back.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                // poll skips a negative descriptor, and the cleanup below uses it to avoid a
                // second close.
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
    for (pollfd& p : fds)
        if (p.fd >= 0)
            close(p.fd);

    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && !run.timed_out)
        run.exit_code = WEXITSTATUS(status);
    return run;
}

bool display_comes_from_environment() {
    return true;
}

}  // namespace pq::test
