/*
 * Holds the ordered list of functions that fill a DemoArchiveSet, and runs it.
 * demo_write_archives() makes a new set and passes it to demo_build(), which calls the entries one
 * after another on that same set; the set is saved once they have all returned. What an earlier
 * entry placed is therefore already there when a later one runs. A new contributor needs both a
 * declaration that this code can see and an entry in the list.
 */
#include "demodata/demo_contributors.h"

namespace pq::demo {

// The functions from here down to the list are declared here and not in the header, so code that
// includes only the header reaches them through demo_contributors(). Each definition has to match
// in namespace and signature, or the program does not link. The order of these declarations has no
// effect on the run: add_quill_bounty stands second here but runs fourth from last, where the list
// has it.
void add_room_balloons(DemoArchiveSet& set);
void add_quill_bounty(DemoArchiveSet& set);
void add_demo_drops(DemoArchiveSet& set);
void add_demo_monsters(DemoArchiveSet& set);
void add_demo_skills(DemoArchiveSet& set);
void add_demo_summons(DemoArchiveSet& set);
void add_demo_npcs(DemoArchiveSet& set);
void add_demo_quests_more(DemoArchiveSet& set);
void add_demo_combat_extras(DemoArchiveSet& set);
void add_custom_skills_zone(DemoArchiveSet& set);
void add_field_extras(DemoArchiveSet& set);
void add_pet_sounds(DemoArchiveSet& set);
void add_stats_window(DemoArchiveSet& set);
void add_skill_book(DemoArchiveSet& set);
void add_ranking_window(DemoArchiveSet& set);
void add_char_info_window(DemoArchiveSet& set);
void add_party_hud(DemoArchiveSet& set);
void add_party_windows(DemoArchiveSet& set);
void add_guild_window(DemoArchiveSet& set);
void add_guild_city_tabs(DemoArchiveSet& set);
void add_buddy_windows(DemoArchiveSet& set);
void add_hud_maps(DemoArchiveSet& set);
void add_custom_skills_objects(DemoArchiveSet& set);
void add_custom_skills_auras(DemoArchiveSet& set);
void add_custom_skills_passive(DemoArchiveSet& set);
void add_custom_skills_support(DemoArchiveSet& set);
void add_system_windows(DemoArchiveSet& set);
void add_community_windows(DemoArchiveSet& set);
void add_room_windows(DemoArchiveSet& set);
void add_demo_trade_upgrade(DemoArchiveSet& set);
void add_npc_talk(DemoArchiveSet& set);
void add_demo_quest_log(DemoArchiveSet& set);
void add_demo_quest_details(DemoArchiveSet& set);
void add_guild_social_windows(DemoArchiveSet& set);
void add_quill_monsters(DemoArchiveSet& set);
void add_quill_open_boss(DemoArchiveSet& set);
void add_autoplay_skills(DemoArchiveSet& set);

// A declaration alone runs nothing; only listed functions are called by demo_build().
// add_owl_minigame_art, for example, is declared in the header for tests and has no entry of its
// own, while add_owl_minigame has one.
const std::vector<DemoContributor>& demo_contributors() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls give the same list. Position decides the run order: the cursor is
    // added fourth and the tooltip frame fifth.
    static const std::vector<DemoContributor> contributors = {
        {"login background", add_login_background},
        {"login title", add_login_title},
        {"login notices", add_login_notices},
        {"cursor", add_cursor},
        {"tooltip frame", add_tooltip_frame},
        {"interface sounds", add_interface_sounds},
        {"login music", add_login_music},
        {"demo items", add_demo_items},
        {"map scenery", add_demo_scenery},
        {"character body", add_character_body},
        {"character faces", add_character_faces},
        {"character hair", add_character_hair},
        {"character materials", add_character_materials},
        {"character equipment", add_character_equipment},
        {"demo maps", add_demo_maps},
        {"auto-play field", add_autoplay_field},
        {"auto-play field art", add_autoplay_field_art},
        {"room balloons", add_room_balloons},
        {"character afterimages", add_character_afterimages},
        {"character mounts and pets", add_character_mounts_pets},
        {"pet sounds", add_pet_sounds},
        {"equipment effects", add_equipment_effects},
        {"race select", add_race_select},
        {"character creation", add_character_creation},
        {"account forms", add_account_forms},
        {"character effects", add_character_effects},
        {"world select", add_world_select},
        {"character select", add_character_select},
        {"soft keyboard", add_soft_keyboard},
        {"demo chair", add_demo_chair},
        {"drops, reactor and door", add_demo_drops},
        {"demo monsters", add_demo_monsters},
        {"demo skills", add_demo_skills},
        {"demo summons", add_demo_summons},
        {"demo NPCs", add_demo_npcs},
        {"demo quests, more", add_demo_quests_more},
        {"combat extras", add_demo_combat_extras},
        {"custom skills: zone", add_custom_skills_zone},
        {"inventory windows", add_inventory_windows},
        {"shop window and shopkeeper", add_shop_window},
        {"storage window and storage keeper", add_demo_storage},
        {"flasks and pet panels", add_flasks_pets},
        {"cash items and megaphones", add_cash_items},
        {"status bar and toast card", add_hud_status_bar},
        {"status bar buttons, menus and options", add_hud_menus},
        {"field sound and guide hints", add_field_extras},
        {"chat bar", add_chat_bar},
        {"key configuration and quick slots", add_key_config},
        {"whisper, report and avatar megaphone windows", add_messaging_windows},
        {"stats window", add_stats_window},
        {"skill book", add_skill_book},
        {"ranking window", add_ranking_window},
        {"character information window", add_char_info_window},
        {"party HUD", add_party_hud},
        {"party windows", add_party_windows},
        {"buddy windows", add_buddy_windows},
        {"buff list, clock and mini map", add_hud_maps},
        {"custom skill objects", add_custom_skills_objects},
        {"custom skills: auras, crystals and status marks", add_custom_skills_auras},
        {"custom skills: the hammer's passive", add_custom_skills_passive},
        {"custom skills: doors, siphons and support", add_custom_skills_support},
        {"world map, channel, event and gamepad windows", add_system_windows},
        {"user list, social chat and farm chat windows", add_community_windows},
        {"guild window", add_guild_window},
        {"shop room windows", add_room_windows},
        {"owl search and omok room", add_owl_minigame},
        {"NPC talk window and the demo map's name", add_npc_talk},
        {"invitation card and death notice", add_notices},
        {"quest log", add_demo_quest_log},
        {"guild window: bank, emblem and towns tabs", add_guild_city_tabs},
        {"trade centre window", add_trade_centre},
        {"guild board, union and family windows", add_guild_social_windows},
        {"trade room, stone upgrade window and the upgrade stone", add_demo_trade_upgrade},
        {"quest details panel, quest helper and quest 1040", add_demo_quest_details},
        {"city siege plate and banner", add_quill_city},
        {"outposts", add_quill_outposts},
        {"monster battle, farm, card and rock-paper-scissors", add_quill_monsters},
        {"wanted board and its NPC", add_quill_bounty},
        {"open boss: clocks, fight panel, result window and prizes", add_quill_open_boss},
        {"auto-play skills", add_autoplay_skills},
        {"auto-play potions", add_autoplay_potions},
    };
    return contributors;
}

// Adds to whatever the set already holds and clears nothing first. An exception from a
// contributor, such as the std::invalid_argument that archive() throws for an unknown file name,
// ends the loop and leaves the set with what was added up to then. To get previews, call
// keep_previews(true) before this, since pictures are recorded only while they are being placed.
void demo_build(DemoArchiveSet& set) {
    for (const DemoContributor& contributor : demo_contributors()) {
        // Only the function pointer is used here, so it must not be null; the entry's name plays
        // no part in the run.
        contributor.add(set);
    }
}

// Works on a set of its own that is gone on return, with previews left off. A caller that wants
// previews, or wants to look at the nodes, makes the set itself and calls demo_build() and save().
void demo_write_archives(const std::filesystem::path& folder) {
    DemoArchiveSet set;
    demo_build(set);
    // Comes last because the set writes no archive before save(). If demo_build() throws, this
    // step is not reached, so no half-filled set is saved.
    set.save(folder);
}

}  // namespace pq::demo
