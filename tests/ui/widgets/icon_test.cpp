/*
 * Checks item icons and the cover that fills or empties over them. An icon draws its picture and
 * count, carries a copy under the cursor while dragged, and hands drops and count changes to a
 * behaviour object it owns; RecordingType stands in for that object and keeps what it was told.
 * Drawing is read back as recorded quads and sounds through the recorder, whose take also empties
 * it. The cover advances by update alone, and draw interpolates between its last two fills.
 */
#include "ui/widgets/icon.h"
#include "ui/widgets/icon_cover.h"

#include "data/nx/nx_files.h"

#include "../../support/ui_widget_fixture.h"
#include "../../support/ui_widget_sounds.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;
using Names = std::vector<std::string>;

// A window's icon behaviour that records drops and answers as told.
class RecordingType : public StatefulIcon::Type {
public:
    // take_ is the answer to drop_on_items, which decides both the icon's own answer and its end
    // sound. The fields start at values the tests do not pass in, so a call that is not forwarded
    // shows up.
    explicit RecordingType(bool take) : take_(take) {}
    void drop_on_stage() override { ++stage_drops; }
    void drop_on_equips(int16_t slot) override { equip_slot = slot; }
    bool drop_on_items(uint8_t tab, uint16_t, int16_t slot, bool) override {
        item_tab = tab;
        item_slot = slot;
        return take_;
    }
    void drop_on_bindings(P, bool remove) override { binding_removed = remove; }
    void set_count(int16_t count) override { counted = count; }
    Icon::IconType get_type() const override { return Icon::ITEM; }
    int32_t get_action_id() const override { return 2000000; }

    int stage_drops = 0;
    int16_t equip_slot = 0;
    uint8_t item_tab = 0;
    int16_t item_slot = 0;
    bool binding_removed = false;
    int16_t counted = 0;

private:
    bool take_;
};

class IconTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter w;
        auto& digits = w.root()["Basic.img"]["ItemNo"];
        for (int i = 0; i <= 9; ++i) {
            test::put_picture(digits[std::to_string(i)], 6, 8);
        }
        test::put_picture(digits["-"], 4, 8);
        // Pictures 32 x 32 with their pivot at the bottom-left, as icons are stored.
        test::put_picture(w.root()["pics"]["normal"], 32, 32, 0, 32);
        test::put_picture(w.root()["pics"]["disabled"], 32, 32, 0, 32);
        test::put_picture(w.root()["pics"]["over"], 32, 32, 0, 32);
        nx_ui = open(w, "UI.nx");
        // The digit pictures belong to the class and not to one icon, so they are reloaded once
        // the new archive is in nx_ui and before an icon draws a count.
        Icon::reload_count_digits();
        for (int i = 0; i <= 9; ++i) {
            name(nx_ui["Basic.img"]["ItemNo"][std::to_string(i)], std::to_string(i));
        }
        name(nx_ui["Basic.img"]["ItemNo"]["-"], "-");
        for (const char* pic : {"normal", "disabled", "over"}) {
            name(nx_ui["pics"][pic], pic);
        }
    }

    Texture pic(const char* which) { return Texture(nx_ui["pics"][which]); }

    test::WidgetSoundRecorder sounds;
};

TEST_F(IconTest, CountsShownOnlyWhenBuiltWithOne) {
    struct Case {
        int16_t built;
        bool set;
        int16_t later;
        Names expected;
    };
    // A count of -1 at construction means the icon has none, and a later set_count does not make
    // one appear. Zero is a real count and is drawn, and a negative count is drawn with its sign.
    const Case cases[] = {
        {-1, false, 0, {"normal"}},
        {-1, true, 5, {"normal"}},
        {0, false, 0, {"normal", "0"}},
        {0, true, -3, {"normal", "-", "3"}},
        {12, false, 0, {"normal", "1", "2"}},
    };
    for (const Case& c : cases) {
        new_frame();
        Icon icon(std::make_unique<Icon::NullType>(), pic("normal"), c.built);
        if (c.set) {
            icon.set_count(c.later);
        }
        icon.draw({100, 200});
        EXPECT_EQ(drawn_names(), c.expected) << c.built;
    }
}

TEST_F(IconTest, PictureAndCountPlacement) {
    Icon icon(std::make_unique<Icon::NullType>(), pic("normal"), 12);
    icon.draw({100, 200});
    auto d = drawn();
    ASSERT_EQ(d.size(), 3u);
    // The picture lands 32 pixels below its own pivot: its top-left at the position.
    EXPECT_EQ(d[0].left_top(), P(100, 200));
    // Digits start 20 pixels lower, each one pixel before the previous ends.
    EXPECT_EQ(d[1].left_top(), P(100, 220));
    // The first digit is 6 wide, so the second starts at 100 + 6 - 1 = 105.
    EXPECT_EQ(d[2].left_top(), P(105, 220));
}

TEST_F(IconTest, CarriedIconIsDimmedInPlaceAndFollowsTheCursor) {
    Icon icon(std::make_unique<Icon::NullType>(), pic("normal"), 7);
    icon.dragdraw({300, 300});
    EXPECT_TRUE(drawn().empty());

    // The argument is where inside the icon it was grabbed. It is taken off the cursor position,
    // so with the cursor at (300, 300) the copy lands at (290, 295).
    icon.start_drag({10, 5});
    EXPECT_TRUE(icon.get_drag());
    EXPECT_EQ(sounds.take(), std::vector<WidgetSound>{WidgetSound::DRAG_START});
    icon.draw({100, 200});
    icon.dragdraw({300, 300});
    auto d = drawn();
    // Three quads and not four: the count stays with the icon in its place, at full opacity, and
    // the carried copy has none.
    ASSERT_EQ(d.size(), 3u);
    EXPECT_FLOAT_EQ(d[0].color.a(), 0.5f);
    EXPECT_EQ(d[1].name, "7");
    EXPECT_FLOAT_EQ(d[1].color.a(), 1.0f);
    EXPECT_EQ(d[2].name, "normal");
    EXPECT_EQ(d[2].left_top(), P(290, 295));
    EXPECT_FLOAT_EQ(d[2].color.a(), 0.5f);

    icon.reset();
    EXPECT_FALSE(icon.get_drag());
}

TEST_F(IconTest, DropsGoToTheWindowsBehaviour) {
    auto refusing = std::make_unique<RecordingType>(false);
    // The icon takes over ownership in the move below, so the plain pointer is fetched first. It
    // is valid only as long as the icon lives.
    RecordingType* type = refusing.get();
    Icon icon(std::move(refusing), pic("normal"), 3);
    // A refused drop returns false and plays nothing, but the behaviour has still been told the
    // tab and slot.
    EXPECT_FALSE(icon.drop_on_items(2, 0, 7, false));
    EXPECT_TRUE(sounds.take().empty());
    EXPECT_EQ(type->item_tab, 2);
    EXPECT_EQ(type->item_slot, 7);
    icon.drop_on_stage();
    icon.drop_on_equips(-11);
    icon.drop_on_bindings({1, 1}, true);
    icon.set_count(9);
    EXPECT_EQ(type->stage_drops, 1);
    EXPECT_EQ(type->equip_slot, -11);
    EXPECT_TRUE(type->binding_removed);
    EXPECT_EQ(type->counted, 9);
    EXPECT_EQ(icon.get_count(), 9);
    EXPECT_EQ(icon.get_type(), Icon::ITEM);
    EXPECT_EQ(icon.get_action_id(), 2000000);
    // Defaults of a behaviour that does not override them.
    EXPECT_EQ(icon.get_slot(), -1);
    EXPECT_EQ(icon.get_inventory_type(), 0);

    Icon taking(std::make_unique<RecordingType>(true), pic("normal"), 3);
    EXPECT_TRUE(taking.drop_on_items(1, 0, 1, false));
    EXPECT_EQ(sounds.take(), std::vector<WidgetSound>{WidgetSound::DRAG_END});

    // An icon built without a behaviour still takes an item drop and plays the end sound. It has
    // no count and draws nothing.
    Icon null_icon;
    EXPECT_TRUE(null_icon.drop_on_items(1, 0, 1, false));
    EXPECT_EQ(sounds.take(), std::vector<WidgetSound>{WidgetSound::DRAG_END});
    EXPECT_EQ(null_icon.get_type(), Icon::NONE);
    EXPECT_EQ(null_icon.get_action_id(), 0);
    EXPECT_EQ(null_icon.get_count(), -1);
    null_icon.draw({100, 100});
    EXPECT_TRUE(drawn().empty());
}

TEST_F(IconTest, StatefulIconShowsItsLookInPlaceAndUnderTheCursor) {
    StatefulIcon icon(std::make_unique<RecordingType>(true), pic("normal"), pic("disabled"), pic("over"));
    icon.draw({100, 200});
    EXPECT_EQ(drawn_names(), Names{"normal"});
    // The state picks the picture for both draws, so the dimmed icon in place and the carried copy
    // change together.
    icon.set_state(StatefulIcon::DISABLED);
    icon.start_drag({0, 0});
    new_frame();
    icon.draw({100, 200});
    icon.dragdraw({300, 300});
    EXPECT_EQ(drawn_names(), (Names{"disabled", "disabled"}));
    EXPECT_EQ(drawn()[1].left_top(), P(300, 300));
    icon.set_state(StatefulIcon::MOUSEOVER);
    // The art is stored with its pivot at (0, 32), but the icon's texture reports (0, 0): the
    // pivot has been moved to the top-left corner.
    EXPECT_EQ(icon.get_texture().get_origin(), P(0, 0));

    // Owned through the base class: the whole icon is destroyed.
    std::unique_ptr<Icon> owned = std::make_unique<StatefulIcon>(std::make_unique<RecordingType>(true),
                                                                 pic("normal"), pic("disabled"), pic("over"));
    // Deleting through an Icon pointer is defined only if Icon has a virtual destructor. The
    // destruction itself is the check, as no expectation follows.
    owned.reset();
}

TEST(IconCoverTest, StepsAndPinning) {
    // An update stands for 8 ms, so 800 ms gives steps of 8 / 800 = 0.01.
    IconCover slow(IconCover::GROW, 800);
    slow.update();
    EXPECT_FLOAT_EQ(slow.get_fill(), 0.01f);
    // Durations of 8 ms or less fill in a single update. Zero and negative ones behave the same,
    // where a plain 8 / duration would divide by zero or run backwards.
    for (int32_t duration : {8, 1, 0, -5}) {
        IconCover quick(IconCover::GROW, duration);
        quick.update();
        EXPECT_FLOAT_EQ(quick.get_fill(), 1.0f) << duration;
        quick.update();
        EXPECT_FLOAT_EQ(quick.get_fill(), 1.0f) << duration;
    }
    IconCover shrink(IconCover::SHRINK, 16);
    EXPECT_FLOAT_EQ(shrink.get_fill(), 1.0f);
    shrink.update();
    EXPECT_FLOAT_EQ(shrink.get_fill(), 0.5f);
    shrink.update();
    EXPECT_FLOAT_EQ(shrink.get_fill(), 0.0f);
    shrink.update();
    shrink.update();
    EXPECT_FLOAT_EQ(shrink.get_fill(), 0.0f);
}

// A separate name is needed because googletest does not allow TEST and TEST_F in one suite, and
// the steps above are tested without a fixture.
class IconCoverDrawTest : public test::WidgetTest {};

TEST_F(IconCoverDrawTest, BoxStandsOnTheBottomEdge) {
    // 100 ms: step 0.08; after 12 updates the fill is 0.96.
    IconCover cover(IconCover::GROW, 100);
    for (int i = 0; i < 12; ++i) {
        cover.update();
    }
    cover.update();  // 1.04: passes its end for one update
    EXPECT_NEAR(cover.get_fill(), 1.04f, 1e-4);
    cover.draw({100, 100}, 1.0f);
    auto d = drawn();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].name, "box");
    // 1.04 * 30 is 31.2, cut to 31. The bottom edge stays at 100 + 30 = 130, so the top moves up
    // to 130 - 31 = 99, one pixel above the icon.
    EXPECT_EQ(d[0].height(), 31);
    EXPECT_EQ(d[0].top, 99);
    EXPECT_EQ(d[0].width(), 30);
    EXPECT_NEAR(d[0].color.a(), 0.6f, 1e-6);
    EXPECT_EQ(d[0].color.r(), 0.0f);
    cover.update();
    EXPECT_FLOAT_EQ(cover.get_fill(), 1.0f);

    // Between two fills the box is interpolated.
    IconCover mid(IconCover::GROW, 80);  // step 0.1
    mid.update();
    mid.update();  // 0.1 -> 0.2
    new_frame();
    // The second argument is the position between the previous fill and the current one: halfway
    // from 0.1 to 0.2 is 0.15. The 4.5 pixels are cut to 4, which puts the top at 130 - 4 = 126.
    mid.draw({100, 100}, 0.5f);  // 0.15 * 30 = 4.5
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].height(), 4);
    EXPECT_EQ(drawn()[0].top, 126);

    IconCover empty(IconCover::GROW, 800);
    new_frame();
    empty.draw({100, 100}, 1.0f);
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace pq
