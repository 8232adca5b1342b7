#pragma once

#include <string>
#include <vector>

namespace pq::test {

struct ProgramRun {
    int exit_code = -1;  // -1 when the program ended by a signal or timed out
    bool timed_out = false;
    std::string out;
    std::string err;
};

// Runs a program in the current working directory with the given standard
// input (then closed), collecting standard output and error separately,
// read as text (a Windows program's "\r\n" line ends read as "\n"). The
// program is killed after timeout_seconds.
ProgramRun run_program(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                       int timeout_seconds = 60);

// True where a program finds its display through the environment (DISPLAY
// on X11), so a child started without it has none; a Windows program always
// has the desktop.
bool display_comes_from_environment();

}  // namespace pq::test
