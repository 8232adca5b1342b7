/*
 * Checks the crash handler's building blocks in this process and its crash behaviour in forked
 * children. A child installs the handler with exit code 3 and a reporter that writes to a pipe,
 * then crashes. The parent reads that pipe to its end, collects the exit status, and the cases
 * compare both with what the crash should give.
 */
#include "platform/crash_handler.h"

#include "../support/deliberate_fault.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pq::platform {
namespace {

using test::write_through_null;

// Returns at end of file or on a read error. End of file comes only once every copy of the pipe's
// write end is closed, so callers close their own first.
std::string read_all(int fd) {
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    return out;
}

// The widths are minimums: 7 padded to two digits gives 07, while a 64-bit value asked for at 8
// digits still prints all 16. Nothing reads until the writer is done, so the 63 + 600 bytes must
// fit in the pipe.
TEST(SafeWriter, FormatsWithoutStdio) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        SafeWriter w(fds[1]);
        w.text("code: 0x").hex(0xC0000005, 8).text(" a=").hex(0, 1).text(" [").dec(7, 2).text("] ")
            .dec(18446744073709551615ull).text(" ").hex(0xffffffffffffffffull, 8);
        // More than the internal buffer holds goes out in several writes.
        for (int i = 0; i < 300; ++i)
            w.text("ab");
    }
    close(fds[1]);
    const std::string out = read_all(fds[0]);
    close(fds[0]);
    const std::string head = "code: 0xc0000005 a=0 [07] 18446744073709551615 ffffffffffffffff";
    EXPECT_EQ(out.substr(0, head.size()), head);
    EXPECT_EQ(out.size(), head.size() + 600u);
}

TEST(DescribeAddress, FindsExportedSymbols) {
    void (*terminate_fn)() noexcept = &std::terminate;
    const void* address = reinterpret_cast<const void*>(terminate_fn);
    FrameSymbol symbol;
    ASSERT_TRUE(describe_address(address, true, symbol));
    EXPECT_STREQ(symbol.name, "std::terminate()");
    EXPECT_EQ(symbol.offset, 0u);

    FrameSymbol raw;
    // An address three bytes into the function still resolves to it, with the distance as the
    // offset; passing false keeps the mangled name.
    ASSERT_TRUE(describe_address(static_cast<const char*>(address) + 3, false, raw));
    EXPECT_STREQ(raw.name, "_ZSt9terminatev");
    EXPECT_EQ(raw.offset, 3u);

    FrameSymbol none;
    int on_stack = 0;
    EXPECT_FALSE(describe_address(&on_stack, true, none));
}

// Each case runs in a child process: it installs a reporter that sends what
// it was told through a pipe, then crashes in its own way.
int report_fd = -1;

// Runs in the crashing child. The cases search for runs of neighbouring fields, such as
// "code=c0000005 context=1 alloc=1", so field order and spacing matter.
void pipe_reporter(const CrashInfo& info) {
    SafeWriter w(report_fd);
    w.text("code=").hex(info.code, 8).text(" context=").dec(info.has_context ? 1 : 0)
        .text(" alloc=").dec(info.may_allocate ? 1 : 0).text(" frames=").dec(static_cast<uint64_t>(info.frame_count))
        .text(" first_is_fault=").dec(info.frame_count > 0 && reinterpret_cast<uint64_t>(info.frames[0]) == info.address ? 1 : 0)
        .text("\n");
}

void crashing_reporter(const CrashInfo& info) {
    pipe_reporter(info);
    std::raise(SIGSEGV);
}

struct ChildResult {
    int exit_code = -1;  // -1: ended by a signal
    std::string report;
};

ChildResult run_child(CrashReporter reporter, const std::function<void()>& crash) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // Set after the fork, so only the child's copy changes.
        report_fd = fds[1];
        install_crash_handler(reporter, 3);
        crash();
        // Reached only if the crash returns; 0 then fails the check for 3. _exit skips the exit
        // handlers and stdio buffers inherited from the parent.
        _exit(0);
    }
    close(fds[1]);
    ChildResult result;
    // Reading before waiting keeps the pipe drained, so a long report cannot block the child.
    result.report = read_all(fds[0]);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        result.exit_code = WEXITSTATUS(status);
    return result;
}

volatile bool keep_recursing = true;

// The read of pad after the call keeps this from becoming a tail call, so each level really uses
// stack.
__attribute__((no_sanitize("undefined", "address"), noinline)) int recurse_forever(int depth) {
    volatile char pad[512];
    pad[0] = static_cast<char>(depth);
    if (!keep_recursing)
        return 0;
    return recurse_forever(depth + 1) + pad[0];
}

TEST(CrashHandler, NullPointerWriteReportsAnAccessViolation) {
    ChildResult r = run_child(pipe_reporter, [] { write_through_null(); });
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_NE(r.report.find("code=c0000005 context=1 alloc=1"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("first_is_fault=1"), std::string::npos) << r.report;
}

TEST(CrashHandler, UncaughtExceptionIsReported) {
    // An exception that leaves a thread's function calls std::terminate, so there is no faulting
    // context.
    ChildResult r = run_child(pipe_reporter, [] {
        std::thread thrower([] { throw std::runtime_error("nobody catches this"); });
        thrower.join();
    });
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_NE(r.report.find("code=e06d7363 context=0 alloc=1"), std::string::npos) << r.report;
    EXPECT_EQ(r.report.find("frames=0 "), std::string::npos) << r.report;
}

TEST(CrashHandler, AbortDoesNotAllocate) {
    ChildResult r = run_child(pipe_reporter, [] { std::abort(); });
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_NE(r.report.find("code=40000015"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("alloc=0"), std::string::npos) << r.report;
}

TEST(CrashHandler, CrashInsideTheReportEndsAtOnce) {
    ChildResult r = run_child(crashing_reporter, [] { write_through_null(); });
    EXPECT_EQ(r.exit_code, 3);
    // One report line only: the second fault adds nothing.
    EXPECT_EQ(r.report.find("code="), r.report.rfind("code="));
}

// The two faults race and either thread may report, so only the number of reports is checked.
TEST(CrashHandler, SecondThreadCrashingWaitsForTheFirstReport) {
    ChildResult r = run_child(pipe_reporter, [] {
        std::thread other([] { write_through_null(); });
        write_through_null();
        other.join();
    });
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_EQ(r.report.find("code="), r.report.rfind("code="));
}

// With the normal stack used up, a handler without its own stack could not run, and the signal
// would end the child with exit_code left at -1.
TEST(CrashHandler, StackOverflowIsReportedOnTheAlternateStack) {
    ChildResult r = run_child(pipe_reporter, [] { recurse_forever(0); });
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_NE(r.report.find("code=c0000005"), std::string::npos) << r.report;
}

}  // namespace
}  // namespace pq::platform
