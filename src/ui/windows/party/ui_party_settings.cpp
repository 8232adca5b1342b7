/*
 * Draws the party window, keeps its buttons in step with the party and turns presses into packets.
 * update and draw both take a fresh PartyWindowView from the UI host; update uses it to set the
 * row count and decide which buttons are available, and draw uses it to fill the rows. Create and
 * invite send at once, while leave and kick ask a yes/no question first. The rows, the invite
 * field and the lower buttons are laid out together by set_row_count, which has to run after the
 * buttons exist.
 */
#include "ui/windows/party/ui_party_settings.h"

#include "character/social/party.h"
#include "character/stats/char_stats.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/party_requests.h"
#include "ui/windows/party/party_rows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pq {

namespace {

// Top of the first row, measured from the window's top edge: row 2 starts at 48 + 44 * 2 = 136.
// The kick buttons sit 11 below their row's top, so the 59 in the constructor has to move with
// this.
constexpr int16_t PARTY_WINDOW_TOP_ROW = 48;
constexpr size_t PARTY_WINDOW_NAME_LIMIT = 12;

// The party and who the player is, as one step or draw sees them.
struct PartyWindowView {
    // Points into the player's own Party, so a view is read, used and dropped within one call;
    // null without a party.
    const std::vector<PartyMember>* members = nullptr;
    bool in_party = false;
    bool leader = false;
    int32_t own_id = 0;
    int32_t leader_id = 0;

    size_t count() const { return members == nullptr ? 0 : members->size(); }
};

// Without a party the view keeps members null and leader false, so count() gives 0 and own_id is
// the one field filled in.
PartyWindowView read_party_window_view() {
    UIHost& host = UI::get().host();
    PartyWindowView view;
    view.own_id = host.player_oid();
    const Party* party = host.player_party();
    if (party == nullptr || !party->has_party())
        return view;
    view.members = &party->get_members();
    view.in_party = true;
    view.leader_id = party->get_leader();
    view.leader = view.leader_id == view.own_id;
    return view;
}

// Scales HP to the bar's pixels and drops the fraction: 50 of 200 gives 0.25 * 122 = 30.5, so 30.
// HP above the maximum stops at 122, and a maximum of 0 returns before the division.
int16_t party_window_bar_width(int32_t hp, int32_t max_hp) {
    if (hp < 1 || max_hp <= 0)
        return 0;
    const float fraction = std::min(static_cast<float>(hp) / static_cast<float>(max_hp), 1.0f);
    return static_cast<int16_t>(fraction * UIPartySettings::BAR_WIDTH);
}

// Active and, where it had been greyed out, pressable again; or inactive
// and greyed out.
void set_party_button_available(Button& button, bool available) {
    button.set_active(available);
    // NORMAL is set only from DISABLED: update calls this each step, and setting it regardless
    // would wipe a hover state.
    if (!available)
        button.set_state(Button::DISABLED);
    else if (button.get_state() == Button::DISABLED)
        button.set_state(Button::NORMAL);
}

}  // namespace

UIPartySettings::UIPartySettings() : UIDragElement<PosPARTYSETTINGS>({WIDTH, 20}) {
    const NxNode art = nx_ui["UIWindow2.img"]["QuillParty"];
    top_art_ = Texture(art["top"]);
    mid_art_ = Texture(art["mid"]);
    bottom_art_ = Texture(art["bottom"]);
    row_art_ = Texture(art["row"]);
    row_empty_art_ = Texture(art["rowEmpty"]);
    hp_fill_art_ = Texture(art["hpFill"]);
    leader_art_ = Texture(art["leader"]);
    for (uint8_t kind = 0; kind < weapon_art_.size(); ++kind)
        weapon_art_[kind] = Texture(art["weapon"][weapon_kind_name(kind)]);

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(214, 6));
    buttons[BT_INVITE] = std::make_unique<PelkoButton>(art["BtInvite"]);
    buttons[BT_CREATE] = std::make_unique<PelkoButton>(art["BtCreate"]);
    buttons[BT_LEAVE] = std::make_unique<PelkoButton>(art["BtLeave"]);
    // Row 0 has its button at y 59, row 1 at 103 and row 5 at 279. They start inactive and stay so
    // until update finds that the player leads the party.
    for (uint16_t row = 0; row < MAX_ROWS; ++row) {
        buttons[BT_KICK0 + row] = std::make_unique<PelkoButton>(
            art["BtKick"], Point<int16_t>(182, static_cast<int16_t>(59 + ROW_HEIGHT * row)));
        buttons[BT_KICK0 + row]->set_active(false);
    }

    header_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL);
    name_text_ = Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL);
    level_text_ = Text(Text::REGULAR_11, Text::RIGHT, Text::DIM_GREY);
    empty_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Empty - invite a player");
    status_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    placeholder_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Player name");

    // Comes last because it moves the invite, create and leave buttons made above and builds the
    // name field.
    set_row_count(static_cast<int16_t>(party_get_max_members()));
}

void UIPartySettings::set_row_count(int16_t n) {
    row_count_ = n;
    // For 6 rows this is 264, which puts the invite button at y 318, create and leave at 350, and
    // makes the window 382 high.
    const int16_t rows_height = static_cast<int16_t>(ROW_HEIGHT * n);
    buttons[BT_INVITE]->set_position({158, static_cast<int16_t>(rows_height + 54)});
    buttons[BT_CREATE]->set_position({12, static_cast<int16_t>(rows_height + 86)});
    buttons[BT_LEAVE]->set_position({122, static_cast<int16_t>(rows_height + 86)});

    // The field moves with the buttons; what was typed, and the focus,
    // stay with it.
    const std::string typed = name_field_.get_text();
    const bool focused = name_field_.get_state() == Textfield::FOCUSED;
    name_field_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL,
                            Rectangle<int16_t>(17, 148, static_cast<int16_t>(rows_height + 55),
                                               static_cast<int16_t>(rows_height + 74)),
                            PARTY_WINDOW_NAME_LIMIT);
    name_field_.change_text(typed);
    // A fresh field has replaced the old one, so both callbacks have to be attached again on each
    // layout.
    name_field_.set_enter_callback([this](const std::string&) { send_invite(); });
    name_field_.set_key_callback(KeyAction::ESCAPE, [this] { name_field_.set_state(Textfield::NORMAL); });
    if (focused)
        name_field_.set_state(Textfield::FOCUSED);

    dimension = {WIDTH, static_cast<int16_t>(rows_height + 118)};
    drag_area = {WIDTH, 20};
}

void UIPartySettings::send_invite() {
    const std::string name = name_field_.get_text();
    if (name.empty())
        return;
    UI::get().host().send_packet(PartyInvitePacket(name));
    name_field_.change_text("");
}

void UIPartySettings::ask_kick(uint16_t row) {
    const PartyWindowView party = read_party_window_view();
    if (row >= party.count())
        return;
    const PartyMember& member = (*party.members)[row];
    // The question is answered later, when the rows may have shifted, so the callback keeps the
    // member's id instead of the row or the reference.
    const int32_t member_id = member.id;
    UI::get().emplace<UIYesNo>("Kick " + member.name + " from the party?", [member_id](bool yes) {
        if (yes)
            UI::get().host().send_packet(PartyExpelPacket(member_id));
    });
}

void UIPartySettings::update() {
    UIElement::update();
    const PartyWindowView party = read_party_window_view();
    const size_t count = party.count();

    // At least as many rows as there are members, but at most MAX_ROWS: a limit of 4 with 5
    // members gives 5 rows, and 8 members give 6.
    const int32_t rows = std::min<int32_t>(std::max<int32_t>(party_get_max_members(), static_cast<int32_t>(count)),
                                           MAX_ROWS);
    // Laid out only on a change, since set_row_count builds the name field anew.
    if (rows != row_count_)
        set_row_count(static_cast<int16_t>(rows));

    set_party_button_available(*buttons[BT_CREATE], !party.in_party);
    set_party_button_available(*buttons[BT_LEAVE], party.in_party);
    // A player without a party can invite too; inside a party only the leader can.
    set_party_button_available(*buttons[BT_INVITE], !party.in_party || party.leader);
    for (uint16_t row = 0; row < MAX_ROWS; ++row) {
        // The count test has to come before the index: without a party members is null and count
        // is 0. The leader's own row gets no kick button.
        const bool kick = party.leader && row < row_count_ && row < count && (*party.members)[row].id != party.own_id;
        buttons[BT_KICK0 + row]->set_active(kick);
    }
    name_field_.update(position);
}

void UIPartySettings::draw(float alpha) const {
    UIHost& host = UI::get().host();
    // Read again rather than taken from update. row_count_ still dates from the last layout, so
    // each row is checked against count before its member is read.
    const PartyWindowView party = read_party_window_view();
    const size_t count = party.count();
    const Point<int16_t> at = position;
    const auto offset = [at](int32_t x, int32_t y) {
        return Point<int16_t>(static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y));
    };
    const int32_t rows_height = ROW_HEIGHT * row_count_;

    top_art_.draw(DrawParams(at));
    mid_art_.draw(DrawParams(offset(0, 46), Point<int16_t>(WIDTH, static_cast<int16_t>(rows_height))));
    bottom_art_.draw(DrawParams(offset(0, 46 + rows_height)));

    if (party.in_party)
        header_text_.change_text(std::to_string(count) + " / " + std::to_string(row_count_) + " members");
    else
        header_text_.change_text("You are not in a party.");
    header_text_.draw(DrawParams(offset(12, 24)));

    const int32_t map = host.map_id();
    for (uint16_t row = 0; row < row_count_ && row < MAX_ROWS; ++row) {
        const int32_t top = PARTY_WINDOW_TOP_ROW + ROW_HEIGHT * row;
        // Cleared first, so that a row which now shows a bar or an empty slot does not keep an
        // older status.
        row_status_[row].clear();
        if (row >= count) {
            row_empty_art_.draw(DrawParams(offset(12, top)));
            empty_text_.draw(DrawParams(offset(54, top + 8)));
            continue;
        }
        const PartyMember& member = (*party.members)[row];
        const bool own = member.id == party.own_id;
        row_art_.draw(DrawParams(offset(12, top)));
        // The kind indexes weapon_art_ without a bounds check, so it has to stay below 4.
        weapon_art_[weapon_kind_of_member(member)].draw(DrawParams(offset(20, top + 8)));

        // The name is cut to NAME_WIDTH before its width is read below, which places the leader
        // mark right behind the text as shown.
        set_text_ellipsized(name_text_, member.name, NAME_WIDTH);
        name_text_.change_color(member.online ? Text::CHARCOAL : Text::DIM_GREY);
        name_text_.draw(DrawParams(offset(54, top)));
        if (member.id == party.leader_id)
            leader_art_.draw(DrawParams(offset(58 + name_text_.width(), top + 6)));

        level_text_.change_text("Lv " + std::to_string(member.level));
        level_text_.draw(DrawParams(offset(176, top + 1)));

        int32_t hp = member.hp;
        int32_t max_hp = member.max_hp;
        // The player's own HP comes from the live stats, that of other members from the party
        // data. Without stats both numbers are 0, and the own row, while online, gets neither bar
        // nor status.
        if (own) {
            const CharStats* stats = host.player_stats();
            hp = stats != nullptr ? stats->get_stat(BasicStat::HP) : 0;
            max_hp = stats != nullptr ? stats->get_total(EquipStat::MAXHP) : 0;
        }
        bool bar = false;
        // Offline wins over the map. The own row skips the map test; another member needs the same
        // map and a maximum above 0, or the row reads "On another map".
        if (!member.online)
            row_status_[row] = "Offline";
        else if (own || (member.map_id == map && max_hp > 0))
            bar = max_hp > 0;
        else
            row_status_[row] = "On another map";
        if (!row_status_[row].empty()) {
            status_text_.change_text(row_status_[row]);
            status_text_.draw(DrawParams(offset(58, top + 18)));
        }
        if (bar) {
            // Few HP out of a large maximum can come to 0 pixels, as 1 of 1000 does, and then no
            // fill is drawn.
            const int16_t width = party_window_bar_width(hp, max_hp);
            if (width > 0)
                hp_fill_art_.draw(DrawParams(offset(55, top + 26),
                                             Point<int16_t>(width, hp_fill_art_.get_dimensions().y())));
        }
    }

    if (name_field_.empty() && name_field_.get_state() != Textfield::FOCUSED)
        placeholder_text_.draw(DrawParams(offset(17, rows_height + 55)));
    name_field_.draw(at);

    // An unavailable button is drawn faded here, so that the player still sees where it is. at()
    // relies on the constructor having made all three.
    for (const uint16_t id : {BT_CREATE, BT_LEAVE, BT_INVITE}) {
        const Button& button = *buttons.at(id);
        if (!button.is_active() || button.get_state() == Button::DISABLED)
            if (const auto* pelko = dynamic_cast<const PelkoButton*>(&button))
                pelko->draw_faded(at, 1.0f);
    }
    draw_buttons(alpha);
}

Button::State UIPartySettings::button_pressed(uint16_t id) {
    switch (id) {
    case BT_CLOSE:
        deactivate();
        break;
    case BT_INVITE:
        send_invite();
        break;
    case BT_CREATE:
        // Asks nothing first; the button stays available until update sees the new party.
        UI::get().host().send_packet(PartyCreatePacket());
        break;
    case BT_LEAVE:
        // The packet leaves only from the callback and only on a yes; the window itself stays open
        // meanwhile.
        UI::get().emplace<UIYesNo>("Leave the party?", [](bool yes) {
            if (yes)
                UI::get().host().send_packet(PartyLeavePacket());
        });
        break;
    default:
        // Kick ids run from BT_KICK0, which is 4, to 9, so id 6 asks about row 2.
        if (id >= BT_KICK0 && id < BT_KICK0 + MAX_ROWS)
            ask_kick(static_cast<uint16_t>(id - BT_KICK0));
        break;
    }
    return Button::NORMAL;
}

Cursor::State UIPartySettings::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The name field gets the cursor first; the base class, with its dragging, is reached only if
    // the field answers IDLE.
    const Cursor::State field = name_field_.send_cursor(cursor, clicked);
    if (field != Cursor::IDLE)
        return field;
    return UIDragElement<PosPARTYSETTINGS>::send_cursor(clicked, cursor);
}

// Closes on the press alone; the release of the same key does nothing.
void UIPartySettings::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
