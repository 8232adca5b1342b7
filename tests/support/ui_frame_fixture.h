#pragma once

#include "character/look/char_look.h"
#include "character/social/buddy_list.h"
#include "character/social/party.h"
#include "character/social/quest_log.h"
#include "character/stats/char_stats.h"
#include "character/player/skill_macros.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_element.h"
#include "ui/framework/ui_state.h"
#include "ui_frame_renderer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pq::test {

// Everything the UI asked of its neighbours, for tests to read.
struct HostLog {
    int32_t fullscreen_toggles = 0;
    std::string clipboard;
    std::vector<std::string> stage_keys;  // "type:action:up|down"
    std::vector<std::pair<int32_t, int32_t>> volumes;
    std::vector<int32_t> mouse_speeds;
    std::vector<Sound::Name> sounds;
    // Party HP bars the UI set, by object id, as {hp, max hp}; cleared bars
    // are removed.
    std::map<int32_t, std::pair<int32_t, int32_t>> party_hp;
    // Packets the UI sent, each with its opcode.
    std::vector<std::vector<int8_t>> packets;
    // The player's item actions: "bullet 2060000", "use 3010000",
    // "effect 2000000", "item sound 2000000".
    std::vector<std::string> item_actions;
    // Skills used as if their keys were pressed, in order.
    std::vector<int32_t> moves_used;
};

// A UI host that records instead of reaching the window, the map and the
// audio; its game state is built by a function the test gives.
class RecordingHost : public UIHost {
public:
    explicit RecordingHost(HostLog& log) : log_(log) {}

    void toggle_fullscreen() override { ++log_.fullscreen_toggles; }
    // Auto-play: a toggle flips the mode the host reports.
    void toggle_auto_play() override {
        ++auto_play_toggles;
        auto_play_on = !auto_play_on;
    }
    bool auto_play_enabled() override { return auto_play_on; }
    bool auto_play_assisting() override { return auto_play_on && auto_play_assist; }
    std::string get_clipboard() override { return log_.clipboard; }
    void set_clipboard(const std::string& text) override { log_.clipboard = text; }
    void stage_key(KeyType type, int32_t action, bool pressed) override;
    void set_volumes(uint8_t sfx, uint8_t bgm) override { log_.volumes.emplace_back(sfx, bgm); }
    void set_mouse_speed(int32_t percent) override { log_.mouse_speeds.push_back(percent); }
    void play_sound(Sound::Name name) override { log_.sounds.push_back(name); }
    void play_item_sound(int32_t item_id) override { log_item("item sound", item_id); }
    std::unique_ptr<UIState> make_game_state() override { return game_state ? game_state() : nullptr; }
    int32_t player_oid() override { return oid; }
    // The pets: toggle_pet_loot keeps the real request, which the packets record.
    bool player_has_pet() override { return has_pet; }
    PetLootTime pet_loot_time() override { return pet_time; }
    int16_t pet_loot_level() override { return loot_level; }
    const std::vector<int16_t>& pet_loot_levels() override { return loot_levels; }
    int32_t player_crystals() override { return crystals; }
    int32_t player_crystal_max() override { return crystal_max; }
    const Inventory* player_inventory() override { return inventory; }
    const SkillBook* player_skills() override { return skills; }
    int32_t skill_cooldown(int32_t skill_id) override {
        auto it = cooldowns.find(skill_id);
        return it == cooldowns.end() ? 0 : it->second;
    }
    void use_move(int32_t skill_id) override { log_.moves_used.push_back(skill_id); }
    SkillMacros& skill_macros() override { return stage_macros ? *stage_macros : macros; }
    const CharStats* player_stats() override { return has_player ? &stats : nullptr; }
    const CharLook* player_look() override { return has_player ? look : nullptr; }
    bool select_bullet(int32_t item_id) override {
        log_item("bullet", item_id);
        return has_player;
    }
    void use_item(int32_t item_id) override { log_item("use", item_id); }
    void show_item_use_effect(int32_t item_id) override { log_item("effect", item_id); }
    const Party* player_party() override { return has_player ? &party : nullptr; }
    const BuddyList* player_buddylist() override { return has_player ? &buddylist : nullptr; }
    const QuestLog* player_quests() override { return has_player ? (quest_source ? quest_source : &quests) : nullptr; }
    bool npc_unresponsive(int32_t npc_id) override { return unresponsive_npcs.count(npc_id) != 0; }
    uint64_t npc_unresponsive_revision() override { return unresponsive_revision; }
    std::optional<int32_t> map_countdown() override { return countdown; }
    std::string player_name() override { return has_player ? own_name : std::string(); }
    PlayerCombatFigures player_combat_figures() override { return figures; }
    int32_t map_id() override { return map; }
    Point<int16_t> player_position() override { return position ? *position : UIHost::player_position(); }
    std::vector<StageNpc> npcs() override { return stage_npcs ? *stage_npcs : UIHost::npcs(); }
    std::vector<Point<int16_t>> other_player_positions() override {
        return other_players ? *other_players : UIHost::other_player_positions();
    }
    void set_party_hp(int32_t id, int32_t hp, int32_t max_hp) override;
    void clear_party_hp(int32_t id) override;
    int32_t character_weapon(int32_t id) override;
    bool character_on_map(int32_t id) override { return weapons.count(id) > 0 || characters.count(id) > 0; }
    std::optional<MapCharacter> map_character(int32_t id) override;
    void map_characters(std::vector<MapCharacterSummary>& out) override { out = others_on_map; }
    void send_packet(PacketWriter packet) override { log_.packets.push_back(packet.bytes()); }

    std::function<std::unique_ptr<UIState>()> game_state;

    // The player and the map as the host answers them. Characters on the
    // map are those listed in weapons (the player's own id included when
    // listed), each with its weapon item id, and those listed in characters.
    bool has_player = true;
    int32_t oid = 1;
    int32_t crystals = 0;
    int32_t crystal_max = 5;
    CharStats stats;
    Party party;
    BuddyList buddylist;
    QuestLog quests;
    // Another quest log to answer with (the Stage player's), when set.
    const QuestLog* quest_source = nullptr;
    // The NPC templates that did not answer, the counter of that set, and
    // the map's countdown.
    std::set<int32_t> unresponsive_npcs;
    uint64_t unresponsive_revision = 0;
    std::optional<int32_t> countdown;
    std::string own_name;
    // The other players' characters on the map, in the map's order.
    std::vector<MapCharacterSummary> others_on_map;
    PlayerCombatFigures figures;
    int32_t map = 0;
    std::map<int32_t, int32_t> weapons;
    // Characters on the map with their name and look, as windows that show a
    // character see them (the player's own id included when listed).
    struct ShownCharacter {
        std::string name;
        CharLook look;
    };
    std::map<int32_t, ShownCharacter> characters;
    const Inventory* inventory = nullptr;
    const CharLook* look = nullptr;
    // The map's player position, NPCs and other players; unset, the Stage's.
    std::optional<Point<int16_t>> position;
    std::optional<std::vector<StageNpc>> stage_npcs;
    std::optional<std::vector<Point<int16_t>>> other_players;
    const SkillBook* skills = nullptr;
    // Seconds left per skill id.
    std::map<int32_t, int32_t> cooldowns;
    // The macros the windows edit: the host's own, or the Stage's when set.
    SkillMacros macros;
    SkillMacros* stage_macros = nullptr;
    // The player's pets, their pick-up time and their gear filter.
    bool has_pet = false;
    // Auto-play as the host reports it, and the times the UI switched it.
    bool auto_play_on = false;
    int32_t auto_play_toggles = 0;
    bool auto_play_assist = false;
    PetLootTime pet_time;
    int16_t loot_level = 0;
    std::vector<int16_t> loot_levels;

private:
    void log_item(const char* action, int32_t item_id) {
        log_.item_actions.push_back(std::string(action) + " " + std::to_string(item_id));
    }

    HostLog& log_;
};

// What reached test windows and test states, in order, as readable lines.
using EventLog = std::vector<std::string>;

// A window with a chosen type that records what reaches it.
class TestWindow : public UIElement {
public:
    TestWindow(Type type, EventLog* log, Point<int16_t> position = {}, Point<int16_t> dimension = {100, 100});
    ~TestWindow() override;

    Type get_type() const override { return type_; }
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void doubleclick(Point<int16_t> cursor) override;
    void remove_cursor() override;
    void update() override;

    std::string name() const { return "w" + std::to_string(type_); }
    // The answer of send_cursor.
    Cursor::State cursor_answer = Cursor::CANCLICK;
    // Runs at the next update.
    std::function<void()> on_update;
    // Runs at the next key.
    std::function<void()> on_key;

private:
    Type type_;
    EventLog* log_;
};

// Test windows of fixed types, opened with the add protocol.
template <UIElement::Type T, bool Toggled = false, bool Focused = false>
class TypedWindow : public TestWindow {
public:
    static constexpr Type TYPE = T;
    static constexpr bool TOGGLED = Toggled;
    static constexpr bool FOCUSED = Focused;

    explicit TypedWindow(EventLog* log, Point<int16_t> position = {}, Point<int16_t> dimension = {100, 100})
        : TestWindow(T, log, position, dimension) {}
};

// A state that keeps windows by type like the real ones, toggles toggled
// windows, picks the last listed active window, and records what reaches it.
class RecordingState : public UIState {
public:
    explicit RecordingState(EventLog* log) : log_(log) {}

    void draw(float, Point<int16_t>) const override {}
    void update() override;
    void doubleclick(Point<int16_t>) override { log_->push_back("state doubleclick"); }
    void rightclick(Point<int16_t>) override { log_->push_back("state rightclick"); }
    void send_key(KeyType type, int32_t action, bool pressed, bool escape) override;
    Cursor::State send_cursor(Cursor::State state, Point<int16_t> cursor) override;
    void send_scroll(double) override { log_->push_back("state scroll"); }
    void send_close() override { log_->push_back("state close"); }
    void drag_icon(Icon*) override {}
    void clear_tooltip(Tooltip::Parent parent) override {
        if (parent == text_parent) {
            text_parent = Tooltip::NONE;
            shown_text.clear();
        }
    }
    void show_equip(Tooltip::Parent, int16_t slot) override { tooltips.push_back("equip " + std::to_string(slot)); }
    void show_item(Tooltip::Parent, int32_t id) override { tooltips.push_back("item " + std::to_string(id)); }
    void show_skill(Tooltip::Parent, int32_t, int32_t, int32_t, int64_t) override {}
    void show_text(Tooltip::Parent parent, std::string text) override {
        text_parent = parent;
        shown_text = std::move(text);
    }
    void show_map(Tooltip::Parent, std::string, std::string, int32_t, bool) override {}
    Slot pre_add(UIElement::Type type, bool toggled, bool focused) override;
    void remove(UIElement::Type type) override;
    UIElement* get(UIElement::Type type) override;
    UIElement* get_front(Point<int16_t>) override { return nullptr; }
    UIElement* get_front(std::vector<UIElement::Type> types) override;

    // Puts a window in its slot directly.
    template <typename W, typename... Args>
    W* put(Args&&... args) {
        auto window = std::make_unique<W>(std::forward<Args>(args)...);
        W* raw = window.get();
        elements_[static_cast<size_t>(raw->get_type())] = std::move(window);
        return raw;
    }

    // The look send_cursor answers.
    Cursor::State cursor_answer = Cursor::IDLE;
    // The item and equipment tooltips asked for, in order: "item 2000000", "equip 3".
    std::vector<std::string> tooltips;
    // The text tooltip shown and its owner, until that owner clears it.
    Tooltip::Parent text_parent = Tooltip::NONE;
    std::string shown_text;

private:
    EventLog* log_;
    Elements elements_;
    std::vector<std::unique_ptr<UIElement>> removed_;
};

// Gives the UI singleton a recording host and, through change_state(1), a
// fresh recording state; the keyboard bindings are reset, no key is held and
// no text field is focused; the renderer records. Undone on destruction.
class UIFixture {
public:
    UIFixture();
    ~UIFixture();
    UIFixture(const UIFixture&) = delete;
    UIFixture& operator=(const UIFixture&) = delete;

    UI& ui() { return UI::get(); }
    RecordingState& state() { return *state_; }

    HostLog host;
    EventLog events;

private:
    RecordingState* state_ = nullptr;
};

}  // namespace pq::test
