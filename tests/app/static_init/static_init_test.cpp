#include "app/static_objects.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "app/window.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "data/nx/nx_bitmap.h"
#include "data/nx/nx_files.h"
#include "net/session.h"
#include "platform/crash_handler.h"
#include "platform/executable_time.h"
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"

#include "../../support/app_process.h"
#include "../../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace pq {
namespace {

constexpr const char* TRACE_VARIABLE = "PQ_STATIC_INIT_TRACE";

// Writes without buffering, so the lines keep their order after main returns.
void trace_line(const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(1, text.data(), text.size());
}

void report(std::string_view name, bool constructed) {
    if (std::getenv(TRACE_VARIABLE) == nullptr) return;
    trace_line((constructed ? "+" : "-") + std::string(name));
}

// As in the program's entry file: everything is built before main.
[[maybe_unused]] const bool static_objects_ready = (construct_static_objects(&report), true);

// The program's own run in a child process: the construction and destruction
// reports with "main" in between, and what the test body printed.
struct ChildRun {
    int exit_code = -1;
    std::vector<std::string> trace;  // lines starting with + or -, and "main"
    std::vector<std::string> values;  // lines of the child's body
};

ChildRun run_child() {
    ::setenv(TRACE_VARIABLE, "1", 1);
    const test::ProgramRun run = test::run_program(platform::executable_path(),
                                                   {"--gtest_filter=StaticInitChild.DISABLED_Entry",
                                                    "--gtest_also_run_disabled_tests"},
                                                   "");
    ::unsetenv(TRACE_VARIABLE);
    ChildRun child;
    child.exit_code = run.exit_code;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line == "main" || (!line.empty() && (line[0] == '+' || line[0] == '-'))) {
            child.trace.push_back(line);
        } else if (line.rfind("value ", 0) == 0) {
            child.values.push_back(line.substr(6));
        }
    }
    if (run.exit_code != 0) ADD_FAILURE() << run.out << run.err;
    return child;
}

// The child's body: what the entry point finds.
TEST(StaticInitChild, DISABLED_Entry) {
    trace_line("main");
    // The Settings file is gone before anything reads a setting here: a
    // value from it was read before main.
    std::filesystem::remove("Settings");
    trace_line("value EffectsQuality " + Configuration::get<EffectsQuality>().get_string());
}

TEST(StaticInit, ObjectsAreBuiltInOrderBeforeMainAndDestroyedInReverse) {
    test::AppTempDir dir;
    const ChildRun child = run_child();

    std::vector<std::string> expected;
    const auto names = static_object_names();
    for (std::string_view name : names) expected.push_back("+" + std::string(name));
    expected.push_back("main");
    for (auto it = names.rbegin(); it != names.rend(); ++it) expected.push_back("-" + std::string(*it));
    EXPECT_EQ(child.trace, expected);

    // The crash handler comes first; Configuration, which reads the Settings
    // file, after the renderer and the stage; the audio statics last.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "crash handler");
    EXPECT_EQ(names.back(), "audio statics");
    const auto position = [&](std::string_view name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(position("GraphicsGL"), position("Stage"));
    EXPECT_LT(position("Stage"), position("Configuration"));
    EXPECT_LT(position("Configuration"), position("UI"));
    EXPECT_LT(position("UI"), position("Window"));
    EXPECT_LT(position("Window"), position("Session"));
    EXPECT_LT(position("Session"), position("Gamepad"));
    EXPECT_LT(position("Gamepad"), position("nx_decode_buffer"));
    EXPECT_LT(position("nx_decode_buffer"), position("nx_files"));
}

TEST(StaticInit, SettingsAreReadBeforeMainAndNeverWrittenAtExit) {
    const struct {
        const char* name;
        const char* file;  // null: no Settings file
        const char* effects_quality;
    } cases[] = {
        {"no file", nullptr, "50"},
        {"file", "EffectsQuality = 7\n", "7"},
    };
    for (const auto& c : cases) {
        test::AppTempDir dir;
        if (c.file != nullptr) std::ofstream("Settings") << c.file;
        const ChildRun child = run_child();
        EXPECT_EQ(child.values, std::vector<std::string>{std::string("EffectsQuality ") + c.effects_quality})
            << c.name;
        // The child removed the file at entry; nothing wrote it back at exit.
        EXPECT_FALSE(std::filesystem::exists("Settings")) << c.name;
    }
}

TEST(StaticInit, EntryFindsEverythingBuiltAndNothingStarted) {
    // The crash handler is in place.
    EXPECT_TRUE(platform::crash_handler_installed());

    const std::vector<uint8_t>& buffer = nx_decode_buffer();
    EXPECT_EQ(buffer.size(), size_t{8} * 1024 * 1024);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(nx_files().empty());
    EXPECT_FALSE(nx_base.exists());

    EXPECT_EQ(Constants::get().get_viewwidth(), 1920);
    EXPECT_EQ(Constants::get().get_viewheight(), 1080);
    EXPECT_FLOAT_EQ(Constants::get().get_uiscale(), 1.5f);
    EXPECT_TRUE(GraphicsGL::get().quads().empty());
    EXPECT_EQ(GraphicsGL::get().placed_count(), 0u);
    EXPECT_EQ(Window::get().game_window(), nullptr);
    EXPECT_FLOAT_EQ(Window::get().get_opacity(), 1.0f);
    EXPECT_TRUE(UI::get().not_quitted());
    EXPECT_FALSE(Session::get().is_connected());
    EXPECT_FALSE(Sound::is_up());
    EXPECT_EQ(Sound::clip_count(), 0u);
    EXPECT_EQ(Music::current_path(), "");
    EXPECT_FALSE(Music::playing());
}

}  // namespace
}  // namespace pq
