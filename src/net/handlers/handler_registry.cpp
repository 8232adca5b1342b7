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
#include "net/handlers/player/buff_handler.h"
#include "net/handlers/player/change_stats_handler.h"
#include "net/handlers/world/apply_monster_status_handler.h"
#include "net/handlers/world/cancel_monster_status_handler.h"
#include "net/handlers/world/char_moved_handler.h"
#include "net/handlers/world/drop_loot_handler.h"
#include "net/handlers/world/hit_reactor_handler.h"
#include "net/handlers/world/imitated_npc_handler.h"
#include "net/handlers/world/kill_mob_handler.h"
#include "net/handlers/world/mob_moved_handler.h"
#include "net/handlers/world/move_monster_response_handler.h"
#include "net/handlers/world/move_pet_handler.h"
#include "net/handlers/world/remove_door_handler.h"
#include "net/handlers/world/remove_loot_handler.h"
#include "net/handlers/world/remove_mist_handler.h"
#include "net/handlers/world/remove_npc_handler.h"
#include "net/handlers/world/remove_reactor_handler.h"
#include "net/handlers/world/show_mob_hp_handler.h"
#include "net/handlers/world/spawn_door_handler.h"
#include "net/handlers/world/spawn_mist_handler.h"
#include "net/handlers/world/spawn_mob_controller_handler.h"
#include "net/handlers/world/spawn_mob_handler.h"
#include "net/handlers/world/spawn_npc_controller_handler.h"
#include "net/handlers/world/spawn_npc_handler.h"
#include "net/handlers/world/spawn_portal_handler.h"
#include "net/handlers/world/spawn_reactor_handler.h"

namespace pq {

void register_handlers(PacketDispatcher& dispatcher) {
    dispatcher.register_handler<0, LoginResultHandler>();
    dispatcher.register_handler<3, ServerStatusHandler>();
    dispatcher.register_handler<10, ServerlistHandler>();
    dispatcher.register_handler<11, CharlistHandler>();
    dispatcher.register_handler<12, ServerIPHandler>();
    dispatcher.register_handler<13, CharnameResponseHandler>();
    dispatcher.register_handler<14, AddNewCharEntryHandler>();
    dispatcher.register_handler<15, DeleteCharResponseHandler>();
    // 17 (ping) belongs to the network core and is registered by the dispatcher itself.
    dispatcher.register_handler<22, RelogResponseHandler>();
    dispatcher.register_handler<26, LastConnectedWorldHandler>();
    dispatcher.register_handler<27, RecommendedWorldsHandler>();
    dispatcher.register_handler<28, CheckSpwResultHandler>();
    dispatcher.register_handler<29, ModifyInventoryHandler>();
    dispatcher.register_handler<31, ChangeStatsHandler>();
    dispatcher.register_handler<32, ApplyBuffHandler>();
    dispatcher.register_handler<33, CancelBuffHandler>();
    dispatcher.register_handler<35, RecalculateStatsHandler>();
    dispatcher.register_handler<52, GatherResultHandler>();
    dispatcher.register_handler<53, SortResultHandler>();
    dispatcher.register_handler<58, SetGenderHandler>();
    dispatcher.register_handler<67, SpawnPortalHandler>();
    dispatcher.register_handler<81, ImitatedNpcHandler>();
    dispatcher.register_handler<125, SetFieldHandler>();
    dispatcher.register_handler<170, MovePetHandler>();
    dispatcher.register_handler<185, CharMovedHandler>();
    dispatcher.register_handler<236, SpawnMobHandler>();
    dispatcher.register_handler<237, KillMobHandler>();
    dispatcher.register_handler<238, SpawnMobControllerHandler>();
    dispatcher.register_handler<239, MobMovedHandler>();
    dispatcher.register_handler<240, MoveMonsterResponseHandler>();
    dispatcher.register_handler<242, ApplyMonsterStatusHandler>();
    dispatcher.register_handler<243, CancelMonsterStatusHandler>();
    dispatcher.register_handler<250, ShowMobHpHandler>();
    dispatcher.register_handler<257, SpawnNpcHandler>();
    dispatcher.register_handler<258, RemoveNpcHandler>();
    dispatcher.register_handler<259, SpawnNpcControllerHandler>();
    dispatcher.register_handler<268, DropLootHandler>();
    dispatcher.register_handler<269, RemoveLootHandler>();
    dispatcher.register_handler<273, SpawnMistHandler>();
    dispatcher.register_handler<274, RemoveMistHandler>();
    dispatcher.register_handler<275, SpawnDoorHandler>();
    dispatcher.register_handler<276, RemoveDoorHandler>();
    dispatcher.register_handler<277, HitReactorHandler>();
    dispatcher.register_handler<279, SpawnReactorHandler>();
    dispatcher.register_handler<280, RemoveReactorHandler>();
    dispatcher.register_handler<354, ViciousHammerHandler>();
    dispatcher.register_handler<358, VegaScrollHandler>();
    dispatcher.register_handler<429, QuillSignupResultHandler>();
    dispatcher.register_handler<430, QuillRecoveryResultHandler>();
}

}  // namespace pq
