// The demo's character effects, digits, balloon, styled tag and emblems as
// the client's own classes take them.

#include "character/char_name_tag.h"
#include "character/emblem_images.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/damage_number.h"

#include "../support/demo_archive_copy.h"
#include "../support/demo_set_fixture.h"
#include "../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

// Opens the demo archives anew for each test and draws from them with the client's classes. The
// digits and emblem pictures are held outside the fixture, so they are loaded again after opening
// the archives and once more after closing them.
class DemoCharacterEffects : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        test::put_demo_archives(dir.path());
        const InitError result = nx_init_files();
        // A failed open ends SetUp here. GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_EQ(result.code, 0) << result.detail;
        DamageNumber::init();
        EmblemImages::get().reset();
    }

    // Every archive root goes back to empty, as before the set was opened.
    void TearDown() override {
        test::close_game_archives();
        // Runs after the archives are closed, so the digits are set up again from empty roots and
        // nothing of the demo set carries over into a later test.
        DamageNumber::init();
        EmblemImages::get().reset();
        WidgetTest::TearDown();
    }

    size_t quads_of(const std::function<void()>& draw) {
        new_frame();
        draw();
        return drawn().size();
    }
};

TEST_F(DemoCharacterEffects, OneShotAnimationsHaveTimedFrames) {
    for (const char* name : {"LevelUp", "JobChanged", "Enchant/Success", "Enchant/Failure", "QuestClear", "Teleport"}) {
        SCOPED_TRACE(name);
        const NxNode effect = nx_effect.resolve(std::string("BasicEff.img/") + name);
        ASSERT_GE(effect.size(), 2u);
        EXPECT_EQ(effect["0"].data_type(), NxNode::BITMAP);
        EXPECT_GT(effect["0"]["delay"].get_integer(), 0);
    }
}

TEST_F(DemoCharacterEffects, EveryDigitSetDrawsAllDigitsAndTheMiss) {
    for (int32_t kind = 0; kind < DamageNumber::NUM_KINDS; ++kind) {
        SCOPED_TRACE(kind);
        // The number holds each digit once and still fits an int32_t, so a set lacking a digit
        // would give fewer than 10 quads. A value of 0 is drawn as the single miss picture.
        EXPECT_EQ(quads_of([&] { DamageNumber(kind, 1234567890, 300, 200).draw(0, 0, 1.0f); }), 10u);
        EXPECT_EQ(quads_of([&] { DamageNumber(kind, 0, 300, 200).draw(0, 0, 1.0f); }), 1u);
    }
}

TEST_F(DemoCharacterEffects, BalloonStyleZeroHasAllPieces) {
    for (const char* piece : {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se", "arrow"}) {
        EXPECT_TRUE(Texture(nx_ui.resolve(std::string("ChatBalloon.img/0/") + piece)).is_valid()) << piece;
    }
}

TEST_F(DemoCharacterEffects, StyledNameTagUsesItsColour) {
    CharNameTag tag("Demo");
    tag.set_styled(true);
    ASSERT_TRUE(tag.is_styled());
    new_frame();
    tag.draw(Point<int16_t>(300, 300), 10);
    const std::vector<test::DrawnQuad> quads = drawn();
    // Three quads are the style pieces; a fourth means that text was drawn. The text comes last,
    // so the final quad carries the style's colour.
    ASSERT_GT(quads.size(), 3u);
    EXPECT_EQ(quads.back().color, Color(uint8_t{0xFF}, uint8_t{0xE7}, uint8_t{0xA0}, uint8_t{0xFF}));
}

TEST_F(DemoCharacterEffects, EmblemsAt14Pixels) {
    for (uint8_t symbol = 0; symbol < EmblemImages::SYMBOLS; ++symbol) {
        for (uint8_t colour = 0; colour < EmblemImages::COLORS; ++colour) {
            // One disc and one symbol make the two quads. Size index 0 selects the 14-pixel
            // pictures.
            ASSERT_EQ(quads_of([&] { EmblemImages::get().draw(Point<int16_t>(50, 50), symbol, colour, 0, 1.0f, 1.0f); }),
                      2u)
                << int(symbol) << " " << int(colour);
        }
    }
}

}  // namespace
}  // namespace pq
