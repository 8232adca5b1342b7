/*
 * Checks when a chat balloon is visible, how its frame, arrow and text are placed, and which
 * pictures inline icon codes in a text turn into. The timing test needs no art; the others use
 * SetUp, which fills the nx_ui, nx_skill, nx_character and nx_item roots with small pictures and
 * names the ones worth recognising. Drawing then leaves a record of quads that the tests compare
 * by name and position. Expected text positions come from a second Text laid out by
 * balloon_text(), so no font metrics are written into the tests.
 */
#include "ui/widgets/chat_balloon.h"

#include "data/nx/nx_files.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;
using Names = std::vector<std::string>;

TEST(ChatBalloonTimingTest, ShownFor500StepsAfterEachText) {
    ChatBalloon balloon;
    EXPECT_FALSE(balloon.is_shown());
    // Updating a balloon that has no text leaves the duration at 0 and does not take it negative.
    balloon.update();
    EXPECT_EQ(balloon.get_duration(), 0);

    balloon.change_text("Hello");
    for (int i = 0; i < 499; ++i) {
        balloon.update();
    }
    // A text starts at 4000 and each update takes off 8, so 499 updates leave 4000 - 3992 = 8, one
    // step before hiding.
    EXPECT_EQ(balloon.get_duration(), 8);
    EXPECT_TRUE(balloon.is_shown());
    balloon.change_text("Again");
    // A new text restarts the full time; the 8 left over from the old one is not added.
    EXPECT_EQ(balloon.get_duration(), 4000);
    for (int i = 0; i < 500; ++i) {
        balloon.update();
    }
    EXPECT_FALSE(balloon.is_shown());
    balloon.update();
    EXPECT_EQ(balloon.get_duration(), 0);

    balloon.change_text("Bye");
    balloon.expire();
    EXPECT_FALSE(balloon.is_shown());
}

class ChatBalloonTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter ui;
        // "dead" is the art for style -1; the other two nodes are named after their style number.
        for (const char* style : {"0", "3", "dead"}) {
            auto& s = ui.root()["ChatBalloon.img"][style];
            for (const char* piece : {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se"}) {
                test::put_picture(s[piece], 5, 5);
            }
            test::put_picture(s["arrow"], 9, 6, 4, 0);
        }
        test::put_picture(ui.root()["UIWindow.img"]["QuestIcon"]["7"], 10, 10);
        // An entry with children but no picture, so quest 8 is found in the tree and still draws
        // nothing.
        ui.root()["UIWindow.img"]["QuestIcon"]["8"]["child"] = 1;
        nx_ui = open(ui, "UI.nx");

        NxWriter skill;
        // The image name is the id divided by 10000, padded to three digits: 1001004 gives 100 and
        // 1004 gives 000.
        test::put_picture(skill.root()["100.img"]["skill"]["1001004"]["icon"], 32, 32);
        test::put_picture(skill.root()["000.img"]["skill"]["1004"]["icon"], 12, 12);
        nx_skill = open(skill, "Skill.nx");

        NxWriter character;
        auto& face = character.root()["Face"]["00020000.img"];
        // Three faces of different depth: the plain face sits directly under "default", while an
        // expression has a frame "0" in between. Different names show which path was taken.
        test::put_picture(face["default"]["face"], 16, 16);
        test::put_picture(face["love"]["0"]["face"], 14, 14);
        test::put_picture(face["default"]["0"]["face"], 18, 18);
        nx_character = open(character, "Character.nx");

        NxWriter item;
        test::put_picture(item.root()["Consume"]["0200.img"]["02000000"]["info"]["iconRaw"], 26, 26);
        // Left unnamed on purpose to tell it from iconRaw, the picture the tests expect for an
        // item.
        test::put_picture(item.root()["Consume"]["0200.img"]["02000000"]["info"]["icon"], 27, 27);
        nx_item = open(item, "Item.nx");
        name(nx_item["Consume"]["0200.img"]["02000000"]["info"]["iconRaw"], "potion");

        for (const char* style : {"0", "3", "dead"}) {
            name(nx_ui["ChatBalloon.img"][style]["arrow"], std::string("arrow") + style);
            name(nx_ui["ChatBalloon.img"][style]["c"], std::string("centre") + style);
        }
        name(nx_ui["UIWindow.img"]["QuestIcon"]["7"], "quest");
        name(nx_skill["100.img"]["skill"]["1001004"]["icon"], "skill");
        name(nx_skill["000.img"]["skill"]["1004"]["icon"], "skill0");
        name(nx_character["Face"]["00020000.img"]["default"]["face"], "face");
        name(nx_character["Face"]["00020000.img"]["love"]["0"]["face"], "love");
        name(nx_character["Face"]["00020000.img"]["default"]["0"]["face"], "default-expression");
    }

    // Has to use the same font, alignment, colour and width as the balloon's own text, because its
    // height and glyph positions serve as the expected values.
    static Text balloon_text(const std::string& s) {
        return Text(Text::REGULAR_11, Text::CENTER, Text::BLACK, s, 80, true, 0);
    }

    std::vector<test::DrawnQuad> glyphs() {
        std::vector<test::DrawnQuad> out;
        for (const auto& d : drawn()) {
            if (d.name == "glyph") {
                out.push_back(d);
            }
        }
        return out;
    }
};

TEST_F(ChatBalloonTest, StylesAndPlacement) {
    struct Case {
        int8_t style;
        std::string art;  // "" for none
    };
    for (const Case& c : {Case{0, "0"}, Case{3, "3"}, Case{-1, "dead"}, Case{-2, ""}, Case{9, ""}}) {
        new_frame();
        ChatBalloon balloon(c.style);
        balloon.draw({100, 200});
        EXPECT_TRUE(drawn().empty());  // hidden until a text comes

        balloon.change_text("Hello there, this wraps onto lines");
        balloon.draw({100, 200});
        Names names;
        // Only the centre and the arrow have names; the other eight frame pieces come back as "?"
        // and are dropped.
        for (const auto& n : drawn_names()) {
            if (n != "?") {
                names.push_back(n);
            }
        }
        if (c.art.empty()) {
            EXPECT_TRUE(names.empty()) << int(c.style);
        } else {
            EXPECT_EQ(names, (Names{"centre" + c.art, "arrow" + c.art})) << int(c.style);
            // The arrow's pivot at the position.
            for (const auto& d : drawn()) {
                if (d.name == "arrow" + c.art) {
                    // The arrow's origin is (4, 0), so at (100, 200) its corner lands on 100 - 4 =
                    // 96 and 200.
                    EXPECT_EQ(d.left_top(), P(96, 200));
                }
            }
        }

        // The text sits 4 pixels above the frame's bottom, centred on x.
        auto balloon_glyphs = glyphs();
        // Runs for the styles without art as well: the text is still drawn when there is no frame.
        const Text text = balloon_text("Hello there, this wraps onto lines");
        new_frame();
        text.draw(DrawParams(P(100, static_cast<int16_t>(200 - text.height() - 4))));
        auto expected = glyphs();
        // Stops the test on a mismatch, since the loop below indexes both lists by the same count.
        ASSERT_EQ(balloon_glyphs.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(balloon_glyphs[i].left_top(), expected[i].left_top());
        }
    }
}

TEST_F(ChatBalloonTest, FrameFitsTheText) {
    ChatBalloon balloon(int8_t{0});
    balloon.change_text("Hi");
    balloon.draw({300, 300});
    const Text text = balloon_text("Hi");
    for (const auto& d : drawn()) {
        if (d.name == "centre0") {
            // The frame grows in whole 5-pixel tiles: the width is rounded down and gets two extra
            // tiles, the height is rounded down only. A text 23 wide and 13 high would give 30 by
            // 10.
            EXPECT_EQ(d.width(), 5 * (text.width() / 5 + 2));
            EXPECT_EQ(d.height(), 5 * (text.height() / 5));
            EXPECT_EQ(d.bottom, 300);
        }
    }
}

TEST_F(ChatBalloonTest, InlineIconsInABalloon) {
    ChatBalloon balloon(int8_t{0});
    balloon.change_text("Use #s1001004# now");
    balloon.draw({300, 300});
    const Text text = balloon_text("Use #s1001004# now");
    ASSERT_EQ(text.inline_icons().size(), 1u);
    const TextLayout::Icon& icon = text.inline_icons()[0];
    // Where the balloon puts its text: centred on x and 4 pixels above the frame's bottom. Icon
    // positions are relative to this point.
    const P t(300, static_cast<int16_t>(300 - text.height() - 4));
    bool found = false;
    for (const auto& d : drawn()) {
        if (d.name == "skill") {
            found = true;
            // A 32-pixel picture centred in the 14-pixel square.
            EXPECT_EQ(d.left_top(), t + icon.position + P(-9, -9));
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ChatBalloonTest, InlineIconPictures) {
    struct Case {
        uint8_t kind;
        int32_t id;
        std::string expected;  // "" for none
    };
    // Kind 0 is an item, 1 a quest, 2 a skill, 3 a face and 4 an expression. Expression 3 is
    // "love", and the unknown 99 falls back to the default expression. Other unknown ids, and the
    // unknown kind 5, give an empty picture.
    const Case cases[] = {
        {1, 7, "quest"},       {1, 8, ""},      {1, 9, ""},
        {2, 1001004, "skill"}, {2, 1004, "skill0"}, {2, 1001005, ""},
        {3, 20000, "face"},    {3, 20001, ""},
        {4, 3, "love"},        {4, 99, "default-expression"},
        {0, 2000000, "potion"}, {0, 2000001, ""},
        {5, 7, ""},
    };
    for (const Case& c : cases) {
        new_frame();
        load_inline_icon(c.kind, c.id).draw(DrawParams(P(50, 50)));
        Names names = drawn_names();
        if (c.expected.empty()) {
            EXPECT_TRUE(names.empty()) << int(c.kind) << " " << c.id;
        } else {
            EXPECT_EQ(names, Names{c.expected}) << int(c.kind) << " " << c.id;
        }
    }
}

TEST_F(ChatBalloonTest, ItemIconsInText) {
    const Text text(Text::REGULAR_12, Text::LEFT, Text::BLACK, "#v2000000# #i2000001# #i-5# #e0#", 0, true, 0);
    // Range(0, 0) means no clipping here, so a code that draws nothing was skipped for its own
    // sake.
    draw_inline_icons(text, {200, 200}, Range(0, 0));
    // The missing item, the negative id and expression 0 are skipped.
    EXPECT_EQ(drawn_names(), Names{"potion"});
}

TEST_F(ChatBalloonTest, InlineIconClipping) {
    const Text text(Text::REGULAR_12, Text::LEFT, Text::BLACK, "#q7#", 0, true, 0);
    ASSERT_EQ(text.inline_icons().size(), 1u);
    const TextLayout::Icon& icon = text.inline_icons()[0];
    // Place the 10-pixel picture at y 95: (14 - 10) / 2 = 2 inside the square.
    const P origin(200, static_cast<int16_t>(95 - icon.position.y() - 2));
    struct Case {
        Range clip;
        bool drawn;
    };
    // The picture covers y 95 to 105 and is drawn whole or not at all. Range(10, 100) cuts its
    // bottom and Range(96, 200) its top, so both drop it; Range(95, 105) fits exactly and keeps
    // it.
    for (const Case& c : {Case{Range(10, 100), false}, Case{Range(0, 0), true}, Case{Range(10, 105), true},
                          Case{Range(96, 200), false}, Case{Range(95, 105), true}}) {
        new_frame();
        draw_inline_icons(text, origin, c.clip);
        EXPECT_EQ(drawn_names().size(), c.drawn ? 1u : 0u) << c.clip.first() << ".." << c.clip.second();
        if (c.drawn) {
            EXPECT_EQ(drawn()[0].top, 95);
            EXPECT_EQ(drawn()[0].left, origin.x() + icon.position.x() + 2);
        }
    }
}

}  // namespace
}  // namespace pq
