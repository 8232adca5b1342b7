#include "app/crash_log.h"
#include "audio/audio_engine.h"
#include "platform/cursor_confinement.h"
#include "platform/executable_time.h"
#include "platform/mouse_settings.h"
#include "platform/wide_text_win32.h"

#include "../support/app_process.h"
#include "../support/app_temp_dir.h"
#include "../support/deliberate_fault.h"
#include "../support/process_state.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include <windows.h>

namespace pq {
namespace {

using platform::ScreenRect;
using test::AppTempDir;
using test::read_file;
using test::write_file;

// The pointer speed and the cursor clip of the session, as one process sees
// them. A process keeps its own copy of a system value once it has read it
// (Wine does), so only a process started after a change shows that change.
struct InputSettings {
    int32_t speed = 0;
    std::optional<ScreenRect> clip;

    bool operator==(const InputSettings&) const = default;
};

std::string describe(const InputSettings& settings) {
    std::string text = "speed=" + std::to_string(settings.speed) + " clip=";
    if (!settings.clip)
        return text + "none";
    const ScreenRect& r = *settings.clip;
    return text + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// The first description in the text; nothing when there is none.
std::optional<InputSettings> parse(const std::string& text) {
    static const std::regex pattern(R"(speed=(\d+) clip=(none|(-?\d+),(-?\d+),(-?\d+),(-?\d+)))");
    std::smatch m;
    if (!std::regex_search(text, m, pattern))
        return std::nullopt;
    InputSettings settings;
    settings.speed = std::stoi(m[1]);
    if (m[2] != "none")
        settings.clip = ScreenRect{std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])};
    return settings;
}

InputSettings read_here() {
    return {platform::system_mouse_speed(), platform::cursor_confinement()};
}

// The reading half of every case: this program again, printing what it sees.
TEST(ConsoleEndChild, DISABLED_ReportInputSettings) {
    std::printf("%s\n", describe(read_here()).c_str());
}

// What a process started now sees. Reading changes nothing, so a reader that
// did not report (under Wine a process started just after the last case's
// children ended now and then exits at once) is started once more; what the
// first one printed stays in the log.
std::optional<InputSettings> read_in_fresh_process() {
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const test::ProgramRun run = test::run_program(
            platform::executable_path(),
            {"--gtest_filter=ConsoleEndChild.DISABLED_ReportInputSettings", "--gtest_also_run_disabled_tests"}, "",
            120);
        std::optional<InputSettings> read;
        if (run.exit_code == 0)
            read = parse(run.out);
        if (read)
            return read;
        std::printf("[reader %d] exit code %d%s\n[reader %d] out: %s\n[reader %d] err: %s\n", attempt, run.exit_code,
                    run.timed_out ? " (timed out)" : "", attempt, run.out.c_str(), attempt, run.err.c_str());
        Sleep(500);
    }
    return std::nullopt;
}

// A speed other than the given one, within the system's scale.
int32_t other_speed(int32_t speed) {
    return speed == 17 ? 3 : 17;
}

// The clip every child sets, and the one another program sets after the
// child released its own: well inside any screen the tests run on.
constexpr ScreenRect child_clip{10, 20, 610, 420};
constexpr ScreenRect others_clip{30, 40, 530, 440};

constexpr const char* ending_variable = "PQ_CONSOLE_END";
constexpr const char* hand_back_variable = "PQ_CONSOLE_END_HANDED_BACK";
constexpr const char* audio_first_variable = "PQ_CONSOLE_END_AUDIO_FIRST";
// The mark of a child whose ending did not end it.
constexpr const char* survived_file = "survived.txt";
// What the child saw of its own change from a fresh process, before it ended.
constexpr const char* seen_file = "seen.txt";
// How the child's audio start went: "up" once it runs with the audio
// library's event subsystem, which would take the console's Ctrl+C.
constexpr const char* audio_file = "audio.txt";

// True when Wine runs the program.
bool under_wine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// How a child ends: a crash, or an event of the console, which arrives on a
// thread the system starts for it.
struct Ending {
    const char* name;
    DWORD console_event;  // unused for a crash
};

const Ending crash_ending{"crash", 0};
const Ending console_endings[] = {
    {"ctrl-c", CTRL_C_EVENT},
    {"ctrl-break", CTRL_BREAK_EVENT},
    {"close", CTRL_CLOSE_EVENT},
    {"logoff", CTRL_LOGOFF_EVENT},
    {"shutdown", CTRL_SHUTDOWN_EVENT},
};

// True where a program can ask its console for the event. No program can
// close its console's window, log the user off or shut the system down for
// a test, and Wine's console refuses Ctrl+Break: for those the child runs
// the system's own routine that delivers an event to a process's handlers.
bool console_delivers(const Ending& ending) {
    return ending.console_event == CTRL_C_EVENT || (ending.console_event == CTRL_BREAK_EVENT && !under_wine());
}

// The routine the console starts, on a thread of its own, to deliver an event
// to a process's handlers; null where the system does not export it.
LPTHREAD_START_ROUTINE delivery_routine() {
    const HMODULE kernelbase = GetModuleHandleA("kernelbase.dll");
    return reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(kernelbase ? GetProcAddress(kernelbase, "CtrlRoutine") : nullptr));
}

const Ending* ending_named(const char* name) {
    if (std::strcmp(name, crash_ending.name) == 0)
        return &crash_ending;
    for (const Ending& e : console_endings)
        if (std::strcmp(e.name, name) == 0)
            return &e;
    return nullptr;
}

// Delivers the event to this process's handlers as the console does.
bool deliver_as_the_console_does(DWORD event) {
    const LPTHREAD_START_ROUTINE routine = delivery_routine();
    HANDLE thread = routine ? CreateThread(nullptr, 0, routine, reinterpret_cast<void*>(static_cast<uintptr_t>(event)),
                                           0, nullptr)
                            : nullptr;
    if (!thread)
        return false;
    CloseHandle(thread);
    return true;
}

// Starts the client's audio engine as the client does, and tells the parent
// how that went.
void start_audio() {
    std::string error;
    const bool up = audio_engine().open(error) && SDL_WasInit(SDL_INIT_EVENTS) != 0;
    write_file(audio_file, up ? "up" : "failed: " + error);
}

// The ending half of every case, run on a console of its own: the client's
// crash handler installed and its audio started as at start-up (with
// PQ_CONSOLE_END_AUDIO_FIRST set, the audio first), the speed changed and the
// cursor clipped through the platform layer, then the ending named by
// PQ_CONSOLE_END. With PQ_CONSOLE_END_HANDED_BACK set, both are first put
// back (as on focus loss) and then changed by another program: the speed to
// that value, the clip to others_clip.
TEST(ConsoleEndChild, DISABLED_EndHere) {
    const char* name = std::getenv(ending_variable);
    ASSERT_NE(name, nullptr) << "runs only as the child of the ConsoleEnd cases";
    const Ending* ending = ending_named(name);
    ASSERT_NE(ending, nullptr) << "no ending named " << name;

    const bool audio_first = std::getenv(audio_first_variable) != nullptr;
    if (audio_first)
        start_audio();
    install_crash_handler();
    if (!audio_first)
        start_audio();
    const int32_t before = platform::system_mouse_speed();
    platform::set_system_mouse_speed(other_speed(before));
    platform::confine_cursor(child_clip);
    if (const char* handed_back = std::getenv(hand_back_variable)) {
        platform::set_system_mouse_speed(before);
        platform::release_cursor_confinement();
        const int players = std::atoi(handed_back);
        SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(players),
                              reinterpret_cast<void*>(static_cast<intptr_t>(players)), 0);
        const RECT others{others_clip.left, others_clip.top, others_clip.right, others_clip.bottom};
        ClipCursor(&others);
    }
    const std::optional<InputSettings> seen = read_in_fresh_process();
    write_file(seen_file, seen ? describe(*seen) : "unreadable");

    if (ending == &crash_ending) {
        test::write_through_null();
    } else if (console_delivers(*ending)) {
        // A parent that ignores Ctrl+C passes that on; the player's console
        // does not. Every process on this console receives the event: this
        // one alone.
        SetConsoleCtrlHandler(nullptr, FALSE);
        ASSERT_TRUE(GenerateConsoleCtrlEvent(ending->console_event, 0)) << GetLastError();
    } else {
        ASSERT_TRUE(deliver_as_the_console_does(ending->console_event));
    }
    Sleep(30000);
    write_file(survived_file, "yes");
    ADD_FAILURE() << "the ending did not end the process";
}

struct ChildEnd {
    bool started = false;
    bool timed_out = false;
    DWORD exit_code = 0;
};

// Runs the ending case in a child on a new console without a window, so a
// console event reaches the child and nothing else; its output stays on that
// console, and what it saw comes back through files in the working directory.
ChildEnd end_child_on_own_console(const char* ending, std::optional<int32_t> handed_back = std::nullopt,
                                  bool audio_first = false) {
    const test::ScopedEnv env(ending_variable, std::string(ending));
    const test::ScopedEnv audio_driver("SDL_AUDIODRIVER", "dummy");
    const test::ScopedEnv audio_order(audio_first_variable,
                                      audio_first ? std::optional<std::string>("1") : std::nullopt);
    std::optional<std::string> hand_back_value;
    if (handed_back)
        hand_back_value = std::to_string(*handed_back);
    const test::ScopedEnv hand_back(hand_back_variable, hand_back_value);
    std::wstring command = L"\"" + platform::widen(platform::executable_path()).value_or(L"") + L"\"" +
                           L" --gtest_filter=ConsoleEndChild.DISABLED_EndHere --gtest_also_run_disabled_tests";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ChildEnd end;
    end.started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                 nullptr, &startup, &process);
    if (!end.started)
        return end;
    CloseHandle(process.hThread);
    if (WaitForSingleObject(process.hProcess, 180000) != WAIT_OBJECT_0) {
        end.timed_out = true;
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    GetExitCodeProcess(process.hProcess, &end.exit_code);
    CloseHandle(process.hProcess);
    return end;
}

// Every case changes the session's pointer speed: this puts the machine's
// value back at the end, whatever the case saw, and removes the children's
// clip if one is left.
class ConsoleEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<InputSettings> read = read_in_fresh_process();
        ASSERT_TRUE(read.has_value());
        before_ = *read;
        ASSERT_GE(before_.speed, 1);
        ASSERT_LE(before_.speed, 20);
        ASSERT_NE(before_.clip, child_clip);
        ASSERT_NE(before_.clip, others_clip);
    }

    void TearDown() override { put_machine_values_back(); }

    void put_machine_values_back() {
        const std::optional<InputSettings> now = read_in_fresh_process();
        if (!now || now->speed != before_.speed)
            SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(before_.speed),
                                  reinterpret_cast<void*>(static_cast<intptr_t>(before_.speed)), 0);
        if (now && (now->clip == child_clip || now->clip == others_clip))
            ClipCursor(nullptr);
        std::filesystem::remove(survived_file);
        std::filesystem::remove(audio_file);
    }

    // How the system ends a child after a console event: its default handler
    // runs after the client's, with Wine's own exit code there.
    static DWORD console_end_code() { return under_wine() ? 0 : static_cast<DWORD>(STATUS_CONTROL_C_EXIT); }

    // What the child saw of its change from a fresh process, and what a
    // process sees after the child's end.
    void expect_seen_then_after(const InputSettings& seen, const InputSettings& after) {
        EXPECT_EQ(read_file(audio_file), "up");
        EXPECT_EQ(read_file(seen_file), describe(seen));
        const std::optional<InputSettings> now = read_in_fresh_process();
        ASSERT_TRUE(now.has_value());
        EXPECT_EQ(describe(*now), describe(after));
    }

    AppTempDir dir_;
    InputSettings before_;
};

TEST_F(ConsoleEnd, ACrashPutsBackTheSpeedAndTheClip) {
    const ChildEnd end = end_child_on_own_console(crash_ending.name);
    ASSERT_TRUE(end.started);
    EXPECT_FALSE(end.timed_out);
    EXPECT_EQ(end.exit_code, 3u);
    EXPECT_NE(read_file("crashlog.txt").find("=== UNHANDLED EXCEPTION ==="), std::string::npos);
    expect_seen_then_after({other_speed(before_.speed), child_clip}, before_);
}

TEST_F(ConsoleEnd, TheConsolesEndEventsPutBackTheSpeedAndTheClip) {
    std::string undeliverable;
    for (const Ending& ending : console_endings) {
        SCOPED_TRACE(ending.name);
        if (!console_delivers(ending) && !delivery_routine()) {
            undeliverable += std::string(" ") + ending.name;
            continue;
        }
        const ChildEnd end = end_child_on_own_console(ending.name);
        ASSERT_TRUE(end.started);
        EXPECT_FALSE(end.timed_out);
        EXPECT_EQ(end.exit_code, console_end_code());
        EXPECT_FALSE(std::filesystem::exists(survived_file));
        expect_seen_then_after({other_speed(before_.speed), child_clip}, before_);
        put_machine_values_back();
    }
    if (!undeliverable.empty())
        GTEST_SKIP() << "this system exports no routine that delivers these events:" << undeliverable;
}

// What the process already put back is the session's again: an end leaves the
// speed the player chose since, and the clip another program set since.
TEST_F(ConsoleEnd, WhatWasPutBackBeforeTheEndStaysAsOthersSetIt) {
    int32_t players = 5;
    while (players == before_.speed || players == other_speed(before_.speed))
        ++players;
    struct Case {
        const char* ending;
        DWORD exit_code;
    } cases[] = {{crash_ending.name, 3}, {"ctrl-c", console_end_code()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        const ChildEnd end = end_child_on_own_console(c.ending, players);
        ASSERT_TRUE(end.started);
        EXPECT_FALSE(end.timed_out);
        EXPECT_EQ(end.exit_code, c.exit_code);
        expect_seen_then_after({players, others_clip}, {players, others_clip});
        put_machine_values_back();
    }
}

// Ctrl+C and Ctrl+Break end the client once its audio runs, after the
// settings are put back, whichever of the audio and the handlers started
// first: the console calls the handlers added last first, so a library's
// handler that keeps the process running would either hide the client's or
// run after it.
TEST_F(ConsoleEnd, CtrlCAndCtrlBreakEndTheClientWhicheverStartedFirst) {
    for (const char* name : {"ctrl-c", "ctrl-break"}) {
        const Ending& ending = *ending_named(name);
        if (!console_delivers(ending) && !delivery_routine())
            GTEST_SKIP() << "this system exports no routine that delivers " << name;
        for (const bool audio_first : {false, true}) {
            SCOPED_TRACE(std::string(name) + (audio_first ? ", audio first" : ", handlers first"));
            const ChildEnd end = end_child_on_own_console(name, std::nullopt, audio_first);
            ASSERT_TRUE(end.started);
            EXPECT_FALSE(end.timed_out);
            EXPECT_EQ(end.exit_code, console_end_code());
            EXPECT_FALSE(std::filesystem::exists(survived_file));
            expect_seen_then_after({other_speed(before_.speed), child_clip}, before_);
            put_machine_values_back();
        }
    }
}

}  // namespace
}  // namespace pq
