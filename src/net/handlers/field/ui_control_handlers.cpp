/*
 * Lets the server open windows, lock the UI, write guide hints and set the combo count. Window
 * requests go through a table that pairs a wire byte with a captureless lambda, so a new window
 * needs only a new row. The openers ask the UI host for the player's models at the moment of the
 * call, and guide lines end up in the chat log.
 */
#include "net/handlers/field/ui_control_handlers.h"

#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_skill_book.h"
#include "ui/windows/character/ui_stats_info.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_combo_counter.h"
#include "ui/windows/inventory/ui_equip_inventory.h"
#include "ui/windows/keys/ui_key_config.h"
#include "ui/windows/maps/ui_world_map.h"
#include "ui/windows/party/ui_party_search.h"
#include "ui/windows/quest/ui_quest_log.h"
#include "ui/windows/social/ui_buddy_list.h"

#include <array>
#include <string>

namespace pq {

namespace {

// Windows whose class is not written yet keep their row with a null opener;
// each window's own work fills its opener in. An opener does nothing while
// there is no player.
constexpr std::array<OpenUIEntry, 8> OPEN_UI_TABLE = {{
    {0, UIElement::EQUIPINVENTORY, "UIEquipInventory",
     [] {
         // The pointer is fetched on each call and tested before it is dereferenced, since there
         // may be no player yet.
         if (const Inventory* inventory = UI::get().host().player_inventory())
             UI::get().emplace<UIEquipInventory>(*inventory);
     }},
    {1, UIElement::STATSINFO, "UIStatsInfo",
     [] {
         if (const CharStats* stats = UI::get().host().player_stats())
             UI::get().emplace<UIStatsInfo>(*stats);
     }},
    {2, UIElement::SKILLBOOK, "UISkillBook",
     [] {
         const CharStats* stats = UI::get().host().player_stats();
         const SkillBook* skills = UI::get().host().player_skills();
         // The window is built from both models, so one missing model is enough to leave it
         // closed.
         if (stats && skills)
             UI::get().emplace<UISkillBook>(*stats, *skills);
     }},
    {3, UIElement::BUDDYLIST, "UIBuddyList",
     [] {
         // Used purely as a test for a player; the window itself is built without arguments.
         if (UI::get().host().player_buddylist() != nullptr)
             UI::get().emplace<UIBuddyList>();
     }},
    {4, UIElement::WORLDMAP, "UIWorldMap", [] { UI::get().emplace<UIWorldMap>(); }},
    {9, UIElement::QUESTLOG, "UIQuestLog",
     [] {
         if (const QuestLog* quests = UI::get().host().player_quests())
             UI::get().emplace<UIQuestLog>(*quests);
     }},
    {10, UIElement::KEYCONFIG, "UIKeyConfig",
     [] {
         const Inventory* inventory = UI::get().host().player_inventory();
         const SkillBook* skills = UI::get().host().player_skills();
         if (inventory && skills)
             UI::get().emplace<UIKeyConfig>(*inventory, *skills);
     }},
    {22, UIElement::PARTYSEARCH, "UIPartySearch", [] { UI::get().emplace<UIPartySearch>(); }},
}};

// Wire values of the guide packet's mode; another mode shows nothing.
enum GuideMode : int8_t { GUIDE_TEXT = 0, GUIDE_HINT = 1 };

// Shared by the handlers of both lock packets, which therefore behave alike.
void set_ui_locked(PacketReader& reader) {
    if (reader.read_byte() != 0)
        UI::get().disable();
    else
        UI::get().enable();
}

// Looks for the hint number as a node name in tutorial.img first, then under
// UIWindow.img/tutorial. The result is empty when neither has it, which the caller uses to choose
// its fallback text.
std::string guide_hint_text(int32_t hint) {
    const std::string name = std::to_string(hint);
    NxNode node = nx_ui["tutorial.img"][name];
    if (!node.exists())
        node = nx_ui["UIWindow.img"]["tutorial"][name];
    return node.exists() ? node["text"].get_string() : std::string();
}

}  // namespace

// The bytes have gaps (4 is followed by 9), so the table is searched and not indexed. The returned
// pointer refers to static storage and stays valid for the whole run.
const OpenUIEntry* open_ui_entry(uint8_t byte) {
    for (const OpenUIEntry& entry : OPEN_UI_TABLE)
        if (entry.byte == byte)
            return &entry;
    return nullptr;
}

void OpenUIHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const OpenUIEntry* entry = open_ui_entry(static_cast<uint8_t>(reader.read_byte()));
    // Two cases end quietly here: a byte without a row, and a row whose opener is null.
    if (entry != nullptr && entry->open != nullptr)
        entry->open();
}

void LockUIHandler::handle(PacketReader& reader) {
    set_ui_locked(reader);
}

void DisableUIHandler::handle(PacketReader& reader) {
    set_ui_locked(reader);
}

void SpawnGuideHandler::handle(PacketReader& reader) {
    // The byte is consumed if present, and its value is not used.
    if (reader.available())
        reader.skip_bool();
}

void TalkGuideHandler::handle(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    if (mode == GUIDE_TEXT) {
        const std::string text = reader.read_string();
        // Eight bytes follow the text. They are passed over before the line is shown, so the body
        // is consumed first.
        reader.skip(8);
        show_chat_line("[Guide] " + text, ChatLineType::NOTICE);
    } else if (mode == GUIDE_HINT) {
        const int32_t hint = reader.read_int();
        reader.skip_int();
        const std::string text = guide_hint_text(hint);
        // A hint without text still gives a line: id 7 becomes "[Guide] Hint 7".
        show_chat_line("[Guide] " + (text.empty() ? "Hint " + std::to_string(hint) : text), ChatLineType::NOTICE);
    }
}

void ShowComboHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int32_t count = reader.read_int();
    // Stored for every count, zero included, while only a positive count can open the counter
    // window.
    Stage::get().set_combo(count);
    // Opened by the first positive count, then kept for the rest of the game.
    if (count > 0 && UI::get().get_element<UIComboCounter>() == nullptr)
        UI::get().emplace<UIComboCounter>();
}

}  // namespace pq
