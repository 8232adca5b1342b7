/*
 * Checks the emblem pictures and the guild and citizen lines under a character's name, including
 * marks and colours outside their tables. The fixture writes plain pictures into UI.nx and gives
 * their nodes names, so a test can tell from the recorded quads which disc, symbol or cloth was
 * chosen. EmblemImages is one shared object that outlives a test, so its pictures are dropped
 * before the new archive is opened and again at the end. Plate positions follow from the measured
 * label width.
 */
#include "character/guild_tag.h"

#include "character/emblem_images.h"
#include "data/nx/nx_files.h"

#include "../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// Emblem pictures in UI.nx UIWindow2.img/QuillEmblem: every symbol and disc
// at every size (size px square, origin at the centre), nine cloths
// (120 x 144) and a ring (40 x 40, origin at the centre). The pictures are
// forgotten after each test.
class EmblemTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        EmblemImages::get().reset();
        NxWriter ui;
        auto& base = ui.root()["UIWindow2.img"]["QuillEmblem"];
        for (int size : {14, 20, 32, 36, 96}) {
            const std::string s = std::to_string(size);
            for (int j = 0; j < 17; ++j) {
                // Symbols are stored by symbol and then size, discs below by size and then colour.
                // Swapping the two keys would leave pictures that the lookups do not find.
                test::put_picture(base["symbol"][std::to_string(j)][s], size, size, size / 2, size / 2);
            }
            for (int j = 0; j < 9; ++j) {
                test::put_picture(base["disc"][s][std::to_string(j)], size, size, size / 2, size / 2);
            }
        }
        for (int j = 0; j < 9; ++j) {
            test::put_picture(base["cloth"][std::to_string(j)], 120, 144);
        }
        test::put_picture(base["ring"], 40, 40, 20, 20);
        nx_ui = open(ui, "UI.nx");
        const NxNode e = nx_ui.resolve("UIWindow2.img/QuillEmblem");
        for (int j = 0; j < 17; ++j) {
            name(e.resolve("symbol/" + std::to_string(j) + "/14"), "symbol " + std::to_string(j));
        }
        for (int j = 0; j < 9; ++j) {
            name(e.resolve("disc/14/" + std::to_string(j)), "disc " + std::to_string(j));
            name(e.resolve("cloth/" + std::to_string(j)), "cloth " + std::to_string(j));
        }
        name(e.resolve("symbol/3/20"), "symbol 3 at 20");
        name(e.resolve("disc/20/2"), "disc 2 at 20");
        name(e["ring"], "ring");
    }

    void TearDown() override {
        EmblemImages::get().reset();
        WidgetTest::TearDown();
    }

    static int16_t guild_width(const std::string& name) {
        return Text(Text::REGULAR_11, Text::CENTER, Text::ORANGE, "[" + name + "]", 0, true).width();
    }
    static int16_t citizen_width() {
        return Text(Text::REGULAR_10, Text::CENTER, Text::WHITE, "Citizen", 0, true).width();
    }

    std::vector<test::DrawnQuad> of(const std::string& kind) const {
        std::vector<test::DrawnQuad> out;
        // Matches the whole name, so "disc 2" does not also collect "disc 2 at 20". The result
        // keeps the drawing order.
        for (const test::DrawnQuad& q : drawn()) {
            if (q.name == kind) out.push_back(q);
        }
        return out;
    }
};

TEST_F(EmblemTest, DrawClampsSizeColourAndSymbol) {
    struct Case {
        uint8_t symbol;
        uint8_t colour;
        uint8_t size;
        std::vector<std::string> names;
    };
    // Colours 0 to 8 are used as they are and larger ones keep their low three bits: 8 stays 8, 9
    // becomes 1, 12 becomes 4. A symbol above 16 becomes 0. The disc comes first in the names
    // because the symbol is drawn over it.
    const Case cases[] = {
        {5, 4, 0, {"disc 4", "symbol 5"}},
        {3, 2, 1, {"disc 2 at 20", "symbol 3 at 20"}},
        {5, 4, 7, {"disc 4", "symbol 5"}},     // size index 7: the 14-pixel pictures
        {17, 12, 0, {"disc 4", "symbol 0"}},   // 12 & 7, symbol above 16
        {255, 9, 0, {"disc 1", "symbol 0"}},
        {16, 8, 0, {"disc 8", "symbol 16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names[1]);
        new_frame();
        EmblemImages::get().draw(P(100, 50), c.symbol, c.colour, c.size, 1.0f, 0.5f);
        EXPECT_EQ(drawn_names(), c.names);
    }
    // Centred on the point, at the opacity.
    new_frame();
    EmblemImages::get().draw(P(100, 50), 0, 0, 0, 1.0f, 0.5f);
    const std::vector<test::DrawnQuad> quads = drawn();
    ASSERT_EQ(quads.size(), 2u);
    // The 14-pixel picture has its origin at 7, 7, which gives 100 - 7 = 93 and 50 - 7 = 43.
    EXPECT_EQ(quads[0].left_top(), P(93, 43));
    EXPECT_EQ(quads[0].color.a(), 0.5f);
}

TEST_F(EmblemTest, SizeOfMapsIndexesToPixels) {
    const int16_t expected[] = {14, 20, 32, 36, 96, 14, 14};
    for (uint8_t i = 0; i < 7; ++i) {
        // Index 5 is the first one past the table and the last round asks for 255, the largest
        // uint8_t. Both fall back to 14.
        EXPECT_EQ(EmblemImages::size_of(i == 6 ? 255 : i), expected[i]) << int(i);
    }
}

TEST_F(EmblemTest, ClothAndRing) {
    new_frame();
    EmblemImages::get().draw_cloth(P(10, 20), 60, 72, 11);  // 11 & 7 = 3, half size
    std::vector<test::DrawnQuad> quads = drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].name, "cloth 3");
    EXPECT_EQ(quads[0].width(), 60);
    EXPECT_EQ(quads[0].height(), 72);

    new_frame();
    // The number after the point selects the tint: 5 gives blue and 40 gives red. The opacity is
    // passed through apart from it.
    EmblemImages::get().draw_ring(P(100, 100), 5, 0.75f);
    EmblemImages::get().draw_ring(P(100, 100), 40, 1.0f);
    quads = drawn();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Color(56.0f / 255.0f, 112.0f / 255.0f, 214.0f / 255.0f, 0.75f));
    EXPECT_EQ(quads[1].color, Color(214.0f / 255.0f, 58.0f / 255.0f, 58.0f / 255.0f, 1.0f));
}

TEST(CityColor, TableAndFallback) {
    EXPECT_EQ(city_color(0, 1.0f), Color(1.0f, 0.45f, 0.45f, 1.0f));
    EXPECT_EQ(city_color(5, 0.5f), Color(0.49f, 0.7f, 1.0f, 0.5f));
    EXPECT_EQ(city_color(8, 1.0f), Color(0.67f, 0.67f, 0.67f, 1.0f));
    // Outside the table the colour is that of entry 0. This differs from the discs, where 12 keeps
    // its low bits and becomes 4.
    EXPECT_EQ(city_color(12, 1.0f), Color(1.0f, 0.45f, 0.45f, 1.0f));
}

TEST_F(EmblemTest, GuildLinePlateEmblemAndLabel) {
    GuildTag tag;
    tag.set_name("Oakheart");
    tag.set_mark({7, 8, 5, 3});
    EXPECT_TRUE(tag.has_guild());
    new_frame();
    tag.draw(P(300, 200));

    const int16_t w = guild_width("Oakheart");
    // The plate is 23 px wider than the label, which leaves room for the emblem on the left. For a
    // label of 60, pw is 83 and left is 300 - 41 = 259, so the side strips stand at 258 and 342
    // and the emblem starts at 262.
    const int16_t pw = static_cast<int16_t>(w + 23);
    const auto left = static_cast<int16_t>(300 - pw / 2);
    const std::vector<test::DrawnQuad> boxes = of("box");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].left_top(), P(left, 221));
    EXPECT_EQ(boxes[0].width(), pw);
    EXPECT_EQ(boxes[0].height(), 14);
    EXPECT_EQ(boxes[0].color, Color(0.0f, 0.0f, 0.0f, 0.85f));
    EXPECT_EQ(boxes[1].left_top(), P(static_cast<int16_t>(left - 1), 222));
    EXPECT_EQ(boxes[1].height(), 12);
    EXPECT_EQ(boxes[2].left_top(), P(static_cast<int16_t>(left + pw), 222));

    // The 14-pixel emblem centred 10 px into the plate, 7 px down.
    const std::vector<std::string> names = drawn_names();
    // The plate must come before the emblem, or it would cover it. The last two values of the
    // mark, 5 and 3, are the symbol and the disc colour.
    const std::vector<std::string> emblem = {"box", "box", "box", "disc 3", "symbol 5"};
    ASSERT_GE(names.size(), emblem.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5), emblem);
    EXPECT_EQ(of("disc 3")[0].left_top(), P(static_cast<int16_t>(left + 10 - 7), 221));
    EXPECT_FALSE(of("glyph").empty());
}

TEST_F(EmblemTest, GuildMarkOutOfRange) {
    struct Case {
        GuildTag::Mark mark;
        std::string disc;
        std::string symbol;
    };
    // The colour is masked before it reaches the emblem, so 8 turns into 0 here although
    // EmblemImages itself accepts 8. In the same way 9 gives 1 and -1 gives 7. Symbols 20 and -4
    // are both out of range and become 0, while 16 is the last valid one.
    const Case cases[] = {
        {{0, 0, 20, 9}, "disc 1", "symbol 0"},
        {{0, 0, -4, -1}, "disc 7", "symbol 0"},
        {{0, 0, 16, 8}, "disc 0", "symbol 16"},  // the guild line keeps only the low bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol + " " + c.disc);
        GuildTag tag;
        tag.set_name("Oak");
        tag.set_mark(c.mark);
        new_frame();
        tag.draw(P(300, 200));
        EXPECT_EQ(of(c.disc).size(), 1u);
        EXPECT_EQ(of(c.symbol).size(), 1u);
    }
}

TEST_F(EmblemTest, EmptyGuildNameHidesTheLine) {
    GuildTag tag;
    // A name is set first, so the test also covers a guild that is taken away again.
    tag.set_name("Oak");
    tag.set_name("");
    EXPECT_FALSE(tag.has_guild());
    new_frame();
    tag.draw(P(300, 200));
    EXPECT_TRUE(drawn().empty());
}

TEST_F(EmblemTest, CitizenLineSitsBelowTheGuildLineWhenThereIsOne) {
    const int16_t w = citizen_width();
    const int16_t pw = static_cast<int16_t>(w + 23);
    const auto left = static_cast<int16_t>(300 - pw / 2);
    GuildTag with_guild;
    with_guild.set_name("Oak");
    const GuildTag without_guild;
    struct Case {
        const GuildTag* guild;
        int16_t top;
    };
    // With a guild the line moves down 16 px from 221 to 237: the 14 px guild plate and a gap of
    // 2. The guild's own line is not drawn by this call, so the three boxes counted belong to the
    // citizen line.
    for (const Case c : {Case{&with_guild, 237}, Case{&without_guild, 221}}) {
        SCOPED_TRACE(c.top);
        new_frame();
        draw_citizen_line(*c.guild, P(300, 200), 2, 12);
        const std::vector<test::DrawnQuad> boxes = of("box");
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0].left_top(), P(left, c.top));
        EXPECT_EQ(boxes[0].width(), pw);
        EXPECT_EQ(boxes[1].left_top(), P(static_cast<int16_t>(left - 1), static_cast<int16_t>(c.top + 1)));
        EXPECT_EQ(boxes[2].left_top(), P(static_cast<int16_t>(left + pw), static_cast<int16_t>(c.top + 1)));
        // Town colour 12 keeps its low bits for the emblem and falls back to
        // entry 0 for the text.
        ASSERT_EQ(of("disc 4").size(), 1u);
        EXPECT_EQ(of("disc 4")[0].left_top(), P(static_cast<int16_t>(left + 3), static_cast<int16_t>(c.top)));
        EXPECT_EQ(of("symbol 2").size(), 1u);
        const std::vector<test::DrawnQuad> glyphs = of("glyph");
        ASSERT_FALSE(glyphs.empty());
        EXPECT_EQ(glyphs[0].color, city_color(0, 1.0f));
    }
}

TEST_F(EmblemTest, NoCitizenLineWithoutCityData) {
    GuildTag tag;
    new_frame();
    // The archive written in SetUp holds no city data, so neither an unknown id nor 0 may leave a
    // plate or an emblem behind.
    draw_citizen_tag(tag, P(300, 200), 12345);
    draw_citizen_tag(tag, P(300, 200), 0);
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace pq
