#pragma once

#include "app/core/rectangle.h"
#include "app/core/settings.h"
#include "character/social/party.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/slider.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pq {

struct BuddyEntry;

// The community window: four tabs of the player's circles. Friend lists the
// buddies under collapsible group headers; Party shows the party's members
// and the pending party invitations and creates, leaves, configures and
// fills a party; Boss and the block list are shells of art and buttons. The
// window reads the party, the buddy list and the notifications itself on
// every update and draw, so nothing has to tell it of a change.
//
// The hit rows of every list are rebuilt by each draw; the mouse handlers
// test the rows of the last drawn frame.
class UIUserList : public UIDragElement<PosUSERLIST> {
public:
    static constexpr Type TYPE = USERLIST;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Tab : uint16_t { FRIEND = 0, PARTY = 1, BOSS = 2, BLACKLIST = 3 };

    // A tab's number is its button's id; every sub-tab value is the id of
    // its sub-tab button.
    enum Buttons : uint16_t {
        BT_TAB_FRIEND = 0,
        BT_TAB_PARTY = 1,
        BT_TAB_BOSS = 2,
        BT_TAB_BLACKLIST = 3,
        BT_PARTY_MEMBERS = 4,
        BT_PARTY_INVITATIONS = 5,
        BT_FRIEND_ALL = 6,
        BT_FRIEND_ONLINE = 7,
        BT_BLACKLIST_INDIVIDUAL = 8,
        BT_BLACKLIST_GUILD = 9,
        BT_CLOSE = 10,
        BT_PARTY_MAKE = 11,
        BT_PARTY_INVITE = 12,
        BT_PARTY_OUT = 13,
        BT_PARTY_SETTINGS = 14,
        BT_PARTY_LEVEL = 15,
        BT_ADD_FRIEND = 17,
        BT_ADD_GROUP = 18,
        BT_PLUS_FRIEND = 19,
        BT_SHEET_CLOSE = 20,
        BT_BOSS_ICON_FIRST = 21,
        BT_BOSS_ICON_LAST = 25,
        BT_BOSS_ARROW_LEFT = 26,
        BT_BOSS_ARROW_RIGHT = 27,
        BT_BOSS_ARROW2_LEFT = 28,
        BT_BOSS_ARROW2_RIGHT = 29,
        BT_BOSS_ENTRY = 30,
        BT_BLACKLIST_ADD = 31,
        BT_BLACKLIST_DELETE = 32
    };

    static constexpr int16_t WIDTH = 276;
    static constexpr int16_t HEIGHT = 390;
    static constexpr std::size_t MEMBER_ROWS = 6;
    static constexpr std::size_t INVITE_ROWS = 9;

    // The Friend tab's list viewport and the band in which its rows are
    // drawn (Y strictly between the two bounds), relative to the window.
    static constexpr int16_t LIST_LEFT = 10;
    static constexpr int16_t LIST_TOP = 116;
    static constexpr int16_t LIST_RIGHT = 245;
    static constexpr int16_t LIST_BOTTOM = 275;
    static constexpr int16_t SHOWN_ABOVE = 98;
    static constexpr int16_t HEADER_HEIGHT = 18;
    static constexpr int16_t BUDDY_PITCH = 20;
    static constexpr int16_t GROUP_GAP = 4;
    static constexpr int16_t SCROLL_STEP = 18;

    static constexpr const char* DEFAULT_GROUP = "Default Group";
    static constexpr const char* LEAVE_QUESTION = "Are you sure you want to leave the party?";
    static constexpr const char* BLACKLIST_NOTICE = "Block list is not supported on this server.";

    struct InviteRow {
        int32_t notification_id = 0;
        Rectangle<int16_t> bounds;
    };
    struct MemberRow {
        int32_t member_id = 0;
        std::string name;
        Rectangle<int16_t> bounds;
    };
    struct BuddyRow {
        int32_t buddy_id = 0;
        Rectangle<int16_t> bounds;
    };
    struct GroupRow {
        // Index into the group records, which a draw only grows.
        std::size_t group = 0;
        Rectangle<int16_t> bounds;
    };

    explicit UIUserList(uint16_t tab);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void doubleclick(Point<int16_t> cursor) override;
    void rightclick(Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double amount) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    void change_tab(uint8_t tab);
    uint16_t get_tab() const { return tab_; }
    void change_party_tab(uint8_t sub_tab);
    void change_friend_filter(uint8_t filter);
    void change_blacklist_tab(uint8_t sub_tab);
    uint16_t get_party_tab() const { return party_tab_; }
    uint16_t get_friend_filter() const { return friend_filter_; }
    uint16_t get_blacklist_tab() const { return blacklist_tab_; }

    // True when a goes before b: online before offline, then by name in
    // unsigned byte order, a name before any longer name it begins.
    static bool compare_buddies(const BuddyEntry& a, const BuddyEntry& b);
    // The answer to the leave question: yes leaves the party.
    static void confirm_leave(bool yes);

    // Whether the invitations sub-tab lists a notification: a title with
    // "Party", or a party invitation card. Its label is its text up to the
    // first " has invited" (the inviter's name), or the whole text.
    static bool lists_invitation(const std::string& title, const std::string& text);
    static std::string_view invitation_label(const std::string& text);

    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }

    // What the last draw and update left for the mouse and for tests.
    const std::vector<InviteRow>& get_invite_rows() const { return invite_rows_; }
    const std::vector<MemberRow>& get_member_rows() const { return member_rows_; }
    const std::vector<BuddyRow>& get_buddy_rows() const { return buddy_rows_; }
    const std::vector<GroupRow>& get_group_rows() const { return group_rows_; }
    const std::string& group_name(std::size_t group) const { return groups_[group].name; }
    // Whether the group is shown expanded; false for a group never drawn.
    bool is_expanded(const std::string& group) const;
    const Text& invite_text(std::size_t row) const { return invite_texts_[row]; }
    const Text& member_name(std::size_t row) const { return member_names_[row]; }
    const Text& member_level(std::size_t row) const { return member_levels_[row]; }
    const Text& member_job(std::size_t row) const { return member_jobs_[row]; }
    // The Friend tab's drawn texts: row k of the rows drawn, header k of the
    // headers drawn.
    const Text& buddy_name(std::size_t row) const { return buddy_names_[row]; }
    const Text& buddy_channel(std::size_t row) const { return buddy_channels_[row]; }
    const Text& group_header(std::size_t row) const { return group_headers_[row]; }
    const Text& get_counter() const { return counter_; }
    int32_t get_hovered_buddy() const { return hovered_buddy_; }
    int16_t get_scroll_offset() const { return scroll_offset_; }
    int16_t get_max_scroll() const { return max_scroll_; }
    const Rectangle<int16_t>& get_list_area() const { return list_area_; }
    // The buddy tooltip as last drawn: its height (0 when none was drawn)
    // and its texts.
    int16_t get_tooltip_height() const { return tooltip_height_; }
    const Text& get_tooltip_location() const { return tooltip_location_; }
    const Text& get_tooltip_status() const { return tooltip_status_; }
    const Text& get_tooltip_memo() const { return tooltip_memo_; }

private:
    // One buddy group of the Friend tab as the draws met it. Records are
    // kept in name order and never removed, so their storage is reused.
    struct FriendGroup {
        std::string name;
        std::vector<const BuddyEntry*> entries;
        int32_t online = 0;
        bool present = false;
        bool expanded = true;
    };

    // Ids outside the button map (a tab value no button has) are ignored.
    void set_active(uint16_t id, bool active);
    void set_state(uint16_t id, Button::State state);
    // Stores a sub-tab value: the old one's button NORMAL, the new one's PRESSED.
    void switch_sub_tab(uint16_t& member, uint16_t value);
    Point<int16_t> at(int32_t x, int32_t y) const;

    void update_party();
    void draw_party() const;
    void draw_members() const;
    void draw_invitations() const;

    void build_friend_art();
    void draw_friends(float alpha) const;
    void group_buddies() const;
    void draw_buddy_tooltip() const;
    Cursor::State send_cursor_friends(bool clicked, Point<int16_t> cursor);
    void rightclick_friends(Point<int16_t> cursor);

    uint16_t tab_ = FRIEND;
    uint16_t party_tab_ = BT_PARTY_MEMBERS;
    uint16_t friend_filter_ = BT_FRIEND_ALL;
    uint16_t blacklist_tab_ = BT_BLACKLIST_INDIVIDUAL;
    Texture background_;

    // Party tab.
    Texture party_title_;
    Texture member_header_;
    Texture member_row_;
    Texture user_on_;
    Texture user_off_;
    Texture leader_icon_;
    Texture search_party_name_;
    Texture search_request_;
    Texture search_table_;
    std::array<Texture, 4> invite_pieces_;
    Texture accept_;
    Text party_none_;
    Slider invite_slider_;
    mutable std::array<Text, INVITE_ROWS> invite_texts_;
    mutable std::vector<InviteRow> invite_rows_;
    std::vector<PartyMember> members_;
    std::array<Text, MEMBER_ROWS> member_names_;
    std::array<Text, MEMBER_ROWS> member_levels_;
    std::array<Text, MEMBER_ROWS> member_jobs_;
    mutable std::vector<MemberRow> member_rows_;

    // Boss tab and block list.
    std::vector<Sprite> boss_sprites_;
    Texture blacklist_base_;
    Texture blacklist_sheet_;
    Text blacklist_none_;

    // Friend tab.
    std::vector<Sprite> friend_sprites_;
    Texture group_header_art_;
    std::array<Texture, 2> buddy_row_art_;
    Texture group_top_art_;
    Texture group_open_mark_;
    Texture group_closed_mark_;
    NineFrame tooltip_frame_;
    Texture tooltip_cover_;
    mutable Text counter_;
    Text location_;
    // One text per drawn row, header and channel, so that an unchanged list
    // lays nothing out again.
    mutable std::vector<Text> buddy_names_;
    mutable std::vector<Text> buddy_channels_;
    mutable std::vector<Text> group_headers_;
    mutable Text measure_;
    mutable Text tooltip_location_;
    Text tooltip_hint_whisper_;
    Text tooltip_hint_menu_;
    mutable Text tooltip_status_;
    mutable Text tooltip_memo_;
    mutable int16_t tooltip_height_ = 0;
    mutable std::vector<FriendGroup> groups_;
    mutable std::vector<BuddyRow> buddy_rows_;
    mutable std::vector<GroupRow> group_rows_;
    mutable std::string scratch_;
    int32_t hovered_buddy_ = 0;
    mutable int16_t scroll_offset_ = 0;
    mutable int16_t max_scroll_ = 0;
    mutable Rectangle<int16_t> list_area_;
};

}  // namespace pq
