// The character information window: the request it sends, the name and
// equipment labels it shortens, its party, sighting and report buttons, the
// report window it opens, and the weapon row, over characters the recording
// host puts on the map.
#include "app/core/rectangle.h"
#include "app/game_clock.h"
#include "character/look/char_look.h"
#include "character/quill_bounty_state.h"
#include "character/social/party.h"
#include "data/nx/nx_files.h"
#include "render/text.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_char_info.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/chat/ui_report.h"
#include "ui/windows/notice/ui_notice.h"
#include "ui/windows/party/party_rows.h"

#include "../../../support/look_tables.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Named: the suite's name is also that of the character-info answer's record.
namespace pq::char_info_test {

// A window opened on this id reports is_other() false, which makes it the player's own window in
// these tests.
constexpr int32_t PLAYER = 1;
// Stays below 128 so that the sighting test can write it as a single int8_t followed by three zero
// bytes. A larger id would not fit that initializer.
constexpr int32_t BOB = 102;

// Equipment with records: a sword, a staff, a bow, a claw (another kind), a
// cap with a long name; 1002642 has no record.
constexpr int32_t SWORD = 1302641;
constexpr int32_t STAFF = 1382641;
constexpr int32_t BOW = 1452641;
constexpr int32_t CLAW = 1472641;
constexpr int32_t CAP = 1002641;
constexpr int32_t CAP_WITHOUT_RECORD = 1002642;
constexpr int32_t SHOES = 1072641;

// fake_clock takes no arguments, so the time it returns lives outside the fixture. SetUp puts it
// back to 1000000, so that no test starts from the time an earlier one left behind.
int64_t fake_now = 0;
int64_t fake_clock() {
    return fake_now;
}

// Reads the first two bytes with the low one first: a packet that begins 12, 1 gives 12 + 1 * 256
// = 268. The bytes are signed, so each passes through uint8_t first; otherwise a byte of 0x80 or
// more would fill the upper bits with ones. A packet too short for an opcode gives 0xFFFF, which
// no test asks for.
uint16_t opcode_of(const std::vector<int8_t>& packet) {
    return packet.size() < 2 ? 0xFFFF
                             : static_cast<uint16_t>(static_cast<uint8_t>(packet[0]) |
                                                     (static_cast<uint8_t>(packet[1]) << 8));
}

// Reads four bytes, lowest first, so 102, 0, 0, 0 gives 102. Summing in an unsigned value keeps
// the shift into the top bit well defined, and at() throws on a packet that ends too early instead
// of reading past it.
int32_t int_at(const std::vector<int8_t>& packet, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(packet.at(at + i))) << (8 * i);
    return static_cast<int32_t>(value);
}

// Holds a UI with a chat bar, small generated archives and a recording host. A test puts
// characters on the host's map, opens the window on an id, calls step() to let it read the map,
// then looks at the window, the chat lines and the recorded packets.
class CharInfo : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        test::reset_look_tables();
        fx = std::make_unique<test::UIFixture>();
        chat = fx->state().put<UIChatBar>(Point<int16_t>(512, 720));
        // Lines already in the chat bar at this point are counted, so that chat_texts() can skip
        // them and return only what a test caused.
        welcome_lines = chat->get_lines().size();
        // With a limit of three, the three-member parties below are full and the two-member ones
        // have room.
        party_set_max_members(3);
        party_last_invite_name().clear();
        // The bounty state, like the last invited name and the clock source, is reached through
        // global access and outlives a test. It is cleared here as well as in TearDown, so a test
        // does not depend on what ran before it.
        QuillBountyState::get().set_target_ids({});
        QuillBountyState::get().clear_sightings();
        fake_now = 1000000;
        GameClock::set_source(fake_clock);

        // Indexing a writer node creates it, so the paths below both build the tree and name the
        // pictures the window looks up.
        NxWriter ui;
        auto& character = ui.root()["UIWindow2.img"]["UserInfo"]["character"];
        // The window takes its size from this picture; the first test expects the same 530 by 250
        // back from get_dimension().
        test::put_picture(character["backgrnd"], 530, 250);
        test::put_button_states(character["BtParty"], 60, 20);
        test::put_button_states(character["BtSpotted"], 70, 20);
        test::put_button_states(character["BtReport"], 60, 20);
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);
        // The archives have to be in place before open_on(), since the window looks for its
        // pictures while it is being built.
        nx_ui = open(ui, "UI.nx");

        NxWriter items;
        NxWriter strings;
        // One row feeds two archives: the folder and id place the icon among the items and the
        // name among the strings. CAP_WITHOUT_RECORD is left out on purpose, as a test relies on
        // its lookup failing.
        const struct {
            const char* folder;
            int32_t id;
            const char* name;
        } records[] = {
            {"Weapon", SWORD, "Oak Sword"},
            {"Weapon", STAFF, "Ash Staff"},
            {"Weapon", BOW, "Yew Bow"},
            {"Weapon", CLAW, "Iron Claw"},
            {"Cap", CAP, "A Very Long Winter Cap Of The North"},
            {"Shoes", SHOES, "Boots"},
        };
        for (const auto& r : records) {
            test::put_picture(items.root()[r.folder][test::image_name_of(r.id)]["info"]["icon"], 26, 26);
            strings.root()["Eqp.img"]["Eqp"][r.folder][std::to_string(r.id)]["name"] = r.name;
        }
        nx_character = open(items, "Character.nx");
        nx_string = open(strings, "String.nx");
    }

    // The UI fixture goes first, so its windows are destroyed while the look tables, clock and
    // bounty state they use are still as the test left them. Only then are those globals reset,
    // and the base class finishes last.
    void TearDown() override {
        fx.reset();
        test::reset_look_tables();
        GameClock::set_source(nullptr);
        QuillBountyState::get().set_target_ids({});
        QuillBountyState::get().clear_sightings();
        party_last_invite_name().clear();
        WidgetTest::TearDown();
    }

    // The cast is to a reference, so a host of another type throws std::bad_cast at once rather
    // than giving a null to follow.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }

    // Puts a character on the map wearing the items.
    void on_map(int32_t id, const std::string& name, std::initializer_list<int32_t> equips = {}) {
        // The look is built from nothing and then assigned over any entry with the same id.
        // Calling on_map() again for BOB therefore replaces both the name and the whole outfit; no
        // item from the earlier call remains.
        CharLook look;
        for (int32_t item : equips)
            look.add_equip(item);
        host().characters[id] = {name, look};
    }

    // Builds a new window on each call and points window at it. The UI state owns the window, so
    // references taken from an earlier one must not be used after the next call.
    UICharInfo& open_on(int32_t id) {
        window = fx->state().put<UICharInfo>(id);
        return *window;
    }

    // The window picks up looks, party changes, bounties and the passing of time in update(). A
    // change made on the host shows in the getters only after this call.
    void step() { window->update(); }

    // Returns copies in the order they were sent, so a result taken earlier keeps its size when
    // later presses send more. Tests that count again have to call it again.
    std::vector<std::vector<int8_t>> packets_of(uint16_t opcode) const {
        std::vector<std::vector<int8_t>> out;
        for (const auto& packet : fx->host.packets)
            if (opcode_of(packet) == opcode)
                out.push_back(packet);
        return out;
    }

    // The lines the window added.
    std::vector<std::string> chat_texts() const {
        std::vector<std::string> out;
        for (size_t i = welcome_lines; i < chat->get_lines().size(); ++i)
            out.push_back(chat->get_lines()[i].text);
        return out;
    }

    // A press and release on a point of the window.
    void click(Point<int16_t> relative) {
        // The point is given relative to the window's top left corner and moved to screen
        // coordinates here. Both events go straight to the window, not through the UI's own cursor
        // handling.
        const Point<int16_t> at = window->get_position() + relative;
        window->send_cursor(true, at);
        window->send_cursor(false, at);
    }

    // The raw pointers below refer to elements owned by this fixture's state and dangle once it is
    // reset. The next SetUp replaces chat, and open_on() replaces window.
    std::unique_ptr<test::UIFixture> fx;
    UIChatBar* chat = nullptr;
    size_t welcome_lines = 0;
    UICharInfo* window = nullptr;
};

// BOB is not on the map here, so the request must depend on the id alone. Its ten bytes are the
// two of the opcode, four that are not checked, and the id from offset 6.
TEST_F(CharInfo, ConstructionAsksTheServerAboutTheCharacter) {
    open_on(BOB);
    const auto requests = packets_of(97);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 10u);
    EXPECT_EQ(int_at(requests[0], 6), BOB);
    EXPECT_EQ(window->get_cid(), BOB);
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(530, 250));
}

TEST_F(CharInfo, LongNamesEndInDotsWithinTheRowAndKeepWholeCharacters) {
    struct Case {
        const char* label;
        std::string name;
    };
    const Case cases[] = {
        {"latin", "Bartholomew Wintergreen Of Heathfell"},
        // Two-byte letters: a cut by bytes would leave half a letter.
        {"two-byte", "\xd0\x91\xd0\xbe\xd0\xb3\xd0\xb4\xd0\xb0\xd0\xbd\xd0\xb0 \xd0\x92\xd0\xb8\xd0\xba\xd1\x82\xd0\xbe\xd1\x80\xd0\xbe\xd0\xb2\xd0\xbd\xd0\xb0 \xd0\x91\xd0\xbe\xd0\xbb\xd0\xba\xd0\xbe\xd0\xbd\xd1\x81\xd0\xba\xd0\xb0\xd1\x8f"},
        // Three-byte signs, forty of them.
        {"three-byte", [] {
             // Forty signs of three bytes make 120 bytes, so a cut at an arbitrary byte would miss
             // a character boundary two times out of three.
             std::string euros;
             for (int i = 0; i < 40; ++i)
                 euros += "\xe2\x82\xac";
             return euros;
         }()},
    };
    for (const Case& c : cases) {
        on_map(BOB, c.name);
        open_on(BOB);
        const Text& row = window->get_row(0);
        // Only the drawn row is shortened; get_name() must go on returning the full name.
        EXPECT_EQ(window->get_name(), c.name) << c.label;
        const std::string& shown = row.get_text();
        // Asserted before the substr calls: their start is size() - 2 in an unsigned type, which
        // would wrap on a shorter text. Three bytes also mean that something of the name is left
        // before the dots.
        ASSERT_GE(shown.size(), 3u) << c.label;
        EXPECT_EQ(shown.substr(shown.size() - 2), "..") << c.label;
        EXPECT_LE(row.width(), UICharInfo::NAME_WIDTH) << c.label;
        // What remains without the dots must be a prefix of the name. In UTF-8 a byte of the form
        // 10xxxxxx continues a character, so the byte after the cut may not match 0x80 under the
        // mask 0xC0. For the sign E2 82 AC, a cut after three bytes is followed by E2 and passes,
        // while a cut after one byte is followed by 82 and fails.
        const std::string kept = shown.substr(0, shown.size() - 2);
        EXPECT_EQ(c.name.compare(0, kept.size(), kept), 0) << c.label;
        // The cut lies between characters: the next byte of the name starts one.
        EXPECT_NE(static_cast<uint8_t>(c.name[kept.size()]) & 0xC0, 0x80) << c.label;
    }
    // A name that fits is shown as it is, with no dots.
    on_map(BOB, "Bob");
    open_on(BOB);
    EXPECT_EQ(window->get_row(0).get_text(), "Bob");
}

TEST_F(CharInfo, TheOwnWindowOffersNoAction) {
    on_map(PLAYER, "Rowan", {SWORD});
    // The player is made a bounty target, so the sighting button is missing because the window is
    // the player's own and not for want of a bounty.
    QuillBountyState::get().set_target_ids({PLAYER});
    open_on(PLAYER);
    step();
    EXPECT_FALSE(window->is_other());
    for (uint16_t id : {UICharInfo::BT_PARTY, UICharInfo::BT_SPOTTED, UICharInfo::BT_REPORT})
        EXPECT_FALSE(window->get_button(id)->is_active()) << id;
    // The server's figures arrive after the window is open. They fill row 1, yet must not bring
    // the party button to life on the next step.
    window->update_stats(PLAYER, 5);
    step();
    EXPECT_EQ(window->get_button(UICharInfo::BT_PARTY)->get_state(), Button::DISABLED);
    EXPECT_EQ(window->get_row(1).get_text(), "5");
}

TEST_F(CharInfo, APartyMembersButtonIsShownInactiveAndEachClickSaysWhyOnce) {
    on_map(BOB, "Bob");
    // The player leads this party and two of three places are taken, so neither leadership nor
    // size blocks the invitation. Being a member already is the one reason left.
    host().party.set(7, {{PLAYER, "Rowan"}, {BOB, "Bob"}}, PLAYER);
    open_on(BOB);
    step();
    EXPECT_EQ(window->get_party_reason(), "This hero is already in your party.");
    const Button& invite = *window->get_button(UICharInfo::BT_PARTY);
    EXPECT_FALSE(invite.is_active());

    // Drawn all the same, once as a button and once faded over it.
    new_frame();
    window->draw(1.0f);
    // Counts the pictures drawn with their corner at (8, 218), the party button's place. An
    // inactive button must still leave at least one there.
    size_t party_quads = 0;
    for (const test::DrawnQuad& quad : drawn_pictures())
        if (quad.left_top() == window->get_position() + Point<int16_t>(8, 218))
            ++party_quads;
    EXPECT_GE(party_quads, 1u);

    // Lies 12 pixels right and 10 down inside the 60 by 20 button whose corner is at (8, 218).
    const Point<int16_t> on_button = window->get_position() + Point<int16_t>(20, 228);
    // Six pressed events and two releases must give two chat lines. The reason is told on the
    // first event of a press, and the release is what lets the next press tell it again.
    for (int press = 0; press < 2; ++press) {
        // A held button sends a cursor event every step.
        for (int held = 0; held < 3; ++held)
            window->send_cursor(true, on_button);
        window->send_cursor(false, on_button);
    }
    EXPECT_EQ(chat_texts(), (std::vector<std::string>{"This hero is already in your party.",
                                                      "This hero is already in your party."}));
    EXPECT_EQ(chat->get_lines().back().type, ChatLineType::ERROR);
    EXPECT_TRUE(packets_of(124).empty());
}

TEST_F(CharInfo, AFullPartyOrNoLeadershipBlocksTheInvitation) {
    struct Case {
        const char* label;
        int32_t leader;
        std::vector<PartyMember> members;
        const char* reason;
    };
    // The third case fixes the order of the checks: when the party is full and the player does not
    // lead it, the leadership reason wins.
    const Case cases[] = {
        {"full, as leader", PLAYER, {{PLAYER, "Rowan"}, {3, "Ann"}, {4, "Cid"}}, "Your party is full."},
        {"room, not leader", 3, {{PLAYER, "Rowan"}, {3, "Ann"}}, "Only the party leader can invite."},
        {"full, not leader", 3, {{PLAYER, "Rowan"}, {3, "Ann"}, {4, "Cid"}}, "Only the party leader can invite."},
        {"room, as leader", PLAYER, {{PLAYER, "Rowan"}, {3, "Ann"}}, ""},
    };
    on_map(BOB, "Bob");
    for (const Case& c : cases) {
        host().party.set(7, c.members, c.leader);
        open_on(BOB);
        step();
        EXPECT_EQ(window->get_party_reason(), c.reason) << c.label;
        // The button is active exactly when no reason is given, so the two can never disagree.
        EXPECT_EQ(window->get_button(UICharInfo::BT_PARTY)->is_active(), std::string(c.reason).empty()) << c.label;
    }
    // Without a party anyone may be invited.
    host().party.clear();
    open_on(BOB);
    step();
    EXPECT_TRUE(window->get_party_reason().empty());
}

TEST_F(CharInfo, AnInvitationIsSentRememberedAndToldInTheChat) {
    on_map(BOB, "Bob");
    open_on(BOB);
    step();
    // Without this check an inactive button would make the click below add a chat line with a
    // reason instead of an invitation.
    ASSERT_TRUE(window->get_button(UICharInfo::BT_PARTY)->is_active());
    click({20, 228});
    const auto invites = packets_of(124);
    ASSERT_EQ(invites.size(), 1u);
    // The opcode 124 and the name's length of 3 each take two bytes, low byte first, with one byte
    // of 4 between them. The letters follow without a terminating zero.
    EXPECT_EQ(invites[0], (std::vector<int8_t>{124, 0, 4, 3, 0, 'B', 'o', 'b'}));
    EXPECT_EQ(party_last_invite_name(), "Bob");
    ASSERT_EQ(chat_texts(), (std::vector<std::string>{"Invite sent to Bob."}));
    EXPECT_EQ(chat->get_lines().back().type, ChatLineType::PARTY);

    // Off the map the last name seen is invited.
    host().characters.erase(BOB);
    // After this step the window finds no character under its id, so the second invitation has to
    // use the name it kept.
    step();
    EXPECT_EQ(window->button_pressed(UICharInfo::BT_PARTY), Button::NORMAL);
    EXPECT_EQ(packets_of(124).size(), 2u);
}

TEST_F(CharInfo, TwoSightingsWithinTheCooldownSendOneReport) {
    on_map(BOB, "Bob");
    QuillBountyState::get().set_target_ids({BOB});
    open_on(BOB);
    step();
    const Button& spotted = *window->get_button(UICharInfo::BT_SPOTTED);
    ASSERT_TRUE(spotted.is_active());

    // button_pressed() is called directly, here and below. It reaches the handler even while the
    // button is inactive, so the cooldown is tested in the handler itself and not just in the
    // button's state.
    EXPECT_EQ(window->button_pressed(UICharInfo::BT_SPOTTED), Button::DISABLED);
    // One millisecond short of the 30000 the cooldown lasts: the button must still be inactive and
    // a press must send nothing.
    fake_now += 29999;
    step();
    EXPECT_FALSE(spotted.is_active());
    EXPECT_EQ(window->button_pressed(UICharInfo::BT_SPOTTED), Button::DISABLED);
    auto reports = packets_of(268);
    ASSERT_EQ(reports.size(), 1u);
    // 12 and 1 are the opcode, 12 + 1 * 256 = 268. After the byte 3 comes the character's id in
    // four bytes, low byte first.
    EXPECT_EQ(reports[0], (std::vector<int8_t>{12, 1, 3, BOB, 0, 0, 0}));
    EXPECT_EQ(chat_texts(), (std::vector<std::string>{"You told the Wanted Board where Bob is."}));
    EXPECT_EQ(chat->get_lines().back().type, ChatLineType::NOTICE);

    // Brings the time since the first report to exactly 30000, the first moment at which another
    // one is allowed.
    fake_now += 1;
    step();
    EXPECT_TRUE(spotted.is_active());
    window->button_pressed(UICharInfo::BT_SPOTTED);
    EXPECT_EQ(packets_of(268).size(), 2u);

    // Off the map the button stays and nothing is sent.
    fake_now += 60000;
    // The added minute has already ended the cooldown, so the disabled state below can only come
    // from the character having left the map.
    host().characters.erase(BOB);
    step();
    EXPECT_EQ(spotted.get_state(), Button::DISABLED);
    window->button_pressed(UICharInfo::BT_SPOTTED);
    EXPECT_EQ(packets_of(268).size(), 2u);

    // A character without a bounty has no sighting button.
    QuillBountyState::get().set_target_ids({});
    step();
    EXPECT_FALSE(window->get_button(UICharInfo::BT_SPOTTED)->is_active());
}

TEST_F(CharInfo, AReportOffTheMapSaysTheHeroIsNotThere) {
    open_on(BOB);
    step();
    EXPECT_EQ(window->button_pressed(UICharInfo::BT_REPORT), Button::NORMAL);
    // dynamic_cast passes a null through, so the assertion below catches both a missing notice and
    // an element of another type in its place.
    const auto* notice = dynamic_cast<const UINotice*>(fx->state().get(UIElement::NOTICE));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->get_message(), "That hero is not on your map.");
}

TEST_F(CharInfo, TheWeaponRowNamesTheKindOfWeapon) {
    struct Case {
        int32_t weapon;
        const char* row;
    };
    // The first case wears nothing at all; the claw has a record but belongs to none of the named
    // kinds, so its row falls back to "Other".
    const Case cases[] = {{0, "None"}, {SWORD, "Sword"}, {STAFF, "Staff"}, {BOW, "Bow"}, {CLAW, "Other"}};
    for (const Case& c : cases) {
        if (c.weapon == 0)
            on_map(BOB, "Bob");
        else
            on_map(BOB, "Bob", {c.weapon});
        open_on(BOB);
        // Construction does not read the look, so the row has no text until the first update().
        EXPECT_TRUE(window->get_row(2).empty()) << "before the look is seen";
        step();
        EXPECT_EQ(window->get_row(2).get_text(), c.row) << c.weapon;
    }
}

TEST_F(CharInfo, OnlyChangedSlotsAreRebuiltAndUnknownItemsSaySo) {
    on_map(BOB, "Bob", {SWORD, CAP, SHOES});
    open_on(BOB);
    EXPECT_FALSE(window->equips_ready());
    step();
    ASSERT_TRUE(window->equips_ready());
    // Slot 0 is the weapon, 1 the cap and 4 the shoes, while slot 2 has nothing in it. The full
    // item name is kept beside the shortened label, as the cap shows.
    EXPECT_EQ(window->get_equip_name(0), "Oak Sword");
    EXPECT_EQ(window->get_label(0).get_text(), "Oak Sword");
    EXPECT_EQ(window->get_equip_name(1), "A Very Long Winter Cap Of The North");
    const std::string& cap_label = window->get_label(1).get_text();
    EXPECT_EQ(cap_label.substr(cap_label.size() - 2), "..");
    EXPECT_LE(window->get_label(1).width(), UICharInfo::LABEL_WIDTH);
    EXPECT_EQ(window->get_label(2).get_text(), "Empty");
    EXPECT_EQ(window->get_label(4).get_text(), "Boots");

    // A label changed behind the window's back stays while its slot keeps
    // its item; the changed slot is rebuilt.
    const_cast<Text&>(window->get_label(0)).change_text("marker");
    // A second cap takes the first one's slot, so slot 1 changes while the weapon in slot 0 stays
    // the same.
    host().characters[BOB].look.add_equip(CAP_WITHOUT_RECORD);
    step();
    EXPECT_EQ(window->get_label(0).get_text(), "marker");
    EXPECT_EQ(window->get_equip_id(1), CAP_WITHOUT_RECORD);
    EXPECT_EQ(window->get_label(1).get_text(), "Unknown item");
    EXPECT_EQ(window->get_equip_name(1), "Unknown item");

    // The box of a slot with an item shows its full name as the tooltip.
    const Point<int16_t> cap_box = UICharInfo::equip_slot_position(1) + Point<int16_t>(5, 5);
    // equip_slot_at() undoes equip_slot_position(): a point five pixels inside box 1 gives 1
    // again, and a point in no box gives -1.
    EXPECT_EQ(UICharInfo::equip_slot_at(cap_box), 1);
    EXPECT_EQ(UICharInfo::equip_slot_at({0, 0}), -1);
}

TEST_F(CharInfo, TheLookAndEquipmentStayAsLastSeenWhenTheCharacterLeaves) {
    on_map(BOB, "Bob", {SWORD});
    open_on(BOB);
    step();
    ASSERT_TRUE(window->has_look());
    // With the entry gone the next step has nothing to read. It must leave the stored look, weapon
    // row and name alone and not fall back to "None".
    host().characters.erase(BOB);
    step();
    EXPECT_TRUE(window->has_look());
    EXPECT_EQ(window->get_look().get_equips().get_weapon(), SWORD);
    EXPECT_EQ(window->get_row(2).get_text(), "Sword");
    EXPECT_EQ(window->get_name(), "Bob");
}

TEST_F(CharInfo, EscapeAndTheCloseButtonHideTheWindow) {
    open_on(BOB);
    // The last argument marks the key as Escape; the key code itself is 0. Closing only hides the
    // window, so the same object can be shown again below to try its close button.
    window->send_key(0, true, true);
    EXPECT_FALSE(window->is_active());
    window->make_active();
    EXPECT_EQ(window->button_pressed(UICharInfo::BT_CLOSE), Button::NORMAL);
    EXPECT_FALSE(window->is_active());
}

// The report button: a report window on the character shown, built anew.
class ReportOpener : public CharInfo {
protected:
    UIReport* report() { return UI::get().get_element<UIReport>(); }
    const UINotice* notice() { return dynamic_cast<const UINotice*>(fx->state().get(UIElement::NOTICE)); }
    // Clicks the middle of the button wherever the window has placed it. The ASSERT leaves just
    // this helper when it fails, not the test that called it.
    void click_report() {
        const Button* button = window->get_button(UICharInfo::BT_REPORT);
        ASSERT_NE(button, nullptr);
        // Bounds taken from a zero origin are relative to the window, which is what click()
        // expects. A button from x 100 to 160 would be clicked at (100 + 160) / 2 = 130.
        const Rectangle<int16_t> box = button->bounds(Point<int16_t>());
        click({static_cast<int16_t>((box.left() + box.right()) / 2),
               static_cast<int16_t>((box.top() + box.bottom()) / 2)});
    }
};

TEST_F(ReportOpener, ACharacterOnTheMapGetsANewReportWhateverReportWasOpen) {
    struct Case {
        const char* label;
        const char* open_before;  // null: no report window before
        bool shown_before;
    };
    const Case cases[] = {
        {"none open", nullptr, false},
        {"another's shown", "Kim", true},
        {"another's hidden", "Kim", false},
        // A second press keeps the character's report open: it is built
        // again, not toggled away.
        {"the same one shown", "Bob", true},
    };
    on_map(BOB, "Bob");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The report left by the previous case would otherwise count as already open, and an old
        // notice would fail the check at the end.
        fx->state().remove(UIElement::REPORT);
        fx->state().remove(UIElement::NOTICE);
        if (c.open_before != nullptr) {
            UIReport* before = fx->state().put<UIReport>(c.open_before);
            // A hidden report stays in the UI state, so this case differs from having none: the
            // click must replace it and not merely show it again.
            if (!c.shown_before)
                before->deactivate();
        }
        open_on(BOB);
        step();
        click_report();
        UIReport* opened = report();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->is_active());
        EXPECT_EQ(opened->get_name(), "Bob");
        EXPECT_EQ(notice(), nullptr);
    }

    // The window can report: a reason chosen, Send sends the name.
    UIReport& opened = *report();
    // The point is relative to the report window. Pressing and releasing there picks the first
    // reason before button 0 sends the report.
    const Point<int16_t> first_reason = opened.get_position() + Point<int16_t>(20, 60);
    opened.send_cursor(true, first_reason);
    opened.send_cursor(false, first_reason);
    EXPECT_EQ(opened.button_pressed(0), Button::NORMAL);
    const auto reports = packets_of(106);
    // All four cases above opened report windows, so a count of one also shows that opening a
    // report sends nothing.
    ASSERT_EQ(reports.size(), 1u);
    const std::string sent(reports[0].begin(), reports[0].end());
    EXPECT_NE(sent.find("Bob"), std::string::npos);
}

TEST_F(ReportOpener, ACharacterOffTheMapGetsTheNoticeAndAnOpenReportStays) {
    fx->state().put<UIReport>("Kim");
    open_on(BOB);
    step();
    click_report();
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_message(), "That hero is not on your map.");
    ASSERT_NE(report(), nullptr);
    // The refused click leaves the report on Kim as it was; the notice appears beside it.
    EXPECT_EQ(report()->get_name(), "Kim");

    // One's own window never reaches the report: the button is not offered,
    // and a press that came anyway gets the notice.
    fx->state().remove(UIElement::NOTICE);
    fx->state().remove(UIElement::REPORT);
    // The player is on the map here, so the notice below comes from the window being the player's
    // own, not from an absent character.
    on_map(PLAYER, "Rowan");
    open_on(PLAYER);
    step();
    EXPECT_FALSE(window->get_button(UICharInfo::BT_REPORT)->is_active());
    EXPECT_EQ(window->button_pressed(UICharInfo::BT_REPORT), Button::NORMAL);
    EXPECT_EQ(report(), nullptr);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_message(), "That hero is not on your map.");
}

}  // namespace pq::char_info_test
