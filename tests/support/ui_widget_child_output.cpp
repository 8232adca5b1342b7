/*
 * Runs one test in a child process under a changed environment variable and filters its output by
 * line prefix. The variable is changed only for the scope in which the child runs.
 */
#include "ui_widget_child_output.h"

#include "app_process.h"
#include "platform/executable_time.h"
#include "process_state.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace pq::test {

std::string rerun_test_with_env(const std::string& test_name, const char* name, const char* value,
                                const std::string& prefix) {
    std::fflush(stdout);
    ProgramRun run;
    {
        // The child inherits the environment as it is while it starts.
        const ScopedEnv env(name, value ? std::optional<std::string>(value) : std::nullopt);
        run = run_program(platform::executable_path(),
                          {"--gtest_filter=" + test_name, "--gtest_also_run_disabled_tests"}, "", 300);
    }
    // A failed child throws with both its output streams, so an empty result means that no line
    // matched.
    if (run.exit_code != 0) {
        throw std::runtime_error("child test failed:\n" + run.out + run.err);
    }
    std::istringstream lines(run.out);
    std::string line;
    std::string kept;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A line shorter than the prefix does not match; an empty prefix keeps every line.
        if (line.compare(0, prefix.size(), prefix) == 0) {
            kept += line + "\n";
        }
    }
    return kept;
}

}  // namespace pq::test
