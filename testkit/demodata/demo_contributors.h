#pragma once

// The registry of demo content. Each subsystem adds its own content in its
// own source file under content/ and lists its function once in
// demo_contributors() (demo_contributors.cpp):
//
//     // content/monsters.cpp
//     void add_monsters(DemoArchiveSet& set) { ... set.image("Mob.nx", ...); }
//
// Contributors run in list order; each writes only its own nodes.

#include <filesystem>
#include <vector>

#include "demodata/demo_archive_set.h"

namespace pq::demo {

struct DemoContributor {
    const char* name;
    void (*add)(DemoArchiveSet& set);
};

// Every contributor, in the order they run.
const std::vector<DemoContributor>& demo_contributors();

// Runs every contributor on the set.
void demo_build(DemoArchiveSet& set);
// Builds the whole set and writes it into folder.
void demo_write_archives(const std::filesystem::path& folder);

// The contributors (one per file of content/).
void add_login_background(DemoArchiveSet& set);
void add_login_title(DemoArchiveSet& set);
void add_login_notices(DemoArchiveSet& set);
void add_cursor(DemoArchiveSet& set);
void add_tooltip_frame(DemoArchiveSet& set);
void add_interface_sounds(DemoArchiveSet& set);
void add_login_music(DemoArchiveSet& set);
void add_demo_items(DemoArchiveSet& set);
void add_demo_scenery(DemoArchiveSet& set);
void add_character_body(DemoArchiveSet& set);
void add_character_faces(DemoArchiveSet& set);
void add_character_hair(DemoArchiveSet& set);
void add_character_materials(DemoArchiveSet& set);
void add_character_equipment(DemoArchiveSet& set);
void add_demo_maps(DemoArchiveSet& set);
// The auto-play field, a third demo map, and its id.
inline constexpr int AUTOPLAY_FIELD_MAP = 100000002;
void add_autoplay_field(DemoArchiveSet& set);
// Its sky, platforms, walls, ladders and rope.
void add_autoplay_field_art(DemoArchiveSet& set);
// The potions auto-play drinks on the field (2000002 to 2000004).
void add_autoplay_potions(DemoArchiveSet& set);
void add_character_afterimages(DemoArchiveSet& set);
void add_character_mounts_pets(DemoArchiveSet& set);
void add_equipment_effects(DemoArchiveSet& set);
void add_race_select(DemoArchiveSet& set);
void add_character_creation(DemoArchiveSet& set);
void add_account_forms(DemoArchiveSet& set);
void add_character_effects(DemoArchiveSet& set);
void add_world_select(DemoArchiveSet& set);
void add_character_select(DemoArchiveSet& set);
void add_soft_keyboard(DemoArchiveSet& set);
void add_demo_chair(DemoArchiveSet& set);
void add_inventory_windows(DemoArchiveSet& set);
void add_shop_window(DemoArchiveSet& set);
void add_demo_storage(DemoArchiveSet& set);
void add_flasks_pets(DemoArchiveSet& set);
void add_cash_items(DemoArchiveSet& set);
void add_hud_status_bar(DemoArchiveSet& set);
void add_hud_menus(DemoArchiveSet& set);
void add_chat_bar(DemoArchiveSet& set);
void add_key_config(DemoArchiveSet& set);
void add_messaging_windows(DemoArchiveSet& set);
// The owl search and omok room art alone, for tests that bring their own names.
void add_owl_minigame_art(DemoArchiveSet& set);
void add_owl_minigame(DemoArchiveSet& set);
void add_notices(DemoArchiveSet& set);
void add_trade_centre(DemoArchiveSet& set);
void add_quill_city(DemoArchiveSet& set);
void add_quill_outposts(DemoArchiveSet& set);

}  // namespace pq::demo
