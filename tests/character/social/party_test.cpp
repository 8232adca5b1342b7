/*
 * Tests the party's member list and the hit point bar drawn above a character. A new list carries
 * no hit points, so the party has to bring them over from the old one by member id. The bar is
 * checked through the rectangles it draws, in their drawing order.
 */
#include "character/social/party.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pq {
namespace {

// Hit points are left at their defaults, as in a list that has just arrived.
PartyMember member(int32_t id, const char* name) {
    PartyMember m;
    m.id = id;
    m.name = name;
    m.channel = 1;
    m.online = true;
    return m;
}

TEST(PartyTest, RefreshKeepsHitPointsOfMembersThatStay) {
    Party party;
    EXPECT_FALSE(party.has_party());
    party.set(40, {member(7, "Ann"), member(8, "Ben")}, 7);
    party.update_member_hp(7, 120, 300);
    party.update_member_hp(8, 50, 60);
    party.update_member_hp(99, 1, 1);  // no such member: nothing changes

    // Ann moves from the first place to the second, which shows that hit points follow the id and
    // not the position.
    party.set(40, {member(9, "Cid"), member(7, "Ann")}, 9);
    ASSERT_EQ(party.get_members().size(), 2u);
    const PartyMember& newcomer = party.get_members()[0];
    const PartyMember& stayed = party.get_members()[1];
    EXPECT_EQ(newcomer.id, 9);
    EXPECT_EQ(newcomer.hp, 0);
    EXPECT_EQ(newcomer.max_hp, 0);
    EXPECT_EQ(stayed.id, 7);
    EXPECT_EQ(stayed.hp, 120);
    EXPECT_EQ(stayed.max_hp, 300);
    EXPECT_EQ(party.get_leader(), 9);
    EXPECT_EQ(party.get_id(), 40);

    // A member that left and came back starts again at 0.
    party.set(40, {member(8, "Ben")}, 9);
    // Ben's 50 went away with the list that lacked him, so nothing older can be restored.
    EXPECT_EQ(party.get_members()[0].hp, 0);
}

TEST(PartyTest, ClearKeepsTheLeaderId) {
    Party party;
    party.set(40, {member(7, "Ann")}, 7);
    EXPECT_TRUE(party.has_party());
    party.clear();
    EXPECT_FALSE(party.has_party());
    EXPECT_EQ(party.get_id(), 0);
    EXPECT_TRUE(party.get_members().empty());
    // A leader id can outlive its party, so callers need has_party() before they rely on it.
    EXPECT_EQ(party.get_leader(), 7);
}

class PartyHpBarTest : public test::WidgetTest {};

TEST_F(PartyHpBarTest, BarAboveTheCharacter) {
    struct Case {
        int32_t hp;
        int32_t max_hp;
        int16_t fill;  // -1: no bar at all
    };
    // The fill is the whole percentage, held between 0 and 100, of 44 px: 50 % gives 22, and 150 %
    // stops at 44. A maximum of 0 or less draws nothing. 30'000'000 x 100 is 3'000'000'000, above
    // the 32-bit limit of 2'147'483'647.
    const Case cases[] = {
        {50, 0, -1},
        {50, -3, -1},
        {0, 100, 0},
        {-20, 100, 0},
        {1, 100, 0},  // 1 % of 44 px truncates to nothing
        {50, 100, 22},
        {150, 100, 44},
        // hp x 100 does not fit in 32 bits.
        {30'000'000, 60'000'000, 22},
        {2'000'000'000, 2'000'000'000, 44},
    };
    for (const Case& c : cases) {
        // Starts each row with no quads, so the counts below belong to a single bar.
        new_frame();
        draw_party_hp_bar(c.hp, c.max_hp, {100, 200});
        const std::vector<test::DrawnQuad> quads = drawn();
        const std::string label = std::to_string(c.hp) + "/" + std::to_string(c.max_hp);
        if (c.fill < 0) {
            EXPECT_TRUE(quads.empty()) << label;
            continue;
        }
        // Box and four frame lines make 5; a visible fill adds two strips, and an empty one adds
        // none.
        ASSERT_EQ(quads.size(), c.fill == 0 ? 5u : 7u) << label;
        // The black box 88 px above the feet, the white frame inside it.
        EXPECT_EQ(quads[0].left_top(), Point<int16_t>(75, 112)) << label;
        // The box is centred on x: 100 - 50 / 2 = 75. The right frame line sits one pixel inside
        // its edge, at 75 + 50 - 2 = 123.
        EXPECT_EQ(quads[0].width(), 50);
        EXPECT_EQ(quads[0].height(), 10);
        EXPECT_EQ(quads[0].color, Color(0.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_EQ(quads[1].left_top(), Point<int16_t>(76, 113));
        EXPECT_EQ(quads[2].left_top(), Point<int16_t>(76, 120));
        EXPECT_EQ(quads[3].left_top(), Point<int16_t>(76, 114));
        EXPECT_EQ(quads[4].left_top(), Point<int16_t>(123, 114));
        if (c.fill > 0) {
            // The fill starts at 78, so even a full bar ends at 78 + 44 = 122, short of the frame
            // line at 123. The darker strip follows directly below, at 115 + 3 = 118.
            EXPECT_EQ(quads[5].left_top(), Point<int16_t>(78, 115)) << label;
            EXPECT_EQ(quads[5].width(), c.fill) << label;
            EXPECT_EQ(quads[5].height(), 3);
            EXPECT_EQ(quads[5].color, Color(0.0f, 1.0f, 0.0f, 1.0f));
            EXPECT_EQ(quads[6].left_top(), Point<int16_t>(78, 118)) << label;
            EXPECT_EQ(quads[6].width(), c.fill) << label;
            EXPECT_EQ(quads[6].color, Color(0.0f, 0.5f, 0.0f, 1.0f));
        }
    }
}

}  // namespace
}  // namespace pq
