#include "app/crash_log.h"

#include "../support/app_temp_dir.h"
#include "../support/deliberate_fault.h"

#include <gtest/gtest.h>

#include <exception>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace pq {
namespace {

using test::AppTempDir;
using test::read_file;
using test::write_file;
using test::write_through_null;

std::string read_all(int fd) {
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    return out;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

TEST(CrashLog, ReportLayout) {
    void (*terminate_fn)() noexcept = &std::terminate;
    int on_stack = 0;
    platform::CrashInfo info;
    info.code = 0xC0000005;
    info.address = 0x1234abcd;
    info.has_context = true;
    info.frames[0] = reinterpret_cast<void*>(terminate_fn);
    info.frames[1] = reinterpret_cast<char*>(reinterpret_cast<void*>(terminate_fn)) + 0x3;
    info.frames[2] = &on_stack;
    info.frame_count = 3;

    for (bool may_allocate : {true, false}) {
        info.may_allocate = may_allocate;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        write_crash_report(fds[1], info);
        close(fds[1]);
        const std::vector<std::string> lines = lines_of(read_all(fds[0]));
        close(fds[0]);

        const std::string name = may_allocate ? "std::terminate()" : "_ZSt9terminatev";
        std::ostringstream unknown;
        unknown << "  [02] 0x" << std::hex << reinterpret_cast<uintptr_t>(&on_stack);
        EXPECT_EQ(lines, (std::vector<std::string>{
                             "=== UNHANDLED EXCEPTION ===",
                             "code: 0xc0000005  address: 0x1234abcd",
                             "--- stack ---",
                             "  [00] " + name + " +0x0",
                             "  [01] " + name + " +0x3",
                             unknown.str(),
                         }));
    }
}

struct Crash {
    int exit_code = -1;
    std::string stderr_text;
};

template <typename F>
Crash crash_in_child(F crash) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], 2);
        install_crash_handler();
        crash();
        _exit(0);
    }
    close(fds[1]);
    Crash result;
    result.stderr_text = read_all(fds[0]);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        result.exit_code = WEXITSTATUS(status);
    return result;
}

TEST(CrashLog, NullPointerCrashWritesTheLogAndExitsWithThree) {
    AppTempDir dir;
    write_file("crashlog.txt", std::string(10000, 'Q'));  // an old report is replaced
    Crash crash = crash_in_child([] { write_through_null(); });
    EXPECT_EQ(crash.exit_code, 3);
    EXPECT_NE(crash.stderr_text.find("\n[CrashLog] Exception captured to crashlog.txt\n"), std::string::npos);

    const std::vector<std::string> lines = lines_of(read_file("crashlog.txt"));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "=== UNHANDLED EXCEPTION ===");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("code: 0xc0000005  address: 0x[0-9a-f]+"))) << lines[1];
    EXPECT_EQ(lines[2], "--- stack ---");
    const std::regex frame(R"(  \[\d\d\] (.+ \+0x[0-9a-f]+|0x[0-9a-f]+))");
    for (size_t i = 3; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], frame)) << lines[i];
    // The first frame is the faulting instruction itself.
    EXPECT_EQ(lines[3].substr(0, 7), "  [00] ");
    EXPECT_EQ(read_file("crashlog.txt").find('Q'), std::string::npos);
}

TEST(CrashLog, UncaughtExceptionIsLoggedWithNamedFrames) {
    AppTempDir dir;
    Crash crash = crash_in_child([] { std::terminate(); });
    EXPECT_EQ(crash.exit_code, 3);
    const std::string log = read_file("crashlog.txt");
    EXPECT_NE(log.find("code: 0xe06d7363  address: 0x0\n"), std::string::npos) << log;
    // Exported functions are named, demangled, up to the program's entry.
    EXPECT_NE(log.find("] main +0x"), std::string::npos) << log;
    EXPECT_NE(log.find("testing::Test::Run() +0x"), std::string::npos) << log;
}

TEST(CrashLog, ReportGoesToStandardErrorWhenNoFileCanBeMade) {
    AppTempDir dir;
    std::filesystem::create_directory("crashlog.txt");
    Crash crash = crash_in_child([] { write_through_null(); });
    EXPECT_EQ(crash.exit_code, 3);
    EXPECT_NE(crash.stderr_text.find("=== UNHANDLED EXCEPTION ===\ncode: 0xc0000005"), std::string::npos)
        << crash.stderr_text;
}

}  // namespace
}  // namespace pq
