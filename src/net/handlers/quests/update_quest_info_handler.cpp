/*
 * Reads a mode byte and turns the rest of the packet into chat lines, a new stage countdown or a
 * reloaded quest log. Names come from quest_name, which may give an empty string, so each branch
 * that uses one decides what to show without it. Only the expiry branch changes the player's quest
 * data; the list-changed branch just reloads the window.
 */
#include "net/handlers/quests/update_quest_info_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/quests/quest_names.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <vector>

namespace pq {

namespace {

// Wire values of the mode byte; values not listed, such as 9 and 12, reach the default branch and
// do nothing.
enum Mode : int8_t {
    TIME_LIMIT = 6,
    LIMIT_LIFTED = 7,
    LIST_CHANGED = 8,
    REQUIREMENTS = 10,
    NO_GOLD = 11,
    ITEM_WORN = 13,
    NO_ITEM = 14,
    EXPIRED = 15
};

void time_limits(PacketReader& reader) {
    // Every entry is read before the first one restarts the countdown, so a
    // cut list changes nothing. The list grows only with what was read.
    std::vector<int32_t> seconds;
    const int16_t count = reader.read_short();
    // A zero or negative count runs no pass, so the timer stays as it was.
    for (int16_t i = 0; i < count; ++i) {
        reader.skip_short();
        // The division drops the remainder: a wire value of 90500 becomes 90 seconds.
        seconds.push_back(reader.read_int() / 1000);
    }
    for (int32_t s : seconds) {
        // With several entries the timer is set once for each in wire order, so the last entry's
        // time is set last.
        Stage::get().set_timer(s);
        show_chat_line("[Quest] Time limit set: " + std::to_string(s) + " seconds", ChatLineType::NOTICE);
    }
}

// A quest log that exists follows the change; none is built here.
void reload_quest_log() {
    if (auto* log = UI::get().get_element<UIQuestLog>())
        log->load_lists();
}

}  // namespace

void UpdateQuestInfoHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    switch (reader.read_byte()) {
        case TIME_LIMIT:
            time_limits(reader);
            return;
        case LIMIT_LIFTED: {
            reader.skip_short();
            // This line only makes sense with a name, so an unnamed quest shows nothing.
            if (const std::string name = quest_name(reader.read_short()); !name.empty())
                show_chat_line("[Quest] Time limit lifted: " + name, ChatLineType::NOTICE);
            return;
        }
        case LIST_CHANGED:
            reader.skip_short();
            reader.skip_int();
            reader.skip_int();
            reload_quest_log();
            return;
        case REQUIREMENTS: {
            const std::string name = quest_name(reader.read_short());
            // Unlike the lifted limit, a refusal is shown even for an unnamed quest, with a
            // general text.
            show_chat_line(name.empty() ? std::string("[Quest] You don't meet the requirements for this quest.")
                                        : "[Quest] You don't meet the requirements for '" + name + "'.",
                           ChatLineType::ERROR);
            return;
        }
        case NO_GOLD:
            show_chat_line("[Quest] You don't have enough gold.", ChatLineType::ERROR);
            return;
        case ITEM_WORN:
            show_chat_line("[Quest] Item is currently worn by character.", ChatLineType::ERROR);
            return;
        case NO_ITEM:
            show_chat_line("[Quest] You don't have the required item.", ChatLineType::ERROR);
            return;
        case EXPIRED: {
            const int16_t quest = reader.read_short();
            Stage& stage = Stage::get();
            // The quest is dropped first, so the log and the NPC marks refreshed below follow the
            // changed data.
            stage.get_player().get_quests().forfeit(quest);
            show_chat_line("[Quest] The quest has expired.", ChatLineType::ERROR);
            reload_quest_log();
            stage.get_npcs().refresh_quest_marks();
            return;
        }
        default:
            return;
    }
}

}  // namespace pq
