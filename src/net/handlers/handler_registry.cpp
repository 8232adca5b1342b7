// The incoming protocol in one list: one line per opcode, in numeric order.
#include "net/handlers/handler_registry.h"

#include "net/handlers/field/set_field_handler.h"
#include "net/handlers/inventory/item_sort_handlers.h"
#include "net/handlers/inventory/modify_inventory_handler.h"
#include "net/handlers/inventory/upgrade_result_handlers.h"
#include "net/handlers/login/add_new_char_entry_handler.h"
#include "net/handlers/login/charlist_handler.h"
#include "net/handlers/login/charname_response_handler.h"
#include "net/handlers/login/check_spw_result_handler.h"
#include "net/handlers/login/delete_char_response_handler.h"
#include "net/handlers/login/last_connected_world_handler.h"
#include "net/handlers/login/quill_recovery_result_handler.h"
#include "net/handlers/login/quill_signup_result_handler.h"
#include "net/handlers/login/login_result_handler.h"
#include "net/handlers/login/recommended_worlds_handler.h"
#include "net/handlers/login/relog_response_handler.h"
#include "net/handlers/login/server_ip_handler.h"
#include "net/handlers/login/server_status_handler.h"
#include "net/handlers/login/serverlist_handler.h"
#include "net/handlers/login/set_gender_handler.h"
#include "net/handlers/messaging/chat_received_handler.h"
#include "net/handlers/messaging/fake_gm_notice_handler.h"
#include "net/handlers/messaging/memo_result_handler.h"
#include "net/handlers/messaging/multichat_handler.h"
#include "net/handlers/messaging/scroll_result_handler.h"
#include "net/handlers/messaging/server_message_handler.h"
#include "net/handlers/messaging/show_item_gain_in_chat_handler.h"
#include "net/handlers/messaging/show_status_info_handler.h"
#include "net/handlers/messaging/week_event_message_handler.h"
#include "net/handlers/messaging/whisper_handler.h"
#include "net/handlers/quests/char_info_handler.h"
#include "net/handlers/quests/fame_response_handler.h"
#include "net/handlers/quests/quest_clear_handler.h"
#include "net/handlers/quests/script_progress_message_handler.h"
#include "net/handlers/quests/trade_money_limit_handler.h"
#include "net/handlers/quests/update_quest_info_handler.h"
#include "net/handlers/player/buff_handler.h"
#include "net/handlers/player/change_stats_handler.h"

namespace pq {

// Binds each opcode to its handler class through template arguments, so both are fixed at compile
// time and a new packet needs one more line here plus the handler's include. Every opcode occurs
// once and the numbers rise from 0 to 430 with gaps; keeping that order makes a duplicate easy to
// spot. A swapped pair of numbers would still compile, because handlers share the PacketHandler
// interface, and the body would then be read with the wrong layout.
void register_handlers(PacketDispatcher& dispatcher) {
    dispatcher.register_handler<0, LoginResultHandler>();
    dispatcher.register_handler<3, ServerStatusHandler>();
    dispatcher.register_handler<10, ServerlistHandler>();
    // Opcode 11 builds the character select window that opcode 14 later extends; an entry that
    // arrives while that window is absent is read and dropped.
    dispatcher.register_handler<11, CharlistHandler>();
    dispatcher.register_handler<12, ServerIPHandler>();
    dispatcher.register_handler<13, CharnameResponseHandler>();
    // Reads its character with the same parse_char_entry as 11, so a change to that record's
    // layout reaches both packets.
    dispatcher.register_handler<14, AddNewCharEntryHandler>();
    dispatcher.register_handler<15, DeleteCharResponseHandler>();
    // 17 (ping) belongs to the network core and is registered by the dispatcher itself.
    dispatcher.register_handler<22, RelogResponseHandler>();
    dispatcher.register_handler<26, LastConnectedWorldHandler>();
    dispatcher.register_handler<27, RecommendedWorldsHandler>();
    dispatcher.register_handler<28, CheckSpwResultHandler>();
    // The body is read whole before the inventory changes, and the UI takes clicks again even
    // after a cut body, so an item action does not leave the windows locked.
    dispatcher.register_handler<29, ModifyInventoryHandler>();
    dispatcher.register_handler<31, ChangeStatsHandler>();
    dispatcher.register_handler<32, ApplyBuffHandler>();
    dispatcher.register_handler<33, CancelBuffHandler>();
    dispatcher.register_handler<35, RecalculateStatsHandler>();
    dispatcher.register_handler<38, FameResponseHandler>();
    dispatcher.register_handler<39, ShowStatusInfoHandler>();
    dispatcher.register_handler<41, MemoResultHandler>();
    dispatcher.register_handler<49, QuestClearHandler>();
    // 52 and 53 work as a pair on the item window: 52 turns its sort state on, 53 turns it off
    // again and calls clear_new. Neither handler reads the body, so swapping the two numbers would
    // show no parse error.
    dispatcher.register_handler<52, GatherResultHandler>();
    dispatcher.register_handler<53, SortResultHandler>();
    dispatcher.register_handler<57, TradeMoneyLimitHandler>();
    dispatcher.register_handler<58, SetGenderHandler>();
    dispatcher.register_handler<61, CharInfoHandler>();
    dispatcher.register_handler<68, ServerMessageHandler>();
    dispatcher.register_handler<77, WeekEventMessageHandler>();
    dispatcher.register_handler<116, FakeGMNoticeHandler>();
    dispatcher.register_handler<122, ScriptProgressMessageHandler>();
    dispatcher.register_handler<125, SetFieldHandler>();
    dispatcher.register_handler<134, MultichatHandler>();
    dispatcher.register_handler<135, WhisperHandler>();
    dispatcher.register_handler<162, ChatReceivedHandler>();
    dispatcher.register_handler<167, ScrollResultHandler>();
    dispatcher.register_handler<206, ShowItemGainInChatHandler>();
    dispatcher.register_handler<211, UpdateQuestInfoHandler>();
    // 354 and 358 end in the same place, a notice line in the chat bar, but a hammer result with
    // an unlisted code shows nothing, while a scroll result gives a text for any code.
    dispatcher.register_handler<354, ViciousHammerHandler>();
    dispatcher.register_handler<358, VegaScrollHandler>();
    dispatcher.register_handler<429, QuillSignupResultHandler>();
    dispatcher.register_handler<430, QuillRecoveryResultHandler>();
}

}  // namespace pq
