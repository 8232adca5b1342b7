// The buff icons in the top-right corner: cover and blinking over a buff's
// time, restarts, the icon sources, cancelling with a right-click, the name
// tooltip and the boxes that take the cursor.
#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "data/nx/nx_files.h"
#include "ui/windows/hud/ui_buff_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

// Drives a UIBuffList by hand: the cases add buffs with a duration in milliseconds, run update()
// in steps of 8 ms and read back the icons' state or the pictures draw() records. A positive id
// names a skill and a negative one an item, so the fixture writes both kinds of art before it
// builds the list. Cursor and right-click cases work from the anchor the fixture derives from the
// screen width, and look at the tooltip and the packets the UI fixture records. Time passes only
// through steps(), so every count of steps translates exactly into milliseconds.
constexpr int32_t RAGE = 1111002;
constexpr int32_t STRIKE = 1001004;
constexpr int32_t GUARD = 1001003;
// Only one case reads this item and the rage skill's texts: the data caches
// keep what they read for the whole program.
constexpr int32_t BUFF_TONIC = 2022999;

// Holds one fresh list per case, with skill art for RAGE, STRIKE and GUARD and item art for
// BUFF_TONIC. The pictures are named after opening the files, because the cases recognise a drawn
// quad by that name.
class BuffList : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui = std::make_unique<test::UIFixture>();

        NxWriter skill;
        test::put_picture(skill.root()["111.img"]["skill"]["1111002"]["icon"], 32, 32, 0, 32);
        test::put_picture(skill.root()["100.img"]["skill"]["1001004"]["icon"], 32, 32, 0, 32);
        test::put_picture(skill.root()["100.img"]["skill"]["1001003"]["icon"], 32, 32, 0, 32);
        nx_skill = open(skill, "Skill.nx");
        name(nx_skill["111.img"]["skill"]["1111002"]["icon"], "rage");
        name(nx_skill["100.img"]["skill"]["1001004"]["icon"], "strike");
        name(nx_skill["100.img"]["skill"]["1001003"]["icon"], "guard");

        NxWriter item;
        NxWriter::Node& info = item.root()["Consume"]["0202.img"]["02022999"]["info"];
        // The two item pictures differ in size and origin on purpose: iconRaw, with origin y 32,
        // lands 32 above the anchor, while icon would land only 30 above it. A list that picked
        // the wrong one fails on both name and place.
        test::put_picture(info["icon"], 30, 30, 0, 30);
        test::put_picture(info["iconRaw"], 28, 28, 0, 32);
        nx_item = open(item, "Item.nx");
        name(nx_item["Consume"]["0202.img"]["02022999"]["info"]["iconRaw"], "tonic raw");
        name(nx_item["Consume"]["0202.img"]["02022999"]["info"]["icon"], "tonic");

        NxWriter strings;
        strings.root()["Skill.img"]["1111002"]["name"] = std::string("Rage");
        strings.root()["Consume.img"]["2022999"]["name"] = std::string("Tonic");
        nx_string = open(strings, "String.nx");

        list = std::make_unique<UIBuffList>();
        // The first icon's anchor, 35 pixels in from the right edge. It is computed from the
        // current screen size, so the screen must be set up before this line.
        anchor = {static_cast<int16_t>(ui_screen_size().x() - 35), 55};
    }
    void TearDown() override {
        // Undoes SetUp backwards: the list goes while the UI it was used with still stands.
        list.reset();
        ui.reset();
        WidgetTest::TearDown();
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i)
            list->update();
    }
    // The ids in list order, which is also drawing order from right to left.
    std::vector<int32_t> ids() const {
        std::vector<int32_t> out;
        for (const UIBuffList::BuffIcon& icon : list->get_icons())
            out.push_back(icon.buff_id);
        return out;
    }
    // Needs at least one icon in the list. The reference is only good while that icon stays, so
    // the cases call this afresh after each run of steps.
    const UIBuffList::BuffIcon& first() const { return list->get_icons().front(); }
    // Icons stand 32 pixels apart and run leftwards: index 1 has its anchor at x - 32, on the same
    // y.
    Point<int16_t> anchor_of(int index) const {
        return {static_cast<int16_t>(anchor.x() - 32 * index), anchor.y()};
    }

    std::unique_ptr<test::UIFixture> ui;
    std::unique_ptr<UIBuffList> list;
    Point<int16_t> anchor;
};

TEST_F(BuffList, TenSecondsCoverThenBlinkThenGo) {
    list->add_buff(STRIKE, 10000);
    // 874 steps are 6992 ms, which leaves 3008 of the 10000: the cover runs over the time before
    // the last 3000 ms, not over the whole duration, so it is almost full here.
    steps(874);
    EXPECT_LT(first().cover.get_fill(), 0.999f);
    steps(1);
    EXPECT_NEAR(first().cover.get_fill(), 1.0f, 1e-3f) << "covered when 3000 ms are left";
    EXPECT_EQ(first().remaining, 3000);
    EXPECT_FLOAT_EQ(first().opacity, 1.0f) << "no blinking while more than 3000 ms were left";
    // This step takes the rest from 3000 to 2992. The blink depends on the rest before the step,
    // which is why the previous one, ending at exactly 3000, left the opacity at 1.
    steps(1);
    EXPECT_FLOAT_EQ(first().opacity, 0.95f) << "the step that starts at 3000 blinks";
    EXPECT_FLOAT_EQ(first().opacity_before, 1.0f);
    // 875 and 1 steps are done, so 373 more make 1249, and 10000 - 1249 * 8 = 8 ms remain. One
    // whole step left still keeps the icon.
    steps(1250 - 876 - 1);
    ASSERT_EQ(ids(), std::vector<int32_t>{STRIKE});
    EXPECT_EQ(first().remaining, 8);
    steps(1);
    EXPECT_TRUE(list->get_icons().empty()) << "erased on step 1250";
}

TEST_F(BuffList, ABlinkingIconIsDrawnBetweenItsLastTwoSteps) {
    list->add_buff(STRIKE, 3000);
    list->add_buff(GUARD, 60000);
    steps(1);
    // The drawn opacity runs linearly from opacity_before to opacity: at alpha 0.5 it is halfway
    // between 1.0 and 0.95, so 0.975.
    for (const auto& [alpha, expected] : {std::pair{0.0f, 1.0f}, std::pair{0.5f, 0.975f}, std::pair{1.0f, 0.95f}}) {
        SCOPED_TRACE(alpha);
        new_frame();
        list->draw(alpha);
        const auto quads = drawn_pictures();
        ASSERT_GE(quads.size(), 2u);
        EXPECT_EQ(quads[0].name, "strike");
        EXPECT_NEAR(quads[0].color.a(), expected, 1e-3f);
        // Guard was added last and is drawn last; with 60000 ms it shows that blinking belongs to
        // the single icon and not to the list.
        EXPECT_EQ(quads.back().name, "guard");
        EXPECT_FLOAT_EQ(quads.back().color.a(), 1.0f) << "outside the last 3 seconds no blinking";
    }
}

// An icon goes once less than a full step of 8 ms remains: 16 - 8 = 8 stays, 15 - 8 = 7 goes.
// Adding never refuses a duration, so even a zero or negative one shows up until the first step.
// The smallest int32 guards the subtraction: wrapped around, it would turn into a huge positive
// rest and the icon would stay.
TEST_F(BuffList, ShortAndBrokenDurationsOnTheFirstStep) {
    struct Case {
        int32_t duration;
        bool stays;
    };
    const Case cases[] = {
        {3000, true},
        {16, true},
        {15, false},
        {0, false},
        {-5, false},
        {std::numeric_limits<int32_t>::min(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // A new list for each case, as an icon that stayed would otherwise be counted in the next
        // one.
        list = std::make_unique<UIBuffList>();
        list->add_buff(STRIKE, c.duration);
        ASSERT_EQ(list->get_icons().size(), 1u);
        steps(1);
        EXPECT_EQ(list->get_icons().size(), c.stays ? 1u : 0u);
        if (c.stays && c.duration == 3000) {
            EXPECT_FLOAT_EQ(first().cover.get_fill(), 1.0f) << "covered at once";
            EXPECT_FLOAT_EQ(first().opacity, 0.95f) << "blinking at once";
        }
    }
}

TEST_F(BuffList, AddingAgainRestartsOneIconAndKeepsTheOthersInOrder) {
    list->add_buff(STRIKE, 5000);
    list->add_buff(GUARD, 5000);
    // An item id one below the tonic's, for which the fixture wrote no art: order and restart must
    // work for an icon without a picture too.
    list->add_buff(-BUFF_TONIC + 1, 5000);
    steps(400);
    list->add_buff(GUARD, 9000);
    // The restarted buff moves to the end, and the tonic's neighbour closes up into its place.
    EXPECT_EQ(ids(), (std::vector<int32_t>{STRIKE, -BUFF_TONIC + 1, GUARD}));
    const UIBuffList::BuffIcon& restarted = list->get_icons().back();
    EXPECT_EQ(restarted.remaining, 9000);
    EXPECT_FLOAT_EQ(restarted.cover.get_fill(), 0.0f);
    EXPECT_FLOAT_EQ(restarted.opacity, 1.0f);
    // The 400 steps took 3200 ms from strike, leaving 1800; restarting guard must not touch that.
    EXPECT_EQ(list->get_icons().front().remaining, 5000 - 400 * 8);

    list->remove_buff(STRIKE);
    // Removing an id that is not in the list changes nothing.
    list->remove_buff(12345);
    EXPECT_EQ(ids(), (std::vector<int32_t>{-BUFF_TONIC + 1, GUARD}));
}

TEST_F(BuffList, SkillAndItemIconsRightClickCancelsAndNamesShowOnHover) {
    list->add_buff(RAGE, 60000);
    list->add_buff(-BUFF_TONIC, 60000);
    // The smallest int32 counts as an item by its sign but has no positive counterpart in 32 bits,
    // so no item id can be made from it. The list must keep it as an icon that draws nothing.
    list->add_buff(std::numeric_limits<int32_t>::min(), 60000);

    new_frame();
    list->draw(1.0f);
    const auto quads = drawn_pictures();
    ASSERT_EQ(quads.size(), 2u) << "the broken id has no icon and no cover yet";
    EXPECT_EQ(quads[0].name, "rage");
    EXPECT_EQ(quads[0].left_top(), anchor_of(0) - Point<int16_t>(0, 32));
    EXPECT_EQ(quads[1].name, "tonic raw");
    EXPECT_EQ(quads[1].left_top(), anchor_of(1) - Point<int16_t>(0, 32));

    test::RecordingState& state = ui->state();
    // 10 right of and 10 above the second anchor, well inside the tonic's box.
    const Point<int16_t> over_tonic = anchor_of(1) + Point<int16_t>(10, -10);
    EXPECT_EQ(list->send_cursor(false, over_tonic), Cursor::IDLE);
    EXPECT_EQ(state.text_parent, Tooltip::BUFFLIST);
    EXPECT_EQ(state.shown_text, "Tonic");
    list->send_cursor(false, anchor_of(0) + Point<int16_t>(10, -10));
    EXPECT_EQ(state.shown_text, "Rage");
    list->send_cursor(false, {10, 300});
    EXPECT_EQ(state.text_parent, Tooltip::NONE) << "off the icons the list takes its tooltip away";

    list->rightclick(over_tonic);
    ASSERT_EQ(ui->host.packets.size(), 1u);
    const int32_t id = -BUFF_TONIC;
    // Two leading bytes, then the signed id as sent, low byte first: -2022999 is 0xFFE121A9, so A9
    // 21 E1 FF follow. Shifting the unsigned value keeps the sign bits out of the arithmetic.
    std::vector<int8_t> expected = {92, 0};
    for (int shift = 0; shift < 32; shift += 8)
        expected.push_back(static_cast<int8_t>((static_cast<uint32_t>(id) >> shift) & 0xFF));
    EXPECT_EQ(ui->host.packets[0], expected);
    // The right-click takes the icon out at once, without waiting for an answer, and the others
    // keep their order.
    EXPECT_EQ(ids(), (std::vector<int32_t>{RAGE, std::numeric_limits<int32_t>::min()}));

    list->rightclick({10, 300});
    EXPECT_EQ(ui->host.packets.size(), 1u) << "a right-click beside the icons sends nothing";
}

// A box reaches from 1 left of the anchor to 31 right of it and from 31 above to 1 below, both
// ends included. That is 33 pixels at a spacing of 32, so neighbours share one column.
TEST_F(BuffList, EachIconTakesTheBoxAboveItsAnchor) {
    list->add_buff(STRIKE, 60000);
    list->add_buff(GUARD, 60000);
    using P = Point<int16_t>;
    struct Case {
        P offset;  // from the first icon's anchor
        int32_t id;
    };
    // Guard's anchor is at offset -32, so its box spans -33 to -1; -34 is past the last icon. An
    // id of 0 means no icon was hit.
    const Case cases[] = {
        {P(0, 0), STRIKE},
        {P(-1, 0), STRIKE},  // also the second icon's right column: the first in order wins
        {P(0, 1), STRIKE},
        {P(31, -31), STRIKE},
        {P(32, 0), 0},
        {P(0, 2), 0},
        {P(0, -32), 0},
        {P(-2, -10), GUARD},
        {P(-33, 1), GUARD},
        {P(-34, 0), 0},
    };
    for (const Case& c : cases) {
        const P cursor = anchor + c.offset;
        SCOPED_TRACE(testing::Message() << c.offset.x() << "," << c.offset.y());
        EXPECT_EQ(list->icon_at(cursor), c.id);
        EXPECT_EQ(list->is_in_range(cursor), c.id != 0);
    }
    EXPECT_EQ(list->get_dimension().x(), anchor.x()) << "the dimension is not what takes the cursor";
}

}  // namespace
}  // namespace pq
