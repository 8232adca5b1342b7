/*
 * Runs the character view of the window and hands over to the bot page when that is shown. The
 * constructor sends a request to the server, whose answers fill rows 1, 3 and 4 through
 * update_stats and update_extra. The rest is worked out in update(), which copies the look from
 * the map and derives the weapon row, the equipment and the button states from stored copies that
 * draw_main then reads. An empty party_reason_ means that no party rule stands against an
 * invitation; otherwise the same text blocks the button, fades it and is what a press on it
 * prints.
 */
#include "ui/windows/character/ui_char_info.h"

#include "app/core/rectangle.h"
#include "app/string_utils.h"
#include "character/look/equip_slot.h"
#include "character/quill_bounty_state.h"
#include "character/social/party.h"
#include "data/cache/item_data.h"
#include "data/cache/weapon_data.h"
#include "data/nx/nx_files.h"
#include "render/color.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/char_info_requests.h"
#include "ui/windows/chat/report_result.h"
#include "ui/windows/chat/ui_report.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/party/party_rows.h"

#include <algorithm>
#include <utility>

namespace pq {

namespace {

// The equipment slots the window shows, in its slot order: two columns of
// six and five boxes.
constexpr EquipSlot CHAR_INFO_SLOTS[UICharInfo::EQUIP_SLOTS] = {
    EquipSlot::WEAPON, EquipSlot::CAP,    EquipSlot::TOP,      EquipSlot::PANTS,
    EquipSlot::SHOES,  EquipSlot::GLOVES, EquipSlot::CAPE,     EquipSlot::EARRINGS,
    EquipSlot::PENDANT, EquipSlot::RING,  EquipSlot::BELT,
};

// The steps exceed the box sizes (156 over 148, 36 over 32), so neighbouring boxes never overlap.
// Drawing and hit testing share the steps, but draw_main has its own offsets for icons and labels,
// which must move along with these corners.
constexpr int16_t EQUIP_COLUMN_STEP = 156;
constexpr int16_t EQUIP_LINE_STEP = 36;
constexpr int16_t EQUIP_BOX_LEFT = 218;
constexpr int16_t EQUIP_BOX_TOP = 28;
constexpr int16_t EQUIP_BOX_WIDTH = 148;
constexpr int16_t EQUIP_BOX_HEIGHT = 32;

constexpr Point<int16_t> LOOK_POSITION = {105, 108};
constexpr int16_t ROW_LEFT = 86;
constexpr int16_t ROW_TOP = 120;
constexpr int16_t ROW_STEP = 18;

constexpr const char* IN_PARTY = "This hero is already in your party.";
constexpr const char* PARTY_FULL = "Your party is full.";
constexpr const char* NOT_LEADER = "Only the party leader can invite.";
constexpr uint8_t NOT_ON_MAP = 3;

// Empty slots are drawn greyed.
const Color EMPTY_LABEL_COLOR(107.0f / 255.0f, 107.0f / 255.0f, 115.0f / 255.0f, 1.0f);

Text char_info_text() {
    return Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "", 0, true);
}

UIHost& char_info_host() {
    return UI::get().host();
}

}  // namespace

// The id is checked first, so only a positive one is looked up. The result is a string literal:
// callers need not free it.
const char* weapon_kind_text(int32_t weapon_id) {
    if (weapon_id <= 0)
        return "None";
    switch (WeaponData::get(weapon_id).get_type()) {
    case 130:
    case 140:
        return "Sword";
    case 137:
    case 138:
        return "Staff";
    case 145:
        return "Bow";
    default:
        return "Other";
    }
}

UICharInfo::UICharInfo(int32_t character_id) : character_id_(character_id) {
    // Assigning a new Text replaces style and content together, so this has to come before
    // set_name writes row 0 further down.
    for (Text& row : rows_)
        row = char_info_text();
    for (Text& label : labels_)
        label = char_info_text();

    const NxNode character = nx_ui["UIWindow2.img"]["UserInfo"]["character"];
    const NxNode backgrnd = character["backgrnd"];
    sprites.emplace_back(backgrnd);
    dimension = Texture(backgrnd).get_dimensions();
    // Remembered because dimension is the live size of the window, and leaving the bot page has to
    // restore this one.
    main_dimension_ = dimension;

    const NxNode item = nx_ui["UIWindow2.img"]["Item"];
    const char* page_names[] = {"productionBackgrnd", "productionBackgrnd2", "productionBackgrnd3"};
    // The bound is the size of bot_backgrounds_, so page_names needs at least as many entries.
    for (size_t i = 0; i < bot_backgrounds_.size(); ++i)
        bot_backgrounds_[i] = Texture(item[page_names[i]]);
    empty_cell_ = Texture(item["disabled"]);
    bot_name_ = Text(Text::BOLD_12, Text::LEFT, Text::WHITE);
    bot_level_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    bot_gold_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"]);
    place_close_button();
    buttons[BT_PARTY] = std::make_unique<PelkoButton>(character["BtParty"], Point<int16_t>(8, 218));
    buttons[BT_SPOTTED] = std::make_unique<PelkoButton>(character["BtSpotted"], Point<int16_t>(374, 218));
    buttons[BT_REPORT] = std::make_unique<PelkoButton>(character["BtReport"], Point<int16_t>(138, 218));
    // Which of these apply depends on whose character this is, on the party and on the bounty
    // state. They stay inactive until the first update() has worked that out.
    for (uint16_t id : {BT_PARTY, BT_SPOTTED, BT_REPORT})
        buttons[id]->set_active(false);

    // A character that is not on the map leaves row 0 blank here; update_stats and update() try
    // again later.
    if (const std::optional<MapCharacter> shown = char_info_host().map_character(character_id_))
        set_name(shown->name);

    drag_area = {dimension.x(), 20};
    send_char_info_request(char_info_request(character_id_));
}

UICharInfo::~UICharInfo() {
    // The window owns the icons through bot_icons_, so one still carried by the cursor has to be
    // let go before the map is destroyed.
    clear_bot_icons();
}

UICharInfo* UICharInfo::open_for(int32_t character_id) {
    UI& ui = UI::get();
    // A window that is present but inactive does not count as shown, even for the same character:
    // it is replaced. Reusing a window sends no new request, since only the constructor asks the
    // server.
    if (UICharInfo* shown = ui.get_element<UICharInfo>();
        shown != nullptr && shown->is_active() && shown->get_cid() == character_id)
        return shown;
    ui.remove(TYPE);
    return ui.emplace<UICharInfo>(character_id);
}

void UICharInfo::set_name(const std::string& name) {
    // The full name is kept apart from the shortened row because update() compares it with the
    // map's name and the invitation falls back on it.
    name_ = name;
    rows_[0].change_text(name);
    shorten_with_dots(rows_[0], NAME_WIDTH);
}

void UICharInfo::update_stats(int32_t character_id, int16_t number) {
    if (character_id == char_info_host().player_oid())
        buttons[BT_PARTY]->set_state(Button::DISABLED);
    if (const std::optional<MapCharacter> shown = char_info_host().map_character(character_id_))
        set_name(shown->name);
    rows_[1].change_text(std::to_string(number));
}

void UICharInfo::update_pets(std::vector<PetInfo> pets, bool has_mount, std::array<int32_t, 3> mount,
                             std::vector<int32_t> wish_list) {
    pets_ = std::move(pets);
    has_mount_ = has_mount;
    mount_ = mount;
    wish_list_ = std::move(wish_list);
}

// Row 2 is left out on purpose: it belongs to refresh_weapon_kind.
void UICharInfo::update_extra(int32_t first, int32_t second) {
    rows_[3].change_text(std::to_string(first));
    rows_[4].change_text(std::to_string(second));
}

// The order matters. The look is copied before the weapon and equipment are read from it,
// refresh_party_button sets is_other_ before refresh_bounty_button reads it, and
// enable_view_buttons comes last because the two button refreshes set active flags without regard
// to the view shown.
void UICharInfo::update() {
    const std::optional<MapCharacter> shown = char_info_host().map_character(character_id_);
    on_map_ = shown.has_value() && shown->look != nullptr;
    if (on_map_) {
        // A copy, not a pointer, so the window still has a look to draw once the character has
        // left the map.
        look_ = *shown->look;
        has_look_ = true;
        if (shown->name != name_)
            set_name(shown->name);
    }
    refresh_weapon_kind();
    refresh_equips();
    refresh_party_button();
    refresh_bounty_button();
    enable_view_buttons();
}

void UICharInfo::refresh_weapon_kind() {
    if (!has_look_)
        return;
    const int32_t weapon = look_.get_equips().get_weapon();
    // shown_weapon_ starts at -1, so a first look with weapon id 0 still differs and writes
    // "None".
    if (weapon == shown_weapon_)
        return;
    shown_weapon_ = weapon;
    rows_[2].change_text(weapon_kind_text(weapon));
}

void UICharInfo::refresh_equips() {
    if (!has_look_)
        return;
    const CharEquips& equips = look_.get_equips();
    for (size_t i = 0; i < EQUIP_SLOTS; ++i) {
        const int32_t id = equips.get_equip(CHAR_INFO_SLOTS[i]);
        // The stored ids start at 0, the same as an empty slot. Without the equips_ready_ test,
        // slots empty from the start would be skipped on the first pass and never be labelled
        // "Empty".
        if (equips_ready_ && id == equip_ids_[i])
            continue;
        equip_ids_[i] = id;
        if (id > 0) {
            const ItemData& data = ItemData::get(id);
            // The full name stays here for the tooltip, while the label beside the icon is cut to
            // LABEL_WIDTH.
            equip_names_[i] = data.is_valid() ? data.get_name() : "Unknown item";
            labels_[i].change_text(equip_names_[i]);
            shorten_with_dots(labels_[i], LABEL_WIDTH);
        } else {
            equip_names_[i].clear();
            labels_[i].change_text("Empty");
        }
    }
    equips_ready_ = true;
}

void UICharInfo::refresh_party_button() {
    UIHost& host = char_info_host();
    const int32_t player = host.player_oid();
    is_other_ = character_id_ != player;
    party_reason_.clear();
    buttons[BT_REPORT]->set_active(is_other_);
    // For the player's own character the party is not looked up, and without a party no reason
    // arises, so another character can then be invited.
    if (const Party* party = is_other_ ? host.player_party() : nullptr; party != nullptr && party->has_party()) {
        const std::vector<PartyMember>& members = party->get_members();
        const bool member = std::any_of(members.begin(), members.end(),
                                        [this](const PartyMember& m) { return m.id == character_id_; });
        // The first matching reason wins: a member who is not the leader of a full party reads
        // NOT_LEADER, not PARTY_FULL.
        if (member)
            party_reason_ = IN_PARTY;
        else if (party->get_leader() != player)
            party_reason_ = NOT_LEADER;
        else if (static_cast<int64_t>(members.size()) >= party_get_max_members())
            party_reason_ = PARTY_FULL;
    }
    Button& invite = *buttons[BT_PARTY];
    if (!is_other_ || !party_reason_.empty()) {
        invite.set_active(false);
        invite.set_state(Button::DISABLED);
    } else {
        invite.set_active(true);
        // This runs every step, so only DISABLED is lifted; resetting any other state would wipe
        // out what the cursor has just done to the button.
        if (invite.get_state() == Button::DISABLED)
            invite.set_state(Button::NORMAL);
    }
}

void UICharInfo::refresh_bounty_button() {
    Button& spotted = *buttons[BT_SPOTTED];
    const QuillBountyState& bounty = QuillBountyState::get();
    // A character who is no bounty target gets no active button at all. A target who is off the
    // map or cannot be reported now keeps an active but disabled one.
    if (!is_other_ || !bounty.has_target(character_id_)) {
        spotted.set_active(false);
        return;
    }
    spotted.set_active(true);
    if (on_map_ && bounty.can_report_sighting(character_id_)) {
        if (spotted.get_state() == Button::DISABLED)
            spotted.set_state(Button::NORMAL);
    } else {
        spotted.set_state(Button::DISABLED);
    }
}

void UICharInfo::draw(float alpha) const {
    // A bot page whose bot id is 0 has no data, so the character is drawn instead.
    if (shows_bot_page())
        draw_bot_page(alpha);
    else
        draw_main(alpha);
}

void UICharInfo::draw_main(float alpha) const {
    const Point<int16_t> at = get_position();
    draw_sprites(alpha);
    // Ids from BT_TAB_FIRST up are the bot page's tabs and have no place in this view.
    for (const auto& [id, button] : buttons)
        if (button && id < BT_TAB_FIRST)
            button->draw(at);
    // A refused invitation leaves the button inactive, yet it is drawn faded so the player can
    // press it and learn the reason. draw_faded belongs to PelkoButton, hence the cast from the
    // base type.
    if (is_other_ && !party_reason_.empty())
        if (const auto* invite = dynamic_cast<const PelkoButton*>(buttons.at(BT_PARTY).get()))
            invite->draw_faded(at, 1.0f);
    if (has_look_)
        look_.draw_at(at + LOOK_POSITION, false, Stance::STAND1, Expression::DEFAULT);
    for (size_t row = 0; row < ROWS; ++row)
        rows_[row].draw(at + Point<int16_t>(ROW_LEFT, static_cast<int16_t>(ROW_TOP + ROW_STEP * row)));
    if (!equips_ready_)
        return;
    for (size_t i = 0; i < EQUIP_SLOTS; ++i) {
        const auto column = static_cast<int16_t>(i / 6);
        const auto line = static_cast<int16_t>(i % 6);
        const int16_t dx = static_cast<int16_t>(EQUIP_COLUMN_STEP * column);
        const int16_t dy = static_cast<int16_t>(EQUIP_LINE_STEP * line);
        if (equip_ids_[i] > 0)
            ItemData::get(equip_ids_[i]).get_icon(false).draw(at + Point<int16_t>(219 + dx, 61 + dy));
        const Point<int16_t> label_at = at + Point<int16_t>(260 + dx, 33 + dy);
        if (equip_ids_[i] > 0)
            labels_[i].draw(label_at);
        else
            labels_[i].draw(DrawParams(label_at, EMPTY_LABEL_COLOR));
    }
}

Button::State UICharInfo::button_pressed(uint16_t id) {
    UIHost& host = char_info_host();
    switch (id) {
    case BT_CLOSE:
        if (bot_page_shown_)
            leave_bot_page();
        else
            deactivate();
        return Button::NORMAL;
    case BT_PARTY: {
        const std::optional<MapCharacter> shown = host.map_character(character_id_);
        // The map's name is preferred as the current one; the stored name lets the player invite
        // someone who has since left the map.
        const std::string name = shown ? shown->name : name_;
        if (name.empty() || !party_reason_.empty())
            return Button::DISABLED;
        host.send_packet(PartyInvitePacket(name));
        show_chat_line("Invite sent to " + name + ".", ChatLineType::PARTY);
        return Button::NORMAL;
    }
    case BT_SPOTTED: {
        QuillBountyState& bounty = QuillBountyState::get();
        const std::optional<MapCharacter> shown = host.map_character(character_id_);
        // The conditions are tested again at the press, since the character may have left the map
        // after the last update(). Either way the button goes disabled, and refresh_bounty_button
        // enables it again if a sighting can still be reported.
        if (shown && bounty.has_target(character_id_) && bounty.can_report_sighting(character_id_)) {
            send_char_info_request(bounty_sighting_request(character_id_));
            bounty.mark_spotted(character_id_);
            show_chat_line("You told the Wanted Board where " + shown->name + " is.", ChatLineType::NOTICE);
        }
        return Button::DISABLED;
    }
    case BT_REPORT: {
        const std::optional<MapCharacter> shown = host.map_character(character_id_);
        // A report needs the name from the map, so the stored name is not used here. The player's
        // own character is turned down with the same result code.
        if (!shown || character_id_ == host.player_oid()) {
            show_report_result(NOT_ON_MAP);
            return Button::NORMAL;
        }
        // A new window for this character, never one left open for another.
        UI::get().remove(UIReport::TYPE);
        UI::get().emplace<UIReport>(shown->name);
        return Button::NORMAL;
    }
    default:
        if (id >= BT_TAB_FIRST && id <= BT_TAB_LAST) {
            // Button 14 selects tab 2. The tab and scroll are set first because the icons are
            // rebuilt for the current tab.
            tab_ = static_cast<uint8_t>(id - BT_TAB_FIRST);
            scroll_ = 0;
            rebuild_bot_icons();
            return Button::NORMAL;
        }
        return Button::DISABLED;
    }
}

void UICharInfo::remove_cursor() {
    UIDragElementBase::remove_cursor();
    // With the cursor gone, send_cursor no longer runs to clear the tooltip, so it would stay on
    // screen.
    UI::get().clear_tooltip(Tooltip::CHARINFO);
}

Cursor::State UICharInfo::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Cursor::State drag_state = UIDragElementBase::send_cursor(clicked, cursor);
    const Point<int16_t> point = cursor - get_position();
    // The refused party button is inactive, so its press is caught here by its bounds. Those are
    // in screen coordinates and are tested against cursor, not the window-relative point.
    if (!bot_page_shown_ && is_other_ && !party_reason_.empty() && clicked) {
        const Button& invite = *buttons[BT_PARTY];
        const Rectangle<int16_t> bounds = invite.bounds(get_position());
        if (!bounds.empty() && bounds.contains(cursor)) {
            // Once per press: a held button sends a cursor event every step.
            if (!reason_shown_)
                show_chat_line(party_reason_, ChatLineType::ERROR);
            reason_shown_ = true;
            return Cursor::IDLE;
        }
    }
    // Reached by any event that is not a press on the refused button, such as a release, so the
    // next press prints the reason again.
    reason_shown_ = false;
    if (bot_page_shown_)
        return send_bot_cursor(clicked, point, drag_state);

    const int16_t slot = equip_slot_at(point);
    // The slot is tested first because -1 must not become an array index. The tooltip gives the
    // full name, which the label may have cut.
    if (slot >= 0 && equips_ready_ && equip_ids_[static_cast<size_t>(slot)] > 0)
        UI::get().show_text(Tooltip::CHARINFO, equip_names_[static_cast<size_t>(slot)]);
    else
        UI::get().clear_tooltip(Tooltip::CHARINFO);
    return drag_state;
}

void UICharInfo::send_key(int32_t, bool pressed, bool escape) {
    if (!pressed || !escape)
        return;
    // Escape steps back one level at a time: from the bot page to the character, and only then
    // does it close the window.
    if (bot_page_shown_)
        leave_bot_page();
    else
        deactivate();
}

int16_t UICharInfo::equip_slot_at(Point<int16_t> point) {
    for (int16_t slot = 0; slot < static_cast<int16_t>(EQUIP_SLOTS); ++slot) {
        const Point<int16_t> corner = equip_slot_position(slot);
        // Both edges count as inside: slot 0 covers x 218 to 366 and y 28 to 60. Points in the
        // gaps between boxes give -1.
        if (point.x() >= corner.x() && point.x() <= corner.x() + EQUIP_BOX_WIDTH && point.y() >= corner.y() &&
            point.y() <= corner.y() + EQUIP_BOX_HEIGHT)
            return slot;
    }
    return -1;
}

Point<int16_t> UICharInfo::equip_slot_position(int16_t slot) {
    return {static_cast<int16_t>(EQUIP_BOX_LEFT + EQUIP_COLUMN_STEP * (slot / 6)),
            static_cast<int16_t>(EQUIP_BOX_TOP + EQUIP_LINE_STEP * (slot % 6))};
}

}  // namespace pq
