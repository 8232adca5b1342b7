// The xdriver command checks its whole command line before it touches the
// display, and says why it cannot run instead of doing nothing.

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "nx_tool_run.h"

namespace pq {
namespace {

std::string xdriver() {
    return std::string(PQ_BINARY_DIR) + "/testkit/xdriver/xdriver";
}

TEST(XDriverCommand, RefusesABadCommandLineWithUsage) {
    const char* cases[] = {
        "",                           // nothing
        "size",                       // no process
        "--pid 0 size",               // not a process id
        "--pid 12 jump",              // no such step
        "--pid 12 click 5",           // a point needs two numbers
        "--pid 12 click 5 x",         // not a number
        "--pid 12 sleep -3",          // no time backwards
        "--pid 12 --wait soon size",  // the wait is seconds
        "--pid 12 shot",              // no file
        "--pid 12 down",              // no key to hold
        "--pid 12 hold Right",        // no time to hold it
        "--pid 12 hold Right -5",     // no time backwards
        "--pid 12 hold Right long",   // the time is milliseconds
    };
    for (const char* arguments : cases) {
        const test::ToolResult result = test::run_tool(xdriver() + " " + arguments);
        EXPECT_EQ(result.status, 2) << arguments << ": " << result.out;
        EXPECT_NE(result.out.find("usage: xdriver"), std::string::npos) << arguments;
    }
}

TEST(XDriverCommand, SaysWhenThereIsNoDisplayOrNoWindow) {
    const test::ToolResult headless = test::run_tool("env -u DISPLAY " + xdriver() + " --pid 12 size");
    EXPECT_EQ(headless.status, 1);
    EXPECT_NE(headless.out.find("no X display"), std::string::npos) << headless.out;

    if (getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display (run under xvfb-run)";
    // This test program has no window.
    const test::ToolResult windowless =
        test::run_tool(xdriver() + " --pid " + std::to_string(getpid()) + " --wait 0 size");
    EXPECT_EQ(windowless.status, 1);
    EXPECT_NE(windowless.out.find("no window of process"), std::string::npos) << windowless.out;
}

}  // namespace
}  // namespace pq
