/*
 * Takes key, character and mouse input and routes it to the focused text field, an open window or
 * the stage, and gives the UI its access to the rest of the program through UIHost. UI owns one
 * current UIState, swaps it whole between login and game, and forwards drawing, tooltips, dragged
 * icons and clicks to it. A key goes through send_key, which serves the full-screen toggle, the
 * clipboard and the focused field; what they leave goes on to route_key, which picks a window by a
 * fixed order. These steps share the focused field and the table of held keys, which outlive a
 * change of state.
 */
#include "ui/framework/ui.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "app/window.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "features/outposts/outpost_display.h"
#include "character/other_char.h"
#include "features/open_boss/boss_clock_display.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/mapobjects/npc.h"
#include "gameplay/mapobjects/npc_displays.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "gameplay/mapobjects/pet_loot.h"
#include "gameplay/stage/stage.h"
#include "net/session.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_state_game.h"
#include "ui/framework/ui_state_login.h"
#include "ui/framework/ui_state_null.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <vector>

namespace pq {

namespace {

// The UI while it is alive; text fields destroyed during the UI's own
// destruction (or after it) must not reach it.
UI* live_ui = nullptr;

bool is_arrow(int32_t key) {
    return key == GLFW_KEY_LEFT || key == GLFW_KEY_RIGHT || key == GLFW_KEY_UP || key == GLFW_KEY_DOWN;
}

using T = UIElement::Type;

// The windows of the login flow that take Escape, Enter, Tab and the arrows.
// The login state picks the last listed of those open, so the order of this
// list and of the next counts there.
constexpr T LOGIN_FLOW_WINDOWS[] = {T::WORLDSELECT, T::CHARSELECT,          T::RACESELECT, T::CLASSCREATION,
                                    T::LOGINNOTICE, T::LOGINNOTICE_CONFIRM, T::LOGINWAIT};

// Every window whose Escape closes it or does an action of its own; in the
// game the one in front takes the key. The storage is here and not among the
// windows that take every key: a count or gold prompt in front of it takes
// Escape first.
constexpr T ESCAPE_WINDOWS[] = {
    T::STORAGE, T::TRADE, T::QUESTHELPER, T::GUILD, T::GUILDBBS, T::ALLIANCE, T::PERSONALSHOP, T::HIREDMERCHANT,
    T::OWL, T::MINIGAME, T::MONSTERBATTLE, T::MONSTERLIFE, T::PARTYSEARCH, T::RANKING, T::FAMILY, T::FAMILYTREE,
    T::RPSGAME, T::FARMCHAT, T::SOCIALCHAT, T::MEGAPHONE, T::ITEMMEGAPHONE, T::AVATARMEGAPHONE, T::BUDDYNICKNAME,
    T::ADDBUDDY, T::BUDDYGROUP, T::NOTIFICATIONLIST, T::PARTYSETTINGS, T::PARTYINVITE, T::PARTYMEMBERMENU,
    T::PARTYSEARCHSTART, T::APPEARANCE, T::PETLOOTMENU, T::TRADECENTER, T::SOFTKEYBOARD, T::NOTICE, T::KEYCONFIG,
    T::CHAT, T::EVENT, T::STATSINFO, T::ITEMINVENTORY, T::EQUIPINVENTORY, T::SKILLBOOK, T::QUESTLOG, T::USERLIST,
    T::NPCTALK, T::CHARINFO, T::BUDDYLIST, T::STONEUPGRADE, T::FLASKFILL, T::MONSTERCARD, T::OPENBOSSRESULT,
    T::WANTEDBOARD};

// Added to the login flow windows when Enter is routed. With one of these open, Enter goes there
// before the chat bar gets a chance at it.
constexpr T ENTER_WINDOWS[] = {T::SOFTKEYBOARD, T::NOTICE};

// Added to the login flow windows when Tab is routed. With none of them open, Tab goes on to the
// state like any other mapped key. The arrows have no such list and search the login flow windows
// alone.
constexpr T TAB_WINDOWS[] = {T::ITEMINVENTORY, T::EQUIPINVENTORY, T::SKILLBOOK, T::QUESTLOG, T::USERLIST};

}  // namespace

void UIHost::toggle_fullscreen() {
    Window::get().toggle_fullscreen();
}

std::string UIHost::get_clipboard() {
    return Window::get().get_clipboard();
}

void UIHost::set_clipboard(const std::string& text) {
    Window::get().set_clipboard(text);
}

void UIHost::stage_key(KeyType type, int32_t action, bool pressed) {
    Stage::get().send_key(type, action, pressed);
}

void UIHost::set_mouse_speed(int32_t percent) {
    Window::get().set_mouse_speed(percent);
}

void UIHost::set_volumes(uint8_t sfx, uint8_t bgm) {
    Sound::set_sfx_volume(sfx);
    Music::set_bgm_volume(bgm);
}

std::unique_ptr<UIState> UIHost::make_game_state() {
    return std::make_unique<UIStateGame>();
}

void UIHost::play_sound(Sound::Name name) {
    Sound(name).play();
}

void UIHost::play_item_sound(int32_t item_id) {
    Sound(item_id).play();
}

Cursor::State UIHost::stage_cursor(bool pressed, Point<int16_t> position) {
    return Stage::get().send_cursor(pressed, position);
}

// Gives the caller a small record instead of the Mob, so that the UI needs no knowledge of the
// stage's own object. Empty when no mob is at the position.
std::optional<StageMob> UIHost::find_mob_at(Point<int16_t> position) {
    const Mob* mob = Stage::get().find_mob_at(position);
    if (mob == nullptr)
        return std::nullopt;
    return StageMob{mob->get_id(), mob->get_name(), mob->is_marked_team()};
}

bool UIHost::is_pet_at(Point<int16_t> position) {
    return Stage::get().is_pet_at(position);
}

// The playable test has to stand on the left: && stops there, so the placeholder player is not
// asked about a pet.
bool UIHost::player_has_pet() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr && pet_loot_has_pet(stage.get_player());
}

PetLootTime UIHost::pet_loot_time() {
    return {pet_loot_seconds_left(), pet_loot_running()};
}

void UIHost::toggle_pet_loot() {
    pet_loot_request();
}

void UIHost::toggle_auto_play() {
    AutoPlay::get().toggle();
}

bool UIHost::auto_play_enabled() {
    return AutoPlay::get().is_enabled();
}

bool UIHost::auto_play_assisting() {
    return AutoPlay::get().is_player_in_control();
}

int16_t UIHost::pet_loot_level() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? stage.get_player().loot_filter_mode : int16_t{0};
}

// The result is a reference, so the answer for "no player yet" must outlive the call. The static
// empty vector does; a local one would dangle.
const std::vector<int16_t>& UIHost::pet_loot_levels() {
    static const std::vector<int16_t> none;
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? stage.get_player().loot_filter_items : none;
}

// There is no get_playable test here, nor in the getters for object id, level, crystals and combat
// figures. Before the first character record they describe the placeholder, so a caller that cares
// must first ask one of the getters that can return null.
Point<int16_t> UIHost::player_position() {
    return Stage::get().get_player().get_position();
}

int32_t UIHost::player_crystals() {
    return AuraManager::get().crystal_count(player_oid());
}

int32_t UIHost::player_crystal_max() {
    return AuraManager::get().crystal_threshold(player_oid());
}

int32_t UIHost::player_oid() {
    return Stage::get().get_player().get_oid();
}

int32_t UIHost::player_level() {
    return Stage::get().get_player().get_level();
}

// The placeholder before the first character record is no player.
const Inventory* UIHost::player_inventory() {
    // The pointer leads into the stage's own player and passes no ownership. Callers must handle
    // null, which means that there is no player yet; the look, skills, stats, party, buddy list
    // and quests follow the same rule.
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? &stage.get_player().get_inventory() : nullptr;
}

const CharLook* UIHost::player_look() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? &stage.get_player().get_look() : nullptr;
}

const SkillBook* UIHost::player_skills() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? &stage.get_player().get_skills() : nullptr;
}

int32_t UIHost::skill_cooldown(int32_t skill_id) {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? stage.get_player().get_cooldown(skill_id) : 0;
}

void UIHost::use_move(int32_t skill_id) {
    Stage::get().get_combat().use_move(skill_id);
}

SkillMacros& UIHost::skill_macros() {
    return Stage::get().get_macros();
}

const CharStats* UIHost::player_stats() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? &stage.get_player().get_stats() : nullptr;
}

// False has two meanings: there is no player yet, or the player's own select_bullet returned
// false.
bool UIHost::select_bullet(int32_t item_id) {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr && stage.get_player().select_bullet(item_id);
}

void UIHost::use_item(int32_t item_id) {
    Stage& stage = Stage::get();
    if (stage.get_playable() != nullptr)
        stage.get_player().use_item(item_id);
}

void UIHost::show_item_use_effect(int32_t item_id) {
    Stage& stage = Stage::get();
    if (stage.get_playable() != nullptr)
        stage.get_player().show_item_use_effect(item_id);
}

std::string UIHost::player_name() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? stage.get_player().get_name() : std::string();
}

const Party* UIHost::player_party() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? &stage.get_player().get_party() : nullptr;
}

const BuddyList* UIHost::player_buddylist() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? &stage.get_player().get_buddylist() : nullptr;
}

void UIHost::player_expression(const std::string& name) {
    Stage& stage = Stage::get();
    if (stage.get_playable() != nullptr)
        stage.get_player().send_expression_text(name);
}

PlayerCombatFigures UIHost::player_combat_figures() {
    PlayerCombatFigures figures;
    const Player& player = Stage::get().get_player();
    // get_critical hands its two results back through its arguments; the other figures are plain
    // return values.
    player.get_critical(figures.crit_chance, figures.crit_multiplier);
    figures.attack_speed = player.get_attack_speed();
    figures.attack_bonus = player.get_attack_bonus();
    figures.has_weapon = player.get_look().get_equips().get_weapon() > 0;
    return figures;
}

int32_t UIHost::map_id() {
    return Stage::get().get_map_id();
}

// An empty result means that no timer runs, which keeps it apart from a running timer that stands
// at 0 seconds.
std::optional<int32_t> UIHost::map_countdown() {
    const Stage& stage = Stage::get();
    if (!stage.is_timer_running())
        return std::nullopt;
    return stage.get_timer_seconds();
}

int16_t UIHost::outpost_panel_bottom() {
    return outpost_display().panel_bottom();
}

int16_t UIHost::boss_clock_panel_bottom() {
    return boss_clock_display().panel_bottom();
}

// The larger of the two bottom edges: with 90 and 140 the result is 140, so whatever starts there
// clears both panels.
int32_t UIHost::top_right_panels_bottom() {
    return std::max<int32_t>(outpost_panel_bottom(), boss_clock_panel_bottom());
}

const QuestLog* UIHost::player_quests() {
    Stage& stage = Stage::get();
    return stage.get_playable() != nullptr ? &stage.get_player().get_quests() : nullptr;
}

bool UIHost::npc_unresponsive(int32_t npc_id) {
    return NpcResponseTracker::get().is_unresponsive(npc_id);
}

uint64_t UIHost::npc_unresponsive_revision() {
    return NpcResponseTracker::get().get_unresponsive_revision();
}

std::string UIHost::map_name_or_town(int32_t map_id) {
    // The pq:: prefix is needed. Without it the name would find this method first, and the call
    // would recurse without end.
    return pq::map_name_or_town(map_id);
}

namespace {

// The character with that object id on the map, the player included.
Char* host_map_character(int32_t oid) {
    // The player is compared first, and only once playable, so the placeholder's id cannot match.
    // Any other id is looked up among the map's characters; the result can be null, and each
    // caller tests for that.
    Stage& stage = Stage::get();
    if (stage.get_playable() != nullptr && stage.get_player().get_oid() == oid)
        return &stage.get_player();
    return stage.get_chars().get_char(oid);
}

}  // namespace

// An id that is not on this map is ignored without a sign, so the HP of a party member who is
// elsewhere is not stored here.
void UIHost::set_party_hp(int32_t oid, int32_t hp, int32_t max_hp) {
    if (Char* character = host_map_character(oid))
        character->set_party_hp(hp, max_hp);
}

void UIHost::clear_party_hp(int32_t oid) {
    if (Char* character = host_map_character(oid))
        character->clear_party_hp();
}

// 0 is also the answer for a character that is not on the map; character_on_map tells the two
// cases apart.
int32_t UIHost::character_weapon(int32_t oid) {
    const Char* character = host_map_character(oid);
    return character != nullptr ? character->get_look().get_equips().get_weapon() : 0;
}

bool UIHost::character_on_map(int32_t oid) { return host_map_character(oid) != nullptr; }

std::optional<MapCharacter> UIHost::map_character(int32_t oid) {
    const Char* character = host_map_character(oid);
    if (character == nullptr)
        return std::nullopt;
    // The look is passed as a pointer into the character itself, not as a copy. Use it at once and
    // do not keep it, as it dies with the character.
    return MapCharacter{character->get_name(), &character->get_look()};
}

// Fills the caller's vector, so a caller that asks often can reuse its storage. What it held
// before is cleared first. The cast leaves out every map object that is not an OtherChar.
void UIHost::map_characters(std::vector<MapCharacterSummary>& out) {
    out.clear();
    for (const auto& [oid, object] : Stage::get().get_chars().get_chars())
        if (const auto* other = dynamic_cast<const OtherChar*>(object.get()))
            out.push_back({other->get_name(), other->get_job(), static_cast<int16_t>(other->get_level())});
}

// Inactive NPCs are in the list too, with their active flag, so the caller decides whether to show
// them. other_player_positions, in contrast, drops inactive characters itself.
std::vector<StageNpc> UIHost::npcs() {
    std::vector<StageNpc> npcs;
    Stage::get().get_npcs().for_each([&npcs](const Npc& npc) {
        npcs.push_back({npc.get_oid(), npc.get_id(), npc.get_position(), npc.is_active(), npc.get_name(),
                        npc.get_func()});
    });
    return npcs;
}

std::vector<Point<int16_t>> UIHost::other_player_positions() {
    std::vector<Point<int16_t>> positions;
    for (const auto& [oid, other] : Stage::get().get_chars().get_chars())
        if (other->is_active())
            positions.push_back(other->get_position());
    return positions;
}

void UIHost::clear_stage() {
    Stage::get().clear();
}

void UIHost::fade_out(float step, std::function<void()> callback) {
    Window::get().fade_out(step, std::move(callback));
}

void UIHost::reconnect() {
    Session::get().reconnect();
}

void UIHost::take_screenshot() {
    Window::get().take_screenshot();
}

void UIHost::send_packet(PacketWriter packet) {
    packet.dispatch();
}

// The null state makes state_ valid from the start, so update, draw and the input methods can call
// it without a test even before init. live_ui is what lets the static textfield_gone find this
// object.
UI::UI() : state_(std::make_unique<UIStateNull>()) {
    live_ui = this;
}

// The body of a destructor runs before the members are destroyed. So live_ui is already null when
// state_ takes its windows and their text fields down, and textfield_gone then does nothing.
UI::~UI() {
    live_ui = nullptr;
    focused_field_ = nullptr;
}

// The standard host is made on first use. A host given to set_host before that is used from the
// start, and the standard one is not built.
UIHost& UI::host() {
    if (!host_)
        host_ = std::make_unique<UIHost>();
    return *host_;
}

// The former host is destroyed here, so a reference taken from host() earlier must not be used
// afterwards. Passing null makes the next host() call build the standard one.
void UI::set_host(std::unique_ptr<UIHost> host) {
    host_ = std::move(host);
}

void UI::init() {
    cursor_.init();
    // The focus is cleared before the login state is built, not after, because that state may
    // focus a field while it is built and this choice has to survive.
    focused_field_ = nullptr;
    std::unique_ptr<UIState> login = std::make_unique<UIStateLogin>();
    state_ = std::move(login);
}

// 0 builds the login state and 1 the game state, the latter through the host. Any other value
// keeps the current state and its windows, but the focused field still loses the keys.
void UI::change_state(int32_t state) {
    focused_field_ = nullptr;
    std::unique_ptr<UIState> next;
    switch (state) {
    case 0:
        next = std::make_unique<UIStateLogin>();
        break;
    case 1:
        next = host().make_game_state();
        break;
    default:
        break;
    }
    if (next) {
        // The old state goes now, with its windows; fields that die with it
        // leave no pointer behind. A field that the new state focused while
        // it was built (the login window's) keeps the keys.
        Textfield* chosen = focused_field_;
        focused_field_ = nullptr;
        state_ = std::move(next);
        focused_field_ = chosen;
    }
}

void UI::update() {
    if (fullscreen_pending_) {
        // The flag goes down before the call, so a request that arrives during the toggle is kept
        // for the next update instead of being wiped.
        fullscreen_pending_ = false;
        host().toggle_fullscreen();
    }
    state_->update();
    notice_.update();
    cursor_.update();
}

// The order of the calls is the stacking order: the state with its windows at the bottom, then the
// scrolling notice, the avatar banner and the cursor on top.
void UI::draw(float alpha) const {
    state_->draw(alpha, cursor_.get_position());
    notice_.draw(alpha);
    if (UIElement* banner = state_->get(UIElement::AVATARBANNER); banner && banner->is_active())
        banner->draw(alpha);
    cursor_.draw(alpha);
}

// The focus is dropped whichever window the field belongs to, and before the window goes, so no
// pointer to a destroyed field is left. window_removed is narrower and drops it only if the
// field's owner is the given window.
void UI::remove(UIElement::Type type) {
    focused_field_ = nullptr;
    state_->remove(type);
}

void UI::show_equip(Tooltip::Parent parent, int16_t slot) {
    state_->show_equip(parent, slot);
}

void UI::show_item(Tooltip::Parent parent, int32_t itemid) {
    state_->show_item(parent, itemid);
}

void UI::show_skill(Tooltip::Parent parent, int32_t skill_id, int32_t level, int32_t masterlevel,
                    int64_t expiration) {
    state_->show_skill(parent, skill_id, level, masterlevel, expiration);
}

void UI::show_text(Tooltip::Parent parent, std::string text) {
    state_->show_text(parent, std::move(text));
}

void UI::show_map(Tooltip::Parent parent, std::string name, std::string description, int32_t mapid, bool bolded) {
    state_->show_map(parent, std::move(name), std::move(description), mapid, bolded);
}

void UI::clear_tooltip(Tooltip::Parent parent) {
    state_->clear_tooltip(parent);
}

void UI::drag_icon(Icon* icon) {
    state_->drag_icon(icon);
}

void UI::clear_dragged_icon(Icon* icon) {
    state_->clear_icon(icon);
}

void UI::set_scrolling_notice(std::string text) {
    notice_.set_text(std::move(text));
}

// Mappings are looked up anew at each event. A key that is remapped while it is down therefore
// reports its release under the new mapping.
void UI::add_keymapping(uint8_t code, uint8_t type, int32_t action) {
    keyboard_.assign(code, type, action);
}

// Sets the former field back to NORMAL but does not touch the state of the new one. The new field
// must be FOCUSED by the next key or character, or keyboard_field forgets it. Focusing the same
// field again changes nothing.
void UI::focus_textfield(Textfield* field) {
    if (focused_field_ && focused_field_ != field)
        focused_field_->set_state(Textfield::NORMAL);
    focused_field_ = field;
}

void UI::remove_textfield() {
    Textfield* field = focused_field_;
    // The pointer is cleared before set_state, so anything that set_state sets off already sees
    // that no field holds the keys.
    focused_field_ = nullptr;
    if (field)
        field->set_state(Textfield::NORMAL);
}

// Compares addresses and does not look into the field, so it can be called while the field is
// being destroyed. The end of a field that does not hold the focus changes nothing.
void UI::textfield_gone(const Textfield* field) noexcept {
    if (live_ui && live_ui->focused_field_ == field)
        live_ui->focused_field_ = nullptr;
}

void UI::window_removed(UIElement::Type type) {
    if (focused_field_ && focused_field_->get_owner() == type)
        remove_textfield();
}

// Asked before keys and characters are delivered, and it repairs the focus as it goes. A field
// that is no longer FOCUSED is forgotten. A field with an owner needs that window to exist and be
// active; one whose owner is NONE has no window to check and keeps the keys. The result is null
// when the game should get the key.
Textfield* UI::keyboard_field() {
    if (focused_field_ && focused_field_->get_state() != Textfield::FOCUSED)
        focused_field_ = nullptr;
    if (!focused_field_)
        return nullptr;
    // However its window went away (closed, hidden, toggled or removed), its
    // field gives the keys back to the game.
    const UIElement::Type owner = focused_field_->get_owner();
    if (owner != UIElement::NONE) {
        const UIElement* window = state_->get(owner);
        if (!window || !window->is_active())
            remove_textfield();
    }
    return focused_field_;
}

bool UI::is_held(int32_t key) const {
    // Looks the key up with find, since operator[] would add an entry and cannot be used in a
    // const method. A key that was never seen counts as up.
    const auto it = held_keys_.find(key);
    return it != held_keys_.end() && it->second;
}

// send_key reports a release to the host itself and keeps its mapping in stage_release_ for the
// rest of that call. When the game state then passes on the same release, it matches here and is
// dropped, so the stage gets it once. Presses and releases with another mapping go through.
void UI::stage_key(KeyType type, int32_t action, bool pressed) {
    if (!pressed && stage_release_ == KeyMapping(type, action))
        return;
    host().stage_key(type, action, pressed);
}

// True means that the key is used up. With Alt held, Enter down is put in the set and asks for the
// toggle; its repeats and its release are found in the set and swallowed, even if Alt went up in
// between. The release takes it out, so the next plain Enter works as usual.
bool UI::take_fullscreen_key(int32_t key, bool pressed) {
    if (key != GLFW_KEY_ENTER && key != GLFW_KEY_KP_ENTER)
        return false;
    if (fullscreen_enters_.contains(key)) {
        // The repeats and the release of the press that toggled.
        if (!pressed)
            fullscreen_enters_.erase(key);
        return true;
    }
    if (!pressed || !(is_held(GLFW_KEY_LEFT_ALT) || is_held(GLFW_KEY_RIGHT_ALT)))
        return false;
    fullscreen_enters_.insert(key);
    // The toggle re-creates the program window, which must not go away
    // while it is still handling this key press: the next update step
    // toggles.
    fullscreen_pending_ = true;
    return true;
}

// Entry point for each press and release. held_keys_ is written near the end, so every is_held
// test in here sees the keys as they were before this event: pressing Ctrl does not yet count as
// Ctrl being held.
void UI::send_key(int32_t key, bool pressed) {
    // Enter pressed while Alt is down is the full-screen toggle's alone: no
    // window, text field or player sees it.
    if (take_fullscreen_key(key, pressed))
        return;

    // A key that goes up always tells the player, whoever takes it now; the
    // game state's own release of the same key is then not sent again.
    struct ReleaseScope {
        // The function returns from several places. The destructor empties the slot on each of
        // them; a value left behind would make stage_key drop a later release that the stage has
        // not had yet.
        std::optional<KeyMapping>& slot;
        ~ReleaseScope() { slot.reset(); }
    } release_scope{stage_release_};
    if (!pressed) {
        const KeyMapping mapping = keyboard_.get_mapping(key);
        if (mapping.type != KeyType::NONE) {
            // Goes straight to the host, past the filter in stage_key. Example: a walking key is
            // down when a text field gets the focus. Its release will go to the field, but the
            // player has been told here and stops.
            host().stage_key(mapping.type, mapping.action, false);
            stage_release_ = mapping;
        }
    }

    Textfield* const field = keyboard_field();

    // A character made by a key that found no text field is never typed.
    if (pressed)
        skip_char_ = field == nullptr;

    const bool control = is_held(Keyboard::LEFT_CONTROL) || is_held(Keyboard::RIGHT_CONTROL);

    // Text selected in the chat bar is copied first, even if a field has the focus. With nothing
    // selected the key goes on, and the field's own copy below has its turn. A state without a
    // chat bar gives null and skips this.
    if (control && pressed && keyboard_.get_ctrl_action(key) == KeyAction::COPY) {
        if (auto* chatbar = dynamic_cast<UIChatBar*>(state_->get(UIElement::CHATBAR))) {
            const std::string selected = chatbar->get_selected_text();
            if (!selected.empty()) {
                host().set_clipboard(selected);
                return;
            }
        }
    }

    // Escape that the field has no use for goes on to the windows, as if no
    // field held the keys: the window in front closes.
    const bool escape_passes = key == GLFW_KEY_ESCAPE && field && !field->has_key_callback(KeyAction::ESCAPE);
    if (field && !escape_passes) {
        // A release takes this branch even while Ctrl is down, so the field sees it as a normal
        // key going up. The Ctrl branch handles presses alone.
        if (!control || !pressed) {
            const KeyMapping mapping = keyboard_.get_text_mapping(key);
            // Space is mapped as an action and not as text, so it needs its own test, or the field
            // would get it as an action as well as a character.
            if (mapping.type == KeyType::TEXT || mapping == KeyMapping(KeyType::ACTION, KeyAction::SPACE)) {
                // Typed through the character path. A release is still
                // recorded, so no key stays held for ever.
                if (!pressed)
                    held_keys_[key] = false;
                return;
            }
            field->send_key(mapping.type, mapping.action, pressed);
        } else {
            // Ctrl with any key other than copy or paste does nothing in the field, but the press
            // is still used up here and does not reach the windows or the player.
            const KeyAction::Id action = keyboard_.get_ctrl_action(key);
            if ((action == KeyAction::COPY || action == KeyAction::PASTE) && field->clipboard_allowed()) {
                // A password never goes to the clipboard; pasting one in is fine.
                if (action == KeyAction::PASTE)
                    field->insert_text(host().get_clipboard());
                else if (!field->is_masked())
                    host().set_clipboard(field->get_selected_text());
            }
        }
        held_keys_[key] = pressed;
        return;
    }

    route_key(key, pressed);
    held_keys_[key] = pressed;
}

// Goes down a fixed order of windows, and the first open one that accepts the key ends the search.
// Moving a block therefore changes which window wins when several are open. Presses and releases
// are routed alike, each by what is open at that moment.
void UI::route_key(int32_t key, bool pressed) {
    const KeyMapping mapping = keyboard_.get_mapping(key);
    const bool escape = key == GLFW_KEY_ESCAPE;
    const bool enter = key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER;
    const bool tab = key == GLFW_KEY_TAB;
    const bool arrow = is_arrow(key);

    UIState& state = *state_;
    // Gives null for a missing window and for a closed one, so each step below needs a single
    // test.
    const auto active = [&state](UIElement::Type type) -> UIElement* {
        UIElement* element = state.get(type);
        return element && element->is_active() ? element : nullptr;
    };
    // Windows get the mapped action, not the raw key. Escape is told by a separate flag, so it is
    // recognised whatever the key is mapped to.
    const auto deliver = [&](UIElement* element) { element->send_key(mapping.action, pressed, escape); };

    if (UIElement* npctalk = active(UIElement::NPCTALK)) {
        deliver(npctalk);
        return;
    }
    // The status bar takes keys only while its menu is open; otherwise the search goes on past it.
    if (auto* statusbar = dynamic_cast<UIStatusBar*>(state.get(UIElement::STATUSBAR));
        statusbar && statusbar->is_menu_open()) {
        deliver(statusbar);
        return;
    }
    // Action 25 is let through, so with the channel window open it still reaches the steps below.
    if (UIElement* channel = active(UIElement::CHANNEL); channel && mapping.action != 25) {
        deliver(channel);
        return;
    }
    // The world map takes Escape alone. Other keys pass it, so the map can stay open while they do
    // their usual work.
    if (UIElement* worldmap = active(UIElement::WORLDMAP); worldmap && escape) {
        deliver(worldmap);
        return;
    }
    if (UIElement* options = active(UIElement::OPTIONMENU)) {
        deliver(options);
        return;
    }
    // These take every key, and their order here decides between them. With the shop and the item
    // inventory both open, Escape goes to the shop, because the windows listed for Escape are
    // searched later.
    for (UIElement::Type type : {UIElement::SHOP, UIElement::JOYPAD, UIElement::CHATRANK, UIElement::QUIT,
                                 UIElement::WHISPER, UIElement::REPORT}) {
        if (UIElement* element = active(type)) {
            deliver(element);
            return;
        }
    }

    if (escape || enter || tab || arrow) {
        std::vector<UIElement::Type> types(std::begin(LOGIN_FLOW_WINDOWS), std::end(LOGIN_FLOW_WINDOWS));
        if (escape)
            types.insert(types.end(), std::begin(ESCAPE_WINDOWS), std::end(ESCAPE_WINDOWS));
        else if (enter)
            types.insert(types.end(), std::begin(ENTER_WINDOWS), std::end(ENTER_WINDOWS));
        else if (tab)
            types.insert(types.end(), std::begin(TAB_WINDOWS), std::end(TAB_WINDOWS));
        // get_front chooses among the open windows of the list. With the item inventory and the
        // skill book open in the game, Escape closes or acts on the one in front, and the other
        // waits for the next press. If none is open, the key falls through to the chat bar or the
        // state.
        if (UIElement* front = state.get_front(std::move(types))) {
            deliver(front);
            return;
        }
    }

    // What no window took ends here. Escape goes to the chat bar if that is open, else to the
    // state. Enter goes to the chat bar even when it is closed. In a state without a chat bar both
    // reach the state.
    auto* chatbar = dynamic_cast<UIChatBar*>(state.get(UIElement::CHATBAR));
    if (escape) {
        if (chatbar && chatbar->is_open())
            chatbar->send_key(mapping.action, pressed, true);
        else
            state.send_key(mapping.type, mapping.action, pressed, true);
    } else if (enter && chatbar) {
        chatbar->send_key(mapping.action, pressed, false);
    } else {
        state.send_key(mapping.type, mapping.action, pressed, false);
    }
}

void UI::send_char(uint32_t code_point) {
    // Control characters, such as 8 for Backspace and 13 for Enter, are not text; those keys act
    // through send_key. They are dropped before skip_char_ is read, so they do not use up the
    // flag.
    if (code_point < 32 || code_point == 127)
        return;
    // A key that opens a text field is followed by its own character, which would become the first
    // letter in that field. The flag swallows that one character, and the next press sets it anew.
    if (skip_char_) {
        skip_char_ = false;
        return;
    }
    if (Textfield* field = keyboard_field())
        field->send_char(code_point);
}

// Mouse movement: the state is offered IDLE and answers with the look to show. The cursor moves
// after that call, so during it cursor_ still holds the former position.
void UI::send_cursor(Point<int16_t> position) {
    const Cursor::State look = state_->send_cursor(Cursor::IDLE, position);
    cursor_.set_state(look);
    cursor_.set_position(position);
}

void UI::send_cursor(bool pressed) {
    mouse_pressed_ = pressed;
    const Point<int16_t> position = cursor_.get_position();
    // While enabled_ is false a press is offered to the state as IDLE, the same as a release, so
    // windows see no click.
    const Cursor::State proposed = pressed && enabled_ ? Cursor::CLICKING : Cursor::IDLE;
    // Kept to tell, after the state has handled the press, whether the focus moved to another
    // field during it.
    Textfield* const focused_before = focused_field_;
    const Cursor::State look = state_->send_cursor(proposed, position);
    cursor_.set_state(look);
    cursor_.set_position(position);
    // A press elsewhere takes the focus from the field; a field that this
    // very press focused (a button that opened a window) keeps it.
    if (focused_field_ && pressed && focused_field_ == focused_before &&
        focused_field_->send_cursor(position, true) == Cursor::IDLE)
        focused_field_ = nullptr;
}

void UI::doubleclick() {
    state_->doubleclick(cursor_.get_position());
}

void UI::rightclick() {
    state_->rightclick(cursor_.get_position());
}

void UI::send_scroll(double yoffset) {
    state_->send_scroll(yoffset);
}

void UI::focus(bool gained) {
    // The volumes are read from the configuration on each return, so a change made in the settings
    // counts. Losing the focus mutes the sound without touching the stored values.
    if (gained) {
        const uint8_t sfx = Configuration::get<SFXVolume>().get_percent();
        const uint8_t bgm = Configuration::get<BGMVolume>().get_percent();
        host().set_volumes(sfx, bgm);
    } else {
        host().set_volumes(0, 0);
    }
    // A window that gains the focus never saw the keys held before go up,
    // such as the one re-created by the full-screen toggle: they count as
    // released, or Alt would stay down for good.
    release_all_keys();
}

void UI::send_close() {
    state_->send_close();
}

// The held keys are copied out first, because send_key writes to held_keys_ and the loop must not
// walk a table that changes. The table is emptied before the releases are sent, so Ctrl and Alt no
// longer count as held while they are handled. fullscreen_enters_ is emptied too: an Enter whose
// release never arrives would otherwise swallow the next one.
void UI::release_all_keys() {
    std::vector<int32_t> keys;
    for (const auto& [key, held] : held_keys_)
        if (held)
            keys.push_back(key);
    held_keys_.clear();
    fullscreen_enters_.clear();
    for (int32_t key : keys)
        send_key(key, false);
    mouse_pressed_ = false;
}

// Goes from the held keys to their current mappings, so with two keys on one action either is
// enough. A letter pressed while a text field holds the keys is not recorded as held and does not
// count here.
bool UI::is_action_key_down(int32_t action) const {
    const KeyMapping wanted(KeyType::ACTION, action);
    for (const auto& [key, held] : held_keys_)
        if (held && keyboard_.get_mapping(key) == wanted)
            return true;
    return false;
}

}  // namespace pq
