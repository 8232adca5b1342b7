// The party panel: its rows, bars and statuses, and the party HP bars it
// hands to the characters on the map.
#include "app/core/configuration.h"
#include "character/social/party.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/party/party_rows.h"
#include "ui/windows/party/ui_party_hud.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

constexpr int32_t HUD_MAP = 100000000;
// The same id goes to the host and into the party, which is how the panel tells the player from
// the others and leaves her out of its rows.
constexpr int32_t SELF = 1;

// The defaults describe a member who gets a bar: online, on the player's map, with 50 of 100 HP.
// Each test changes only what it is about.
PartyMember party_member(int32_t id, std::string name, bool online = true, int32_t map = HUD_MAP, int32_t hp = 50,
                         int32_t max_hp = 100) {
    PartyMember m;
    m.id = id;
    m.name = std::move(name);
    m.level = 35;
    m.online = online;
    // Offline members carry channel -1. A test that wants another channel sets it on the returned
    // member.
    m.channel = online ? 0 : -1;
    m.map_id = map;
    m.hp = hp;
    m.max_hp = max_hp;
    return m;
}

// True when the bytes are whole UTF-8 characters.
bool whole_characters(const std::string& s) {
    // The step is taken at the end of the body, by the length of the character just checked.
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<uint8_t>(s[i]);
        // The lead byte gives the length: 0xC3 starts two bytes, 0xE6 three. A byte from 0x80 to
        // 0xBF can only continue a character, so finding it here gives 0 and the text fails.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // A character cut off at the end is caught here, before the loop below would read past the
        // string.
        if (length == 0 || i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Runs the panel on a small archive of its own. The art sizes carry the layout numbers used below:
// a top of 24, 30 for each row and a bottom of 8, so one row makes 62 and four make 152.
class PartyHud : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<test::UIFixture>();
        // The member limit and the stored position belong to the whole process, not to the panel,
        // so each test begins from known values.
        party_set_max_members(3);
        Configuration::get<PosPARTYHUD>().set_point({560, 320});
        host().oid = SELF;
        host().map = HUD_MAP;

        NxWriter ui;
        auto& art = ui.root()["UIWindow2.img"]["QuillParty"];
        test::put_picture(art["hudTop"], 156, 24);
        test::put_picture(art["hudMid"], 156, 1);
        test::put_picture(art["hudBottom"], 156, 8);
        // The track is two pixels longer and two higher than a full bar, which leaves a one-pixel
        // edge around the 118 x 5 fill.
        test::put_picture(art["hudTrack"], 120, 7);
        test::put_picture(art["hpFill"], 2, 5);
        const char* kinds[] = {"none", "sword", "bow", "staff"};
        for (uint16_t i = 0; i < 4; ++i)
            test::put_picture(art["weaponS"][kinds[i]], static_cast<uint16_t>(14 + i), 14);
        // The art has to be in the global archive before a panel is opened, and the pictures are
        // named from the same nodes so that the draw log can be searched by label.
        nx_ui = open(ui, "UI.nx");
        const NxNode node = nx_ui["UIWindow2.img"]["QuillParty"];
        for (const char* part : {"hudTop", "hudMid", "hudBottom", "hudTrack", "hpFill"})
            name(node[part], part);
        for (const char* kind : kinds)
            name(node["weaponS"][kind], kind);
    }
    void TearDown() override {
        // Torn down in the reverse of the setup order: the UI with its windows goes first, then
        // the base fixture.
        fx.reset();
        // RowHelpers leaves a limit of 1 and another test a moved position; both are put back for
        // whatever runs next in this process.
        party_set_max_members(3);
        Configuration::get<PosPARTYHUD>().set_point({560, 320});
        WidgetTest::TearDown();
    }

    // The cast to a reference throws std::bad_cast if the UI holds another kind of host, so a
    // wrong setup stops here.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    UIPartyHUD& open_hud() {
        // Each call puts in a new panel, and hud then points to that one, so a test may open a
        // second panel after changing the stored settings.
        hud = fx->state().put<UIPartyHUD>();
        return *hud;
    }
    void set_party(std::vector<PartyMember> others) {
        // The player goes in front of the others, so a list of four makes a party of five.
        others.insert(others.begin(), party_member(SELF, "Me"));
        host().party.set(9, std::move(others), SELF);
    }
    std::vector<test::DrawnQuad> draw_frame() {
        new_frame();
        hud->draw(1.0f);
        return drawn_pictures();
    }
    // Draws a new frame on every call, so the result shows the party as it is now. The panel's
    // texts can be read afterwards for the same state.
    std::vector<test::DrawnQuad> named(const std::string& label) {
        std::vector<test::DrawnQuad> out;
        for (const test::DrawnQuad& q : draw_frame())
            if (q.name == label)
                out.push_back(q);
        return out;
    }

    std::unique_ptr<test::UIFixture> fx;
    UIPartyHUD* hud = nullptr;
};

TEST_F(PartyHud, AloneInAParty) {
    set_party({});
    open_hud();
    UI::get().update();
    const Point<int16_t> at = hud->get_position();
    const auto quads = draw_frame();
    // Only the three frame pieces are drawn: no weapon icon, no track and no fill for the player
    // herself.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[1].name, "hudMid");
    // The one-pixel middle is stretched to a full row of 30, kept for the "No one else yet" line,
    // so the bottom starts at 24 + 30 = 54.
    EXPECT_EQ(quads[1].height(), 30);
    EXPECT_EQ(quads[2].top, at.y() + 54);
    EXPECT_EQ(hud->get_title().get_text(), "Party 1/3");
    EXPECT_EQ(hud->get_no_one().get_text(), "No one else yet");
    EXPECT_EQ(hud->get_dimension(), Point<int16_t>(156, 62));
}

TEST_F(PartyHud, BarWidths) {
    struct Case {
        int32_t hp, max_hp;
        int16_t width;
    };
    // The width is 118 * hp / max_hp rounded down, with the HP held between 0 and the maximum: 50
    // of 100 gives 59, 1 of 1000 gives 0.118 and so 0, and 150 of 100 stays at 118.
    const Case cases[] = {{0, 100, 0}, {-5, 100, 0}, {1, 1000, 0}, {50, 100, 59}, {150, 100, 118}, {100, 100, 118}};
    open_hud();
    int32_t id = 2;
    for (const Case& c : cases) {
        EXPECT_EQ(UIPartyHUD::bar_width(c.hp, c.max_hp), c.width) << c.hp << "/" << c.max_hp;
        // A new id each time: a member who stays keeps the HP known for her.
        set_party({party_member(++id, "Ann", true, HUD_MAP, c.hp, c.max_hp)});
        const Point<int16_t> at = hud->get_position();
        const auto tracks = named("hudTrack");
        ASSERT_EQ(tracks.size(), 1u);
        EXPECT_EQ(tracks[0].left_top(), at + Point<int16_t>(26, 43));
        const auto fills = named("hpFill");
        // At width 0 the fill is left out altogether, while the track is still drawn.
        if (c.width == 0) {
            EXPECT_TRUE(fills.empty()) << c.hp;
        } else {
            ASSERT_EQ(fills.size(), 1u);
            EXPECT_EQ(fills[0].width(), c.width);
            EXPECT_EQ(fills[0].height(), 5);
            // One pixel right of and below the track's corner at (26, 43).
            EXPECT_EQ(fills[0].left_top(), at + Point<int16_t>(27, 44));
        }
    }
}

TEST_F(PartyHud, StatusesAndWhoGetsABar) {
    struct Case {
        PartyMember member;
        const char* status;  // empty: the bar
    };
    // On another channel but with the same map id: the channel does not decide who gets a bar.
    PartyMember other_channel = party_member(5, "Cat");
    other_channel.channel = 3;
    // Dee is on the player's map, but with a maximum of 0 there is no share of HP to draw, so she
    // gets the status text in place of a bar.
    const Case cases[] = {
        {party_member(2, "Ann", false), "Offline"},
        {party_member(3, "Bea", true, 200000000), "On another map"},
        {party_member(4, "Dee", true, HUD_MAP, 0, 0), "On another map"},
        {other_channel, ""},
    };
    open_hud();
    for (const Case& c : cases) {
        set_party({c.member});
        const auto tracks = named("hudTrack");
        if (c.status[0] == '\0') {
            EXPECT_EQ(tracks.size(), 1u) << c.member.name;
        } else {
            EXPECT_TRUE(tracks.empty()) << c.member.name;
            EXPECT_EQ(hud->get_status().get_text(), c.status);
        }
        // The colour follows the online flag alone: a member on another map is still white.
        EXPECT_EQ(hud->get_name().get_color(), c.member.online ? Text::WHITE : Text::SILVER);
    }

    // Only characters on the map get a party bar.
    host().weapons = {{7, 1302000}};
    // Bea is elsewhere and has no entry in the host's weapons; Eve is here and has one, so only
    // her HP, 70 of 90, reaches the map.
    set_party({party_member(6, "Bea", true, 200000000), party_member(7, "Eve", true, HUD_MAP, 70, 90)});
    UI::get().update();
    EXPECT_EQ(fx->host.party_hp, (std::map<int32_t, std::pair<int32_t, int32_t>>{{7, {70, 90}}}));
}

TEST_F(PartyHud, FourOthersFillFourRows) {
    // The ids begin with weapon types 130, 145 and 138, which stand for sword, bow and staff.
    // Member 5 has no entry and gets the "none" icon.
    host().weapons = {{2, 1302000}, {3, 1452000}, {4, 1382000}};
    set_party({party_member(2, "Ann"), party_member(3, "Bea"), party_member(4, "Cat"), party_member(5, "Dee")});
    open_hud();
    UI::get().update();
    EXPECT_EQ(hud->get_dimension(), Point<int16_t>(156, 152));
    const Point<int16_t> at = hud->get_position();
    std::vector<std::pair<std::string, int16_t>> icons;
    const auto quads = draw_frame();
    // The limit of 3 is only shown in the title; it does not cut the rows, and all four others are
    // listed.
    EXPECT_EQ(hud->get_title().get_text(), "Party 5/3");
    for (const test::DrawnQuad& q : quads) {
        if (q.name == "none" || q.name == "sword" || q.name == "bow" || q.name == "staff")
            icons.emplace_back(q.name, static_cast<int16_t>(q.top - at.y()));
        if (q.name == "hudBottom") {
            EXPECT_EQ(q.top, at.y() + 144);
        }
    }
    // Icons sit 4 pixels below the top of their row: 24 + 4 = 28, then 30 further for each row.
    const std::vector<std::pair<std::string, int16_t>> expected = {
        {"sword", 28}, {"bow", 58}, {"staff", 88}, {"none", 118}};
    EXPECT_EQ(icons, expected);
}

TEST_F(PartyHud, AMemberWhoLeavesLosesHerBarOnTheNextShownStep) {
    // Both are on the map with weapon 0, so they can get bars without holding anything.
    host().weapons = {{2, 0}, {3, 0}};
    set_party({party_member(2, "Ann"), party_member(3, "Bea")});
    open_hud();
    UI::get().update();
    EXPECT_EQ(fx->host.party_hp.size(), 2u);

    set_party({party_member(2, "Ann")});
    // A hidden panel does not hand out bars, so the one for member 3 outlives her leaving until
    // the panel is shown and updated again.
    hud->deactivate();
    UI::get().update();
    EXPECT_EQ(fx->host.party_hp.count(3), 1u);
    hud->make_active();
    UI::get().update();
    EXPECT_EQ(fx->host.party_hp.count(3), 0u);
    EXPECT_EQ(fx->host.party_hp.count(2), 1u);

    // Leaving the party clears every bar; the panel takes no room.
    host().party.clear();
    UI::get().update();
    EXPECT_TRUE(fx->host.party_hp.empty());
    EXPECT_EQ(hud->get_dimension(), Point<int16_t>(0, 0));
    EXPECT_TRUE(draw_frame().empty());
    // The whole draw log is checked too, so nothing at all may be left on screen.
    EXPECT_TRUE(drawn().empty());
}

TEST_F(PartyHud, LongNamesAreCutBetweenCharacters) {
    open_hud();
    // One-, two- and three-byte characters: a cut made by counting bytes could leave half a
    // character before the dots.
    for (const std::string& name : {std::string("Bartholomew Featherstonehaugh"),
                                   std::string("\xC3\x85sa \xC3\x85sa \xC3\x85sa \xC3\x85sa \xC3\x85sa \xC3\x85sa"),
                                   std::string("\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1"
                                               "\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC")}) {
        set_party({party_member(2, name)});
        draw_frame();
        const std::string shown = hud->get_name().get_text();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...") << name;
        // The 80 pixels include the dots, not just the part of the name that is kept.
        EXPECT_LE(hud->get_name().width(), 80) << shown;
        EXPECT_TRUE(whole_characters(shown)) << shown;
    }

    Text text(Text::BOLD_11, Text::LEFT, Text::WHITE);
    // A text that fits stays as it is and an empty one gets no dots. When not even the dots fit,
    // they are shown all the same, so the result can be wider than the limit.
    set_text_ellipsized(text, "Ann", 80);
    EXPECT_EQ(text.get_text(), "Ann");
    set_text_ellipsized(text, "", 80);
    EXPECT_EQ(text.get_text(), "");
    set_text_ellipsized(text, "Ann", 1);
    EXPECT_EQ(text.get_text(), "...");
}

TEST_F(PartyHud, TheStoredDefaultOpensAtTheLeftEdge) {
    // The stored point (560, 320) from the setup stands for "never moved" and is replaced by (6,
    // 190); any other point, such as the one below, is used as stored.
    EXPECT_EQ(open_hud().get_position(), Point<int16_t>(6, 190));
    Configuration::get<PosPARTYHUD>().set_point({300, 200});
    EXPECT_EQ(open_hud().get_position(), Point<int16_t>(300, 200));
}

TEST_F(PartyHud, RowHelpers) {
    // Types between or outside the known ones, 0 and negative numbers included, give no kind
    // instead of failing.
    const std::pair<int32_t, WeaponKind> types[] = {
        {130, WEAPON_KIND_SWORD}, {140, WEAPON_KIND_SWORD}, {145, WEAPON_KIND_BOW}, {146, WEAPON_KIND_BOW},
        {137, WEAPON_KIND_STAFF}, {138, WEAPON_KIND_STAFF}, {131, WEAPON_KIND_NONE}, {147, WEAPON_KIND_NONE},
        {0, WEAPON_KIND_NONE},    {-130, WEAPON_KIND_NONE},
    };
    for (const auto& [type, kind] : types)
        EXPECT_EQ(weapon_kind_from_type(type), kind) << type;
    // A number past the last kind falls back to "none", so the name can be used as an art key
    // without a check.
    EXPECT_STREQ(weapon_kind_name(2), "bow");
    EXPECT_STREQ(weapon_kind_name(4), "none");

    // The limit is held between 1 and 6, and the setter returns what it stored, so a caller sees
    // the corrected value.
    const std::pair<int32_t, int16_t> limits[] = {{0, 1}, {9, 6}, {4, 4}, {70000, 6}, {-3, 1}};
    for (const auto& [n, stored] : limits) {
        EXPECT_EQ(party_set_max_members(n), stored) << n;
        EXPECT_EQ(party_get_max_members(), stored);
    }

    // Ann has the right map id both times; being offline is enough to keep her off the current
    // map.
    PartyMember offline = party_member(2, "Ann", false);
    EXPECT_FALSE(party_member_on_current_map(offline));
    EXPECT_TRUE(party_member_on_current_map(party_member(2, "Ann")));
}

}  // namespace
}  // namespace pq
