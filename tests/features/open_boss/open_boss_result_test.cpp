// The open-boss result window: its lines for each kind of result, its
// prizes and ranking, its height, and its countdown that pauses while the
// mouse rests on it, and how it closes.
#include "boss_clock_fixture.h"

#include "features/open_boss/ui_open_boss_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq::test {
namespace {

// Prize items of this file only: the item data is kept for the whole process.
constexpr int32_t RESULT_TEST_CHEST = 4031901;
constexpr int32_t RESULT_TEST_STONE = 4031902;
// This id gets neither a name nor an icon in the generated archives, so it exercises the fallback
// for an unknown item.
constexpr int32_t RESULT_TEST_MISSING = 4031909;

class OpenBossResult : public BossClockFixture {
protected:
    // The window looks up prize names and icons in the global item and string archives, so both
    // must be in place before a test opens a window.
    OpenBossResult() {
        NxWriter items;
        NxWriter strings;
        for (const auto& [id, name] :
             {std::pair{RESULT_TEST_CHEST, "Gold Chest"}, std::pair{RESULT_TEST_STONE, "Safe Stone"}}) {
            // Item art is filed under the id padded to eight digits, in an image named by its
            // first four: 4031901 is 04031901 in 0403.img. The name table uses the id without
            // padding.
            const std::string padded = "0" + std::to_string(id);
            items.root()["Etc"][padded.substr(0, 4) + ".img"][padded]["info"]["icon"] =
                NxPixels::solid(32, 31, 20, 20, 20);
            strings.root()["Etc.img"]["Etc"][std::to_string(id)]["name"] = name;
        }
        nx_item = archives.open(items, "Item.nx");
        nx_string = archives.open(strings, "String.nx");
    }
    // The global nodes are cleared here because this body runs before the base class destroys the
    // archives they point into.
    ~OpenBossResult() override {
        nx_item = NxNode();
        nx_string = NxNode();
    }

    static OpenBossResultData result(int32_t score, int16_t rank, int16_t fighters) {
        OpenBossResultData r;
        r.boss_name = "Grimmaw";
        r.fight_seconds = 300;
        r.score_tenths = score;
        r.rank = rank;
        r.fighters = fighters;
        return r;
    }
    UIOpenBossResult& open(const OpenBossResultData& r) { return *ui.state().put<UIOpenBossResult>(r); }

    static std::vector<std::string> texts(const UIOpenBossResult& window) {
        std::vector<std::string> out;
        for (const auto& label : window.get_labels())
            out.push_back(label.text.get_text());
        return out;
    }
    // Returns the first label with exactly this text, or null when there is none. The pointer
    // leads into the window's own labels, so it must not be used after they are rebuilt.
    static const UIOpenBossResult::ResultLabel* label(const UIOpenBossResult& window, const std::string& text) {
        for (const auto& l : window.get_labels())
            if (l.text.get_text() == text)
                return &l;
        return nullptr;
    }
    static bool has(const UIOpenBossResult& window, const std::string& text) { return label(window, text); }
    // One update is 8 ms of the countdown, so tests pass multiples of 125 for whole seconds.
    static void updates(UIOpenBossResult& window, int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            window.update();
    }
};

// An empty boss name falls back to "The boss". Comparing the complete list of texts also proves
// that no rank, top-fighter or ranking lines were added.
TEST_F(OpenBossResult, NoScoreNoPrizeNoRanking) {
    OpenBossResultData r = result(0, 0, 4);
    r.boss_name = "";
    UIOpenBossResult& window = open(r);
    EXPECT_EQ(texts(window), (std::vector<std::string>{"The boss is down!", "Fight 5:00 - 4 fighters",
                                                      "You did not score this time",
                                                      "Hit it next time to win a chest", "Your prizes",
                                                      "No prize this time"}));
    // The height is the end of the content plus 28: 146 + 28 = 174. The separator lies 6 px above
    // that end, and the closing text is drawn at it.
    EXPECT_EQ(window.get_dimension(), P(340, 174));
    EXPECT_EQ(window.get_line_y(), 140);
    EXPECT_EQ(window.get_closes_y() - 2, 146);
    // A y of -1 marks that there is no badge to draw.
    EXPECT_EQ(window.get_badge().y(), -1);
    EXPECT_EQ(window.get_closes_text().get_text(), "Closes in 10 s");
    EXPECT_EQ(window.get_position(), P(static_cast<int16_t>((screen_width() - 340) / 2), 120));

    const P p = window.get_position();
    const std::vector<Quad> quads = drawn([&] { window.draw(1.0f); });
    // The closing text is right-aligned 14 px inside the window's edge: 340 - 14 = 326.
    EXPECT_TRUE(shows_text(quads, window.get_closes_text(), P(p.x() + 326, p.y() + 146)));
    EXPECT_TRUE(shows_text(quads, label(window, "No prize this time")->text, P(p.x() + 14, p.y() + 116)));
}

// The singular is used for exactly 1, so 0 takes the plural like 2.
TEST_F(OpenBossResult, TheFightLineCountsFighters) {
    for (const auto& [fighters, line] : {std::pair<int16_t, std::string>{1, "Fight 5:00 - 1 fighter"},
                                         std::pair<int16_t, std::string>{0, "Fight 5:00 - 0 fighters"},
                                         std::pair<int16_t, std::string>{2, "Fight 5:00 - 2 fighters"}}) {
        EXPECT_TRUE(has(open(result(0, 0, fighters)), line)) << line;
    }
}

TEST_F(OpenBossResult, ScoreAndRankLines) {
    OpenBossResultData r = result(1234, 3, 12);
    r.rows = {{"Ann", 900, 4, true}};
    UIOpenBossResult& window = open(r);
    const auto* heading = label(window, "Your score");
    ASSERT_NE(heading, nullptr);
    const auto* score = label(window, "123.4");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->text.get_font(), Text::BOLD_13);
    // The score follows its heading, so its x depends on the heading's measured width and must not
    // be written as a fixed number.
    EXPECT_EQ(score->position, P(static_cast<int16_t>(heading->text.width() + 28), 54));
    const auto* rank = label(window, "Rank 3 of 12");
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->text.get_alignment(), Text::RIGHT);
    EXPECT_EQ(rank->position, P(318, 54));
    EXPECT_TRUE(has(window, "Top fighter: Ann (90.0)"));

    // Rank 1 gets this line in place of the one that names the top fighter, even with no rows
    // sent.
    EXPECT_TRUE(has(open(result(50, 1, 8)), "You were the top fighter!"));
    // As in the fight panel, the total is raised to the rank when fewer fighters were counted.
    EXPECT_TRUE(has(open(result(50, 5, 3)), "Rank 5 of 5"));
    // A score without a rank shows no rank, and no top-fighter line without rows.
    EXPECT_EQ(texts(open(result(50, 0, 3))),
              (std::vector<std::string>{"Grimmaw is down!", "Fight 5:00 - 3 fighters", "Your score", "5.0",
                                        "Your prizes", "No prize this time"}));
}

// Two rows carry the flag here, so the two searches can be told apart: the badge stops at the
// first match, Bo, while the line ends up with the last, Cy.
TEST_F(OpenBossResult, TheBadgeGoesToTheFirstFlaggedRowTheLineNamesTheLast) {
    OpenBossResultData r = result(0, 0, 3);
    r.rows = {{"Ann", 900, 3, false}, {"Bo", 700, 2, true}, {"Cy", 500, 1, true}};
    UIOpenBossResult& window = open(r);
    EXPECT_TRUE(has(window, "Top fighter: Cy (50.0)"));
    const auto* bo = label(window, "Bo");
    ASSERT_NE(bo, nullptr);
    // Names start at x 34, so the badge stands 5 px after the end of the name, and 7 px below the
    // row's y.
    EXPECT_EQ(window.get_badge(), P(static_cast<int16_t>(bo->text.width() + 39), static_cast<int16_t>(bo->position.y() + 7)));

    // No flagged row: the first row is named, and nobody gets the badge.
    r.rows = {{"Ann", 900, 3, false}, {"Bo", 700, 9, false}};
    UIOpenBossResult& plain = open(r);
    EXPECT_TRUE(has(plain, "Top fighter: Ann (90.0)"));
    // Bo's prize value of 9 matches no known prize and is shown as a dash.
    EXPECT_TRUE(has(plain, "-"));
    EXPECT_EQ(plain.get_badge().y(), -1);
}

// The prize fields are the item id, the count and where it went. A count below 1 reads as x1, and
// place 1 stands for the Trade Center box, which has its own colour.
TEST_F(OpenBossResult, PrizesShowTheirItemCountAndWhereTheyWent) {
    OpenBossResultData r = result(300, 2, 5);
    r.prizes = {{RESULT_TEST_CHEST, 0, 0}, {RESULT_TEST_STONE, 3, 1}, {RESULT_TEST_MISSING, -4, 2}};
    UIOpenBossResult& window = open(r);
    EXPECT_TRUE(has(window, "Gold Chest"));
    EXPECT_TRUE(has(window, "x1 - in your bag"));
    EXPECT_TRUE(has(window, "Safe Stone"));
    const auto* box = label(window, "x3 - bag full: in your Trade Center box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text.get_color(), Text::OCEAN_BLUE);
    // A prize takes 38 px, so the second starts at 120 + 38, and its count line lies 15 px below
    // that.
    EXPECT_EQ(box->position, P(56, 120 + 38 + 15));
    EXPECT_TRUE(has(window, "Item " + std::to_string(RESULT_TEST_MISSING)));
    EXPECT_TRUE(has(window, "x1 - in your bag"));
    EXPECT_FALSE(has(window, "No prize this time"));

    const auto& icons = window.get_prize_icons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].item_id, RESULT_TEST_CHEST);
    // An unknown item keeps its slot and position with id 0, so the prizes and the icons stay in
    // step and drawing can pass over it.
    EXPECT_EQ(icons[2].item_id, 0);
    EXPECT_EQ(icons[2].position, P(14, 120 + 76));
    // Three prizes and no rows: the line under the last, the window 8 px lower.
    EXPECT_EQ(window.get_line_y(), 120 + 114 + 2);
    EXPECT_EQ(window.get_dimension().y(), 120 + 114 + 8 + 28);

    // Item icons are drawn for the two known items only.
    const P p = window.get_position();
    const std::vector<Quad> quads = drawn([&] { window.draw(1.0f); });
    // The second icon is one prize slot lower: 158 is 120 + 38.
    EXPECT_EQ(corners(quads, 32, 31),
              (std::vector<P>{P(p.x() + 15, p.y() + 120 + 33), P(p.x() + 15, p.y() + 158 + 33)}));
}

// Seven rows are sent and five are shown. Their prize values i % 5 run 1, 2, 3, 4, 0, so the
// listed rows cover the values from 0 to 4.
TEST_F(OpenBossResult, OnlyTheFirstFiveRowsAreListed) {
    OpenBossResultData r = result(100, 2, 7);
    for (int i = 1; i <= 7; ++i)
        r.rows.push_back({"P" + std::to_string(i), 1000 - i, static_cast<uint8_t>(i % 5), false});
    UIOpenBossResult& window = open(r);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(has(window, "P" + std::to_string(i)), i <= 5) << i;
    // The player's own place in bold.
    EXPECT_EQ(label(window, "P2")->text.get_font(), Text::BOLD_11);
    EXPECT_EQ(label(window, "P3")->text.get_font(), Text::REGULAR_11);
    EXPECT_TRUE(has(window, "Gold + Safe Stone"));
    // No prize: rows from y 138 + 28, five of 16 px.
    EXPECT_EQ(label(window, "P1")->position, P(34, 166));
    // The rows end at 166 + 5 x 16 = 246. The closing text's y is 2 px below that, and the window
    // ends 28 px below it.
    EXPECT_EQ(window.get_closes_y(), 166 + 80 + 2);
    EXPECT_EQ(window.get_dimension().y(), 166 + 80 + 28);
}

// The countdown starts at 10 seconds and moves with updates, not with real time, so three seconds
// of steps leave 7.
TEST_F(OpenBossResult, TheCountdownPausesWhileHovered) {
    UIOpenBossResult& window = open(result(0, 0, 1));
    updates(window, 125 * 3);
    EXPECT_EQ(window.get_closes_text().get_text(), "Closes in 7 s");

    const P inside = window.get_position() + P(20, 20);
    window.send_cursor(false, inside);
    EXPECT_TRUE(window.is_hovered());
    // A minute of updates is far longer than the 7 seconds left, so the window would have closed
    // if hovering merely delayed the text.
    updates(window, 125 * 60);
    EXPECT_TRUE(window.is_active());
    EXPECT_EQ(window.get_closes_text().get_text(), "Closes in 7 s");

    window.remove_cursor();
    // One step short of seven seconds leaves 8 ms. The window is still open and the text says 1 s,
    // because the remaining time is rounded up.
    updates(window, 125 * 7 - 1);
    EXPECT_TRUE(window.is_active());
    EXPECT_EQ(window.get_closes_text().get_text(), "Closes in 1 s");
    // A cursor outside does not pause it.
    window.send_cursor(false, P(0, 0));
    EXPECT_FALSE(window.is_hovered());
    // This single step is the last of the 7 seconds. It closes the window just when the hover
    // pause is not in effect, which also shows that the paused minute was not counted.
    updates(window, 1);
    EXPECT_FALSE(window.is_active());
}

TEST_F(OpenBossResult, EscapeAndTheCloseButtonHideIt) {
    UIOpenBossResult& first = open(result(0, 0, 1));
    // The two flags are key pressed and escape. Releasing escape or pressing another key leaves
    // the window open; it takes both together to close it.
    first.send_key(0, false, true);
    EXPECT_TRUE(first.is_active());
    first.send_key(0, true, false);
    EXPECT_TRUE(first.is_active());
    first.send_key(0, true, true);
    EXPECT_FALSE(first.is_active());

    UIOpenBossResult& second = open(result(0, 0, 1));
    EXPECT_EQ(second.button_pressed(UIOpenBossResult::BT_CLOSE), Button::NORMAL);
    // Closing makes the window inactive but does not destroy it, so the reference can still be
    // read here.
    EXPECT_FALSE(second.is_active());
}

}  // namespace
}  // namespace pq::test
