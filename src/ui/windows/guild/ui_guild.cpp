/*
 * Shows the player's alliance in a tabbed window: a create form and a citizenship list while the
 * player is in none, and members, bank, emblem and towns tabs once joined. Two fields, joined_ and
 * tab_, decide what is laid out, drawn and clickable. sync_membership compares joined_ with the
 * live guild state on each update, and apply_layout rebuilds sizes, buttons and fields whenever
 * either field changes. Creating, inviting, leaving, removing, passing leadership and disbanding
 * only send packets; the window changes when the guild state it reads does. The costly actions
 * first open a yes/no box, whose callback sends the packet.
 */
#include "ui/windows/guild/ui_guild.h"

#include "app/game_clock.h"
#include "character/emblem_images.h"
#include "character/social/city_state.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/guild/guild_city_requests.h"
#include "ui/windows/guild/guild_requests.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/party_rows.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace pq {

namespace {

// Equals the upper length bound in validate_guild_name, so the name field cannot hold a name that
// is too long for it.
constexpr size_t GUILD_FIELD_LIMIT = 12;
// Left and right edges of a clickable member row, relative to the window and both inclusive. The
// left edge is the x at which draw_members_tab places the row art, so the two must move together.
constexpr int16_t GUILD_ROW_LEFT = 12;
constexpr int16_t GUILD_ROW_RIGHT = 293;
// Clickable part of each ROW_STEP; a cursor in the remainder below it lies in the gap between rows
// and hits nothing.
constexpr int16_t GUILD_ROW_HEIGHT = 24;

// The sum is made in int and then narrowed, which lets callers pass plain int offsets without a
// cast at each call.
Point<int16_t> guild_at(Point<int16_t> at, int32_t x, int32_t y) {
    return {static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y)};
}

// The member limit as shown and used: 27 while the server sent none.
int16_t guild_shown_capacity() {
    const int16_t capacity = guild_capacity();
    return capacity > 0 ? capacity : GUILD_DEFAULT_CAPACITY;
}

bool guild_button_is(const Button& button, Button::State state) { return button.get_state() == state; }

}  // namespace

// Returns the message to show, or an empty string when the name is acceptable. "ab" stops at the
// length check; "Red Fox" has 7 characters and passes it, but the space then fails the letter
// test.
std::string validate_guild_name(const std::string& name) {
    if (name.size() < 3 || name.size() > 12)
        return "The name needs 3 to 12 letters or digits.";
    for (const char c : name) {
        // Plain char may be signed, so the byte is made unsigned before the range tests. Bytes of
        // 128 and above, such as parts of UTF-8 letters, match no range and are refused.
        const auto byte = static_cast<unsigned char>(c);
        const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        const bool digit = byte >= '0' && byte <= '9';
        if (!letter && !digit)
            return "Only letters and digits, no spaces.";
    }
    return std::string();
}

// Art, buttons and fields come first, because sync_membership at the end runs apply_layout, which
// uses the buttons through their pointers without a null check. A button named in apply_layout
// must therefore exist before that call.
UIGuild::UIGuild() : UIDragElement<PosGUILD>({WIDTH, 20}) {
    const NxNode art = nx_ui["UIWindow2.img"]["QuillTeam"];
    const NxNode party = nx_ui["UIWindow2.img"]["QuillParty"];
    background_members_ = Texture(art["backgrnd"]);
    background_bank_ = Texture(art["backgrndGold"]);
    background_emblem_ = Texture(art["backgrndEmblem"]);
    background_towns_ = Texture(art["backgrndCitizens"]);
    background_none_ = Texture(art["backgrndNone"]);
    background_citizens_none_ = Texture(art["backgrndCitizensNone"]);
    row_art_ = Texture(art["row"]);
    row_picked_art_ = Texture(art["rowSel"]);
    row_empty_art_ = Texture(art["rowEmpty"]);
    online_art_ = Texture(art["on"]);
    offline_art_ = Texture(art["off"]);
    leader_art_ = Texture(party["leader"]);
    // Filled in kind order, so draw_members_tab can index the array directly with the result of
    // weapon_kind_of_member.
    for (uint8_t kind = 0; kind < weapon_art_.size(); ++kind)
        weapon_art_[kind] = Texture(party["weaponS"][weapon_kind_name(kind)]);

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(298, 6));
    buttons[BT_CREATE] = std::make_unique<PelkoButton>(art["BtCreate"], Point<int16_t>(222, 122));
    buttons[BT_INVITE] = std::make_unique<PelkoButton>(art["BtInvite"], Point<int16_t>(222, 352));
    buttons[BT_LEAVE] = std::make_unique<PelkoButton>(art["BtLeave"], Point<int16_t>(12, 382));
    buttons[BT_KICK] = std::make_unique<PelkoButton>(art["BtKick"], Point<int16_t>(87, 382));
    buttons[BT_PASS] = std::make_unique<PelkoButton>(art["BtPass"], Point<int16_t>(162, 382));
    buttons[BT_DISBAND] = std::make_unique<PelkoButton>(art["BtDisband"], Point<int16_t>(237, 382));
    // The "disabled" sprite goes in first and the "enabled" one second; the open tab is shown by
    // holding its button in the PRESSED state.
    const auto tab = [](NxNode tabs, const char* index) {
        return std::make_unique<TwoSpriteButton>(tabs["disabled"][index], tabs["enabled"][index]);
    };
    buttons[BT_TAB_MEMBERS] = tab(art["Tab"], "0");
    buttons[BT_TAB_BANK] = tab(art["Tab"], "1");
    buttons[BT_TAB_EMBLEM] = tab(art["Tab"], "2");
    buttons[BT_TAB_TOWNS] = tab(art["Tab"], "3");
    buttons[BT_TAB_CREATE] = tab(art["TabNone"], "0");
    buttons[BT_TAB_CITIZENSHIP] = tab(art["TabNone"], "1");

    name_field_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(17, 212, 123, 142),
                            GUILD_FIELD_LIMIT);
    // Enter takes the same path as the create button, so validation and the citizenship question
    // apply to both.
    name_field_.set_enter_callback([this](const std::string&) { create_guild(); });
    name_field_.set_key_callback(KeyAction::ESCAPE, [this] { name_field_.set_state(Textfield::NORMAL); });
    invite_field_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(17, 212, 353, 372),
                              GUILD_FIELD_LIMIT);
    invite_field_.set_enter_callback([this](const std::string&) { invite(); });
    invite_field_.set_key_callback(KeyAction::ESCAPE, [this] { invite_field_.set_state(Textfield::NORMAL); });
    // Starts with as many rows as are visible, which leaves nothing to scroll; refresh_member_rows
    // sets the real range. The slider does not move the list itself: it calls move_rows, which
    // owns the bounds check.
    member_slider_ = Slider(9, Range(80, 326), 298, VISIBLE_ROWS, VISIBLE_ROWS, [this](bool up) { move_rows(up); });

    guild_name_text_ = EllipsizedText(Text(Text::BOLD_13, Text::LEFT, Text::WHITE));
    member_count_text_ = Text(Text::REGULAR_12, Text::RIGHT, Text::WHITE);
    member_name_texts_.fill(EllipsizedText(Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL)));
    level_text_ = Text(Text::REGULAR_11, Text::RIGHT, Text::DIM_GREY);
    status_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    free_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Free place");
    not_in_text_ = Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL, "You are not in an alliance.");
    make_one_text_ =
        Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Make one, or ask an alliance leader to invite you.");
    name_label_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Alliance name");
    click_here_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Click here and type");
    player_name_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Player name");
    bottom_text_ = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY));
    load_city_art(art);
    load_balance();

    // The first sync always lays the window out.
    joined_ = !guild_is_joined();
    sync_membership();
    refresh_member_rows();
}

// Cheap to call on every update, since it returns at once while membership is unchanged. On a
// change it drops the picked member and the last message, as both belong to the former state, and
// then lays the window out again.
void UIGuild::sync_membership() {
    const bool joined = guild_is_joined();
    if (joined == joined_)
        return;
    joined_ = joined;
    selected_member_ = 0;
    result_text_.clear();
    result_is_error_ = false;
    clear_city_lines();
    // Bank and emblem exist only for members, so leaving falls back to TAB_MEMBERS, which stands
    // for the create form while not joined. The towns tab exists in both states and stays open.
    // Joining from the create form lands on the member list for the same reason.
    if (!joined_ && tab_ != TAB_TOWNS)
        tab_ = TAB_MEMBERS;
    drag_area = {WIDTH, 20};
    apply_layout();
}

// Derives the whole layout from joined_ and tab_, so it must run after either changes. The height
// is 434 when joined, 272 for the citizenship list and 176 for the create form.
void UIGuild::apply_layout() {
    const bool create_view = !joined_ && tab_ != TAB_TOWNS;
    if (joined_)
        dimension = {WIDTH, 434};
    else
        dimension = {WIDTH, static_cast<int16_t>(tab_ == TAB_TOWNS ? 272 : 176)};

    // A field outside the current view is disabled, and one in view restarts as NORMAL, so a new
    // layout also takes the focus away from it.
    name_field_.set_state(create_view ? Textfield::NORMAL : Textfield::DISABLED);
    buttons[BT_CREATE]->set_active(create_view);

    const auto tab_state = [](bool pressed) { return pressed ? Button::PRESSED : Button::NORMAL; };
    buttons[BT_TAB_TOWNS]->set_active(joined_);
    buttons[BT_TAB_CREATE]->set_active(!joined_);
    buttons[BT_TAB_CITIZENSHIP]->set_active(!joined_);
    buttons[BT_TAB_TOWNS]->set_state(tab_state(tab_ == TAB_TOWNS));
    buttons[BT_TAB_CITIZENSHIP]->set_state(tab_state(tab_ == TAB_TOWNS));
    buttons[BT_TAB_CREATE]->set_state(tab_state(create_view));

    const bool members = joined_ && tab_ == TAB_MEMBERS;
    // This only shows or hides the buttons. Which of them can be pressed depends on rank and on
    // the picked member, and update_members_tab settles that on each update.
    for (const uint16_t id : {BT_INVITE, BT_LEAVE, BT_KICK, BT_PASS, BT_DISBAND})
        buttons[id]->set_active(members);
    invite_field_.set_state(members ? Textfield::NORMAL : Textfield::DISABLED);
    const std::pair<uint16_t, uint8_t> joined_tabs[] = {
        {BT_TAB_MEMBERS, TAB_MEMBERS}, {BT_TAB_BANK, TAB_BANK}, {BT_TAB_EMBLEM, TAB_EMBLEM}};
    for (const auto& [id, tab] : joined_tabs) {
        buttons[id]->set_active(joined_);
        buttons[id]->set_state(tab_state(tab_ == tab));
    }

    const bool bank = joined_ && tab_ == TAB_BANK;
    buttons[BT_PUT_IN]->set_active(bank);
    buttons[BT_SIEGE]->set_active(bank);
    deposit_field_.set_state(bank ? Textfield::NORMAL : Textfield::DISABLED);
    const bool emblem = joined_ && tab_ == TAB_EMBLEM;
    buttons[BT_EMBLEM]->set_active(emblem);
    if (emblem) {
        // Cleared before sync_emblem_picker so that the picker is synced as if the player had
        // chosen nothing yet. The hover indexes use -1 for none.
        user_picked_ = false;
        sync_emblem_picker();
        hovered_symbol_ = -1;
        hovered_colour_ = -1;
    }
    // change_tab ignores a click on the open tab, so this asks once for each switch to the tab and
    // not once for each click.
    if (bank || emblem)
        request_alliance_info();
    layout_towns_tab();
    if (tab_ == TAB_TOWNS) {
        towns_scroll_ = 0;
        citizens_scroll_ = 0;
        // No real count equals -1, so the remembered layout counts as stale when
        // refresh_town_lists runs.
        laid_town_count_ = -1;
        laid_town_rows_ = -1;
        laid_citizen_count_ = -1;
        refresh_town_lists();
        const int64_t now = GameClock::now_ms();
        // Limits how often the town list is asked for. The time is stored when the request goes
        // out, so flipping between tabs within the interval sends one packet and not one per
        // visit.
        if (now - towns_requested_at_ >= CITY_DATA_REQUEST_INTERVAL_MS) {
            towns_requested_at_ = now;
            UI::get().host().send_packet(CityTownListPacket());
        }
    }
}

// Fits the scroll position and slider to a new row count, and does nothing while the count is the
// same.
void UIGuild::refresh_member_rows() {
    const int16_t rows = guild_member_rows();
    if (rows == row_count_)
        return;
    row_count_ = rows;
    // Keeps the last page full when the list shrinks: with VISIBLE_ROWS + 3 rows, a first_row_ of
    // 5 becomes 3. With fewer rows than fit, the difference is negative and the outer max lifts it
    // to 0.
    first_row_ = static_cast<int16_t>(std::max(0, std::min<int32_t>(first_row_, rows - VISIBLE_ROWS)));
    member_slider_.set_rows_from(first_row_, VISIBLE_ROWS, rows);
    member_slider_.set_enabled(rows > VISIBLE_ROWS);
}

void UIGuild::show_result(const std::string& text, bool is_error) {
    result_text_ = text;
    result_is_error_ = is_error;
}

// Made to be called on every update. Enabling changes only a DISABLED button, so a hover or
// pressed state survives; setting NORMAL each time would wipe it. An unknown id is ignored.
void UIGuild::set_button_enabled(uint16_t id, bool enabled) {
    const auto it = buttons.find(id);
    if (it == buttons.end())
        return;
    Button& button = *it->second;
    if (!enabled)
        button.set_state(Button::DISABLED);
    else if (guild_button_is(button, Button::DISABLED))
        button.set_state(Button::NORMAL);
}

// Slider callback, one row per call. A step is dropped if it would go above row 0 or leave the
// last page short, so first_row_ stops at the row count minus VISIBLE_ROWS.
void UIGuild::move_rows(bool upwards) {
    const int32_t next = first_row_ + (upwards ? -1 : 1);
    if (next >= 0 && guild_member_rows() >= next + VISIBLE_ROWS)
        first_row_ = static_cast<int16_t>(next);
}

// The selection is stored as an id, with 0 for none, and looked up on each call, so it does not
// depend on list positions that may shift. Callers must handle null.
const GuildMember* UIGuild::picked_member() const {
    return selected_member_ != 0 ? guild_find_member(selected_member_) : nullptr;
}

void UIGuild::change_tab(uint8_t tab) {
    if (tab == tab_)
        return;
    tab_ = tab;
    apply_layout();
}

// Stops at the first problem: a bad name shows its message, and a player with citizenships is
// asked before losing them. Only a player with no citizenship gets straight to send_create.
void UIGuild::create_guild() {
    const std::string name = name_field_.get_text();
    const std::string error = validate_guild_name(name);
    if (!error.empty()) {
        show_result(error, true);
        return;
    }
    const std::string towns = city_citizenships_text();
    if (towns.empty()) {
        send_create(name);
        return;
    }
    // Takes the focus off the name field before the question opens.
    name_field_.set_state(Textfield::NORMAL);
    UI::get().emplace<UIYesNo>("Making the alliance " + name + " will end your citizenship of " + towns +
                                   ". You get no gold back. Go on?",
                               [name](bool yes) {
                                   if (!yes)
                                       return;
                                   // The window may have been closed before the answer comes, so
                                   // it is looked up again instead of capturing this. The name is
                                   // captured by value, so later typing does not change what was
                                   // agreed to.
                                   if (auto* window = UI::get().get_element<UIGuild>())
                                       window->send_create(name);
                               });
}

// Checks again because time may pass between the question and the answer, and the player may have
// joined an alliance meanwhile. The message only says that the request is under way; joining shows
// through sync_membership.
void UIGuild::send_create(const std::string& name) {
    if (guild_is_joined() || !validate_guild_name(name).empty())
        return;
    UI::get().host().send_packet(GuildCreatePacket(name));
    show_result("Making alliance " + name + "...", false);
}

void UIGuild::invite() {
    const std::string name = invite_field_.get_text();
    if (name.empty()) {
        show_result("Type a player name first.", true);
        return;
    }
    UI::get().host().send_packet(GuildInvitePacket(name));
    // Clearing the field is harmless to the message below, which uses the copy taken at the top.
    invite_field_.change_text("");
    show_result("Invite sent to " + name + ".", false);
}

void UIGuild::ask_leave() {
    std::string question = "Leave the alliance?";
    // The leader is told what leaving causes: with two or more members the lead passes on, and
    // with one the alliance ends. Other members see only the plain question.
    if (guild_is_master())
        question += guild_members().size() > 1 ? " The next member becomes the leader." : " You are alone, so it ends.";
    UIHost& host = UI::get().host();
    const int32_t own_id = host.player_oid();
    const std::string own_name = host.player_name();
    UI::get().emplace<UIYesNo>(question, [own_id, own_name](bool yes) {
        if (yes)
            UI::get().host().send_packet(GuildLeavePacket(own_id, own_name));
    });
}

void UIGuild::ask_remove() {
    const GuildMember* member = picked_member();
    if (member == nullptr)
        return;
    // Id and name are copied because the member list can change while the question is open, which
    // could leave the pointer dangling. The answer then still concerns the member named in the
    // question.
    const int32_t id = member->id;
    const std::string name = member->name;
    UI::get().emplace<UIYesNo>("Remove " + name + " from the alliance?", [id, name](bool yes) {
        if (yes)
            UI::get().host().send_packet(GuildExpelPacket(id, name));
    });
}

// Captures the id, not the member pointer, for the same reason as ask_remove.
void UIGuild::ask_make_leader() {
    const GuildMember* member = picked_member();
    if (member == nullptr)
        return;
    const int32_t id = member->id;
    UI::get().emplace<UIYesNo>("Make " + member->name + " the alliance leader?", [id](bool yes) {
        if (yes)
            UI::get().host().send_packet(GuildMakeLeaderPacket(id));
    });
}

void UIGuild::ask_disband() {
    UI::get().emplace<UIYesNo>("Disband the alliance? Everyone leaves it.", [](bool yes) {
        if (yes)
            UI::get().host().send_packet(GuildDisbandPacket());
    });
}

void UIGuild::update() {
    UIElement::update();
    // Runs before the tab code, so the rest of the update works with the current joined_ and a tab
    // that fits it.
    sync_membership();
    if (joined_) {
        const std::pair<uint16_t, uint8_t> tabs[] = {
            {BT_TAB_MEMBERS, TAB_MEMBERS}, {BT_TAB_BANK, TAB_BANK}, {BT_TAB_EMBLEM, TAB_EMBLEM}, {BT_TAB_TOWNS, TAB_TOWNS}};
        for (const auto& [id, tab] : tabs) {
            // Holds the open tab down on each update, whatever the cursor did to its button. Other
            // tabs are released only if they are PRESSED, which leaves their hover state alone.
            Button& button = *buttons[id];
            if (tab == tab_)
                button.set_state(Button::PRESSED);
            else if (guild_button_is(button, Button::PRESSED))
                button.set_state(Button::NORMAL);
        }
        expire_alliance_request();
        switch (tab_) {
            case TAB_MEMBERS:
                update_members_tab();
                break;
            case TAB_BANK:
                update_bank_tab();
                break;
            case TAB_EMBLEM:
                update_emblem_tab();
                break;
            default:
                update_towns_tab();
                break;
        }
        return;
    }
    const std::pair<uint16_t, bool> tabs[] = {{BT_TAB_CREATE, tab_ != TAB_TOWNS},
                                              {BT_TAB_CITIZENSHIP, tab_ == TAB_TOWNS}};
    for (const auto& [id, pressed] : tabs) {
        Button& button = *buttons[id];
        if (pressed)
            button.set_state(Button::PRESSED);
        else if (guild_button_is(button, Button::PRESSED))
            button.set_state(Button::NORMAL);
    }
    if (tab_ != TAB_TOWNS)
        name_field_.update(position);
    else
        update_towns_tab();
}

void UIGuild::update_members_tab() {
    const bool master = guild_is_master();
    const int32_t own_id = UI::get().host().player_oid();
    const GuildMember* picked = picked_member();
    // The leader cannot be the target of their own kick or pass, so picking oneself leaves both
    // buttons disabled.
    const bool other_picked = picked != nullptr && picked->id != own_id;
    // Inviting needs the leader and a free place. While no limit is known the default of 27
    // counts: with 26 members the button works, with 27 it is disabled.
    set_button_enabled(BT_INVITE, master && guild_members().size() < static_cast<size_t>(guild_shown_capacity()));
    set_button_enabled(BT_LEAVE, true);
    set_button_enabled(BT_KICK, master && other_picked);
    set_button_enabled(BT_PASS, master && other_picked);
    set_button_enabled(BT_DISBAND, master);
    invite_field_.update(position);
}

void UIGuild::draw(float alpha) const {
    const Point<int16_t> at = position;
    if (!joined_) {
        if (tab_ == TAB_TOWNS) {
            background_citizens_none_.draw(DrawParams(at));
            draw_towns_tab(at);
        } else {
            draw_create_view(at);
        }
        draw_buttons(alpha);
        return;
    }
    // Indexed by tab_, so the order must match the TAB_ constants. The min sends a larger value to
    // the towns background, just as the default case of the switch below draws the towns tab.
    const Texture* backgrounds[] = {&background_members_, &background_bank_, &background_emblem_,
                                    &background_towns_};
    backgrounds[std::min<uint8_t>(tab_, TAB_TOWNS)]->draw(DrawParams(at));
    EmblemImages::get().draw(guild_at(at, 26, 61), guild_emblem_symbol(), guild_emblem_colour(), 1, 1.0f, 1.0f);
    guild_name_text_.set(guild_name(), 200);
    guild_name_text_.draw(DrawParams(guild_at(at, 40, 52)));
    member_count_text_.change_text(std::to_string(guild_members().size()) + " / " +
                                   std::to_string(guild_shown_capacity()));
    member_count_text_.draw(DrawParams(guild_at(at, 300, 54)));
    switch (tab_) {
        case TAB_MEMBERS:
            draw_members_tab(at);
            break;
        case TAB_BANK:
            draw_bank_tab(at);
            break;
        case TAB_EMBLEM:
            draw_emblem_tab(at);
            break;
        default:
            draw_towns_tab(at);
            break;
    }
    draw_buttons(alpha);
    // Drawn after the buttons so that the label lies on top of them.
    if (tab_ == TAB_BANK)
        draw_siege_label(at);
}

void UIGuild::draw_members_tab(Point<int16_t> at) const {
    UIHost& host = UI::get().host();
    const std::vector<GuildMember>& members = guild_members();
    const int32_t rows = guild_member_rows();
    const int32_t own_id = host.player_oid();
    const int32_t master = guild_master_id();
    for (int16_t i = 0; i < VISIBLE_ROWS; ++i) {
        std::string& status = row_status_[static_cast<size_t>(i)];
        // Cleared before the range check, so a slot past the end of the list keeps no status from
        // an earlier frame.
        status.clear();
        const int32_t index = first_row_ + i;
        if (index >= rows)
            continue;
        const int32_t y = ROW_TOP + ROW_STEP * i;
        // Rows past the members are open places. With 5 members and 8 rows, indexes 5 to 7 show
        // "Free place" and index 8 draws nothing.
        if (index >= static_cast<int32_t>(members.size())) {
            row_empty_art_.draw(DrawParams(guild_at(at, 12, y)));
            free_text_.draw(DrawParams(guild_at(at, 36, y + 5)));
            status = "Free place";
            continue;
        }
        const GuildMember& member = members[static_cast<size_t>(index)];
        (member.id == selected_member_ ? row_picked_art_ : row_art_).draw(DrawParams(guild_at(at, 12, y)));
        // The row helpers read a stored weapon type; a member off the map
        // has only the job, which mostly shows "none".
        PartyMember as_row;
        as_row.id = member.id;
        as_row.job = member.job;
        weapon_art_[weapon_kind_of_member(as_row)].draw(DrawParams(guild_at(at, 17, y + 5)));
        EllipsizedText& name = member_name_texts_[static_cast<size_t>(i)];
        name.set(member.name, 120);
        name.change_color(member.online ? Text::CHARCOAL : Text::DIM_GREY);
        name.draw(DrawParams(guild_at(at, 36, y + 4)));
        // width() is read after the name was set, so the leader mark follows the text as shown, 4
        // pixels past its end.
        if (member.id == master)
            leader_art_.draw(DrawParams(guild_at(at, 40 + name.width(), y + 6)));
        if (member.level > 0) {
            level_text_.change_text("Lv " + std::to_string(member.level));
            level_text_.draw(DrawParams(guild_at(at, 208, y + 5)));
        }
        (member.online ? online_art_ : offline_art_).draw(DrawParams(guild_at(at, 218, y + 8)));
        // The player's own row says "You" whatever the online flag is, while the colour still
        // follows the flag.
        if (member.id == own_id)
            status = "You";
        else if (member.online)
            status = host.character_on_map(member.id) ? "This map" : "Online";
        else
            status = "Offline";
        status_text_.change_text(status);
        status_text_.change_color(member.online ? Text::DARK_GREEN : Text::DIM_GREY);
        status_text_.draw(DrawParams(guild_at(at, 230, y + 5)));
    }
    if (member_slider_.is_enabled())
        member_slider_.draw(at);
    // The prompt stands in for an empty field and goes away as soon as the field has the focus,
    // even before anything is typed.
    if (invite_field_.empty() && invite_field_.get_state() != Textfield::FOCUSED)
        player_name_text_.draw(DrawParams(guild_at(at, 17, 355)));
    invite_field_.draw(at);

    // A result message hides the hint until a row is clicked or membership changes, as both clear
    // it.
    bottom_text_.set(result_text_.empty() ? bottom_hint() : result_text_, 296);
    bottom_text_.change_color(result_is_error_ ? Text::BROWN : Text::DIM_GREY);
    bottom_text_.draw(DrawParams(guild_at(at, 12, 412)));
}

// Checked from the broadest case down: rank first, since a pick is of no use to an ordinary
// member, then whether anyone is picked, then whether it is the player.
std::string UIGuild::bottom_hint() const {
    if (!guild_is_master())
        return "Only the leader can invite, kick or pass leader.";
    const GuildMember* picked = picked_member();
    if (picked == nullptr)
        return "Click a member to pick them.";
    if (picked->id == UI::get().host().player_oid())
        return "That is you. Pick another member.";
    return picked->name + " is picked.";
}

void UIGuild::draw_create_view(Point<int16_t> at) const {
    background_none_.draw(DrawParams(at));
    not_in_text_.draw(DrawParams(guild_at(at, 12, 50)));
    make_one_text_.draw(DrawParams(guild_at(at, 12, 70)));
    name_label_text_.draw(DrawParams(guild_at(at, 12, 102)));
    if (name_field_.empty() && name_field_.get_state() != Textfield::FOCUSED)
        click_here_text_.draw(DrawParams(guild_at(at, 17, 125)));
    name_field_.draw(at);
    bottom_text_.set_whole(result_text_.empty() ? std::string("3 to 12 letters or digits.") : result_text_);
    bottom_text_.change_color(result_is_error_ ? Text::BROWN : Text::DIM_GREY);
    bottom_text_.draw(DrawParams(guild_at(at, 12, 150)));
}

// The returned state is the one meant for the button after the click. Tabs return PRESSED because
// they stay down while open; other buttons go back to NORMAL.
Button::State UIGuild::button_pressed(uint16_t id) {
    switch (id) {
        case BT_CLOSE:
            deactivate();
            break;
        case BT_CREATE:
            create_guild();
            break;
        case BT_INVITE:
            invite();
            break;
        case BT_LEAVE:
            ask_leave();
            break;
        case BT_KICK:
            ask_remove();
            break;
        case BT_PASS:
            ask_make_leader();
            break;
        case BT_DISBAND:
            ask_disband();
            break;
        case BT_TAB_MEMBERS:
        // The create form is TAB_MEMBERS seen while not joined, so both buttons open the same tab
        // value.
        case BT_TAB_CREATE:
            change_tab(TAB_MEMBERS);
            return Button::PRESSED;
        case BT_TAB_BANK:
            change_tab(TAB_BANK);
            return Button::PRESSED;
        case BT_TAB_EMBLEM:
            change_tab(TAB_EMBLEM);
            return Button::PRESSED;
        case BT_TAB_TOWNS:
        case BT_TAB_CITIZENSHIP:
            change_tab(TAB_TOWNS);
            return Button::PRESSED;
        case BT_PUT_IN:
            deposit();
            break;
        case BT_SIEGE:
            buy_siege_level();
            break;
        case BT_EMBLEM:
            change_emblem();
            break;
        case BT_SET_FEE:
            set_fee();
            break;
        default:
            // Each row of the two lists has its own button, with ids running on from a base. The
            // distance from the base is the row: BT_CZ_REMOVE + 2 means row 2.
            if (id >= BT_CIT_LEAVE && id < BT_CIT_LEAVE + TOWN_ROWS)
                leave_town(static_cast<int16_t>(id - BT_CIT_LEAVE));
            else if (id >= BT_CZ_REMOVE && id < BT_CZ_REMOVE + CITIZEN_ROWS)
                remove_citizen(static_cast<int16_t>(id - BT_CZ_REMOVE));
            break;
    }
    return Button::NORMAL;
}

// Offers the cursor to the text field, the slider, the emblem picker, the member rows and lastly
// the window drag. The first that answers with something other than IDLE ends the search, so a
// click on a row does not also start a drag.
Cursor::State UIGuild::send_cursor(bool clicked, Point<int16_t> cursor) {
    const bool create_view = !joined_ && tab_ != TAB_TOWNS;
    const bool members = joined_ && tab_ == TAB_MEMBERS;
    // At most one field takes part. The emblem tab and the citizenship list of a player without an
    // alliance leave it null.
    Textfield* field = create_view ? &name_field_ : (members ? &invite_field_ : nullptr);
    if (joined_ && tab_ == TAB_BANK)
        field = &deposit_field_;
    else if (joined_ && tab_ == TAB_TOWNS)
        field = &fee_field_;
    if (field != nullptr)
        if (const Cursor::State state = field->send_cursor(cursor, clicked); state != Cursor::IDLE)
            return state;

    // Sliders, emblem picker and rows work in window coordinates, while the text fields above take
    // the screen position.
    const Point<int16_t> relative = cursor - position;
    if (members && member_slider_.is_enabled())
        if (const Cursor::State state = member_slider_.send_cursor(relative, clicked); state != Cursor::IDLE)
            return state;
    if (tab_ == TAB_TOWNS) {
        Slider& slider = joined_ ? citizens_slider_ : towns_slider_;
        if (slider.is_enabled())
            if (const Cursor::State state = slider.send_cursor(relative, clicked); state != Cursor::IDLE)
                return state;
    }
    if (joined_ && tab_ == TAB_EMBLEM && !dragged)
        if (const Cursor::State state = emblem_cursor(clicked, relative); state != Cursor::IDLE)
            return state;

    if (members && !dragged) {
        const int32_t dx = relative.x();
        const int32_t dy = relative.y() - ROW_TOP;
        // dy must be tested before the division: -5 / ROW_STEP truncates to 0, so a cursor just
        // above the list would count as row 0.
        if (dx >= GUILD_ROW_LEFT && dx <= GUILD_ROW_RIGHT && dy >= 0) {
            const int32_t row = dy / ROW_STEP;
            const int32_t index = first_row_ + row;
            // Three limits: the row is on the page, the cursor is not in the gap under it, and the
            // index is a real member. Free places therefore cannot be picked.
            if (row < VISIBLE_ROWS && dy % ROW_STEP < GUILD_ROW_HEIGHT &&
                index < static_cast<int32_t>(guild_members().size())) {
                if (!clicked)
                    return Cursor::CANCLICK;
                const int32_t id = guild_members()[static_cast<size_t>(index)].id;
                // A click on the picked member drops the pick, and a click on another moves it.
                // Clearing the message lets bottom_hint describe the new pick.
                selected_member_ = selected_member_ == id ? 0 : id;
                result_text_.clear();
                result_is_error_ = false;
                return Cursor::CLICKING;
            }
        }
    }
    return UIDragElement<PosGUILD>::send_cursor(clicked, cursor);
}

void UIGuild::send_scroll(double yoffset) {
    if (joined_ && tab_ == TAB_MEMBERS && member_slider_.is_enabled())
        member_slider_.send_scroll(yoffset);
    if (tab_ == TAB_TOWNS) {
        // The same choice as in send_cursor: members scroll the citizens list, others the towns
        // list. The wheel works wherever the cursor is in the window.
        Slider& slider = joined_ ? citizens_slider_ : towns_slider_;
        if (slider.is_enabled())
            slider.send_scroll(yoffset);
    }
}

void UIGuild::send_key(int32_t, bool pressed, bool escape) {
    // Closes on the key press only, so the release that follows has no effect.
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
