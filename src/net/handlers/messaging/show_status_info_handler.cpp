/*
 * Turns gain, loss and quest packets into status lines, and quest packets also into changes of the
 * player's quest log. read_status_info decodes the body into a StatusInfo, and handle then
 * branches on its mode to print a line or to call apply_quest. A quest change passes from the
 * player's log through sounds and notifications to the NPC marks and the quest windows that exist.
 * The notification callbacks keep no window pointer and look the quest log window up when they are
 * called.
 */
#include "net/handlers/messaging/show_status_info_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/messaging/status_info_text.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/quest/ui_quest_helper.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <functional>

#include <optional>

namespace pq {

namespace {

enum Mode : int8_t { PICKUP = 0, QUEST = 1, EXP = 3, FAME = 4, GOLD = 5, TEXT = 9 };
// Unsigned, because two kinds lie above 127. The byte is read signed and then cast, so -1 on the
// wire becomes 255 (FULL) and -2 becomes 254 (NOT_NOW).
enum PickupKind : uint8_t { ITEM = 0, MESOS = 1, NOT_NOW = 254, FULL = 255 };
enum QuestState : int8_t { FORFEITED = 0, STARTED = 1, COMPLETED = 2 };

// The whole body, read before anything is shown or changed.
struct StatusInfo {
    int8_t mode = 0;
    uint8_t pickup = 0;
    int32_t item_id = 0;
    // EXP arrives as 64 bits and the other modes as 32, so the later casts of an item count or
    // fame back to int32_t lose nothing.
    int64_t amount = 0;  // item count, gold, EXP or fame
    bool white = false;
    int32_t bonus = 0;
    int16_t quest = 0;
    int8_t quest_state = 0;
    std::string progress;
    int64_t completed_at = 0;
    // Stays empty when a TEXT body ends after its mode byte, and then no line is shown.
    std::optional<std::string> text;
};

// Each mode has its own layout, and fields that a mode does not carry keep their defaults. Unused
// fields are still skipped in their place, since the values behind them would otherwise be read
// from the wrong bytes.
StatusInfo read_status_info(PacketReader& reader) {
    StatusInfo info;
    info.mode = reader.read_byte();
    switch (info.mode) {
        case PICKUP:
            info.pickup = static_cast<uint8_t>(reader.read_byte());
            if (info.pickup == ITEM) {
                info.item_id = reader.read_int();
                info.amount = reader.read_int();
            } else if (info.pickup == MESOS) {
                reader.skip_byte();
                info.amount = reader.read_int();
            } else if (info.pickup == NOT_NOW && reader.remaining() > 7) {
                // Two ints are skipped only when at least eight bytes remain; a shorter refusal is
                // accepted as it is.
                reader.skip_int();
                reader.skip_int();
            }
            break;
        case QUEST:
            info.quest = reader.read_short();
            info.quest_state = reader.read_byte();
            if (info.quest_state == STARTED) {
                info.progress = reader.read_string();
                // More than four bytes left means that all five trailing bytes are there, so a
                // body that ends with the progress text is accepted too.
                if (reader.remaining() > 4)
                    reader.skip(5);
            } else if (info.quest_state == COMPLETED) {
                info.completed_at = reader.read_long();
            }
            break;
        case EXP:
            info.white = reader.read_bool();
            info.amount = reader.read_long();
            // The bonus lies behind this unused flag; without the skip it would be read one byte
            // early.
            reader.skip_bool();
            info.bonus = reader.read_int();
            reader.skip_short();
            reader.skip_int();
            reader.skip_bool();
            reader.skip(12);
            break;
        case FAME:
            info.amount = reader.read_int();
            break;
        case GOLD:
            info.amount = reader.read_int();
            reader.skip_short();
            break;
        case TEXT:
            if (reader.available())
                info.text = reader.read_string();
            break;
        default:
            break;
    }
    return info;
}

void show_pickup(const StatusInfo& info) {
    switch (info.pickup) {
        case FULL:
            show_status_line(Text::WHITE, "You can't get anymore items.");
            return;
        case ITEM:
            // An item without data gives an empty text, and then no line is shown.
            if (const std::string line = item_pickup_text(info.item_id, static_cast<int32_t>(info.amount));
                !line.empty())
                show_status_line(Text::WHITE, line);
            return;
        case MESOS:
            show_status_line(Text::WHITE, gold_gain_text(info.amount));
            return;
        case NOT_NOW:
            show_status_line(Text::RED, "You can't pick up this item right now.");
            return;
        default:
            // The kind is printed as a signed number, so 200 appears as -56.
            show_status_line(Text::RED, "Mode: 0, Mode 2: " + std::to_string(static_cast<int8_t>(info.pickup)) +
                                            " is not handled.");
            return;
    }
}

void play(Sound::Name sound) {
    UI::get().host().play_sound(sound);
}

// The quest log, built when absent and shown when hidden; null while there
// is no player.
UIQuestLog* shown_quest_log() {
    UI& ui = UI::get();
    UIQuestLog* log = ui.get_element<UIQuestLog>();
    if (!log) {
        // The log is built on the player's quests. Without them it stays null, which is why the
        // callers test the result.
        if (const QuestLog* quests = ui.host().player_quests())
            log = ui.emplace<UIQuestLog>(*quests);
    } else if (!log->is_active()) {
        log->make_active();
    }
    return log;
}

// The ready card's button: the log with its lists rebuilt.
void open_ready_quest(bool accepted) {
    if (!accepted)
        return;
    if (UIQuestLog* log = shown_quest_log())
        log->load_lists();
}

// The completion card's button: the log open on the completed quest.
std::function<void(bool)> open_completed_quest(int16_t quest_id) {
    // The id is captured by copy, so the callback does not depend on the StatusInfo, which is gone
    // once handle returns.
    return [quest_id](bool accepted) {
        if (!accepted)
            return;
        if (UIQuestLog* log = shown_quest_log())
            log->show_quest(quest_id);
    };
}

// Changes the quest log first and refreshes the marks and windows afterwards, so that they are
// refreshed against the new state. An unknown state changes no quest but still runs the refreshes.
void apply_quest(const StatusInfo& info) {
    Stage& stage = Stage::get();
    Player& player = stage.get_player();
    QuestLog& quests = player.get_quests();
    const int16_t q = info.quest;
    switch (info.quest_state) {
        case FORFEITED:
            quests.forfeit(q);
            show_status_line(Text::WHITE, "Quest forfeited.");
            break;
        case STARTED: {
            // Must be taken before add_started stores the new progress, because the notification
            // below depends on the step from not completable to completable. A quest that was
            // completable already gets the status line and the count sound, but no further "Quest
            // Ready".
            const bool was_completable = quests.can_complete(q, player.get_inventory());
            quests.add_started(q, info.progress);
            show_status_line(Text::WHITE, "Quest updated.");
            play(Sound::questCount);
            if (!was_completable && quests.can_complete(q, player.get_inventory())) {
                play(Sound::QuestAlert);
                Notifications::notify("Quest Ready", quest_title(q) + " is ready to complete!", open_ready_quest);
            }
            break;
        }
        case COMPLETED:
            quests.add_completed(q, info.completed_at);
            show_status_line(Text::WHITE, "Quest completed!");
            play(Sound::QuestClear);
            player.show_effect(Char::QUEST_CLEAR);
            Notifications::notify("Quest Completed", quest_title(q), open_completed_quest(q));
            break;
        default:
            break;
    }
    stage.get_npcs().refresh_quest_marks();
    if (auto* log = UI::get().get_element<UIQuestLog>())
        log->load_lists();
    if (auto* helper = UI::get().get_element<UIQuestHelper>()) {
        // Tracking comes before the refresh, so the refresh already runs with this quest tracked.
        // Forfeited and completed quests only refresh the helper.
        if (info.quest_state == STARTED)
            helper->track(q);
        helper->refresh();
    }
}

}  // namespace

void ShowStatusInfoHandler::handle(PacketReader& reader) {
    const StatusInfo info = read_status_info(reader);
    switch (info.mode) {
        case PICKUP:
            show_pickup(info);
            return;
        case QUEST:
            apply_quest(info);
            return;
        case EXP:
            show_status_line(info.white ? Text::WHITE : Text::YELLOW, exp_gain_text(info.amount));
            // A bonus of zero or less adds no second line.
            if (info.bonus > 0)
                show_status_line(Text::YELLOW, bonus_exp_text(info.bonus));
            return;
        case FAME:
            show_status_line(Text::WHITE, fame_change_text(static_cast<int32_t>(info.amount)));
            return;
        case GOLD:
            show_status_line(Text::WHITE, gold_gain_text(info.amount));
            return;
        case TEXT:
            if (info.text)
                show_status_line(Text::YELLOW, *info.text);
            return;
        default:
            // For an unknown mode only the mode byte has been read; its number is shown and the
            // rest of the body is left alone.
            show_status_line(Text::RED, "Mode: " + std::to_string(info.mode) + " is not handled.");
            return;
    }
}

}  // namespace pq
