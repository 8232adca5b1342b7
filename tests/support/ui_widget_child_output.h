#pragma once

#include <string>

namespace pq::test {

// Runs this test program again in a child process with the environment
// variable name set to value (removed when value is null), running only the
// named test (disabled tests included, so helper tests can be kept out of
// normal runs), and returns the lines of its standard output that begin with
// prefix. Switches that a process reads once (debug variables) are read fresh
// by the child.
std::string rerun_test_with_env(const std::string& test_name, const char* name, const char* value,
                                const std::string& prefix);

}  // namespace pq::test
