// The list of a selection step: items cut out of the text with their ids,
// prefixes and quest marks; the list drawn with bullets, marks and the
// highlight; the item under the cursor hovered and, on a click, chosen.
#include "npc_talk_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using Mark = UINpcTalk::SelectionMark;
// The step type given to talk(), which the expected answers carry as their third byte.
constexpr uint8_t SELECTION = 4;

class NpcSelections : public test::NpcTalkTest {
protected:
    // The window-relative middle of item i's highlight row (normal mode).
    Point<int16_t> row_of(size_t i, int16_t dy = 8) {
        // at() throws for an index without an item, so a list that came out too short fails the
        // test instead of reading past its end.
        const UINpcTalk::Selection& item = window().selections().at(i);
        // The highlight starts 32 below the prefix height and is 16 tall, so the default dy of 8
        // hits its middle: a prefix height of 20 gives y = 20 + 32 + 8 = 60.
        return {200, static_cast<int16_t>(item.prefix_height + 32 + dy)};
    }
};

// What one parsed item must hold. Its prefix is all the shown text that comes before the item,
// from which the window gets the item's height.
struct ExpectedItem {
    int32_t id;
    std::string prefix;
    Mark mark;
};

// Checks the parser alone, without opening a talk step.
TEST_F(NpcSelections, ItemsAreCutOutWithTheirIdsPrefixesAndMarks) {
    // In the second row "Pick:" gets a line feed, then each item follows as "#b...#k" on its own
    // line, and " between " and " after" are lost because they stand outside the items. The second
    // item's prefix is thus "Pick:\n#bone#k\n". In the row with two mark words "(START)" is cut
    // although "[start]" comes first in the text, and the space before the cut word stays.
    const struct {
        const char* name;
        std::string text;
        std::string shown;
        std::vector<ExpectedItem> items;
    } cases[] = {
        {"no list", "Nothing to choose.", "", {}},
        {"text before the list, colour codes dropped", "#rPick#k:#L1#one#l between #L2#two#l after",
         "Pick:\n#bone#k\n#btwo#k",
         {{1, "Pick:\n", Mark::NONE}, {2, "Pick:\n#bone#k\n", Mark::NONE}}},
        {"a list at the start has an empty first prefix", "#L5#first#l#L6#second#l", "#bfirst#k\n#bsecond#k",
         {{5, "", Mark::NONE}, {6, "#bfirst#k\n", Mark::NONE}}},
        {"a line feed before the list is not doubled", "Pick\n#L1#a#l", "Pick\n#ba#k", {{1, "Pick\n", Mark::NONE}}},
        {"marks in any case; spaces and colons after a cut word go",
         "#L1#(COMPLETE) : Done#l#L2#[Start] go#l#L3#(In Progress) on#l#L4#(available)x#l",
         "#bDone#k\n#bgo#k\n#bon#k\n#bx#k",
         {{1, "", Mark::COMPLETE},
          {2, "#bDone#k\n", Mark::START},
          {3, "#bDone#k\n#bgo#k\n", Mark::IN_PROGRESS},
          {4, "#bDone#k\n#bgo#k\n#bon#k\n", Mark::START}}},
        {"only the first word in the table's order is cut", "#L1#[start] b (START)#l", "#b[start] b #k",
         {{1, "", Mark::START}}},
        {"a bad id ends the list", "#L1#a#l#Lx#b#l#L3#c#l", "#ba#k", {{1, "", Mark::NONE}}},
        {"an id read like a number", "#L 7abc#a#l", "#ba#k", {{7, "", Mark::NONE}}},
        {"an item without its end runs to the end", "#L1#open", "#bopen#k", {{1, "", Mark::NONE}}},
        {"a marker without its '#' ends the list", "#L1#a#l#L2", "#ba#k", {{1, "", Mark::NONE}}},
    };
    for (const auto& c : cases) {
        // A fresh vector for each row, so items of an earlier row cannot be counted.
        std::vector<UINpcTalk::Selection> items;
        EXPECT_EQ(UINpcTalk::parse_selections(c.text, items), c.shown) << c.name;
        // The sizes must agree before the loop indexes both lists, so a mismatch ends the test
        // here.
        ASSERT_EQ(items.size(), c.items.size()) << c.name;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].id, c.items[i].id) << c.name << " item " << i;
            EXPECT_EQ(items[i].prefix, c.items[i].prefix) << c.name << " item " << i;
            EXPECT_EQ(items[i].mark, c.items[i].mark) << c.name << " item " << i;
        }
    }
}

TEST_F(NpcSelections, AStepWithoutAListOffersOnlyClose) {
    talk(SELECTION, "Nothing to choose.");
    // The step's own text is not kept either: without an item the parser's result is empty.
    EXPECT_EQ(window().full_text(), "");
    EXPECT_TRUE(window().selections().empty());
    EXPECT_FALSE(window().is_revealing());
    // The pointer is used for each id below NUM_BUTTONS, so the window has to hold a button for
    // each of them, active or not.
    for (uint16_t id = 0; id < UINpcTalk::NUM_BUTTONS; ++id)
        EXPECT_EQ(window().get_button(id)->is_active(), id == UINpcTalk::BT_CLOSE) << id;
    click_button(UINpcTalk::BT_CLOSE);
    // Closing sends action 0 and no number, which makes the bytes 60, 0, 4, 0.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{test::npc_answer(SELECTION, 0)}));
}

TEST_F(NpcSelections, TheListShowsWholeAtOnceWithBulletsAndMarks) {
    talk(SELECTION, "Pick one:#L0#(start) Walk#l#L1#(in progress) Hunt#l#L2#Ask#l");
    // The line breaks here are two characters, a backslash and an "n", whereas parse_selections
    // returns real line feeds.
    EXPECT_EQ(window().shown_text(), "Pick one:\\n#bWalk#k\\n#bHunt#k\\n#bAsk#k");
    name_art();
    new_frame();
    window().draw(1.0f);
    const Point<int16_t> p = window().get_position();
    std::vector<test::DrawnQuad> bullets;
    size_t marks = 0;
    for (const test::DrawnQuad& quad : drawn_pictures()) {
        // Bullets and highlights both show up under the name "box", so size tells them apart: 4 by
        // 4 for a bullet, 360 wide for a highlight.
        if (quad.name == "box" && quad.width() == 4 && quad.height() == 4)
            bullets.push_back(quad);
        // name_art labels just the first quest icon, so of the two marked items one is counted
        // here.
        marks += quad.name == "mark0" ? 1 : 0;
    }
    ASSERT_EQ(bullets.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bullets[i].left, p.x() + 153);
        // 4 pixels below the top of the item's highlight, which lies at prefix height + 32.
        EXPECT_EQ(bullets[i].top, p.y() + window().selections()[i].prefix_height + 36);
    }
    EXPECT_EQ(marks, 1u);
}

TEST_F(NpcSelections, TheHoverBandIs24PixelsAroundA16PixelHighlight) {
    talk(SELECTION, "Pick one:#L3#first#l#L9#second#l");
    // With a prefix height of 20 the highlight runs from 52 to 68, so y = 48 is the first position
    // that hovers and y = 47 is still outside. The lower edge is tested on the last item, where no
    // further band follows.
    const int16_t h0 = window().selections()[0].prefix_height;
    const int16_t h1 = window().selections()[1].prefix_height;
    // An item's band runs from 4 above its 16-pixel highlight (at H + 32)
    // to 4 below it; where two bands overlap the first item wins.
    move({200, static_cast<int16_t>(h0 + 27)});
    EXPECT_EQ(window().hovered_selection(), -1);
    EXPECT_EQ(move({200, static_cast<int16_t>(h0 + 28)}), Cursor::CANCLICK);
    EXPECT_EQ(window().hovered_selection(), 0);
    EXPECT_EQ(move({200, static_cast<int16_t>(h1 + 52)}), Cursor::CANCLICK);
    EXPECT_EQ(window().hovered_selection(), 1);
    move({200, static_cast<int16_t>(h1 + 53)});
    EXPECT_EQ(window().hovered_selection(), -1);
    // Left of the text column nothing is hovered.
    move({165, static_cast<int16_t>(h1 + 40)});
    EXPECT_EQ(window().hovered_selection(), -1);

    // The cursor was last left of the text, with nothing hovered, so it goes back onto the second
    // item before the highlight is drawn.
    move(row_of(1));
    name_art();
    new_frame();
    window().draw(1.0f);
    const Point<int16_t> p = window().get_position();
    std::vector<test::DrawnQuad> highlights;
    for (const test::DrawnQuad& quad : drawn_pictures())
        if (quad.name == "box" && quad.width() == 360)
            highlights.push_back(quad);
    ASSERT_EQ(highlights.size(), 1u);
    EXPECT_EQ(highlights[0].height(), 16);
    EXPECT_EQ(highlights[0].left, p.x() + 130);
    EXPECT_EQ(highlights[0].top, p.y() + h1 + 32);

    // click returns the state of the press itself. Choosing closes the window and clears the
    // hover.
    EXPECT_EQ(click(row_of(1)), Cursor::IDLE);
    EXPECT_FALSE(window().is_active());
    EXPECT_EQ(window().hovered_selection(), -1);
    // The answer carries the id written in the text, 9, and not the item's index, 1.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{test::npc_answer_number(SELECTION, 9)}));
}

TEST_F(NpcSelections, TwoItemsWithOneIdBothSendIt) {
    // A choice closes the window, so the step is opened anew for each item.
    for (size_t item : {0u, 1u}) {
        talk(SELECTION, "#L7#one#l#L7#two#l");
        click(row_of(item));
        EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{test::npc_answer_number(SELECTION, 7)}))
            << item;
    }
}

TEST_F(NpcSelections, InScrollModeAnItemOutsideTheRowsIsNeitherHoveredNorChosen) {
    // Thirty items make the text too long for the normal layout. Their ids equal their indices, so
    // one number serves to check both the hovered index and the id sent.
    std::string text = "Long list:";
    for (int i = 0; i < 30; ++i)
        text += "#L" + std::to_string(i) + "#item " + std::to_string(i) + "#l";
    talk(SELECTION, text);
    // The positions below hold for scroll mode alone, so the test stops if the window is not in
    // it.
    ASSERT_TRUE(window().is_scrolling());
    const Point<int16_t> p = window().get_position();
    const Range rows = window().text_rows();
    // In scroll mode an item's band starts 1 pixel above y + its prefix height.
    const auto band_middle = [&](size_t i) {
        // The band is 24 tall and starts at -1, so its middle is at -1 + 12 = 11, and each
        // scrolled row moves it up by 16. A prefix height of 160 at scroll offset 2 gives 160 + 11
        // - 32 = 139. The offset is read on each call, so the result follows the scrolling.
        return static_cast<int16_t>(window().selections()[i].prefix_height + 11 -
                                    16 * window().scroll_offset());
    };
    const size_t last = window().selections().size() - 1;
    // Guards the test's premise: if the last item were visible, the checks for an ignored cursor
    // would mean nothing. p.y() turns the window-relative middle into the screen position that the
    // rows use.
    ASSERT_GT(p.y() + band_middle(last), rows.second()) << "the last item should lie below the rows";
    move({200, band_middle(last)});
    EXPECT_EQ(window().hovered_selection(), -1);
    click({200, band_middle(last)});
    // A choice would have closed the window and sent a packet, so both checks together show that
    // the click was ignored.
    EXPECT_TRUE(window().is_active());
    EXPECT_TRUE(take_packets().empty());

    // An item inside the rows is hovered, highlighted inside them and chosen.
    size_t shown = 0;
    // Finds the first item whose band middle is not above the rows. The last item, known to lie
    // below them, ends the search.
    while (p.y() + band_middle(shown) < rows.first())
        ++shown;
    move({200, band_middle(shown)});
    EXPECT_EQ(window().hovered_selection(), static_cast<int32_t>(shown));
    new_frame();
    window().draw(1.0f);
    size_t highlights = 0;
    for (const test::DrawnQuad& quad : drawn_pictures())
        highlights += quad.name == "box" && quad.width() == 360 && quad.left == p.x() + 126 ? 1 : 0;
    // The highlight is matched by its left edge too, 126 from the window here against 130 in
    // normal mode.
    EXPECT_EQ(highlights, 1u);
    click({200, band_middle(shown)});
    EXPECT_EQ(take_packets(),
              (std::vector<std::vector<uint8_t>>{test::npc_answer_number(SELECTION, static_cast<int32_t>(shown))}));
}

}  // namespace
}  // namespace pq
