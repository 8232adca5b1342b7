#include "app/crash_log.h"
#include "platform/crash_handler.h"
#include "platform/executable_time.h"

#include "../support/app_process.h"
#include "../support/app_temp_dir.h"
#include "../support/deliberate_fault.h"
#include "../support/process_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

namespace pq {
namespace {

using test::AppTempDir;
using test::read_file;
using test::write_file;
using test::write_through_null;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The quotient is stored where the optimiser must keep it, so the division runs.
volatile int quotient = 0;

__attribute__((noinline)) void divide_by(int divisor_value) {
    volatile int divisor = divisor_value;
    quotient = 7 / divisor;
}

void null_write() {
    write_through_null();
}
void divide_by_zero() {
    divide_by(0);
}
void raise_own_code() {
    RaiseException(0xE0000042, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}
void abort_now() {
    std::abort();
}
void throw_on_another_thread() {
    std::thread thrower([] { throw std::runtime_error("nobody catches this"); });
    thrower.join();
}
volatile bool keep_recursing = true;

__attribute__((noinline)) int recurse_forever(int depth) {
    volatile char pad[512];
    pad[0] = static_cast<char>(depth);
    if (!keep_recursing)
        return 0;
    return recurse_forever(depth + 1) + pad[0];
}
void overflow_the_stack() {
    recurse_forever(0);
}
void fault_on_two_threads() {
    std::thread other([] { write_through_null(); });
    write_through_null();
    other.join();
}

// A reporter that writes one line into report.txt, then faults itself.
void faulting_reporter(const platform::CrashInfo& info) {
    const int fd = platform::open_report_file("report.txt");
    platform::SafeWriter(fd).text("code=").hex(info.code, 8).text("\n");
    platform::close_report_file(fd);
    write_through_null();
}
// A reporter that only writes that line.
void line_reporter(const platform::CrashInfo& info) {
    const int fd = platform::open_report_file("report.txt");
    platform::SafeWriter(fd).text("code=").hex(info.code, 8).text("\n");
    platform::close_report_file(fd);
}

// One crash: how it is caused, with the client's crash log or a reporter of
// the test's own.
struct Crash {
    const char* name;
    void (*crash)();
    platform::CrashReporter reporter;  // null: the client's crash log
};

const Crash crashes[] = {
    {"null-write", null_write, nullptr},
    {"divide-by-zero", divide_by_zero, nullptr},
    {"raised", raise_own_code, nullptr},
    {"abort", abort_now, nullptr},
    {"uncaught-exception", throw_on_another_thread, nullptr},
    {"stack-overflow", overflow_the_stack, nullptr},
    {"fault-in-report", null_write, faulting_reporter},
    {"two-threads", fault_on_two_threads, line_reporter},
};

constexpr const char* crash_variable = "PQ_CRASH_CASE";

// The crashing half of every case: this program again, in the case's folder,
// running only this test with the crash named by PQ_CRASH_CASE.
TEST(CrashLogWin, DISABLED_CrashHere) {
    const char* wanted = std::getenv(crash_variable);
    ASSERT_NE(wanted, nullptr) << "runs only as the child of the CrashLogWin cases";
    for (const Crash& c : crashes) {
        if (std::strcmp(c.name, wanted) != 0)
            continue;
        if (c.reporter)
            platform::install_crash_handler(c.reporter, crash_exit_code);
        else
            install_crash_handler();
        c.crash();
        return;
    }
    FAIL() << "no crash named " << wanted;
}

// Runs the named crash in a child process in the working directory.
test::ProgramRun crash_child(const char* name) {
    const test::ScopedEnv env(crash_variable, std::string(name));
    return test::run_program(platform::executable_path(),
                             {"--gtest_filter=CrashLogWin.DISABLED_CrashHere", "--gtest_also_run_disabled_tests"}, "",
                             180);
}

// True when Wine runs the program: it ends a thread whose stack overflowed
// without running the exception filter, so that case cannot run there.
bool under_wine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

TEST(CrashLogWin, StructuredExceptionsAreLoggedWithTheirCodeAndExitThree) {
    struct Case {
        const char* crash;
        const char* code_line;    // regular expression
        const char* named_frame;  // a function the stack names; null: none asked
    } cases[] = {
        {"null-write", "code: 0xc0000005  address: 0x[0-9a-f]+", "write_through_null"},
        {"divide-by-zero", "code: 0xc0000094  address: 0x[0-9a-f]+", "divide_by"},
        {"raised", "code: 0xe0000042  address: 0x[0-9a-f]+", nullptr},
        {"abort", "code: 0x40000015  address: 0x0", nullptr},
        {"uncaught-exception", "code: 0xe06d7363  address: 0x0", nullptr},
    };
    const std::regex frame(R"(  \[\d\d\] (.+ \+0x[0-9a-f]+(  \(.+:\d+\))?|0x[0-9a-f]+))");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crash);
        AppTempDir dir;
        // An old report is replaced, not appended to.
        write_file("crashlog.txt", std::string(10000, 'Q'));
        const test::ProgramRun run = crash_child(c.crash);
        EXPECT_EQ(run.exit_code, 3) << run.out << run.err;
        EXPECT_NE(run.err.find("[CrashLog] Exception captured to crashlog.txt"), std::string::npos) << run.err;

        const std::string report = read_file("crashlog.txt");
        const std::vector<std::string> lines = lines_of(report);
        ASSERT_GE(lines.size(), 4u) << report.substr(0, 200);
        EXPECT_EQ(lines[0], "=== UNHANDLED EXCEPTION ===");
        EXPECT_TRUE(std::regex_match(lines[1], std::regex(c.code_line))) << lines[1];
        EXPECT_EQ(lines[2], "--- stack ---");
        bool named = c.named_frame == nullptr;
        for (size_t i = 3; i < lines.size(); ++i) {
            EXPECT_TRUE(std::regex_match(lines[i], frame)) << lines[i];
            if (c.named_frame && lines[i].find(c.named_frame) != std::string::npos)
                named = true;
        }
        EXPECT_TRUE(named) << report;
    }
}

// The fault's own frame comes first, with the source line that faulted; the
// report is written as a Windows text file.
TEST(CrashLogWin, TheTraceStartsAtTheFaultWithItsSourceLine) {
    AppTempDir dir;
    const test::ProgramRun run = crash_child("null-write");
    EXPECT_EQ(run.exit_code, 3) << run.out << run.err;
    const std::string report = read_file("crashlog.txt");
    EXPECT_EQ(report.rfind("=== UNHANDLED EXCEPTION ===\r\ncode: 0xc0000005  address: 0x", 0), 0u) << report;
    const std::vector<std::string> lines = lines_of(report);
    ASSERT_GE(lines.size(), 5u) << report;
    EXPECT_TRUE(std::regex_match(
        lines[3], std::regex(R"(  \[00\] .*write_through_null.* \+0x[0-9a-f]+  \(.*deliberate_fault\.h:\d+\))")))
        << report;
}

TEST(CrashLogWin, TheReportGoesToStandardErrorWhenNoFileCanBeMade) {
    AppTempDir dir;
    // A folder where the report file would be.
    std::filesystem::create_directory("crashlog.txt");
    const test::ProgramRun run = crash_child("null-write");
    EXPECT_EQ(run.exit_code, 3);
    const size_t report = run.err.find("=== UNHANDLED EXCEPTION ===\ncode: 0xc0000005  address: 0x");
    ASSERT_NE(report, std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[CrashLog] Exception captured to crashlog.txt", report), std::string::npos) << run.err;
}

TEST(CrashLogWin, OnlyTheFirstCrashIsReported) {
    // A fault inside the report ends the process at once; a second thread's
    // fault waits for the first report.
    for (const char* crash : {"fault-in-report", "two-threads"}) {
        SCOPED_TRACE(crash);
        AppTempDir dir;
        const test::ProgramRun run = crash_child(crash);
        EXPECT_EQ(run.exit_code, 3) << run.out << run.err;
        EXPECT_EQ(read_file("report.txt"), "code=c0000005\r\n");
    }
}

TEST(CrashLogWin, AStackOverflowIsLogged) {
    if (under_wine())
        GTEST_SKIP() << "Wine ends a thread whose stack overflowed without running the exception filter";
    AppTempDir dir;
    const test::ProgramRun run = crash_child("stack-overflow");
    EXPECT_EQ(run.exit_code, 3) << run.out << run.err;
    EXPECT_EQ(read_file("crashlog.txt").rfind("=== UNHANDLED EXCEPTION ===\r\ncode: 0xc00000fd", 0), 0u);
}

}  // namespace
}  // namespace pq
