#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "app/machine_identity.h"
#include "app/main_loop.h"
#include "app/startup.h"
#include "app/timer.h"
#include "app/static_objects.h"
#include "app/window.h"
#include "app/core/constants.h"
#include "render/text.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "net/session.h"
#include "character/char.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/damage_number.h"
#include "gameplay/map/map_portals.h"
#include "gameplay/stage/stage.h"
#include "platform/desktop_size.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/login_windows.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <vector>

namespace pq {
namespace {

// Every process-wide object exists before main, in its fixed order, the crash
// handler first so that a crash while reading the settings is logged too.
[[maybe_unused]] const bool static_objects_ready = (construct_static_objects(), true);

uint16_t to_u16(int32_t v) {
    return static_cast<uint16_t>(std::clamp<int32_t>(v, 0, 65535));
}

// Undoes what the archive step built, so a retry opens the set afresh.
void release_archives() {
    for (NxNode* root : {&nx_base, &nx_character, &nx_effect, &nx_etc, &nx_item, &nx_map, &nx_map_pretty,
                         &nx_map_latest, &nx_map001, &nx_mob, &nx_morph, &nx_npc, &nx_quest, &nx_reactor,
                         &nx_skill, &nx_sound, &nx_string, &nx_taming_mob, &nx_ui})
        *root = NxNode();
    nx_files().clear();
}

// ---- Steps of subsystems that are wired as they land -----------------------
// Server connection. Connecting closes any connection an earlier attempt left,
// so a retry needs no release of its own here.
InitError connect_to_server() { return Session::get().init(); }
void release_connection() {}
// Window and renderer; release destroys both windows so a retry creates them afresh.
InitError create_window() { return Window::get().init(); }
void release_window() { Window::get().release(); }
// Audio: the sound engine first, then the music on it.
InitError init_sound() { return Sound::init(); }
InitError init_music() { return Music::init(); }
void release_audio() { Sound::close(); }

// The frame-rate text: right-aligned, 12 UI pixels from the right edge, 6 from the top.
void draw_fps(int32_t fps) {
    static Text text(Text::REGULAR_11, Text::RIGHT, Text::YELLOW);
    text.change_text("FPS " + std::to_string(fps));
    const Constants& constants = Constants::get();
    const auto x = static_cast<int16_t>(static_cast<int16_t>(constants.get_viewwidth() / constants.get_uiscale()) - 12);
    text.draw(DrawParams(Point<int16_t>(x, 6)));
}

MainLoopHooks main_loop_hooks() {
    MainLoopHooks hooks;
    hooks.is_connected = [] { return Session::get().is_connected(); };
    hooks.not_quitted = [] { return UI::get().not_quitted(); };
    hooks.not_closed = [] { return Window::get().not_closed(); };
    hooks.check_events = [] { Window::get().check_events(); };
    hooks.update_fade = [] { Window::get().update_fade(); };
    hooks.stage_update = [] { Stage::get().update(); };
    hooks.ui_update = [] { UI::get().update(); };
    hooks.session_read = [] { Session::get().read(); };
    hooks.begin_frame = [] { Window::get().begin(); };
    hooks.stage_draw = [](float alpha) { Stage::get().draw(alpha); };
    hooks.ui_draw = [](float alpha) { UI::get().draw(alpha); };
    hooks.draw_fps = draw_fps;
    hooks.end_frame = [] { Window::get().end(); };
    hooks.lap_us = [] { return Timer::get().stop(); };
    hooks.shutdown_audio = [] { Sound::close(); };
    return hooks;
}
// -----------------------------------------------------------------------------

// How the main loop ended; nothing until it has run.
std::optional<LoopEnd> loop_end;

void run_main_loop() {
    SteadyLoopClock clock;
    MainLoop loop(main_loop_hooks(), clock);
    // Start-up was long work: the first lap begins here.
    Timer::get().start();
    loop_end =
        loop.run(Configuration::get<FPSCap>().get_byte(), [] { return Configuration::get<ShowFPS>().get_bool(); });
}

int start() {
    std::vector<StartupStep> steps = {
        {progress::CONNECTING, connect_to_server, release_connection},
        {progress::LOADING_FILES, nx_init_files, release_archives},
        {progress::CREATING_WINDOW, create_window, release_window},
        {progress::INITIALIZING_AUDIO, init_sound, release_audio},
        {nullptr, init_music, {}},
    };
    std::vector<std::function<void()>> loads = {
        [] { Char::init_effects(); },
        [] { DamageNumber::init(); },
        [] { MapPortals::init(); },
        [] { Stage::get().init(); },
        // The login state opens the login flow's windows once they are installed.
        [] {
            install_login_windows();
            UI::get().init();
        },
    };
    StartupSequence sequence(std::move(steps), std::move(loads), run_main_loop, std::cin, std::cout, std::cerr);
    const int code = sequence.run();
    // A run that got as far as the main loop ends by how the loop ended.
    return code == exit_normal && loop_end ? report_loop_end(*loop_end, std::cerr) : code;
}

}  // namespace
}  // namespace pq

int main() {
    using namespace pq;
    compute_machine_identity();
    const platform::DesktopSize desktop = platform::desktop_size();
    Configuration::get().set_desktop_width(to_u16(desktop.width));
    Configuration::get().set_desktop_height(to_u16(desktop.height));
    return start();
}
