#include "app/static_objects.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/crash_log.h"
#include "app/timer.h"
#include "app/window.h"
#include "audio/audio_engine.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "character/look/body_draw_info.h"
#include "character/look/char_equips.h"
#include "character/look/char_look.h"
#include "character/look/look_layers.h"
#include "character/mini_rooms.h"
#include "character/stats/stat_tables.h"
#include "data/nx/nx_bitmap.h"
#include "data/nx/nx_files.h"
#include "features/monster_life/monster_battle_state.h"
#include "features/monster_life/monster_life_state.h"
#include "gameplay/mapobjects/hired_merchants.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"
#include "net/session.h"
#include "render/graphics_gl.h"
#include "ui/framework/gamepad.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/channel_load_data.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace pq {

namespace {

// Every object is reached through its accessor, whose function-local static
// is then built; the language destroys such statics in the reverse order of
// their construction. The stance and expression names and the stat-change
// masks are constant tables that need no code. Tables and services of parts
// of the game that do not exist yet join the list in their place when they
// are written.
struct Entry {
    std::string_view name;
    void (*construct)();
};

constexpr Entry ENTRIES[] = {
    {"crash handler", [] { install_crash_handler(); }},
    {"buff_masks_first_word", [] { buff_masks_first_word(); }},
    {"buff_masks_second_word", [] { buff_masks_second_word(); }},
    {"MiniRooms", [] { MiniRooms::get(); }},  // no art until the first balloon
    {"equip_stat_caps", [] { equip_stat_caps(); }},
    {"body_layer_by_z", [] { body_layer_by_z(); }},
    // The renderer reads the view size while it is built, so the view
    // geometry (constants only) comes right before it.
    {"Constants", [] { Constants::get(); }},
    {"GraphicsGL", [] { GraphicsGL::get(); }},
    {"clothing cache", [] { clothing_cache(); }},
    {"BodyDrawInfo", [] { body_draw_info(); }},  // empty until the game data loads
    {"hair cache", [] { hair_cache(); }},
    {"face cache", [] { face_cache(); }},
    {"body cache", [] { body_cache(); }},
    {"clothing_layer_by_z", [] { clothing_layer_by_z(); }},
    {"hair_layer_by_name", [] { hair_layer_by_name(); }},
    {"Stage", [] { Stage::get(); }},
    {"Configuration", [] { Configuration::get(); }},  // reads the Settings file
    {"UI", [] { UI::get(); }},
    {"NpcResponseTracker", [] { NpcResponseTracker::get(); }},
    {"HiredMerchants", [] { HiredMerchants::get(); }},  // no art until the first draw
    {"MonsterLifeState", [] { MonsterLifeState::get(); }},
    {"MonsterBattleState", [] { MonsterBattleState::get(); }},
    {"Window", [] { Window::get(); }},
    {"Timer", [] { Timer::get(); }},  // its lap begins now
    {"Session", [] { register_handlers(Session::get().dispatcher()); }},  // its dispatcher filled, no socket yet
    {"ChannelLoadData", [] { ChannelLoadData::get(); }},
    {"Gamepad", [] { Gamepad::get(); }},  // no GLFW call until the first poll
    {"nx_decode_buffer", [] { nx_decode_buffer(); }},
    {"nx_files", [] { nx_files(); }},
    // The device holder first, so that it outlives the decoded clips that
    // the sound state frees at exit.
    {"audio statics",
     [] {
         audio_engine();
         Sound::clip_count();
         Music::current_path();
     }},
};

constexpr std::size_t COUNT = std::size(ENTRIES);

constexpr std::array<std::string_view, COUNT> NAMES = [] {
    std::array<std::string_view, COUNT> names{};
    for (std::size_t i = 0; i < COUNT; ++i) names[i] = ENTRIES[i].name;
    return names;
}();

StaticObjectObserver observer = nullptr;

template <std::size_t I>
void report_destruction() {
    if (observer != nullptr) observer(NAMES[I], false);
}

template <std::size_t... I>
constexpr std::array<void (*)(), COUNT> make_reports(std::index_sequence<I...>) {
    return {&report_destruction<I>...};
}

constexpr std::array<void (*)(), COUNT> DESTRUCTION_REPORTS = make_reports(std::make_index_sequence<COUNT>());

}  // namespace

void construct_static_objects(StaticObjectObserver watcher) {
    static bool constructed = false;
    if (constructed) return;
    constructed = true;
    observer = watcher;

    for (std::size_t i = 0; i < COUNT; ++i) {
        ENTRIES[i].construct();
        if (observer != nullptr) {
            observer(NAMES[i], true);
            // Registered after the object is complete, so it runs right
            // before the object's destructor.
            std::atexit(DESTRUCTION_REPORTS[i]);
        }
    }
}

std::span<const std::string_view> static_object_names() {
    return NAMES;
}

}  // namespace pq
