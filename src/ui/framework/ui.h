#pragma once

#include "app/core/point.h"
#include "app/core/singleton.h"
#include "audio/sound.h"
#include "net/packet_writer.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/key_mapping.h"
#include "ui/widgets/keyboard.h"
#include "ui/framework/scrolling_notice.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui_element.h"
#include "ui/framework/ui_state.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace pq {

class BuddyList;
class CharLook;
class CharStats;
class Icon;
class Inventory;
class Party;
class QuestLog;
class SkillBook;
class SkillMacros;
class Textfield;

// A monster of the map as the game interface sees it under the cursor.
struct StageMob {
    int32_t id = 0;
    std::string name;
    // A monster of a monster battle, whose defences are capped.
    bool battle = false;
};

// An NPC of the map as the talk key sees it.
struct StageNpc {
    int32_t oid = 0;
    int32_t id = 0;
    Point<int16_t> position;
    bool active = true;
    std::string name;
    std::string function;  // the line under the name; may be empty
};

// The pets' pick-up time that the server grants: the seconds left and
// whether the time runs.
struct PetLootTime {
    int32_t seconds = 0;
    bool running = false;
};

// A character of the map (the player or another) as a window shows it: its
// name and its own look, which stays valid until the map next steps.
struct MapCharacter {
    std::string name;
    const CharLook* look = nullptr;
};

// Another player's character on the map as a list of players shows it.
struct MapCharacterSummary {
    std::string name;
    int16_t job = 0;
    int16_t level = 0;
};

// The player's critical figures (Player::get_critical) and attack speed as
// the statistics window shows them.
struct PlayerCombatFigures {
    float crit_chance = 0.0f;
    float crit_multiplier = 1.5f;
    int8_t attack_speed = 0;
    float attack_bonus = 0.0f;
    bool has_weapon = false;
};

// What the UI needs from its neighbours outside the UI framework: the program
// window, the map and the player on it, the audio, the connection and the
// game interface. The default reaches the real ones; tests install their own
// through UI::set_host. Where the map does not offer a service yet, the
// default answers as an empty map would.
class UIHost {
public:
    virtual ~UIHost() = default;

    virtual void toggle_fullscreen();
    virtual std::string get_clipboard();
    virtual void set_clipboard(const std::string& text);
    // A key for the player on the map (Stage::send_key).
    virtual void stage_key(KeyType type, int32_t action, bool pressed);
    // Effect and music volumes in percent.
    virtual void set_volumes(uint8_t sfx, uint8_t bgm);
    // The desktop's pointer speed for a percentage setting (Window::set_mouse_speed).
    virtual void set_mouse_speed(int32_t percent);
    // The interface of the game world (UIStateGame).
    virtual std::unique_ptr<UIState> make_game_state();

    // One of the named interface sounds.
    virtual void play_sound(Sound::Name name);
    // The use sound of an item.
    virtual void play_item_sound(int32_t item_id);
    // The cursor over the map where no window is hit (Stage::send_cursor).
    virtual Cursor::State stage_cursor(bool pressed, Point<int16_t> position);
    // The mob under the cursor (Stage::find_mob_at).
    virtual std::optional<StageMob> find_mob_at(Point<int16_t> position);
    // One of the player's pets is under the cursor (Stage::is_pet_at).
    virtual bool is_pet_at(Point<int16_t> position);
    // The player has a pet in any of its slots; false while there is no player.
    virtual bool player_has_pet();
    // The pets' pick-up time (pet_loot_seconds_left, pet_loot_running).
    virtual PetLootTime pet_loot_time();
    // Asks the server to pause or resume the pick-up time (pet_loot_request).
    virtual void toggle_pet_loot();
    // Auto-play on or off (AutoPlay::toggle), from the chat and the bar.
    virtual void toggle_auto_play();
    // Auto-play is on (AutoPlay::is_enabled) and the person holds control
    // for a while (AutoPlay::is_player_in_control).
    virtual bool auto_play_enabled();
    virtual bool auto_play_assisting();
    // The level from which the pets pick up gear and the levels the server
    // offers (Player::loot_filter_mode, loot_filter_items); 0 and none while
    // there is no player.
    virtual int16_t pet_loot_level();
    virtual const std::vector<int16_t>& pet_loot_levels();
    // The player's position on the map, its object id and its level.
    virtual Point<int16_t> player_position();
    virtual int32_t player_oid();
    virtual int32_t player_level();
    // The player's frost crystals and how many it can hold (AuraManager).
    virtual int32_t player_crystals();
    virtual int32_t player_crystal_max();
    // The player's inventory; null while there is no player.
    virtual const Inventory* player_inventory();
    // The player's look; null while there is no player.
    virtual const CharLook* player_look();
    // The player's skill book; null while there is no player.
    virtual const SkillBook* player_skills();
    // Whole seconds left of one of the player's skill cooldowns; 0 when none.
    virtual int32_t skill_cooldown(int32_t skill_id);
    // Uses a skill as if its key were pressed (Combat::use_move).
    virtual void use_move(int32_t skill_id);
    // The player's skill macros (the Stage's).
    virtual SkillMacros& skill_macros();
    // The player's statistics; null while there is no player.
    virtual const CharStats* player_stats();
    // The player's own item actions (Player::select_bullet, Player::use_item,
    // Char::show_item_use_effect); nothing while there is no player.
    virtual bool select_bullet(int32_t item_id);
    virtual void use_item(int32_t item_id);
    virtual void show_item_use_effect(int32_t item_id);
    // The player's name and party (null while there is no player) and its
    // face expression by name, shown and sent (Player::send_expression_text).
    virtual std::string player_name();
    virtual const Party* player_party();
    // The player's buddy list; null while there is no player.
    virtual const BuddyList* player_buddylist();
    // The player's quest log; null while there is no player.
    virtual const QuestLog* player_quests();
    virtual void player_expression(const std::string& name);
    // The player's critical figures, attack speed and bonus and whether a
    // weapon is worn.
    virtual PlayerCombatFigures player_combat_figures();
    // The id of the current map.
    virtual int32_t map_id();
    // The seconds left of the map's countdown; nothing while none runs.
    virtual std::optional<int32_t> map_countdown();
    // The lowest y of the outposts' bonus pill at the top right of the
    // screen; 0 while it is not shown.
    virtual int16_t outpost_panel_bottom();
    // The lowest y of the open boss's fight panel or status pill at the top
    // right of the screen; 0 while neither is shown.
    virtual int16_t boss_clock_panel_bottom();
    // The lowest y of either of those two, which the windows placed in the
    // top-right column stay below.
    int32_t top_right_panels_bottom();
    // A map's name for a label: "Town " and the id when it has none,
    // "Unknown" for an id of 0 or less (map_name_or_town).
    virtual std::string map_name_or_town(int32_t map_id);
    // The party HP bar above the character with that object id (the player's
    // own id reaches the player); nothing when it is not on the map.
    virtual void set_party_hp(int32_t oid, int32_t hp, int32_t max_hp);
    virtual void clear_party_hp(int32_t oid);
    // The weapon item id worn by the character with that object id; 0 when
    // it wears none or is not on the map.
    virtual int32_t character_weapon(int32_t oid);
    // Whether the character with that object id is on the current map (the
    // player's own id counts).
    virtual bool character_on_map(int32_t oid);
    // The name and look of the character with that object id (the player's
    // own id reaches the player); nothing when it is not on the map.
    virtual std::optional<MapCharacter> map_character(int32_t oid);
    // The other players' characters on the map in the container's order,
    // into out (emptied first, its storage kept).
    virtual void map_characters(std::vector<MapCharacterSummary>& out);
    // The NPCs of the map in the container's order.
    virtual std::vector<StageNpc> npcs();
    // The NPC template left a talk request unanswered for 3 s
    // (NpcResponseTracker), and a counter that grows when that set changes.
    virtual bool npc_unresponsive(int32_t npc_id);
    virtual uint64_t npc_unresponsive_revision();
    // The map positions of the other players' active characters.
    virtual std::vector<Point<int16_t>> other_player_positions();
    // Leaves the current map (Stage::clear).
    virtual void clear_stage();
    // Fades the program window out by step per update step; the callback
    // runs once at black.
    virtual void fade_out(float step, std::function<void()> callback);
    // Back to the configured server, with a fresh handshake.
    virtual void reconnect();
    virtual void take_screenshot();
    virtual void send_packet(PacketWriter packet);
};

// The user interface: the current state with its windows, input routing
// (keyboard, mouse, gamepad), the cursor, the keyboard bindings, the
// scrolling notice and the focused text field.
class UI : public Singleton<UI> {
public:
    UI();
    ~UI() override;

    // Loads the cursor and opens the login interface. Called once by start-up
    // after the data archives are open.
    void init();
    // 0: back to the login interface, 1: into the game; the new interface is
    // built before the old one is destroyed with its windows. Every call
    // forgets the focused text field; other values change nothing else.
    void change_state(int32_t state);

    // One 8 ms step: a full-screen toggle that Alt+Enter asked for, the
    // state, the notice bar, the cursor.
    void update();
    // One frame: the state's windows, the notice bar, the avatar banner on
    // top, then the cursor.
    void draw(float alpha) const;

    // False once quit() was called; the main loop then ends.
    bool not_quitted() const { return !quitted_; }
    void quit() { quitted_ = true; }

    // Whether clicks reach the state as presses.
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    bool is_enabled() const { return enabled_; }

    // Opens a window of class T with the add protocol of the current state;
    // returns the window of T's type when it is a T (the new one, or the one
    // a toggled request showed or hid).
    template <typename T, typename... Args>
    T* emplace(Args&&... args) {
        return state_->emplace<T>(std::forward<Args>(args)...);
    }

    // The current state's window of T's type when it is a T, active or not.
    template <typename T>
    T* get_element() {
        return dynamic_cast<T*>(state_->get(T::TYPE));
    }

    // Removes a window (deleted at the next update) and forgets the focused
    // text field.
    void remove(UIElement::Type type);

    void show_equip(Tooltip::Parent parent, int16_t slot);
    void show_item(Tooltip::Parent parent, int32_t itemid);
    void show_skill(Tooltip::Parent parent, int32_t skill_id, int32_t level, int32_t masterlevel, int64_t expiration);
    void show_text(Tooltip::Parent parent, std::string text);
    void show_map(Tooltip::Parent parent, std::string name, std::string description, int32_t mapid, bool bolded);
    void clear_tooltip(Tooltip::Parent parent);
    void drag_icon(Icon* icon);
    void clear_dragged_icon(Icon* icon);

    // The scrolling server notice; an empty text hides it.
    void set_scrolling_notice(std::string text);
    const ScrollingNotice& get_scrolling_notice() const { return notice_; }

    Keyboard& get_keyboard() { return keyboard_; }
    void add_keymapping(uint8_t code, uint8_t type, int32_t action);

    Point<int16_t> get_cursor_position() const { return cursor_.get_position(); }
    const Cursor& get_cursor() const { return cursor_; }
    bool is_mouse_pressed() const { return mouse_pressed_; }

    // A field that became focused: any other focused field becomes NORMAL.
    void focus_textfield(Textfield* field);
    // The focused field, if any, becomes NORMAL and the UI holds none.
    void remove_textfield();
    Textfield* get_focused_textfield() const { return focused_field_; }
    // A text field that is destroyed or moved from: the UI stops pointing at it.
    static void textfield_gone(const Textfield* field) noexcept;
    // A window of the type left its state's slot: a field of its own that
    // holds the keys lets them go.
    void window_removed(UIElement::Type type);

    // Input from the program window and the gamepad.
    void send_key(int32_t glfw_key, bool pressed);
    void send_char(uint32_t code_point);
    // Cursor position in UI space.
    void send_cursor(Point<int16_t> position);
    // Left button pressed (true) or released (false) at the cursor.
    void send_cursor(bool pressed);
    void doubleclick();
    void rightclick();
    void send_scroll(double yoffset);
    // Focus gained restores the volumes of the settings, focus lost mutes
    // them; either releases every held key.
    void focus(bool gained);
    // The window's close button: the current state decides.
    void send_close();

    // Sends the release of every key held as pressed.
    void release_all_keys();
    // True when a key held as pressed maps to {ACTION, action}.
    bool is_action_key_down(int32_t action) const;

    // A key for the player on the map. The release that the routing already
    // sent for the key being handled is not sent a second time.
    void stage_key(KeyType type, int32_t action, bool pressed);

    UIState& get_state() { return *state_; }
    // Replaces the neighbours the UI calls; null restores the real ones.
    void set_host(std::unique_ptr<UIHost> host);
    UIHost& host();

private:
    bool is_held(int32_t key) const;
    // True when the key belongs to the full-screen toggle: Enter or Keypad
    // Enter pressed while an Alt key is held asks for the toggle, and that
    // press's repeats and release are taken too.
    bool take_fullscreen_key(int32_t key, bool pressed);
    // The focused field, after one that lost its focus or whose window is no
    // longer shown let the keys go; null when none holds them.
    Textfield* keyboard_field();
    // Routes a key that no text field takes to the windows and the state.
    void route_key(int32_t key, bool pressed);

    std::unique_ptr<UIState> state_;
    Keyboard keyboard_;
    Cursor cursor_;
    ScrollingNotice notice_;
    Textfield* focused_field_ = nullptr;
    std::unordered_map<int32_t, bool> held_keys_;
    // The Enter keys whose press toggled full screen, until they go up.
    std::unordered_set<int32_t> fullscreen_enters_;
    // Alt+Enter asked for the toggle, which the next update step does.
    bool fullscreen_pending_ = false;
    // The release sent to the map for the key being routed now.
    std::optional<KeyMapping> stage_release_;
    bool enabled_ = true;
    bool quitted_ = false;
    bool mouse_pressed_ = false;
    bool skip_char_ = false;
    std::unique_ptr<UIHost> host_;
};

}  // namespace pq
