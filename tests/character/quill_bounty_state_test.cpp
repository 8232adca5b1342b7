/*
 * Checks the mark drawn above targeted characters and the poster and stamp pictures that go with
 * it. The art is loaded on the first draw for a real target or by load_art, and stamps are then
 * looked up by a filtered name. The state is one shared object, so each test clears its targets
 * and art before and after, and builds a small picture file of its own.
 */
#include "character/quill_bounty_state.h"

#include "data/nx/nx_files.h"

#include "../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

using P = Point<int16_t>;

class QuillBountyStateTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The reset comes before the new file is opened, so that no texture of an earlier test is
        // taken for loaded art.
        reset();
        NxWriter ui;
        auto& art = ui.root()["UIWindow2.img"]["QuillBounty"];
        test::put_picture(art["mark"], 20, 12, 10, 12);
        test::put_picture(art["poster"]["paper"], 60, 80);
        test::put_picture(art["poster"]["cross"], 40, 40);
        test::put_picture(art["poster"]["coin"], 14, 14);
        test::put_picture(art["stamp"]["Bob7"]["small"], 16, 16);
        test::put_picture(art["stamp"]["Bob7"]["big"], 32, 32);
        nx_ui = open(ui, "UI.nx");
        name(nx_ui.resolve("UIWindow2.img/QuillBounty/mark"), "mark");
    }

    void TearDown() override {
        reset();
        WidgetTest::TearDown();
    }

    static void reset() {
        state().set_target_ids({});
        state().reset_art();
    }

    static QuillBountyState& state() { return QuillBountyState::get(); }

    static uint64_t stamp_id(const char* path) { return Texture(nx_ui.resolve(path)).get_bitmap().id(); }
};

TEST_F(QuillBountyStateTest, NoMarkAndNoArtWithoutATarget) {
    state().draw_mark(7, {100, 300}, false, 0);
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(state().is_art_loaded());

    // Having some target is not enough: drawing for 7 while only 8 is listed must not load the art
    // either.
    state().set_target_ids({8});
    EXPECT_FALSE(state().has_target(7));
    state().draw_mark(7, {100, 300}, true);
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(state().is_art_loaded());
}

TEST_F(QuillBountyStateTest, MarkAboveTheTargetBobbing) {
    state().set_target_ids({7, 9});
    struct Case {
        bool raised;  // a status label is shown
        int64_t now_ms;
        int16_t above;  // pivot of the mark above the feet
    };
    // The mark sits 96 px above the feet, or 114 with a status label, and bobs by 2 px in a period
    // of 1600 ms. At 400 ms it is 2 px lower, hence 94, and at 1200 ms 2 px higher, hence 98. At
    // 200 ms the sine gives 1.41, cut to 1, hence 95.
    const Case cases[] = {
        {false, 0, 96},     {true, 0, 114},      {false, 800, 96},  {false, 400, 94},
        {false, 1200, 98},  {true, 1600 + 400, 112}, {false, 200, 95},
    };
    for (const Case& c : cases) {
        new_frame();
        state().draw_mark(7, {100, 300}, c.raised, c.now_ms);
        const auto pictures = drawn_pictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].name, "mark");
        // The mark's origin (10, 12) lands on the pivot.
        EXPECT_EQ(pictures[0].left_top(), P(90, static_cast<int16_t>(300 - c.above - 12)))
            << c.raised << " at " << c.now_ms;
    }
    EXPECT_TRUE(state().is_art_loaded());

    // By the steady clock the bob stays within 2 px.
    new_frame();
    // Without a time argument the phase is unknown, so the test can only check the range.
    state().draw_mark(9, {100, 300}, false);
    const auto pictures = drawn_pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_GE(pictures[0].top, 300 - 96 - 12 - 2);
    EXPECT_LE(pictures[0].top, 300 - 96 - 12 + 2);
}

TEST_F(QuillBountyStateTest, ArtPieces) {
    state().load_art();
    EXPECT_EQ(state().get_poster_paper().width(), 60);
    EXPECT_EQ(state().get_poster_cross().width(), 40);
    EXPECT_EQ(state().get_poster_coin().width(), 14);
    EXPECT_EQ(state().get_mark_texture().width(), 20);
}

TEST_F(QuillBountyStateTest, StampsByFilteredNameAndSize) {
    // Asked before the art is there: empty, and not remembered.
    EXPECT_FALSE(state().get_mark("Bob7", true).is_valid());
    state().load_art();

    const uint64_t small = stamp_id("UIWindow2.img/QuillBounty/stamp/Bob7/small");
    const uint64_t big = stamp_id("UIWindow2.img/QuillBounty/stamp/Bob7/big");
    struct Case {
        const char* name;
        bool small;
        uint64_t id;  // 0: no stamp
    };
    // The filter drops everything but letters and digits, so "B o-b_7!" finds Bob7. It keeps upper
    // and lower case apart, so "bob7" finds nothing.
    const Case cases[] = {
        {"Bob7", true, small},  {"Bob7", false, big}, {"B o-b_7!", true, small},
        {"bob7", true, 0},      {"Zed", false, 0},    {"", true, 0},
    };
    for (const Case& c : cases) {
        // The reference is kept and its address compared with a second lookup, so the lookup has
        // to return a stable object, for a name without a stamp as well.
        const Texture& stamp = state().get_mark(c.name, c.small);
        EXPECT_EQ(stamp.is_valid(), c.id != 0) << c.name;
        if (c.id != 0) {
            EXPECT_EQ(stamp.get_bitmap().id(), c.id) << c.name;
        }
        // The same texture is handed out again.
        EXPECT_EQ(&state().get_mark(c.name, c.small), &stamp) << c.name;
    }
}

}  // namespace
}  // namespace pq
