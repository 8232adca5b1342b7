/*
 * Builds the widgets of all four tabs once, then shows, hides and presses them by button id as the
 * user moves between tabs and sub-tabs. The constructor ends in change_tab, which picks the
 * background, the active buttons and the first sub-tab; send_key and button_pressed go through the
 * same method. On the Party tab, update copies the members and lays out their texts, draw paints
 * them and records a rectangle for each row, and send_cursor and rightclick look the cursor up in
 * those rectangles. Button presses send a packet or open another window and leave the party itself
 * alone, so the buttons follow a party change when update next reads it. The Friend tab's list,
 * tooltip and mouse work is handed to methods of its own.
 */
#include "ui/windows/social/ui_user_list.h"

#include "character/social/party.h"
#include "character/stats/job.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/party_requests.h"
#include "ui/windows/party/ui_party_invite.h"
#include "ui/windows/party/ui_party_member_menu.h"
#include "ui/windows/party/ui_party_search_start.h"
#include "ui/windows/party/ui_party_settings.h"
#include "ui/windows/social/ui_add_buddy.h"
#include "ui/windows/social/ui_buddy_group.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace pq {

namespace {

NxNode user_list_art() { return nx_ui["UIWindow2.img"]["UserList"]; }

// Saturates where a plain cast would wrap: 40000 becomes 32767, not -25536, so a position past the
// range stays on its own side of the screen.
int16_t clamp16(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)); }

// The end of an invitation's inviter name, where the invitation's own words
// begin.
constexpr std::string_view INVITED_MARK = " has invited";
// The words of a party invitation card, which is titled "Invite".
constexpr std::string_view PARTY_INVITATION_WORDS = " has invited you to their party.";

}  // namespace

// The buttons have to exist before change_tab runs at the end, because the state setters ignore
// ids that are not in the map yet. tab_ already holds the starting tab by then, so for the four
// real tabs change_tab finds old and new equal and only presses the button.
UIUserList::UIUserList(uint16_t tab) : UIDragElement<PosUSERLIST>({260, 20}), tab_(tab) {
    const NxNode art = user_list_art();
    const NxNode main = art["Main"];
    const NxNode party = main["Party"];
    const NxNode search = party["PartySearch"];
    const NxNode boss = main["Boss"];
    const NxNode blacklist = main["BlackList"];

    sprites.emplace_back(main["backgrnd"]);

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(244, 7));
    // The tab ids 0 to 3 are also the names of the art children, so renumbering the enum would
    // load the wrong art as well as break change_tab, which uses a tab number as a button id.
    for (uint16_t id = BT_TAB_FRIEND; id <= BT_TAB_BLACKLIST; ++id) {
        const std::string child = std::to_string(id);
        buttons[id] = std::make_unique<TwoSpriteButton>(main["Tab"]["disabled"][child], main["Tab"]["enabled"][child]);
    }
    buttons[BT_PARTY_MAKE] = std::make_unique<PelkoButton>(party["BtPartyMake"]);
    buttons[BT_PARTY_INVITE] = std::make_unique<PelkoButton>(party["BtPartyInvite"]);
    buttons[BT_PARTY_OUT] = std::make_unique<PelkoButton>(party["BtPartyOut"]);
    buttons[BT_PARTY_SETTINGS] = std::make_unique<PelkoButton>(party["BtPartySettings"]);
    // The party buttons start hidden. change_tab shows Make and Invite, while Out and Settings
    // wait until update_party finds a party.
    for (uint16_t id : {BT_PARTY_MAKE, BT_PARTY_INVITE, BT_PARTY_OUT, BT_PARTY_SETTINGS})
        set_active(id, false);
    // The art children count from 0 while the ids count from 4, hence the subtraction: id 5, the
    // invitations sub-tab, loads child "1".
    for (uint16_t id : {BT_PARTY_MEMBERS, BT_PARTY_INVITATIONS}) {
        const std::string child = std::to_string(id - BT_PARTY_MEMBERS);
        buttons[id] = std::make_unique<TwoSpriteButton>(party["Tab"]["disabled"][child], party["Tab"]["enabled"][child]);
        set_active(id, false);
    }
    buttons[BT_PARTY_LEVEL] = std::make_unique<PelkoButton>(search["BtPartyLevel"]);
    set_active(BT_PARTY_LEVEL, false);
    buttons[BT_SHEET_CLOSE] = std::make_unique<PelkoButton>(art["BtSheetIClose"], Point<int16_t>(13, 118));
    set_active(BT_SHEET_CLOSE, false);
    buttons[BT_ADD_FRIEND] = std::make_unique<PelkoButton>(main["Friend"]["BtAddFriend"]);
    buttons[BT_ADD_GROUP] = std::make_unique<PelkoButton>(main["Friend"]["BtAddGroup"]);
    buttons[BT_PLUS_FRIEND] = std::make_unique<PelkoButton>(main["Friend"]["BtPlusFriend"]);
    set_active(BT_PLUS_FRIEND, false);
    buttons[BT_FRIEND_ALL] = std::make_unique<PelkoButton>(main["Friend"]["TapShowAll"]);
    buttons[BT_FRIEND_ONLINE] = std::make_unique<PelkoButton>(main["Friend"]["TapShowOnline"]);
    set_active(BT_FRIEND_ONLINE, false);
    // Ids 21 to 25 map to boss list children "0" to "4". The range must stay contiguous, since the
    // art is found by distance from the first id.
    for (uint16_t id = BT_BOSS_ICON_FIRST; id <= BT_BOSS_ICON_LAST; ++id) {
        const NxNode icon = boss["BossList"][std::to_string(id - BT_BOSS_ICON_FIRST)]["icon"];
        buttons[id] = std::make_unique<TwoSpriteButton>(icon["disabled"]["0"], icon["normal"]["0"]);
    }
    buttons[BT_BOSS_ARROW_LEFT] = std::make_unique<PelkoButton>(boss["BtArrow"]["Left"]);
    buttons[BT_BOSS_ARROW_RIGHT] = std::make_unique<PelkoButton>(boss["BtArrow"]["Right"]);
    buttons[BT_BOSS_ARROW2_LEFT] = std::make_unique<PelkoButton>(boss["BtArrow2"]["Left"]);
    buttons[BT_BOSS_ARROW2_RIGHT] = std::make_unique<PelkoButton>(boss["BtArrow2"]["Right"]);
    buttons[BT_BOSS_ENTRY] = std::make_unique<PelkoButton>(boss["BtEntry"]);
    for (uint16_t id = BT_BOSS_ICON_FIRST; id <= BT_BOSS_ENTRY; ++id)
        set_active(id, false);
    buttons[BT_BLACKLIST_ADD] = std::make_unique<PelkoButton>(blacklist["BtAdd"]);
    buttons[BT_BLACKLIST_DELETE] = std::make_unique<PelkoButton>(blacklist["BtDelete"]);
    buttons[BT_BLACKLIST_INDIVIDUAL] = std::make_unique<PelkoButton>(blacklist["TapShowIndividual"]);
    buttons[BT_BLACKLIST_GUILD] = std::make_unique<PelkoButton>(blacklist["TapShowGuild"]);
    set_active(BT_BLACKLIST_GUILD, false);

    party_title_ = Texture(party["title"]);
    member_header_ = Texture(art["Sheet2"]["0"]);
    member_row_ = Texture(art["Sheet2"]["4"]);
    user_on_ = Texture(party["userOn"]);
    user_off_ = Texture(party["userOff"]);
    leader_icon_ = Texture(search["PartyInfo"]["leader"]);
    search_party_name_ = Texture(search["partyName"]);
    search_request_ = Texture(search["request"]);
    search_table_ = Texture(search["table"]);
    for (std::size_t i = 0; i < invite_pieces_.size(); ++i)
        invite_pieces_[i] = Texture(search["PartyInfo"][std::to_string(i)]);
    // A plain texture and not a button, since one image is drawn again for each listed invitation.
    // Its clicks are found through invite_rows_ in send_cursor.
    accept_ = Texture(search["BtRequest"]["normal"]["0"]);
    party_none_ = Text(Text::REGULAR_12, Text::LEFT, Text::BLACK, "none");
    invite_slider_ = Slider(9, Range(114, 282), 243, 6, 6, [](bool) {});
    for (Text& text : invite_texts_)
        text = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
    // The fonts and colors are set once here; update_party afterwards changes just the strings.
    for (std::size_t i = 0; i < MEMBER_ROWS; ++i) {
        member_names_[i] = Text(Text::REGULAR_12, Text::LEFT, Text::BLACK);
        member_levels_[i] = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
        member_jobs_[i] = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    }

    build_friend_art();

    for (const char* part : {"base", "base3", "base2"})
        boss_sprites_.emplace_back(boss[part]);
    blacklist_base_ = Texture(blacklist["base"]);
    blacklist_sheet_ = Texture(art["Sheet6"]["0"]);
    blacklist_none_ = Text(Text::REGULAR_12, Text::LEFT, Text::BLACK, "none");

    party_tab_ = BT_PARTY_MEMBERS;
    friend_filter_ = BT_FRIEND_ALL;
    blacklist_tab_ = BT_BLACKLIST_INDIVIDUAL;
    // Runs after the buttons and sub-tab values are set, because it activates, releases and
    // presses buttons by those values.
    change_tab(static_cast<uint8_t>(tab));
    dimension = {WIDTH, HEIGHT};
}

// Turns window coordinates into screen coordinates. The sum is made in 32 bits and clamped
// afterwards, so a window near the edge of the 16-bit range cannot wrap round.
Point<int16_t> UIUserList::at(int32_t x, int32_t y) const {
    const Point<int16_t> p = get_position();
    return {clamp16(p.x() + x), clamp16(p.y() + y)};
}

void UIUserList::set_active(uint16_t id, bool active) {
    if (const auto it = buttons.find(id); it != buttons.end())
        it->second->set_active(active);
}

void UIUserList::set_state(uint16_t id, Button::State state) {
    if (const auto it = buttons.find(id); it != buttons.end())
        it->second->set_state(state);
}

// Takes the sub-tab field by reference so that the party, friend and block list sub-tabs share one
// rule. Going from 6 to 7 releases button 6 and presses 7; choosing 6 again skips the release and
// just presses 6 once more.
void UIUserList::switch_sub_tab(uint16_t& member, uint16_t value) {
    const uint16_t old = member;
    member = value;
    if (old != value)
        set_state(old, Button::NORMAL);
    set_state(value, Button::PRESSED);
}

// Entering a tab that has sub-tabs always returns to its first one, even if another was chosen on
// the last visit. Each tab's block also hides its buttons when a different tab is chosen, so a new
// button needs adding to both the showing and the hiding side, or it will stay visible over the
// other tabs.
void UIUserList::change_tab(uint8_t tab) {
    const uint16_t old = tab_;
    tab_ = tab;
    const NxNode main = user_list_art()["Main"];
    background_ = Texture(tab == BOSS ? main["Boss"]["backgrnd3"] : main["backgrnd2"]);
    if (old != tab)
        set_state(old, Button::NORMAL);
    set_state(tab, Button::PRESSED);

    if (tab == PARTY) {
        // Out and Settings are left out on purpose of this list: whether they show depends on
        // being in a party, which update_party decides on the next update of the members sub-tab.
        for (uint16_t id : {BT_PARTY_MAKE, BT_PARTY_INVITE, BT_PARTY_MEMBERS, BT_PARTY_INVITATIONS})
            set_active(id, true);
        change_party_tab(BT_PARTY_MEMBERS);
    } else {
        for (uint16_t id : {BT_PARTY_MAKE, BT_PARTY_INVITE, BT_PARTY_OUT, BT_PARTY_SETTINGS, BT_PARTY_MEMBERS,
                            BT_PARTY_INVITATIONS, BT_PARTY_LEVEL})
            set_active(id, false);
    }

    if (tab == FRIEND) {
        for (uint16_t id : {BT_ADD_FRIEND, BT_ADD_GROUP, BT_FRIEND_ALL, BT_FRIEND_ONLINE})
            set_active(id, true);
        set_active(BT_PLUS_FRIEND, false);
        set_active(BT_SHEET_CLOSE, false);
        change_friend_filter(BT_FRIEND_ALL);
    } else {
        for (uint16_t id :
             {BT_ADD_FRIEND, BT_ADD_GROUP, BT_PLUS_FRIEND, BT_FRIEND_ALL, BT_FRIEND_ONLINE, BT_SHEET_CLOSE})
            set_active(id, false);
    }

    // Covers the icons, arrows and entry button in one sweep, ids 21 to 30. An id inserted into
    // that range for another tab would be switched on with the Boss tab.
    for (uint16_t id = BT_BOSS_ICON_FIRST; id <= BT_BOSS_ENTRY; ++id)
        set_active(id, tab == BOSS);
    if (tab == BOSS) {
        for (uint16_t id : {BT_BOSS_ARROW_LEFT, BT_BOSS_ARROW_RIGHT, BT_BOSS_ENTRY, BT_BOSS_ARROW2_LEFT,
                            BT_BOSS_ARROW2_RIGHT})
            set_state(id, Button::DISABLED);
    }

    for (uint16_t id : {BT_BLACKLIST_ADD, BT_BLACKLIST_DELETE, BT_BLACKLIST_INDIVIDUAL, BT_BLACKLIST_GUILD})
        set_active(id, tab == BLACKLIST);
    if (tab == BLACKLIST)
        change_blacklist_tab(BT_BLACKLIST_INDIVIDUAL);
}

// Does not look at tab_, so it belongs to moments when the Party tab is open; otherwise the level
// button could appear over another tab.
void UIUserList::change_party_tab(uint8_t sub_tab) {
    switch_sub_tab(party_tab_, sub_tab);
    set_active(BT_PARTY_LEVEL, sub_tab == BT_PARTY_INVITATIONS);
}

void UIUserList::change_friend_filter(uint8_t filter) { switch_sub_tab(friend_filter_, filter); }

void UIUserList::change_blacklist_tab(uint8_t sub_tab) { switch_sub_tab(blacklist_tab_, sub_tab); }

// Tab and sub-tab buttons return PRESSED, matching the state the change methods have just given
// them, so the chosen one stays lit. The rest return NORMAL, including ids that have no case here.
Button::State UIUserList::button_pressed(uint16_t buttonid) {
    UI& ui = UI::get();
    // Four pixels right of the window, level with its top: with the window at x 100 and 276 wide,
    // the new window opens at x 380.
    const Point<int16_t> beside(clamp16(get_position().x() + dimension.x() + 4), get_position().y());
    switch (buttonid) {
    case BT_TAB_FRIEND:
    case BT_TAB_PARTY:
    case BT_TAB_BOSS:
    case BT_TAB_BLACKLIST:
        change_tab(static_cast<uint8_t>(buttonid));
        return Button::PRESSED;
    case BT_PARTY_MEMBERS:
    case BT_PARTY_INVITATIONS:
        change_party_tab(static_cast<uint8_t>(buttonid));
        return Button::PRESSED;
    case BT_FRIEND_ALL:
    case BT_FRIEND_ONLINE:
        change_friend_filter(static_cast<uint8_t>(buttonid));
        return Button::PRESSED;
    case BT_BLACKLIST_INDIVIDUAL:
    case BT_BLACKLIST_GUILD:
        change_blacklist_tab(static_cast<uint8_t>(buttonid));
        return Button::PRESSED;
    case BT_CLOSE:
        deactivate();
        break;
    case BT_PARTY_MAKE:
        ui.host().send_packet(PartyCreatePacket());
        break;
    case BT_PARTY_INVITE:
        ui.emplace<UIPartyInvite>();
        break;
    case BT_PARTY_OUT:
        // The answer goes to a static method, so the callback holds no pointer to this window and
        // still works if the window is closed while the question is open.
        ui.emplace<UIYesNo>(LEAVE_QUESTION, &UIUserList::confirm_leave);
        break;
    case BT_PARTY_SETTINGS:
        ui.emplace<UIPartySettings>();
        break;
    case BT_PARTY_LEVEL:
        ui.emplace<UIPartySearchStart>();
        break;
    case BT_ADD_FRIEND:
        ui.emplace<UIAddBuddy>(beside);
        break;
    case BT_ADD_GROUP:
        ui.emplace<UIBuddyGroup>(beside);
        break;
    case BT_BLACKLIST_ADD:
    case BT_BLACKLIST_DELETE:
        ui.emplace<UIOk>(BLACKLIST_NOTICE, [](bool) {});
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

void UIUserList::confirm_leave(bool yes) {
    if (yes)
        UI::get().host().send_packet(PartyLeavePacket());
}

// Both searches are case-sensitive. A card titled "Invite" with the text "Ann has invited you to
// their party." is listed; the same title with other words is not, and a title containing "Party"
// is listed whatever its text.
bool UIUserList::lists_invitation(const std::string& title, const std::string& text) {
    // An unanswered party invitation becomes a card titled "Invite"; the
    // card's words tell it from the other invitations with that title.
    return title.find("Party") != std::string::npos ||
           (title == "Invite" && text.find(PARTY_INVITATION_WORDS) != std::string::npos);
}

// When the mark is absent, find returns npos and substr takes that as "to the end", which gives
// the whole text without a separate branch. "Ann has invited you to their party." gives "Ann". The
// result is a view into the argument, so it must not outlive that string.
std::string_view UIUserList::invitation_label(const std::string& text) {
    const std::size_t mark = text.find(INVITED_MARK);
    return std::string_view(text).substr(0, mark);
}

// Only the open tab's sprites advance, so the animations of the other tabs stand still until they
// are shown again. The party is read here just for the members sub-tab.
void UIUserList::update() {
    UIElement::update();
    if (tab_ == FRIEND) {
        for (Sprite& sprite : friend_sprites_)
            sprite.update();
    } else if (tab_ == BOSS) {
        for (Sprite& sprite : boss_sprites_)
            sprite.update();
    } else if (tab_ == PARTY && party_tab_ == BT_PARTY_MEMBERS) {
        update_party();
    }
}

// Relies on buttons.at, which throws for a missing id; the constructor creates both Make and
// Invite, so they must remain in the map even while hidden.
void UIUserList::update_party() {
    const Party* party = UI::get().host().player_party();
    if (party != nullptr)
        members_ = party->get_members();  // reuses the copy's storage
    else
        members_.clear();

    // Goes through all six rows and not just the members present, so that a row left empty by a
    // departing member loses its old name, level and job. Members after the sixth are copied but
    // get no text.
    for (std::size_t i = 0; i < MEMBER_ROWS; ++i) {
        if (i < members_.size()) {
            const PartyMember& member = members_[i];
            member_names_[i].change_text(member.name);
            member_levels_[i].change_text(std::to_string(member.level));
            member_jobs_[i].change_text(Job(static_cast<uint16_t>(member.job)).get_name());
        } else {
            member_names_[i].change_text("");
            member_levels_[i].change_text("");
            member_jobs_[i].change_text("");
        }
    }

    // A party object can exist without an actual party in it, so the null test alone does not
    // settle membership.
    const bool in_party = party != nullptr && party->has_party();
    Button& make = *buttons.at(BT_PARTY_MAKE);
    Button& invite = *buttons.at(BT_PARTY_INVITE);
    // Make and Invite are opposites: in a party only Invite can be used, outside it only Make. A
    // button is set to NORMAL only when it was DISABLED; setting it on every update would wipe out
    // any other state the mouse had given it.
    if (in_party) {
        if (make.get_state() != Button::DISABLED)
            make.set_state(Button::DISABLED);
        if (invite.get_state() == Button::DISABLED)
            invite.set_state(Button::NORMAL);
    } else {
        if (make.get_state() == Button::DISABLED)
            make.set_state(Button::NORMAL);
        if (invite.get_state() != Button::DISABLED)
            invite.set_state(Button::DISABLED);
    }
    set_active(BT_PARTY_OUT, in_party);
    set_active(BT_PARTY_SETTINGS, in_party);
}

// Painting order matters: window art, tab background, tab content, then buttons so that the
// content cannot cover them, and the buddy tooltip last so that it lies over everything else.
void UIUserList::draw(float alpha) const {
    draw_sprites(alpha);
    background_.draw(DrawParams(get_position(), 1.0f));
    switch (tab_) {
    case FRIEND:
        draw_friends(alpha);
        break;
    case PARTY:
        draw_party();
        break;
    case BOSS:
        for (const Sprite& sprite : boss_sprites_)
            sprite.draw(get_position(), alpha);
        break;
    case BLACKLIST:
        blacklist_base_.draw(DrawParams(at(14, 40)));
        blacklist_sheet_.draw(DrawParams(at(24, 130)));
        blacklist_none_.draw(DrawParams(at(30, 132)));
        break;
    default:
        break;
    }
    draw_buttons(alpha);
    if (tab_ == FRIEND)
        draw_buddy_tooltip();
}

void UIUserList::draw_party() const {
    party_title_.draw(DrawParams(at(0, 0)));
    if (party_tab_ == BT_PARTY_MEMBERS)
        draw_members();
    else if (party_tab_ == BT_PARTY_INVITATIONS)
        draw_invitations();
}

void UIUserList::draw_members() const {
    member_header_.draw(DrawParams(at(10, 115)));
    // Clearing before the loop drops the rectangles of the previous frame, so a member who has
    // gone cannot be right-clicked once the list is redrawn.
    member_rows_.clear();
    const Party* party = UI::get().host().player_party();
    const int32_t leader = party != nullptr ? party->get_leader() : 0;
    // members_ may be longer than the text arrays, so the count is capped at six to keep the index
    // inside them.
    const std::size_t shown = std::min(members_.size(), MEMBER_ROWS);
    for (std::size_t i = 0; i < shown; ++i) {
        const PartyMember& member = members_[i];
        // Rows are 18 pixels apart from 133 down, so the third (i = 2) starts at 169. The
        // rectangle stored below uses the same height, and the two must change together.
        const int32_t top = 133 + 18 * static_cast<int32_t>(i);
        const Point<int16_t> row = at(10, top);
        member_row_.draw(DrawParams(row));
        // Leadership wins over presence, so an offline leader still gets the leader icon and not
        // the offline one.
        const Texture& icon = member.id == leader ? leader_icon_ : (member.online ? user_on_ : user_off_);
        const Point<int16_t> mark = at(12, top + 2);
        icon.draw(DrawParams(mark, mark, 1.6f, 1.6f, 1.0f));
        member_names_[i].draw(DrawParams(at(27, top - 4)));
        member_jobs_[i].draw(DrawParams(at(130, top - 1)));
        member_levels_[i].draw(DrawParams(at(215, top - 1)));
        member_rows_.push_back({member.id, member.name, Rectangle<int16_t>(row, at(245, top + 18))});
    }
    if (shown == 0) {
        member_row_.draw(DrawParams(at(10, 133)));
        party_none_.draw(DrawParams(at(27, 130)));
    }
}

// Builds a table from four pieces: a head, two alternating row backgrounds and a foot. The head
// spans 152 to 170, rows start at 172, and the foot is placed wherever the rows stop: at 172 with
// no invitations, at 334 with nine.
void UIUserList::draw_invitations() const {
    for (const Texture* piece : {&search_party_name_, &search_request_, &search_table_})
        piece->draw(DrawParams(at(0, 0)));
    invite_slider_.draw(get_position());
    invite_rows_.clear();

    const auto stretched = [](Point<int16_t> position, int16_t width, int16_t height) {
        return DrawParams(position, position, Point<int16_t>(width, height), 1.0f, 1.0f, 1.0f, 0.0f);
    };
    invite_pieces_[0].draw(stretched(at(11, 152), 191, 18));
    int32_t y = 172;
    std::size_t k = 0;
    for (const Notification& entry : Notifications::get().get_entries()) {
        // Stops at nine because invite_texts_ has that many entries. k counts listed invitations
        // and not notifications, so skipped entries use up no row and the backgrounds keep
        // alternating.
        if (k == INVITE_ROWS)
            break;
        if (!lists_invitation(entry.title, entry.text))
            continue;
        invite_pieces_[k % 2 == 0 ? 1 : 2].draw(stretched(at(11, y), 191, 17));
        // Copies the label out of the notification into a reused string, whose storage then serves
        // row after row and frame after frame.
        scratch_.assign(invitation_label(entry.text));
        invite_texts_[k].change_text(scratch_);
        invite_texts_[k].draw(DrawParams(at(19, y - 1)));
        accept_.draw(DrawParams(at(163, y)));
        // Just the accept image is clickable, 37 by 17 pixels, and not the whole row. The
        // notification's id is stored and not its position, so the click still finds the right one
        // if the list changes before it comes.
        invite_rows_.push_back({entry.id, Rectangle<int16_t>(at(163, y), at(200, y + 17))});
        y += 18;
        ++k;
    }
    invite_pieces_[3].draw(stretched(at(11, y), 191, 9));
}

Cursor::State UIUserList::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The base class goes first because it handles dragging; while the window is being dragged,
    // nothing in the tabs may react to the cursor.
    const Cursor::State result = UIDragElementBase::send_cursor(clicked, cursor);
    if (dragged)
        return result;

    if (tab_ == PARTY && party_tab_ == BT_PARTY_INVITATIONS) {
        for (const InviteRow& row : invite_rows_) {
            if (row.bounds.empty() || !row.bounds.contains(cursor))
                continue;
            if (clicked) {
                // The loop runs over invite_rows_, not over the notifications, so removing one
                // here does not disturb it. The row itself remains in invite_rows_ until the next
                // draw rebuilds the list.
                Notifications::get().remove(row.notification_id, true);
                return Cursor::CLICKING;
            }
            return Cursor::CANCLICK;
        }
    }

    // Cleared on every tab before the Friend tab's own handling, so a buddy hovered earlier does
    // not linger after the user switches tabs.
    hovered_buddy_ = 0;
    if (tab_ == FRIEND) {
        const Cursor::State friends = send_cursor_friends(clicked, cursor);
        if (friends != Cursor::IDLE)
            return friends;
    }

    // Keeps the selected tab and sub-tab pressed after the hover reset.
    set_state(tab_, Button::PRESSED);
    if (tab_ == FRIEND)
        set_state(friend_filter_, Button::PRESSED);
    else if (tab_ == PARTY)
        set_state(party_tab_, Button::PRESSED);
    else if (tab_ == BLACKLIST)
        set_state(blacklist_tab_, Button::PRESSED);
    return result;
}

void UIUserList::rightclick(Point<int16_t> cursor) {
    if (tab_ == FRIEND) {
        rightclick_friends(cursor);
        return;
    }
    if (tab_ != PARTY || party_tab_ != BT_PARTY_MEMBERS)
        return;
    UIHost& host = UI::get().host();
    const int32_t me = host.player_oid();
    const Party* party = host.player_party();
    // The member menu is told whether the local player leads and whether the clicked row is the
    // player's own; leading requires a real party, not just a matching id.
    const bool leading = party != nullptr && party->has_party() && party->get_leader() == me;
    for (const MemberRow& row : member_rows_) {
        if (row.bounds.empty() || !row.bounds.contains(cursor))
            continue;
        // Opens the menu over the clicked row, 60 pixels in from its left edge and 4 above its
        // top. The base is the stored rectangle, already in screen coordinates, so the window
        // position must not be added again.
        const Point<int16_t> at_row(clamp16(row.bounds.left() + 60), clamp16(row.bounds.top() - 4));
        UI::get().emplace<UIPartyMemberMenu>(row.member_id, row.name, at_row, leading, row.member_id == me);
        return;
    }
}

// Releases are ignored, otherwise one tap of Tab would move two tabs. Escape is tested first and
// closes the window; Tab steps 0, 1, 2, 3 and wraps from the block list back to Friend.
void UIUserList::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape)
        deactivate();
    else if (keycode == KeyAction::TAB)
        change_tab(static_cast<uint8_t>(tab_ >= BLACKLIST ? FRIEND : tab_ + 1));
}

}  // namespace pq
