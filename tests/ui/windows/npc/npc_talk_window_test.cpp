// The NPC talk window: its layout by the text's height, the speaker's art
// and name, the answers of every button and of Escape for every talk type,
// the text and number fields, the reveal and the pictures in the text.
#include "npc_talk_fixture.h"

#include "render/text.h"
#include "ui/framework/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace pq {
namespace {

using Packets = std::vector<std::vector<uint8_t>>;
using test::npc_answer;

// Helpers for texts of a known line count, for their height as the window measures it, and for
// typing through the UI, so that characters reach the field that has the focus.
class NpcTalkWindow : public test::NpcTalkTest {
protected:
    // A text of n lines as the window lays it out, and its height.
    static std::string lines(int n) {
        // The first line is already there, so the loop starts at 1: lines(3) gives three lines
        // with two breaks, and an n of 1 or less still gives one line.
        std::string text = "line";
        for (int i = 1; i < n; ++i)
            text += "\nline";
        return text;
    }
    static int16_t laid_out_height(const std::string& text) {
        // The text widget is given a break as the two characters backslash and n, so a real
        // newline is rewritten before measuring.
        std::string shown;
        for (char c : text)
            shown += c == '\n' ? std::string("\\n") : std::string(1, c);
        // Font, width and the remaining arguments must match what the window uses for its own
        // text. If they drift apart, the heights worked out here no longer land on the 248
        // threshold.
        return Text(Text::REGULAR_12, Text::LEFT, Text::DARK_GREY, Text::NONE, shown, UINpcTalk::TEXT_WIDTH, true, 0)
            .height();
    }
    void type_text(const std::string& text) {
        // One byte at a time, cast to unsigned so that a byte of 0x80 or more does not turn
        // negative where char is signed.
        for (char c : text)
            UI::get().send_char(static_cast<uint8_t>(c));
    }
};

// Two windows with the same text and frame tops one pixel apart stand on either side of the
// threshold. With h = 190 the tops are 6 and 5 high: 190 + 16 + 42 = 248 fits, 190 + 16 + 43 = 249
// scrolls.
TEST_F(NpcTalkWindow, TheNeededHeightDecidesBetweenNormalAndScrollMode) {
    // Needed = text height + 16 + (48 - top height): a top of (h - 184)
    // needs exactly 248, one pixel less needs 249.
    int n = 1;
    // Looks for the shortest text at least 186 high. The limit of 100 lines ends the search if the
    // height stops growing, and the assertions below then report it.
    while (n < 100 && laid_out_height(lines(n)) < 186)
        ++n;
    const int16_t h = laid_out_height(lines(n));
    // From 186 on, the smaller top (h - 185) is at least one pixel high. Up to 232, the larger top
    // (h - 184) is at most 48, so the term 48 - top does not go negative.
    ASSERT_GE(h, 186);
    ASSERT_LE(h, 232);

    talk(0, lines(n), false, h - 184);
    EXPECT_FALSE(window().is_scrolling());
    EXPECT_EQ(window().content_height(), 248);
    EXPECT_EQ(window().get_dimension(), Point<int16_t>(test::NPC_TALK_WIDTH, 248 + 120));

    talk(0, lines(n), false, h - 185);
    EXPECT_TRUE(window().is_scrolling());
    // In scroll mode the content stays at 248 and the text moves inside it, instead of the window
    // growing.
    EXPECT_EQ(window().content_height(), 248);
    EXPECT_GE(window().total_rows(), 15);
    // Rows are 16 pixels, rounded up, plus one, and never fewer than 15. A height of 190 gives 12
    // + 1, raised to 15; a height of 232 gives 15 + 1 = 16.
    EXPECT_EQ(window().total_rows(), std::max(15, (h + 15) / 16 + 1));

    // A short text keeps the base height (the 1-pixel fill: 1 x 8 + 14 = 22,
    // raised to what the text needs).
    talk(0, "Hi");
    EXPECT_FALSE(window().is_scrolling());
    // The 28 is 48 less the default top of 20, so this text needs its own height plus 44.
    EXPECT_EQ(window().content_height(), std::max(22, laid_out_height("Hi") + 16 + 28));
}

TEST_F(NpcTalkWindow, TheWindowIsCentredOnItsContent) {
    talk(5, "Welcome");
    const Point<int16_t> screen = ui_screen_size();
    // Only the content height enters the vertical centring, not the 120 pixels of frame around it,
    // so the middle of the whole window lies 60 pixels below the middle of the screen.
    EXPECT_EQ(window().get_position(),
              Point<int16_t>(static_cast<int16_t>(screen.x() / 2 - test::NPC_TALK_WIDTH / 2),
                             static_cast<int16_t>(screen.y() / 2 - window().content_height() / 2)));
    // A new screen size must move an open window at once: half of 1000 less half of 524 puts its
    // left edge at 238.
    window().update_screen(1000, 700);
    EXPECT_EQ(window().get_position(),
              Point<int16_t>(static_cast<int16_t>(500 - test::NPC_TALK_WIDTH / 2),
                             static_cast<int16_t>(350 - window().content_height() / 2)));
}

TEST_F(NpcTalkWindow, TheSpeakerFlagDrawsNoArtAndNoName) {
    for (bool speaker : {false, true}) {
        talk(0, "Hello", speaker);
        reveal_all();
        EXPECT_EQ(window().name_text().get_text(), speaker ? "" : "Tilda") << speaker;
        name_art();
        new_frame();
        window().draw(1.0f);
        std::vector<std::string> names;
        // Quads logged as "?" or "box" are passed over; the rest must match the expected list in
        // number and in order.
        for (const test::DrawnQuad& quad : drawn_pictures())
            if (quad.name != "?" && quad.name != "box")
                names.push_back(quad.name);
        // This is draw order, where later pictures cover earlier ones: the frame lies lowest, then
        // the guide, and the name bar comes last, over the art.
        const std::vector<std::string> frame = {"top", "fill", "bottom"};
        std::vector<std::string> expected = frame;
        if (!speaker)
            expected.push_back("guide");
        expected.push_back("bar");
        EXPECT_EQ(names, expected) << speaker;
    }
    // The art stands on the bar, mirrored, scaled to half the frame less 6.
    talk(0, "Hello");
    name_art();
    new_frame();
    window().draw(1.0f);
    const Point<int16_t> p = window().get_position();
    // The half height of the frame is both the room for the art and the base of its position: the
    // bar's top edge and the guide's feet share the line half + 11.
    const int half = (100 + test::NPC_TALK_TOP + window().content_height()) / 2;
    for (const test::DrawnQuad& quad : drawn_pictures()) {
        if (quad.name == "bar") {
            EXPECT_EQ(quad.left_top(), Point<int16_t>(static_cast<int16_t>(p.x() + 22), static_cast<int16_t>(p.y() + half + 11)));
        }
        if (quad.name == "guide") {
            // The cap of 1 keeps small art from being enlarged; the guide, 68 high, shrinks only
            // when half - 6 falls below 68.
            const float scale = std::min(1.0f, static_cast<float>(half - 6) / 68.0f);
            EXPECT_NEAR(quad.bottom - quad.top, 68 * scale, 1.0);
            // A mirrored picture shows in the log as a quad whose left edge lies to the right of
            // its right edge.
            EXPECT_GT(quad.left, quad.right) << "the art is not mirrored";
            EXPECT_NEAR(quad.bottom, p.y() + half + 11, 1.0);
        }
    }
}

TEST_F(NpcTalkWindow, EveryButtonAndEscapeAnswersByTheTalkType) {
    using B = UINpcTalk::Buttons;
    // Each case also fixes which buttons are shown, since one missing from its list must be
    // inactive. Close sends 255 for types 0, 1, 5 and 6 but 0 for 2, 3, 4 and 12, while Escape
    // sends 0 throughout. Yes in type 1, for example, is {60, 0, 1, 1}.
    const struct {
        uint8_t type;
        std::vector<std::pair<uint16_t, std::vector<uint8_t>>> buttons;  // an empty answer: nothing sent
        std::vector<uint8_t> escape;
    } cases[] = {
        {0, {{B::BT_CLOSE, npc_answer(0, 255)}, {B::BT_OK, npc_answer(0, 1)}}, npc_answer(0, 0)},
        {1, {{B::BT_CLOSE, npc_answer(1, 255)}, {B::BT_YES, npc_answer(1, 1)}, {B::BT_NO, npc_answer(1, 0)}},
         npc_answer(1, 0)},
        {2, {{B::BT_CLOSE, npc_answer(2, 0)}, {B::BT_OK, test::npc_answer_text(2, "")}}, npc_answer(2, 0)},
        {3, {{B::BT_CLOSE, npc_answer(3, 0)}, {B::BT_OK, test::npc_answer_number(3, 0)}}, npc_answer(3, 0)},
        {4, {{B::BT_CLOSE, npc_answer(4, 0)}}, npc_answer(4, 0)},
        {5, {{B::BT_CLOSE, npc_answer(5, 255)}, {B::BT_NEXT, npc_answer(5, 1)}}, npc_answer(5, 0)},
        {6, {{B::BT_CLOSE, npc_answer(6, 255)}, {B::BT_NEXT, npc_answer(6, 1)}, {B::BT_PREV, npc_answer(6, 0)}},
         npc_answer(6, 0)},
        {12, {{B::BT_CLOSE, npc_answer(12, 0)}, {B::BT_YES, npc_answer(12, 1)}, {B::BT_NO, npc_answer(12, 0)}},
         npc_answer(12, 0)},
        // Any other type is NONE: close sends nothing, Escape {255, 0}.
        {7, {{B::BT_CLOSE, {}}}, npc_answer(255, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        std::vector<uint16_t> shown;
        talk(c.type, "Well?");
        for (uint16_t id = 0; id < UINpcTalk::NUM_BUTTONS; ++id)
            if (window().get_button(id)->is_active())
                shown.push_back(id);
        std::vector<uint16_t> expected_shown;
        for (const auto& [id, bytes] : c.buttons)
            expected_shown.push_back(id);
        // The shown ids were collected in rising order, while the table lists them in reading
        // order, so the expected ids are sorted before comparing.
        std::sort(expected_shown.begin(), expected_shown.end());
        EXPECT_EQ(shown, expected_shown);
        for (const auto& [id, bytes] : c.buttons) {
            // Every answer closes the window, so each button needs a step of its own.
            talk(c.type, "Well?");
            // A button answers even while the text is still being revealed.
            ASSERT_TRUE(window().is_revealing() || c.type == 4);
            click_button(id);
            EXPECT_FALSE(window().is_active()) << "button " << id;
            EXPECT_EQ(take_packets(), bytes.empty() ? Packets{} : Packets{bytes}) << "button " << id;
            // A field that kept the focus would go on taking the keyboard after its window had
            // closed.
            EXPECT_NE(window().answer_field().get_state(), Textfield::FOCUSED) << "button " << id;
        }
        talk(c.type, "Well?");
        press_escape();
        EXPECT_FALSE(window().is_active());
        EXPECT_EQ(take_packets(), Packets{c.escape});
        EXPECT_NE(window().answer_field().get_state(), Textfield::FOCUSED);
    }
}

TEST_F(NpcTalkWindow, EnterAnswersNothing) {
    for (uint8_t type : {0, 2, 3, 5}) {
        talk(type, "Well?");
        // A focused field gets the key first, as it does in a text step; without one the key goes
        // straight to the window. Neither way may close the step or send a packet.
        if (Textfield* field = UI::get().get_focused_textfield())
            field->send_key(KeyType::ACTION, KeyAction::RETURN, true);
        else
            window().send_key(KeyAction::RETURN, true, false);
        EXPECT_TRUE(window().is_active()) << int{type};
        EXPECT_TRUE(take_packets().empty()) << int{type};
    }
}

TEST_F(NpcTalkWindow, ATextStepSendsWhatWasTyped) {
    talk(2, "Your name?");
    // The step gives its field the focus by itself; the typing below relies on that, as no click
    // on the field comes first.
    EXPECT_EQ(UI::get().get_focused_textfield(), &window().answer_field());
    type_text("Sir Rowan");
    click_button(UINpcTalk::BT_OK);
    EXPECT_EQ(take_packets(), Packets{test::npc_answer_text(2, "Sir Rowan")});
}

TEST_F(NpcTalkWindow, ANumberStepSendsTheTypedNumberWithinItsRange) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    // The leading number is read, raised to the minimum and then lowered to the maximum, in that
    // order: 1 with bounds 20 and 10 becomes 20, then 10. Text without a number, or one too large
    // for 32 bits, gives the default. Equal bounds switch the limits off.
    const struct {
        const char* name;
        std::string typed;
        int32_t def, min, max;
        int32_t sent;
    } cases[] = {
        {"equal bounds send what was typed", "77", 0, 0, 0, 77},
        {"empty sends the default", "", 5, 1, 10, 5},
        {"digits then letters, clamped", "12ab", 5, 1, 10, 10},
        {"leading blanks and a sign", "  -3", 5, 1, 10, 1},
        {"minimum above maximum ends at the maximum", "1", 5, 20, 10, 10},
        {"beyond 32 bits sends the default", "99999999999", 5, 1, 10, 5},
        {"the largest number", "2147483647", 0, 0, 0, max},
        {"letters only send the default", "abc", 7, 0, 0, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UINpcTalk::number_answer(c.typed, c.def, c.min, c.max), c.sent) << c.name;

    // Through the window: the range before the step puts its default in the
    // field; a typed 25 is lowered to 10.
    open().set_number_range(5, 1, 10);
    // The step is set on the window that already holds the range; talk() would open a new one and
    // the range would be lost.
    window().change_text(test::npc_talk_ids::GUIDE, 3, false, "How many?");
    window().update();
    EXPECT_EQ(window().answer_field().get_text(), "5");
    // The default is cleared first so that the field holds just the typed digits, not a mix of 5
    // and 25.
    window().answer_field().change_text("");
    type_text("25");
    click_button(UINpcTalk::BT_OK);
    EXPECT_EQ(take_packets(), Packets{test::npc_answer_number(3, 10)});

    // Without a range the field shows 0 and any number goes unclamped.
    talk(3, "How many?");
    // This window is new, so the earlier range of 1 to 10 no longer counts; with it, 123456 would
    // be sent as 10.
    EXPECT_EQ(window().answer_field().get_text(), "0");
    window().answer_field().change_text("");
    type_text("123456");
    click_button(UINpcTalk::BT_OK);
    EXPECT_EQ(take_packets(), Packets{test::npc_answer_number(3, 123456)});
}

TEST_F(NpcTalkWindow, AClickOnEmptySpaceEndsTheRevealWithoutAnswering) {
    talk(5, "A long greeting for the traveller.");
    // Both checks make sure there is something left to reveal; otherwise the click below would
    // prove nothing.
    ASSERT_TRUE(window().is_revealing());
    ASSERT_LT(window().shown_text().size(), window().full_text().size());
    click({300, 30});
    EXPECT_FALSE(window().is_revealing());
    EXPECT_EQ(window().shown_text(), window().full_text());
    EXPECT_TRUE(window().is_active());
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(NpcTalkWindow, TheRevealStopsOnlyBetweenWholePieces) {
    // Two-byte and three-byte characters, a line break, colour and picture
    // codes: every stop leaves valid UTF-8, no half line break, no half code,
    // and each step shows at least two more bytes.
    const std::string text = "h\xC3\xA9llo\n\xE2\x82\xAC" "5 #bblue#k #i2000000# a\xC3\xA9#v2000000# end";
    talk(0, text);
    const std::string& full = window().full_text();
    // Positions are looked up in the window's own text, where a break takes two characters, so
    // offsets from the input would be off. Each pair holds the first byte and one past the last of
    // a 10-byte code.
    std::vector<std::pair<size_t, size_t>> codes;
    for (const char* code : {"#i2000000#", "#v2000000#"})
        codes.emplace_back(full.find(code), full.find(code) + 10);
    size_t shown = 0;
    int steps = 0;
    while (window().shown_text().size() < full.size()) {
        window().update();
        ++steps;
        const std::string& now = window().shown_text();
        const size_t stop = now.size();
        SCOPED_TRACE("stop " + std::to_string(stop));
        EXPECT_TRUE(test::npc_valid_utf8(now));
        EXPECT_EQ(full.compare(0, stop, now), 0);
        EXPECT_TRUE(stop == full.size() || stop >= shown + 2);
        // A backslash at the end would be the first half of a line break.
        EXPECT_NE(now.back(), '\\');
        // Stopping right before or right after a code is fine; only a stop strictly inside it cuts
        // it open.
        for (const auto& [first, last] : codes)
            EXPECT_FALSE(stop > first && stop < last) << "a picture code cut open";
        shown = stop;
        // A reveal that stalls fails here instead of looping forever.
        ASSERT_LE(steps, static_cast<int>(full.size()));
    }
    // One more step after the last byte has been shown, by which time the reveal must count as
    // finished.
    window().update();
    EXPECT_FALSE(window().is_revealing());
}

TEST_F(NpcTalkWindow, PicturesFitTheirBoxAndAFaceShows) {
    talk(0, "Take #v2000000# and smile #f20000#");
    reveal_all();
    name_art();
    new_frame();
    window().draw(1.0f);
    // Without these flags the loop would also pass when neither picture was drawn.
    bool tonic = false;
    bool face = false;
    for (const test::DrawnQuad& quad : drawn_pictures()) {
        if (quad.name == "tonic") {
            tonic = true;
            EXPECT_EQ(quad.width(), 14);
            EXPECT_EQ(quad.height(), 14);
        }
        if (quad.name == "face") {
            face = true;
            // The 20 x 16 face is scaled by 14/20 to fit the box, giving 14 x 11.2; rounding its
            // edges to whole pixels may cost one pixel of width.
            EXPECT_GE(quad.width(), 13);
            EXPECT_LE(quad.width(), 14);
            EXPECT_LE(quad.height(), 14);
        }
    }
    EXPECT_TRUE(tonic) << "no item picture";
    EXPECT_TRUE(face) << "no face picture";
}

}  // namespace
}  // namespace pq
