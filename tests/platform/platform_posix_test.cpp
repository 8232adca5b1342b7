#include "platform/cursor_confinement.h"
#include "platform/desktop_size.h"
#include "platform/executable_time.h"
#include "platform/machine_id.h"
#include "platform/mouse_settings.h"

#include "../support/app_temp_dir.h"
#include "../support/process_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <utime.h>

namespace pq::platform {
namespace {

using test::AppTempDir;
using test::write_file;

TEST(DesktopSize, NeverZero) {
    struct Case {
        int32_t w, h, ew, eh;
    } cases[] = {
        {2560, 1440, 2560, 1440}, {0, 0, 1920, 1080}, {0, 1080, 1920, 1080},
        {800, -1, 1920, 1080},    {1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        DesktopSize s = desktop_size_or_default(c.w, c.h);
        EXPECT_EQ(s.width, c.ew);
        EXPECT_EQ(s.height, c.eh);
    }
}

TEST(DesktopSize, FallsBackWithoutADisplay) {
    // No display, then one that cannot be opened.
    const std::optional<std::string> displays[] = {std::nullopt, ":no-such-display-9999"};
    for (const std::optional<std::string>& display : displays) {
        const test::ScopedEnv env("DISPLAY", display);
        const DesktopSize s = desktop_size();
        EXPECT_EQ(s.width, 1920);
        EXPECT_EQ(s.height, 1080);
    }
}

TEST(MachineIdBase, TakesTheFirstAvailableSource) {
    AppTempDir dir;
    const std::string volume = dir.path().string();
    const std::string vol_text = machine_id_base_text_from(nullptr, volume.c_str());
    ASSERT_EQ(vol_text.rfind("vol:", 0), 0u);
    EXPECT_NE(vol_text.size(), 4u);
    EXPECT_EQ(vol_text.find_first_not_of("0123456789", 4), std::string::npos);

    struct Case {
        const char* content;  // nullptr: no file
        std::string expected;
    } cases[] = {
        {"0123abcd0123abcd0123abcd0123abcd\n", "0123abcd0123abcd0123abcd0123abcd"},
        {"ABC\r\n", "ABC"},
        {"  spaced \n", "  spaced "},  // used exactly as read
        {"", vol_text},
        {"\n", vol_text},
        {nullptr, vol_text},
    };
    for (const Case& c : cases) {
        std::remove("machine-id");
        if (c.content)
            write_file("machine-id", c.content);
        EXPECT_EQ(machine_id_base_text_from("machine-id", volume.c_str()), c.expected)
            << (c.content ? c.content : "(no file)");
    }
    write_file("machine-id", std::string(200, 'a') + "\n");
    EXPECT_EQ(machine_id_base_text_from("machine-id", volume.c_str()), vol_text);
    EXPECT_EQ(machine_id_base_text_from("missing", "/no/such/volume"), "unknown-pc");
    EXPECT_FALSE(machine_id_base_text().empty());
}

TEST(MouseSettings, RecordedValuesRoundTrip) {
    EXPECT_EQ(system_mouse_speed(), 10);
    EXPECT_EQ(system_double_click_time_ms(), 500u);
    set_system_mouse_speed(17);
    EXPECT_EQ(system_mouse_speed(), 17);
    set_system_double_click_time_ms(350);
    EXPECT_EQ(system_double_click_time_ms(), 350u);
}

TEST(CursorConfinement, ConfineAndRelease) {
    EXPECT_FALSE(cursor_confinement().has_value());
    confine_cursor({10, 20, 1610, 920});
    ASSERT_TRUE(cursor_confinement().has_value());
    EXPECT_EQ(*cursor_confinement(), (ScreenRect{10, 20, 1610, 920}));
    release_cursor_confinement();
    EXPECT_FALSE(cursor_confinement().has_value());
}

TEST(ExecutableTime, ReadsTheFilesLastWriteInLocalTime) {
    AppTempDir dir;
    write_file("program", "x");
    std::tm wanted{};
    wanted.tm_year = 2024 - 1900;
    wanted.tm_mon = 2;
    wanted.tm_mday = 9;
    wanted.tm_hour = 13;
    wanted.tm_min = 45;
    wanted.tm_isdst = -1;
    const std::time_t t = std::mktime(&wanted);
    utimbuf times{t, t};
    ASSERT_EQ(utime("program", &times), 0);

    auto stamp = file_write_time_local((dir.path() / "program").string());
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->tm_year, 124);
    EXPECT_EQ(stamp->tm_mon, 2);
    EXPECT_EQ(stamp->tm_mday, 9);
    EXPECT_EQ(stamp->tm_hour, 13);
    EXPECT_EQ(stamp->tm_min, 45);

    EXPECT_FALSE(file_write_time_local("no-such-file").has_value());
    EXPECT_FALSE(file_write_time_local("").has_value());
    EXPECT_TRUE(executable_write_time_local().has_value());
    EXPECT_FALSE(executable_path().empty());
}

}  // namespace
}  // namespace pq::platform
