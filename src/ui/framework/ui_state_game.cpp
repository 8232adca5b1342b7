/*
 * Runs the interface shown during play. Windows sit in slots by type, and zorder_ lists the types
 * from back to front; drawing walks that list forwards and hit tests walk it backwards. Keys and
 * the cursor go first to an active focused window, then to the chat bar, a menu table or the
 * topmost window in range, and otherwise to the stage through the host. The tables hold openers
 * that call emplace(), which asks pre_add() for a slot and builds into it. Focus, grab, drag and
 * tooltip refer to windows without owning them, so remove() drops them before it parks the window
 * in pending_ until the next update().
 */
#include "ui/framework/ui_state_game.h"

#include "app/core/configuration.h"
#include "app/timer.h"
#include "character/social/guild_state.h"
#include "character/stats/char_stats.h"
#include "features/monster_card/ui_monster_card.h"
#include "features/monster_life/ui_monster_battle.h"
#include "features/monster_life/ui_monster_life.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "net/outgoing_opcodes.h"
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_debug.h"
#include "ui/windows/character/ui_char_info.h"
#include "ui/windows/character/ui_ranking.h"
#include "ui/windows/character/ui_skill_book.h"
#include "ui/windows/character/ui_stats_info.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/commerce/ui_shop.h"
#include "ui/windows/commerce/ui_trade_center.h"
#include "ui/windows/guild/ui_family.h"
#include "ui/windows/guild/ui_guild.h"
#include "ui/windows/hud/ui_auto_play_bar.h"
#include "ui/windows/hud/ui_buff_list.h"
#include "ui/windows/hud/ui_pet_loot_menu.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/inventory/ui_equip_inventory.h"
#include "ui/windows/inventory/ui_item_inventory.h"
#include "ui/windows/keys/ui_joypad.h"
#include "ui/windows/keys/ui_key_config.h"
#include "ui/windows/maps/ui_mini_map.h"
#include "ui/windows/maps/ui_world_map.h"
#include "ui/windows/notice/ui_alarm_invite.h"
#include "ui/windows/notice/ui_notification_list.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/ui_party_hud.h"
#include "ui/windows/party/ui_party_settings.h"
#include "ui/windows/quest/ui_quest_log.h"
#include "ui/windows/quest/ui_quest_tracker.h"
#include "ui/windows/social/ui_buddy_list.h"
#include "ui/windows/system/ui_channel.h"
#include "ui/windows/system/ui_event.h"
#include "ui/windows/system/ui_option_menu.h"
#include "ui/windows/system/ui_quit.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace pq {

namespace {

using T = UIElement::Type;
using E = UIStateGame::MenuEffect;

// Takes a plain integer so that an enum value outside the slot range can be tested before it
// indexes windows_. NUM_TYPES itself is refused, being one past the last slot.
bool valid_type(int32_t type) {
    return type >= 0 && type < UIElement::NUM_TYPES;
}

// The text tooltip of the game: wrapped at 340 pixels, markup on, 2 pixels
// of extra line spacing.
constexpr int16_t TEXT_TOOLTIP_WIDTH = 340;
constexpr int16_t TEXT_TOOLTIP_LINE_ADJUST = 2;

// Asked in two places with different answers: after Escape a yes leads back to the login screen,
// while after closing the program window a yes ends the program.
constexpr const char* QUIT_QUESTION = "Do you want to quit?";

// Reach of the talk key around the player.
constexpr int32_t TALK_REACH_X = 120;
// Both limits are inclusive and tested per axis, so the reach is a box and not a circle: an NPC
// 120 across and 80 up can be talked to, one 121 across on the same height cannot.
constexpr int32_t TALK_REACH_Y = 80;

// The status bar reads the player's statistics; before the first character
// record it opens without them.
void open_status_bar(UIStateGame& state) {
    // Also called by update() when the screen size changes, so the choice is made anew each time:
    // a bar rebuilt after the statistics have become available is given them.
    if (const CharStats* stats = UI::get().host().player_stats())
        state.emplace<UIStatusBar>(*stats);
    else
        state.emplace<UIStatusBar>();
}

// The status bar's key configuration buttons open, show or hide the window;
// a hidden one keeps its staged changes for the next showing.
void toggle_key_config(UIStateGame& state) {
    // Both records are handed over by reference, so nothing opens until both exist. Showing and
    // hiding is not decided here: emplace() asks pre_add(), which flips an existing window of a
    // TOGGLED class and then has nothing built.
    const Inventory* inventory = UI::get().host().player_inventory();
    const SkillBook* skills = UI::get().host().player_skills();
    if (inventory && skills)
        state.emplace<UIKeyConfig>(*inventory, *skills);
}

// The key configuration key closes the open window (throwing its staged
// changes away) and otherwise opens or shows it.
void open_key_config(UIStateGame& state) {
    // Only an active window is closed here. A hidden one also fills the slot, and falls through to
    // the toggle, which shows it again with what it had staged.
    if (auto* window = dynamic_cast<UIKeyConfig*>(state.get(T::KEYCONFIG)); window && window->is_active()) {
        window->close();
        return;
    }
    toggle_key_config(state);
}

// The one shop window, hidden until a shop opens; none without a player.
void open_shop(UIStateGame& state) {
    const CharLook* look = UI::get().host().player_look();
    const Inventory* inventory = UI::get().host().player_inventory();
    if (look && inventory)
        state.emplace<UIShop>(*look, *inventory);
}

// The status bar's notification button: a shown invitation card goes to the
// list first, then the list opens above the button (or shows or hides
// itself, keeping the place of its first opening).
void open_notification_list(UIStateGame& state) {
    if (auto* card = dynamic_cast<UIAlarmInvite*>(state.get(T::NOTICE)); card && card->is_active())
        card->move_to_notifications();
    // Stays default constructed when there is no status bar to ask, so the list can still open.
    Point<int16_t> anchor;
    if (auto* statusbar = dynamic_cast<UIStatusBar*>(state.get(T::STATUSBAR)))
        anchor = statusbar->get_notice_anchor();
    state.emplace<UINotificationList>(anchor);
}

// The quest log, over the player's quest records; none without a player.
void open_quest_log(UIStateGame& state) {
    if (const QuestLog* quests = UI::get().host().player_quests())
        state.emplace<UIQuestLog>(*quests);
}

// The trade centre toggles; a hidden one shown again asks the server for
// fresh data (a new one asked while it was built).
void open_trade_center(UIStateGame& state) {
    // Has to be read before emplace(), which may flip the window. Hidden before and active after
    // means it was shown again and needs fresh data; an empty slot before gives false, so a newly
    // built window is not asked to refresh a second time.
    const UIElement* before = state.get(T::TRADECENTER);
    const bool hidden_before = before != nullptr && !before->is_active();
    UITradeCenter* window = state.emplace<UITradeCenter>();
    if (hidden_before && window != nullptr && window->is_active())
        window->refresh();
}

// Entries whose class is not written yet keep their place with a null
// opener; each window's own work fills its opener in.
const UIStateGame::StartWindow START_WINDOWS[] = {
    {T::STATUSMESSENGER, "UIStatusMessenger", [](UIStateGame& s) { s.emplace<UIStatusMessenger>(); }},
    {T::STATUSBAR, "UIStatusBar", open_status_bar},
    {T::CHATBAR, "UIChatBar",
     [](UIStateGame& s) { s.emplace<UIChatBar>(Point<int16_t>(512, ui_screen_size().y())); }},
    {T::MINIMAP, "UIMiniMap", [](UIStateGame& s) { s.emplace<UIMiniMap>(); }},
    {T::BUFFLIST, "UIBuffList", [](UIStateGame& s) { s.emplace<UIBuffList>(); }},
    {T::SHOP, "UIShop", open_shop},
    {T::PARTYHUD, "UIPartyHUD", [](UIStateGame& s) { s.emplace<UIPartyHUD>(); }},
    {T::AUTOPLAYBAR, "UIAutoPlayBar", [](UIStateGame& s) { s.emplace<UIAutoPlayBar>(); }},
    {T::QUESTTRACKER, "UIQuestTracker", [](UIStateGame& s) { s.emplace<UIQuestTracker>(); }},
};

// The types for which opened() neither plays a sound nor refreshes the cursor. The toggle path in
// pre_add() does not consult this list.
constexpr T SILENT_TYPES[] = {T::STATUSMESSENGER, T::STATUSBAR, T::CHATBAR, T::BUFFLIST,
                              T::NPCTALK,         T::SHOP,      T::MINIMAP, T::QUESTTRACKER};

// Stands for the gaps in the table and for actions outside it. menu_entry() returns it by
// reference, so it must live as long as the program.
constexpr UIStateGame::MenuEntry NONE_ENTRY = {E::NOTHING, T::NONE, nullptr, nullptr};

// Shared by actions 10, 12, 13, 18 and 24. The opener is null because send_menu() handles this
// effect itself, on the chat bar already in its slot.
constexpr UIStateGame::MenuEntry chat_input() {
    return {E::CHAT_INPUT, T::CHATBAR, "UIChatBar", nullptr};
}

// What each MENU action does when pressed. Openers that are null belong to
// window classes not written yet; their keys do nothing until then.
const UIStateGame::MenuEntry MENU_TABLE[UIStateGame::MAX_MENU_ACTION + 1] = {
    /* 0 */ {E::TOGGLE, T::EQUIPINVENTORY, "UIEquipInventory",
             [](UIStateGame& s) {
                 if (const Inventory* inventory = UI::get().host().player_inventory())
                     s.emplace<UIEquipInventory>(*inventory);
             }},
    /* 1 */ {E::TOGGLE, T::ITEMINVENTORY, "UIItemInventory",
             [](UIStateGame& s) {
                 if (const Inventory* inventory = UI::get().host().player_inventory())
                     s.emplace<UIItemInventory>(*inventory);
             }},
    /* 2 */ {E::TOGGLE, T::STATSINFO, "UIStatsInfo",
             [](UIStateGame& s) {
                 if (const CharStats* stats = UI::get().host().player_stats())
                     s.emplace<UIStatsInfo>(*stats);
             }},
    /* 3 */ {E::TOGGLE, T::SKILLBOOK, "UISkillBook",
             [](UIStateGame& s) {
                 UIHost& host = UI::get().host();
                 const CharStats* stats = host.player_stats();
                 const SkillBook* skills = host.player_skills();
                 if (stats && skills)
                     s.emplace<UISkillBook>(*stats, *skills);
             }},
    /* 4 */ NONE_ENTRY,
    /* 5 */ {E::TOGGLE, T::WORLDMAP, "UIWorldMap", [](UIStateGame& s) { s.emplace<UIWorldMap>(); }},
    /* 6 */ NONE_ENTRY,
    /* 7 */ {E::MINIMAP_KEY, T::MINIMAP, "UIMiniMap", nullptr},
    /* 8 */ {E::QUEST_TRACKER, T::QUESTTRACKER, "UIQuestTracker",
             [](UIStateGame& s) {
                 // Works on the tracker that is already in the slot instead of going through
                 // emplace(), so with an empty slot the key does nothing.
                 if (auto* tracker = dynamic_cast<UIQuestTracker*>(s.get(T::QUESTTRACKER)))
                     tracker->toggle_hidden();
             }},
    /* 9 */ {E::KEY_CONFIG, T::KEYCONFIG, "UIKeyConfig", open_key_config},
    /* 10 */ chat_input(),
    /* 11 */ NONE_ENTRY,
    /* 12 */ chat_input(),
    /* 13 */ chat_input(),
    /* 14 */ {E::STATUS_MENU, T::STATUSBAR, "UIStatusBar", nullptr},
    /* 15 */ {E::QUICKSLOTS, T::STATUSBAR, "UIStatusBar", nullptr},
    /* 16 */ {E::CHAT_OPEN, T::CHATBAR, "UIChatBar", nullptr},
    /* 17 */ {E::TOGGLE, T::GUILD, "UIGuild", [](UIStateGame& s) { s.emplace<UIGuild>(); }},
    /* 18 */ chat_input(),
    /* 19 */ {E::TOGGLE, T::PARTYSETTINGS, "UIPartySettings", [](UIStateGame& s) { s.emplace<UIPartySettings>(); }},
    /* 20 */ NONE_ENTRY,
    /* 21 */ {E::TOGGLE, T::CHARINFO, "UICharInfo",
              [](UIStateGame& s) { s.emplace<UICharInfo>(UI::get().host().player_oid()); }},
    /* 22 */ NONE_ENTRY,
    /* 23 */ NONE_ENTRY,
    /* 24 */ chat_input(),
    /* 25 */ {E::TOGGLE, T::CHANNEL, "UIChannel", [](UIStateGame& s) { s.emplace<UIChannel>(); }},
    /* 26 */ {E::TOGGLE, T::FAMILY, "UIFamily", [](UIStateGame& s) { s.emplace<UIFamily>(); }},
    /* 27 */ NONE_ENTRY,
    /* 28 */ {E::OPTIONS, T::OPTIONMENU, "UIOptionMenu", [](UIStateGame& s) { s.emplace<UIOptionMenu>(); }},
    /* 29 */ {E::SCREENSHOT, T::NONE, nullptr, nullptr},
    /* 30 */ NONE_ENTRY,
    /* 31 */ NONE_ENTRY,
    /* 32 */ {E::TOGGLE, T::EVENT, "UIEvent", [](UIStateGame& s) { s.emplace<UIEvent>(); }},
    /* 33 */ NONE_ENTRY,
    /* 34 */ NONE_ENTRY,
    /* 35 */ NONE_ENTRY,
    /* 36 */ NONE_ENTRY,
    /* 37 */ NONE_ENTRY,
    /* 38 */ NONE_ENTRY,
    /* 39 */ NONE_ENTRY,
    /* 40 */ NONE_ENTRY,
    /* 41 */ NONE_ENTRY,
    /* 42 */ {E::TOGGLE, T::FAMILY, "UIFamily", [](UIStateGame& s) { s.emplace<UIFamily>(); }},
};

constexpr UIStateGame::LauncherEntry NO_LAUNCH = {T::NONE, nullptr, nullptr, false};

// The status bar's buttons and menu entries by id; the button row and the
// menus share the openers of the MENU keys where the window is the same.
const UIStateGame::LauncherEntry& launcher(uint16_t id) {
    // The entries are made on the first call, copying their openers out of MENU_TABLE; later calls
    // only index the table. A changed opener in MENU_TABLE therefore reaches the key and the
    // button alike.
    static const UIStateGame::LauncherEntry stats = {T::STATSINFO, "UIStatsInfo", MENU_TABLE[2].open, true};
    static const UIStateGame::LauncherEntry quests = {T::QUESTLOG, "UIQuestLog", open_quest_log, true};
    static const UIStateGame::LauncherEntry items = {T::ITEMINVENTORY, "UIItemInventory", MENU_TABLE[1].open, true};
    static const UIStateGame::LauncherEntry equips = {T::EQUIPINVENTORY, "UIEquipInventory", MENU_TABLE[0].open,
                                                      true};
    static const UIStateGame::LauncherEntry skills = {T::SKILLBOOK, "UISkillBook", MENU_TABLE[3].open, true};
    static const UIStateGame::LauncherEntry channel = {T::CHANNEL, "UIChannel", MENU_TABLE[25].open, true};
    // Uses the toggle and not open_key_config(): a second press of the button hides the window
    // with its staged changes, where the key would close it and lose them.
    static const UIStateGame::LauncherEntry keys = {T::KEYCONFIG, "UIKeyConfig", toggle_key_config, true};
    // The notification list opens beside the bar and leaves the menus open.
    static const UIStateGame::LauncherEntry notices = {T::NOTIFICATIONLIST, "UINotificationList",
                                                       open_notification_list, false};
    // Has no window and no opener, only the last flag, which the notification list leaves false to
    // keep the menus open.
    static const UIStateGame::LauncherEntry menus_only = {T::NONE, nullptr, nullptr, true};
    static const UIStateGame::LauncherEntry table[] = {
        /* 0 */ NO_LAUNCH,
        /* 1 */ NO_LAUNCH,
        /* 2 */ {T::TRADECENTER, "UITradeCenter", open_trade_center, true},
        /* 3 */ NO_LAUNCH,
        /* 4 */ NO_LAUNCH,
        /* 5 */ NO_LAUNCH,
        /* 6 */ stats,
        /* 7 */ quests,
        /* 8 */ items,
        /* 9 */ equips,
        /* 10 */ skills,
        /* 11 */ channel,
        /* 12 */ keys,
        /* 13 */ notices,
        /* 14 */ NO_LAUNCH,
        /* 15 */ NO_LAUNCH,
        /* 16 */ NO_LAUNCH,
        /* 17 */ NO_LAUNCH,
        /* 18 */ NO_LAUNCH,
        /* 19 */ NO_LAUNCH,
        /* 20 */ NO_LAUNCH,
        /* 21 */ NO_LAUNCH,
        /* 22 */ stats,
        /* 23 */ skills,
        /* 24 */ quests,
        /* 25 */ items,
        /* 26 */ equips,
        /* 27 */ {T::BUDDYLIST, "UIBuddyList",
                  [](UIStateGame& s) {
                      if (UI::get().host().player_buddylist() != nullptr)
                          s.emplace<UIBuddyList>();
                  },
                  true},
        /* 28 */ {T::EVENT, "UIEvent", MENU_TABLE[32].open, true},
        /* 29 */ {T::RANKING, "UIRanking", [](UIStateGame& s) { s.emplace<UIRanking>(); }, true},
        /* 30 */ menus_only,
        /* 31 */ menus_only,
        /* 32 */ {T::MONSTERBATTLE, "UIMonsterBattle", [](UIStateGame& s) { s.emplace<UIMonsterBattle>(); }, true},
        /* 33 */ {T::MONSTERLIFE, "UIMonsterLife", [](UIStateGame& s) { s.emplace<UIMonsterLife>(); }, true},
        /* 34 */ channel,
        /* 35 */ {T::QUIT, "UIQuit", [](UIStateGame& s) { s.emplace<UIQuit>(); }, true},
        /* 36 */ {T::JOYPAD, "UIJoypad", [](UIStateGame& s) { s.emplace<UIJoypad>(); }, true},
        /* 37 */ keys,
        /* 38 */ {T::OPTIONMENU, "UIOptionMenu", MENU_TABLE[28].open, true},
        /* 39 */ {T::PARTYSETTINGS, "UIPartySettings", MENU_TABLE[19].open, true},
        /* 40 */ {T::GUILD, "UIGuild", MENU_TABLE[17].open, true},
    };
    // The table ends at id 40, so 41 and above get the empty entry. Both branches name static
    // objects of the same const type, so the returned reference does not point at a temporary.
    return id < std::size(table) ? table[id] : NO_LAUNCH;
}

UIHost& host() {
    return UI::get().host();
}

// The cursor look after a window opened or closed, at the current position,
// asked of the state that the UI holds.
void refresh_cursor() {
    UI::get().send_cursor(false);
}

const char* bit(bool value) {
    return value ? "1" : "0";
}

}  // namespace

// The order of the table is also the first stacking order, since each opener's window is appended
// to zorder_: the status messenger starts at the back and the quest tracker at the front.
std::span<const UIStateGame::StartWindow> UIStateGame::start_windows() {
    return START_WINDOWS;
}

bool UIStateGame::is_silent(UIElement::Type type) {
    return std::find(std::begin(SILENT_TYPES), std::end(SILENT_TYPES), type) != std::end(SILENT_TYPES);
}

// Lets pre_add() and remove() find a drag that belongs to a window from the icon's kind alone,
// which still works when the drag began outside a cursor event and dragged_owner_ is null.
UIElement::Type UIStateGame::icon_owner(Icon::IconType kind) {
    switch (kind) {
    case Icon::SKILL:
        return T::SKILLBOOK;
    case Icon::EQUIP:
        return T::EQUIPINVENTORY;
    case Icon::ITEM:
        return T::ITEMINVENTORY;
    case Icon::KEY:
        return T::KEYCONFIG;
    default:
        return T::NONE;
    }
}

// The switch runs over integers so that the constant named through MapTooltip can stand beside
// those of Tooltip. A parent without a window gives NONE, which send_cursor() treats as foreign to
// whatever window is under the cursor, so its tooltip is cleared there.
UIElement::Type UIStateGame::tooltip_parent_window(Tooltip::Parent parent) {
    switch (static_cast<int32_t>(parent)) {
    case Tooltip::EQUIPINVENTORY:
        return T::EQUIPINVENTORY;
    case Tooltip::ITEMINVENTORY:
        return T::ITEMINVENTORY;
    case Tooltip::SKILLBOOK:
        return T::SKILLBOOK;
    case Tooltip::SHOP:
        return T::SHOP;
    case Tooltip::EVENT:
        return T::EVENT;
    case Tooltip::FLASKFILL:
        return T::FLASKFILL;
    case Tooltip::KEYCONFIG:
        return T::KEYCONFIG;
    case MapTooltip::WORLDMAP:
        return T::WORLDMAP;
    case Tooltip::MINIMAP:
        return T::MINIMAP;
    case Tooltip::BUFFLIST:
        return T::BUFFLIST;
    case Tooltip::CHARINFO:
        return T::CHARINFO;
    case Tooltip::STATSINFO:
        return T::STATSINFO;
    case Tooltip::TRADECENTER:
        return T::TRADECENTER;
    case Tooltip::STATUSBAR:
        return T::STATUSBAR;
    default:
        return T::NONE;
    }
}

// Valid actions run from 0 to MAX_MENU_ACTION inclusive, matching the size of the table. Anything
// else gets the entry without effect, so send_menu() needs no range test of its own.
const UIStateGame::MenuEntry& UIStateGame::menu_entry(int32_t action) {
    if (action < 0 || action > MAX_MENU_ACTION)
        return NONE_ENTRY;
    return MENU_TABLE[action];
}

const UIStateGame::LauncherEntry& UIStateGame::launcher_entry(uint16_t id) {
    return launcher(id);
}

UIStateGame::UIStateGame() : UIStateGame(start_windows()) {}

// The span is kept, not copied: the array behind it must outlive this state, because
// reopen_start_window() walks it again later. The openers are given this state explicitly and so
// fill it whichever state UI holds at the moment.
UIStateGame::UIStateGame(std::span<const StartWindow> start) : start_(start) {
    // The player's statistics are taken from the map's player once the
    // player exists. Every entry into the game starts without a guild until
    // the server sends one.
    guild_reset();
    for (const StartWindow& window : start)
        if (window.open)
            window.open(*this);
    // Recorded once the windows stand, so that the first update() does not take the initial size
    // for a change and rebuild the status bar.
    ui_size_ = ui_screen_size();
}

// The borrowed pointers go first, then the windows they may point into. The drag is forgotten
// without a reset() of the icon. Emptying the slots in the body means that window destructors
// still find all members of this state alive.
UIStateGame::~UIStateGame() {
    dragged_ = nullptr;
    dragged_owner_ = nullptr;
    cursor_window_ = nullptr;
    pending_.clear();
    for (auto& window : windows_)
        window.reset();
}

// Handles sound and cursor for an opened window. pre_add() does its own when it merely shows or
// hides one, since it then returns an empty slot.
void UIStateGame::opened(UIElement::Type type) {
    if (is_silent(type))
        return;
    host().play_sound(type == T::WORLDMAP ? Sound::WorldmapOpen : Sound::MenuUp);
    refresh_cursor();
}

// Has two outcomes. An existing window of a toggled class is flipped and an empty Slot returned,
// so emplace() builds nothing and just looks the window up. Otherwise the old window is removed,
// the type goes to the front, and the returned Slot tells emplace() where to build.
UIState::Slot UIStateGame::pre_add(UIElement::Type type, bool toggled, bool focused) {
    if (!valid_type(type))
        return {};
    UIElement* existing = windows_[static_cast<size_t>(type)].get();
    if (existing && toggled) {
        // Calls raise() directly, so the exception for fixed bars in bring_to_front() does not
        // apply to a toggle. The type moves to the front even when the window is about to be
        // hidden.
        raise(type);
        // Compared again after the toggle, because toggle_active() belongs to the window and may
        // leave its state as it was; then there is no sound and no cursor refresh.
        const bool was_active = existing->is_active();
        existing->toggle_active();
        if (existing->is_active() != was_active) {
            if (existing->is_active()) {
                host().play_sound(type == T::WORLDMAP ? Sound::WorldmapOpen : Sound::MenuUp);
            } else {
                host().play_sound(type == T::WORLDMAP ? Sound::WorldmapClose : Sound::MenuDown);
                existing->remove_cursor();
                // A hidden window cannot take its icon back, so a drag of the kind it owns ends
                // here.
                if (dragged_ && icon_owner(dragged_->get_type()) == existing->get_type())
                    cancel_drag();
            }
            refresh_cursor();
        }
        return {};
    }

    // Must come before the two steps below: it takes the type out of zorder_, so that the push
    // leaves it there once, and it clears the focus if this type held it, which would undo a focus
    // set earlier.
    remove(type);
    zorder_.push_back(type);
    if (focused)
        focused_ = type;
    return {&windows_, static_cast<size_t>(type)};
}

// Focus, tooltip, drag and stacking entry are released by type, even when the slot turns out to be
// empty. What is tied to the window object itself, the grab and the cursor event in progress,
// follows once a window is found.
void UIStateGame::remove(UIElement::Type type) {
    if (focused_ == type)
        focused_ = T::NONE;
    if (tooltip_parent_ != Tooltip::NONE && tooltip_parent_window(tooltip_parent_) == type)
        clear_tooltip(tooltip_parent_);
    if (dragged_ && icon_owner(dragged_->get_type()) == type)
        cancel_drag();
    std::erase(zorder_, type);
    if (!valid_type(type))
        return;
    if (std::unique_ptr<UIElement>& window = windows_[static_cast<size_t>(type)]) {
        // The grab is a bare pointer and would otherwise keep receiving the cursor until the
        // button is released.
        if (grabbed_ == window.get())
            grabbed_ = nullptr;
        if (cursor_window_ == window.get())
            cursor_window_ = nullptr;
        // An icon of this window that is being dragged would outlive it.
        if (dragged_ && dragged_owner_ == window.get())
            cancel_drag();
        // Stays usable after the move below, because pending_ owns the window until the next
        // update() clears it.
        UIElement* const removed = window.get();
        window->deactivate();
        // Parked instead of destroyed, so a window can remove itself from within its own key,
        // cursor or update call and still return through live code.
        pending_.push_back(std::move(window));
        if (&UI::get().get_state() == this)
            UI::get().window_removed(type);
        // An invitation card that nobody answered is not lost to the notice
        // taking its slot: it goes to the notification list as its time-out
        // would. The slot is already empty, so whatever that hand-over sets
        // off finds it free.
        if (type == T::NOTICE)
            if (auto* card = dynamic_cast<UIAlarmInvite*>(removed); card && card->is_pending())
                card->move_to_notifications();
    }
}

// Rebuilds a start window from its table entry, which also brings it to the front of the stacking.
// The old one is removed first, since otherwise the opener of a toggled class would only flip it.
// A type that is not in the table, or has no opener, is left alone.
void UIStateGame::reopen_start_window(UIElement::Type type) {
    for (const StartWindow& window : start_) {
        if (window.type != type || !window.open)
            continue;
        if (&UI::get().get_state() == this)
            UI::get().remove(type);
        else
            remove(type);
        window.open(*this);
        return;
    }
}

UIElement* UIStateGame::get(UIElement::Type type) {
    return valid_type(type) ? windows_[static_cast<size_t>(type)].get() : nullptr;
}

// A hidden window keeps both its slot and its place in zorder_, so the walks over that list go
// through this test to pass over hidden windows and empty slots alike.
UIElement* UIStateGame::active(UIElement::Type type) {
    UIElement* window = get(type);
    return window && window->is_active() ? window : nullptr;
}

// Keeps a type in the list at most once, with the last place being the front: raising 7 in 3, 7, 9
// gives 3, 9, 7. A type that was not listed is added.
void UIStateGame::raise(UIElement::Type type) {
    std::erase(zorder_, type);
    zorder_.push_back(type);
}

void UIStateGame::bring_to_front(UIElement::Type type) {
    // The bars and panels that live at fixed places keep their layer.
    if (type != T::STATUSMESSENGER && type != T::STATUSBAR && type != T::CHATBAR && type != T::BUFFLIST &&
        type != T::QUESTTRACKER)
        raise(type);
}

// Walks from the front backwards, so of two overlapping windows the one drawn later is found. A
// window whose is_in_range() refuses the point lets the search go on to those behind it.
UIElement* UIStateGame::get_front(Point<int16_t> cursor) {
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it)
        if (UIElement* window = active(*it); window && window->is_in_range(cursor))
            return window;
    return nullptr;
}

// The order of the given types does not matter; stacking alone decides among those that are
// active.
UIElement* UIStateGame::get_front(std::vector<UIElement::Type> types) {
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it)
        if (std::find(types.begin(), types.end(), *it) != types.end())
            if (UIElement* window = active(*it))
                return window;
    return nullptr;
}

// Remembers the channel to fall back to and starts counting update steps from 0. The count running
// out in update() means the change did not come through and is undone.
void UIStateGame::begin_channel_change(uint8_t previous_channel) {
    channel_before_change_ = previous_channel;
    channel_change_steps_ = 0;
}

void UIStateGame::cancel_channel_change() {
    if (!is_channel_change_pending())
        return;
    // Set back to -1 first, so that a second call returns at the test above and whatever runs
    // below sees no change pending.
    channel_change_steps_ = -1;
    Configuration::get().set_channel(channel_before_change_);
    if (auto* channel = dynamic_cast<UIChannel*>(get(T::CHANNEL)))
        channel->restore_channel(channel_before_change_);
    UI::get().enable();
}

void UIStateGame::update() {
    // Windows removed since the last step are destroyed here, before any other work. A pointer to
    // a removed window must therefore not be kept from one step to the next.
    pending_.clear();

    // The count advances only while a change is pending, because the second half is skipped
    // otherwise. With the count at CHANNEL_CHANGE_STEPS - 1, this step reaches the limit and
    // cancels.
    if (is_channel_change_pending() && ++channel_change_steps_ >= CHANNEL_CHANGE_STEPS)
        cancel_channel_change();

    const Point<int16_t> size = ui_screen_size();
    bool changed = false;
    if (size != ui_size_) {
        // The status bar is built anew for the new size instead of being adjusted. This happens
        // before the order is copied below, so the new bar is stepped and told the size along with
        // the other active windows.
        ui_size_ = size;
        if (&UI::get().get_state() == this)
            UI::get().remove(T::STATUSBAR);
        else
            remove(T::STATUSBAR);
        open_status_bar(*this);
        changed = true;
    }

    // A window may open or remove windows while it steps: walk a copy.
    const std::vector<UIElement::Type> order = zorder_;
    for (UIElement::Type type : order) {
        // Looked up afresh in each round, since an earlier window may have hidden, removed or
        // replaced this one. Types added during the walk are not in the copy and wait for the next
        // step.
        if (UIElement* window = active(type)) {
            window->update();
            if (changed)
                window->update_screen(size.x(), size.y());
        }
    }
}

void UIStateGame::draw(float alpha, Point<int16_t> cursor) const {
    // The status bar's gauges (the energy bar among them) overlap the chat
    // bar's box: the bar is drawn right after the chat bar whenever the chat
    // bar lies above it, while the chat bar keeps taking the clicks on its box.
    const auto chat = std::find(zorder_.begin(), zorder_.end(), T::CHATBAR);
    // True when the status bar stands before the chat bar in the list. In the starting order
    // messenger, status bar, chat bar, minimap, the loop skips the status bar at its own place and
    // draws messenger, chat bar, status bar, minimap.
    const bool bar_after_chat = chat != zorder_.end() && std::find(zorder_.begin(), chat, T::STATUSBAR) != chat;
    const auto draw_window = [&](UIElement::Type type) {
        const UIElement* window = windows_[static_cast<size_t>(type)].get();
        if (window && window->is_active())
            window->draw(alpha);
    };
    for (UIElement::Type type : zorder_) {
        // The avatar banner is left out of this pass. The range test is needed because
        // draw_window() indexes the slots directly.
        if (type == T::AVATARBANNER || !valid_type(type) || (bar_after_chat && type == T::STATUSBAR))
            continue;
        draw_window(type);
        if (bar_after_chat && type == T::CHATBAR)
            draw_window(T::STATUSBAR);
    }
    // Comes after the windows so that it covers them, 22 pixels below the cursor: a cursor at y
    // 100 puts it at 122. The dragged icon follows and lies on top of both.
    if (tooltip_)
        tooltip_->draw({cursor.x(), static_cast<int16_t>(cursor.y() + 22)});
    if (dragged_)
        dragged_->dragdraw(cursor);
}

// The order of the tests is the priority: an active focused window takes the key whole, Escape
// included; then a pressed Escape asks to leave; only then does the type of the mapping count.
void UIStateGame::send_key(KeyType type, int32_t action, bool pressed, bool escape) {
    const bool debug = key_debug_enabled();
    if (debug)
        std::cout << "[KEYPROBE] UIStateGame::send_key type=" << static_cast<int32_t>(type) << " action=" << action
                  << " pressed=" << bit(pressed) << " focused=" << static_cast<int32_t>(focused_) << std::endl;

    if (UIElement* focused = focused_ == T::NONE ? nullptr : get(focused_)) {
        if (focused->is_active()) {
            if (debug)
                std::cout << "[KEYPROBE]   -> swallowed by focused element" << std::endl;
            focused->send_key(action, pressed, escape);
            return;
        }
        // A hidden window keeps no key: the shop waits hidden and focused
        // from the start, and a closed prompt stays in its slot; the key goes
        // on as if nothing were focused instead of being lost.
        focused_ = T::NONE;
    }

    if (escape && pressed) {
        UI::get().emplace<UIYesNo>(QUIT_QUESTION, return_to_login);
        return;
    }

    switch (type) {
    case KeyType::SKILL:
    case KeyType::ITEM:
    case KeyType::FACE:
    case KeyType::MACRO:
        UI::get().stage_key(type, action, pressed);
        break;
    case KeyType::ACTION:
        // The chat bar takes a pressed Return and the stage does not see it. The release, or a
        // press without a chat bar, goes on to the stage like other actions.
        if (action == KeyAction::RETURN && pressed) {
            if (UIElement* chatbar = get(T::CHATBAR)) {
                chatbar->send_key(KeyAction::RETURN, true, false);
                return;
            }
        }
        // Starting a talk does not use the key up: the stage is still told about it below.
        if (action == KeyAction::NPC_CHAT && pressed)
            talk_to_nearest_npc();
        if (debug)
            std::cout << "[KEYPROBE]   -> Stage::send_key(ACTION, " << action << ", " << bit(pressed) << ")"
                      << std::endl;
        UI::get().stage_key(KeyType::ACTION, action, pressed);
        break;
    case KeyType::MENU:
        send_menu(action, pressed, escape);
        break;
    default:
        break;
    }
}

void UIStateGame::send_menu(int32_t action, bool pressed, bool escape) {
    // Releases are dropped here, or a window opened by the press would be toggled shut when the
    // key comes up.
    if (!pressed)
        return;
    const MenuEntry& entry = menu_entry(action);
    switch (entry.effect) {
    case E::NOTHING:
        break;
    case E::TOGGLE:
    case E::QUEST_TRACKER:
    case E::KEY_CONFIG:
    case E::OPTIONS:
        // The four effects share this path because their differences lie in the openers: some
        // build or toggle a window, the quest tracker's hides or shows its contents.
        if (entry.open)
            entry.open(*this);
        break;
    case E::MINIMAP_KEY:
        if (UIElement* minimap = get(T::MINIMAP))
            minimap->send_key(action, pressed, escape);
        break;
    case E::CHAT_INPUT:
        if (auto* chatbar = dynamic_cast<UIChatBar*>(get(T::CHATBAR)))
            chatbar->set_input_active(true);
        break;
    case E::STATUS_MENU:
        if (auto* statusbar = dynamic_cast<UIStatusBar*>(get(T::STATUSBAR)))
            statusbar->toggle_menu();
        break;
    case E::QUICKSLOTS:
        if (auto* statusbar = dynamic_cast<UIStatusBar*>(get(T::STATUSBAR)))
            statusbar->toggle_quickslots();
        break;
    case E::CHAT_OPEN:
        if (auto* chatbar = dynamic_cast<UIChatBar*>(get(T::CHATBAR)); chatbar && !chatbar->is_input_active())
            chatbar->toggle_open();
        break;
    case E::SCREENSHOT:
        host().take_screenshot();
        break;
    }
}

Cursor::State UIStateGame::send_cursor(Cursor::State state, Point<int16_t> cursor) {
    // While an icon is carried, windows get no cursor events. A click offers the icon to whatever
    // lies under the cursor, and a refusal leaves it in hand. The drop may already have ended the
    // drag by closing a window, which cancel_drag() allows for by testing dragged_.
    if (dragged_) {
        if (state != Cursor::CLICKING)
            return Cursor::CARRYING;
        if (drop_icon(*dragged_, cursor))
            cancel_drag();
        return Cursor::CLICKING;
    }

    // A held scroll bar counts as pressed, so the window being scrolled keeps its grab.
    const bool pressed = state == Cursor::CLICKING || state == Cursor::VSCROLL_HELD;

    // A click beside the monster card hides it and is then handled as usual, so the same click
    // still reaches what lies there. The card stays in its slot, inactive.
    if (state == Cursor::CLICKING) {
        if (UIElement* card = active(T::MONSTERCARD); card && !card->is_in_range(cursor))
            card->deactivate();
    }

    // An active focused window gets the cursor even outside its own area. The real button state is
    // added because the proposed look need not be a clicking one while the button is held.
    if (UIElement* focused = focused_ == T::NONE ? nullptr : get(focused_)) {
        if (focused->is_active()) {
            remove_other_cursors(focused_);
            return send_cursor_to(*focused, pressed || UI::get().is_mouse_pressed(), cursor);
        }
        focused_ = T::NONE;
    }

    if (pressed) {
        // The window is chosen once, at the start of the press, and kept until the button is
        // released. A window being dragged thus keeps the cursor even if a fast movement leaves
        // its area.
        if (!grabbed_) {
            for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
                UIElement* window = active(*it);
                if (!window || !window->is_in_range(cursor))
                    continue;
                grabbed_ = window;
                // Reorders zorder_, which makes the iterator of this loop invalid, so the break
                // has to follow at once.
                bring_to_front(*it);
                break;
            }
        }
        if (grabbed_)
            return send_cursor_to(*grabbed_, true, cursor);
        return host().stage_cursor(true, cursor);
    }

    // The look may be something other than clicking while the button is still down; the grab ends
    // only with the button itself, and until then the window is told it is pressed.
    if (!UI::get().is_mouse_pressed())
        grabbed_ = nullptr;
    if (grabbed_)
        return send_cursor_to(*grabbed_, true, cursor);

    if (UIElement* front = get_front(cursor)) {
        // Moving onto another window leaves the old tooltip without its owner under the cursor, so
        // it is cleared before the new window gets the event and perhaps shows its own.
        if (tooltip_parent_ != Tooltip::NONE) {
            const UIElement::Type owner = tooltip_parent_window(tooltip_parent_);
            if (owner == T::NONE || owner != front->get_type())
                clear_tooltip(tooltip_parent_);
        }
        remove_other_cursors(front->get_type());
        return send_cursor_to(*front, false, cursor);
    }
    if (tooltip_parent_ != Tooltip::NONE)
        clear_tooltip(tooltip_parent_);
    remove_cursors();
    return host().stage_cursor(false, cursor);
}

// The previous value is put back rather than null, because a window's handler may lead to a nested
// call for another window, after which the outer one is again the source of a drag.
Cursor::State UIStateGame::send_cursor_to(UIElement& window, bool clicked, Point<int16_t> cursor) {
    // An icon dragged from inside this call belongs to this window.
    UIElement* const outer = cursor_window_;
    cursor_window_ = &window;
    const Cursor::State state = window.send_cursor(clicked, cursor);
    cursor_window_ = outer;
    return state;
}

// Tells whether the drag is over. A window answers for itself through send_icon(), and false keeps
// the icon in hand; the stage takes any icon dropped where no window is.
bool UIStateGame::drop_icon(Icon& icon, Point<int16_t> cursor) {
    if (UIElement* front = get_front(cursor))
        return front->send_icon(icon, cursor);
    icon.drop_on_stage();
    return true;
}

// The icon is reset while the pointer is still valid, which is why remove() calls this before it
// parks the window. Without a drag it only clears two pointers that are null or stale.
void UIStateGame::cancel_drag() {
    if (dragged_)
        dragged_->reset();
    dragged_ = nullptr;
    dragged_owner_ = nullptr;
}

// Walks zorder_ itself and not a copy as update() does, so a window's remove_cursor() must not
// open, raise or remove windows.
void UIStateGame::remove_cursors() {
    for (UIElement::Type type : zorder_)
        if (UIElement* window = active(type))
            window->remove_cursor();
}

void UIStateGame::remove_other_cursors(UIElement::Type except) {
    for (UIElement::Type type : zorder_)
        if (UIElement* window = active(type); window && window->get_type() != except)
            window->remove_cursor();
}

void UIStateGame::doubleclick(Point<int16_t> cursor) {
    if (UIElement* front = get_front(cursor)) {
        front->doubleclick(cursor);
        return;
    }
    // A new card replaces an open one.
    if (const std::optional<StageMob> mob = host().find_mob_at(cursor))
        emplace<UIMonsterCard>(mob->id, mob->name, cursor, mob->battle);
}

void UIStateGame::rightclick(Point<int16_t> cursor) {
    if (UIElement* front = get_front(cursor)) {
        front->rightclick(cursor);
        return;
    }
    if (host().is_pet_at(cursor))
        UI::get().emplace<UIPetLootMenu>(cursor);
}

void UIStateGame::send_scroll(double yoffset) {
    // A scroll carries no position, so the last known cursor position decides. With no window
    // there, the active windows all receive it and each decides for itself; the walk uses a copy
    // because they may change the list.
    if (UIElement* front = get_front(UI::get().get_cursor_position())) {
        front->send_scroll(yoffset);
        return;
    }
    const std::vector<UIElement::Type> order = zorder_;
    for (UIElement::Type type : order)
        if (UIElement* window = active(type))
            window->send_scroll(yoffset);
}

void UIStateGame::send_close() {
    UI::get().emplace<UIYesNo>(QUIT_QUESTION, [](bool yes) {
        if (yes)
            UI::get().quit();
    });
}

void UIStateGame::drag_icon(Icon* icon) {
    dragged_ = icon;
    // The drag starts inside a cursor event of the icon's window, whichever
    // window lies under the cursor; outside one, only the icon's kind names
    // its window.
    dragged_owner_ = cursor_window_;
}

// For an icon that its owner is taking away: the pointer is dropped without the reset() that
// cancel_drag() makes. A call for an icon other than the dragged one changes nothing.
void UIStateGame::clear_icon(Icon* icon) {
    if (dragged_ == icon) {
        dragged_ = nullptr;
        dragged_owner_ = nullptr;
    }
}

// One tooltip is shown at a time and the latest wins. The pointer refers to a member of this
// state, and the parent is stored with it so that only its owner can clear it.
void UIStateGame::show_tooltip(Tooltip& tooltip, Tooltip::Parent parent) {
    tooltip_ = &tooltip;
    tooltip_parent_ = parent;
}

// Slot 0 empties the content but does not take the tooltip down: tooltip_ and its parent stay as
// they are until clear_tooltip(). The item variant treats id 0 the same way.
void UIStateGame::show_equip(Tooltip::Parent parent, int16_t slot) {
    equip_tooltip_.set_equip(parent, slot);
    if (slot != 0)
        show_tooltip(equip_tooltip_, parent);
}

void UIStateGame::show_item(Tooltip::Parent parent, int32_t itemid) {
    item_tooltip_.set_item(itemid);
    if (itemid != 0)
        show_tooltip(item_tooltip_, parent);
}

void UIStateGame::show_skill(Tooltip::Parent parent, int32_t skill_id, int32_t level, int32_t masterlevel,
                             int64_t expiration) {
    skill_tooltip_.set_skill(skill_id, level, masterlevel, expiration);
    if (skill_id != 0)
        show_tooltip(skill_tooltip_, parent);
}

void UIStateGame::show_text(Tooltip::Parent parent, std::string text) {
    // The string is passed on without a move because it is tested again below.
    text_tooltip_.set_text(text, TEXT_TOOLTIP_WIDTH, true, TEXT_TOOLTIP_LINE_ADJUST);
    if (!text.empty())
        show_tooltip(text_tooltip_, parent);
}

void UIStateGame::show_map(Tooltip::Parent parent, std::string name, std::string description, int32_t mapid,
                           bool bolded) {
    // The name decides whether the map tooltip comes up; a description without a name is stored
    // but not shown.
    map_tooltip_.set_name(parent, name, bolded);
    map_tooltip_.set_desc(description);
    map_tooltip_.set_mapid(mapid);
    if (!name.empty())
        show_tooltip(map_tooltip_, parent);
}

// A window can clear only its own tooltip: a call for the item inventory while the skill book's
// tooltip is up returns at once.
void UIStateGame::clear_tooltip(Tooltip::Parent parent) {
    if (parent != tooltip_parent_)
        return;
    equip_tooltip_.set_equip(Tooltip::NONE, 0);
    item_tooltip_.set_item(0);
    text_tooltip_.set_text("", TEXT_TOOLTIP_WIDTH, true, TEXT_TOOLTIP_LINE_ADJUST);
    map_tooltip_.reset();
    tooltip_ = nullptr;
    tooltip_parent_ = Tooltip::NONE;
}

// Has the signature of a yes/no answer because the quit prompt calls it directly. The rest of the
// way back is handed to the fade as a callback, and the graphics lock taken here is released at
// the end of that callback.
void return_to_login(bool confirmed) {
    if (!confirmed)
        return;
    host().fade_out(UIStateGame::FADE_STEP, finish_return_to_login);
    GraphicsGL::get().lock();
    host().clear_stage();
    Timer::get().start();
}

void finish_return_to_login() {
    GraphicsGL::get().clear();
    // The connection is renewed before the login screen is built: its start
    // packet must reach the new connection, not the one being dropped.
    host().reconnect();
    // Replaces the state the player is leaving, so nothing after this may rely on its windows. The
    // remaining calls go to the singletons only, with the graphics unlocked last, when the new
    // screen stands.
    UI::get().change_state(0);
    UI::get().set_scrolling_notice("");
    UI::get().enable();
    Timer::get().start();
    GraphicsGL::get().unlock();
}

void talk_to_nearest_npc() {
    UIState& state = UI::get().get_state();
    // The shop window sits hidden in its slot from the start, so a filled slot proves nothing;
    // only an active conversation or shop blocks a new talk.
    for (UIElement::Type type : {T::NPCTALK, T::SHOP})
        if (UIElement* window = state.get(type); window && window->is_active())
            return;

    const Point<int16_t> player = host().player_position();
    const StageNpc* best = nullptr;
    // One beyond the reach, so the first NPC inside the box is accepted. Only horizontal distance
    // ranks them: one at 30 across and 70 up beats one at 50 across on the player's own height,
    // and at equal distance the earlier in the list stays.
    int32_t best_dx = TALK_REACH_X + 1;
    // Held in a local for the whole function because best points into it.
    const std::vector<StageNpc> npcs = host().npcs();
    for (const StageNpc& npc : npcs) {
        if (!npc.active)
            continue;
        const int32_t dx = std::abs(int32_t{npc.position.x()} - player.x());
        const int32_t dy = std::abs(int32_t{npc.position.y()} - player.y());
        if (dx <= TALK_REACH_X && dy <= TALK_REACH_Y && dx < best_dx) {
            best = &npc;
            best_dx = dx;
        }
    }
    NpcResponseTracker& tracker = NpcResponseTracker::get();
    if (!best || !tracker.can_talk())
        return;
    // The talk is noted before the packet leaves, so the tracker already knows of it when an
    // answer arrives. The tracker is given the NPC's id, while the server is sent the oid of this
    // one on the map.
    tracker.mark_talk();
    tracker.mark_pending(best->id);
    PacketWriter packet(NPC_TALK);
    packet.write_int(best->oid);
    host().send_packet(std::move(packet));
}

}  // namespace pq
