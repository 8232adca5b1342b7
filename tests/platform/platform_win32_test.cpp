#include "platform/cursor_confinement.h"
#include "platform/desktop_size.h"
#include "platform/executable_time.h"
#include "platform/file_mapping.h"
#include "platform/font_paths.h"
#include "platform/mouse_settings.h"
#include "platform/socket.h"
#include "platform/wide_text_win32.h"

#include "../support/app_process.h"
#include "../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

#include <windows.h>

namespace pq::platform {
namespace {

using test::AppTempDir;
using test::write_file;

// The file-system path of UTF-8 text, and back.
std::filesystem::path path_of(const std::string& utf8) {
    return std::filesystem::path(widen(utf8).value());
}

std::string text_of(const std::filesystem::path& path) {
    return narrow(path.wstring());
}

// The desktop window's rectangle, as the system reports it.
TEST(PlatformWin, DesktopSizeIsTheDesktopWindowsRectangle) {
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &rect));
    const DesktopSize size = desktop_size();
    EXPECT_EQ(size.width, rect.right);
    EXPECT_EQ(size.height, rect.bottom);
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
}

// The reading half of the mouse speed case: this program again, printing
// the speed it reads.
TEST(PlatformWin, DISABLED_ReportMouseSpeed) {
    std::printf("mouse speed=%d\n", static_cast<int>(system_mouse_speed()));
}

// The speed a process started now reads; 0 when it could not be read. A
// process keeps its own copy of the value once read (Wine does), so only a
// fresh process shows what the session's setting is.
int32_t mouse_speed_in_fresh_process() {
    const test::ProgramRun run = test::run_program(
        executable_path(), {"--gtest_filter=PlatformWin.DISABLED_ReportMouseSpeed", "--gtest_also_run_disabled_tests"},
        "", 120);
    std::smatch m;
    if (run.exit_code != 0 || !std::regex_search(run.out, m, std::regex(R"(mouse speed=(\d+))")))
        return 0;
    return std::stoi(m[1]);
}

// Puts the session's speed back to the machine's at the end of a case,
// whatever the case did.
class MachineMouseSpeed {
public:
    explicit MachineMouseSpeed(int32_t speed) : speed_(speed) {}
    ~MachineMouseSpeed() {
        if (mouse_speed_in_fresh_process() != speed_)
            SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(speed_),
                                  reinterpret_cast<void*>(static_cast<intptr_t>(speed_)), 0);
    }
    MachineMouseSpeed(const MachineMouseSpeed&) = delete;
    MachineMouseSpeed& operator=(const MachineMouseSpeed&) = delete;

private:
    int32_t speed_;
};

// The change is the session's: every process started after it sees it, and
// after it has been put back (by setting the old speed, or by the platform's
// own restore) the old one.
TEST(PlatformWin, MouseSpeedChangesTheSystemsAndComesBack) {
    const int32_t before = mouse_speed_in_fresh_process();
    ASSERT_GE(before, 1);
    ASSERT_LE(before, 20);
    const MachineMouseSpeed machine(before);
    const int32_t other = before == 17 ? 3 : 17;

    set_system_mouse_speed(other);
    EXPECT_EQ(system_mouse_speed(), other);
    EXPECT_EQ(mouse_speed_in_fresh_process(), other);
    set_system_mouse_speed(before);
    EXPECT_EQ(mouse_speed_in_fresh_process(), before);

    set_system_mouse_speed(other);
    EXPECT_EQ(mouse_speed_in_fresh_process(), other);
    restore_system_input_settings();
    EXPECT_EQ(system_mouse_speed(), before);
    EXPECT_EQ(mouse_speed_in_fresh_process(), before);
}

TEST(PlatformWin, DoubleClickTimeIsTheSystemsAndStaysIt) {
    const uint32_t system = GetDoubleClickTime();
    EXPECT_EQ(system_double_click_time_ms(), system);
    set_system_double_click_time_ms(system + 123);
    EXPECT_EQ(system_double_click_time_ms(), system);
    EXPECT_EQ(GetDoubleClickTime(), system);
}

TEST(PlatformWin, CursorConfinementClipsTheSystemCursor) {
    release_cursor_confinement();
    EXPECT_FALSE(cursor_confinement().has_value());
    confine_cursor({10, 20, 610, 420});
    RECT clip{};
    ASSERT_TRUE(GetClipCursor(&clip));
    EXPECT_EQ(clip.left, 10);
    EXPECT_EQ(clip.top, 20);
    EXPECT_EQ(clip.right, 610);
    EXPECT_EQ(clip.bottom, 420);
    ASSERT_TRUE(cursor_confinement().has_value());
    EXPECT_EQ(*cursor_confinement(), (ScreenRect{10, 20, 610, 420}));
    release_cursor_confinement();
    EXPECT_FALSE(cursor_confinement().has_value());
}

// Sets a file's last-write time to a local time of the system's time zone.
void set_local_write_time(const std::wstring& path, WORD year, WORD month, WORD day, WORD hour, WORD minute) {
    SYSTEMTIME local{};
    local.wYear = year;
    local.wMonth = month;
    local.wDay = day;
    local.wHour = hour;
    local.wMinute = minute;
    SYSTEMTIME utc{};
    ASSERT_TRUE(TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc));
    FILETIME time{};
    ASSERT_TRUE(SystemTimeToFileTime(&utc, &time));
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
    CloseHandle(file);
}

TEST(PlatformWin, BuildStampReadsTheLastWriteTimeInLocalTime) {
    AppTempDir dir;
    // A name outside the ANSI code page reaches the file through the wide interface.
    const std::string name = "program \xc3\xa9\xe2\x9c\x93.exe";
    const std::filesystem::path path = dir.path() / path_of(name);
    write_file(path, "x");
    struct Case {
        WORD year, month, day, hour, minute;
    } cases[] = {{2024, 3, 9, 13, 45}, {2023, 12, 31, 23, 59}, {2024, 7, 1, 0, 5}};
    for (const Case& c : cases) {
        set_local_write_time(path.wstring(), c.year, c.month, c.day, c.hour, c.minute);
        const auto stamp = file_write_time_local(text_of(path));
        ASSERT_TRUE(stamp.has_value());
        EXPECT_EQ(stamp->tm_year, c.year - 1900);
        EXPECT_EQ(stamp->tm_mon, c.month - 1);
        EXPECT_EQ(stamp->tm_mday, c.day);
        EXPECT_EQ(stamp->tm_hour, c.hour);
        EXPECT_EQ(stamp->tm_min, c.minute);
    }
    EXPECT_FALSE(file_write_time_local("no-such-file").has_value());
    EXPECT_FALSE(file_write_time_local("").has_value());
    EXPECT_FALSE(file_write_time_local("bad \xff utf-8").has_value());

    const std::string self = executable_path();
    ASSERT_GE(self.size(), 4u);
    EXPECT_EQ(self.substr(self.size() - 4), ".exe") << self;
    EXPECT_TRUE(std::filesystem::exists(path_of(self)));
    EXPECT_TRUE(executable_write_time_local().has_value());
}

TEST(PlatformWin, FileMappingOpensUtf8PathsAndNamesWhatFailed) {
    AppTempDir dir;
    const std::string name = "Kart\xc3\xa9 \xe5\x9c\xb0\xe5\x9b\xb3.nx";
    write_file(path_of(name), "PKG4 and more bytes");
    write_file("empty.nx", "");
    std::filesystem::create_directory("folder.nx");

    FileMapping mapping;
    mapping.open(name);
    ASSERT_TRUE(mapping.is_open());
    ASSERT_EQ(mapping.size(), 19u);
    EXPECT_EQ(std::memcmp(mapping.data(), "PKG4 and more bytes", 19), 0);
    EXPECT_TRUE(file_is_readable(name));

    // A mapping that was opened stays usable after the one that moved out.
    FileMapping moved(std::move(mapping));
    EXPECT_FALSE(mapping.is_open());
    EXPECT_EQ(moved.data()[0], 'P');
    moved.close();
    moved.close();
    EXPECT_FALSE(moved.is_open());

    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {"missing.nx", "Failed to open file missing.nx"},
        {"folder.nx", "Failed to open file folder.nx"},
        {"bad \xff.nx", "Failed to open file bad \xff.nx"},
        {"empty.nx", "Failed to create file mapping of file empty.nx"},
    };
    for (const Case& c : cases) {
        FileMapping failing;
        try {
            failing.open(c.path);
            ADD_FAILURE() << c.path << " opened";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(failing.is_open());
    }
    EXPECT_FALSE(file_is_readable("folder.nx"));
    EXPECT_FALSE(file_is_readable("missing.nx"));
}

TEST(PlatformWin, FontPathsAreTheWindowsFontFolders) {
    EXPECT_STREQ(default_cjk_font_path(), "C:/Windows/Fonts/malgun.ttf");
    EXPECT_STREQ(default_emoji_font_path(), "C:/Windows/Fonts/seguiemj.ttf");
}

TEST(PlatformWin, SocketsConnectSendReceiveAndSeeTheEnd) {
    TcpListener listener;
    ASSERT_TRUE(listener.listen("127.0.0.1", 0));
    ASSERT_NE(listener.port(), 0);

    TcpSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", std::to_string(listener.port())));
    TcpSocket server = listener.accept(2000);
    ASSERT_TRUE(server.is_open());
    EXPECT_NE(client.local_port(), 0);

    // The zero-time-out poll returns at once while nothing has arrived.
    EXPECT_EQ(client.wait_readable(0), 0);
    const uint8_t hello[] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(server.send_all(hello, sizeof hello));
    ASSERT_EQ(client.wait_readable(2000), 1);
    uint8_t buffer[16] = {};
    ASSERT_EQ(client.receive(buffer, sizeof buffer), 5);
    EXPECT_EQ(std::memcmp(buffer, hello, 5), 0);

    // The peer's close reads as the end of the stream.
    server.close();
    ASSERT_EQ(client.wait_readable(2000), 1);
    EXPECT_EQ(client.receive(buffer, sizeof buffer), 0);
    EXPECT_TRUE(client.close());
    EXPECT_TRUE(client.close());
    EXPECT_EQ(client.wait_readable(0), -1);
    EXPECT_FALSE(client.send_all(hello, 1));
}

TEST(PlatformWin, RefusedAndUnresolvedConnectsFailSoon) {
    // A port that just stopped listening refuses.
    uint16_t port = 0;
    {
        TcpListener listener;
        ASSERT_TRUE(listener.listen("127.0.0.1", 0));
        port = listener.port();
    }
    const auto start = std::chrono::steady_clock::now();
    TcpSocket client;
    EXPECT_FALSE(client.connect("127.0.0.1", std::to_string(port)));
    EXPECT_FALSE(client.is_open());
    // An empty label cannot be put into a query: no name server is asked.
    EXPECT_FALSE(client.connect("no-such-host..invalid", "9484"));
    EXPECT_FALSE(client.connect("127.0.0.1", "not-a-port"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    TcpListener bad;
    EXPECT_FALSE(bad.listen("not an address", 0));
    EXPECT_FALSE(bad.accept(0).is_open());
}

}  // namespace
}  // namespace pq::platform
