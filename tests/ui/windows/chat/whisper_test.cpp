// The whisper window: sending and its echo, the conversation in both
// directions, which lines show under a growing message, toggling, Escape,
// the focus bands and the drag range.
#include "messaging_fixture.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_whisper.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::Bytes;

// Holds the helpers the tests below share. The chat bar, the key presses and the record of sent
// packets come from the messaging fixture; this class adds opening the window, window-relative
// points and the expected bytes of a whisper.
class Whisper : public test::MessagingTest {
protected:
    // Throws rather than asserts: the ASSERT macros return without a value and so can't be used in
    // a function that returns a reference. Calling it while a whisper window exists does not build
    // a second one. It toggles the existing window and ignores the new name, so a test that needs
    // a fresh window must remove the old one first.
    UIWhisper& open_window(const std::string& name = "") {
        UIWhisper* window = UI::get().emplace<UIWhisper>(name);
        if (!window)
            throw std::runtime_error("no whisper window");
        return *window;
    }
    // Turns a point given from the window's top left corner into a screen point, so the
    // coordinates in the tests hold wherever the window stands.
    Point<int16_t> at(UIWhisper& window, int16_t x, int16_t y) {
        return window.get_position() + Point<int16_t>(x, y);
    }
    // Builds the expected body of one whisper: the byte 6, the recipient, then the text. The order
    // matters, since the tests compare whole bodies byte for byte with what bodies_of(120)
    // returns.
    std::vector<uint8_t> whisper_body(const std::string& to, const std::string& text) {
        Bytes b;
        b.i8(6).str(to).str(text);
        return b.data;
    }
};

TEST_F(Whisper, SendingWhispersEchoesAndKeepsTheRecipient) {
    UIWhisper& window = open_window("Mia");
    take_packets();
    // Counted before sending and compared as a difference, so lines already in the chat bar don't
    // affect the result.
    const size_t lines = bar().get_lines().size();
    window.message_field().set_state(Textfield::FOCUSED);
    type("hi");
    press_key(GLFW_KEY_ENTER);

    EXPECT_EQ(bodies_of(120), (std::vector<std::vector<uint8_t>>{whisper_body("Mia", "hi")}));
    ASSERT_EQ(bar().get_lines().size(), lines + 1);
    // The two echoes differ in wording: the chat bar's line carries the <Whisper> mark, while the
    // window's own conversation says just "To Mia: hi".
    EXPECT_EQ(bar().get_lines().back().text, "To Mia <Whisper>: hi");
    EXPECT_EQ(bar().get_lines().back().type, ChatLineType::WHISPER);
    ASSERT_EQ(window.get_conversation().size(), 1u);
    EXPECT_EQ(window.get_conversation()[0].text.get_text(), "To Mia: hi");
    EXPECT_EQ(window.get_conversation()[0].color, Text::SKY_BLUE);
    // After a send the message is cleared but the recipient stays and the window remains open, so
    // the next message can be typed at once.
    EXPECT_EQ(window.message_field().get_text(), "");
    EXPECT_EQ(window.recipient_field().get_text(), "Mia");
    EXPECT_TRUE(window.is_active());
}

TEST_F(Whisper, AnEmptyRecipientOrMessageSendsNothing) {
    const struct {
        const char* recipient;
        const char* message;
    } cases[] = {{"", "hi"}, {"Mia", ""}, {"", ""}};
    for (const auto& c : cases) {
        // A second opening would toggle the window left by the previous case and keep its
        // recipient, so that window is removed, and the UI updated, before each new one is opened.
        UI::get().remove(UIElement::WHISPER);
        UI::get().update();
        UIWhisper& window = open_window();
        take_packets();
        const size_t lines = bar().get_lines().size();
        // Both fields are filled by the case itself. The window was opened without a name, so an
        // empty recipient here really is empty and isn't backed by an earlier target.
        window.recipient_field().change_text(c.recipient);
        window.message_field().change_text(c.message);
        window.button_pressed(0);
        EXPECT_TRUE(bodies_of(120).empty()) << c.recipient << "/" << c.message;
        EXPECT_EQ(bar().get_lines().size(), lines);
        EXPECT_TRUE(window.get_conversation().empty());
    }
}

// The name in the field wins over the one the window was opened with, and sending makes it the
// target. The second message is sent without touching the field again and must still go to Bo.
TEST_F(Whisper, ARetypedRecipientIsUsedFromThenOn) {
    UIWhisper& window = open_window("Mia");
    take_packets();
    window.recipient_field().change_text("Bo");
    window.message_field().change_text("one");
    window.send_message();
    EXPECT_EQ(window.get_target(), "Bo");
    window.message_field().change_text("two");
    window.send_message();
    EXPECT_EQ(bodies_of(120), (std::vector<std::vector<uint8_t>>{whisper_body("Bo", "one"), whisper_body("Bo", "two")}));
}

// With no recipient set, the first sender fills both the target and the field. Cy's later whisper
// joins the conversation but must not redirect an answer meant for Ann.
TEST_F(Whisper, IncomingWhispersAreKeptAndNameTheRecipientOnce) {
    UIWhisper& window = open_window();
    window.receive_whisper("Ann", "psst", false);
    window.receive_whisper("Cy", "hey", true);
    EXPECT_EQ(window.get_target(), "Ann");
    EXPECT_EQ(window.recipient_field().get_text(), "Ann");
    ASSERT_EQ(window.get_conversation().size(), 2u);
    EXPECT_EQ(window.get_conversation()[0].text.get_text(), "Ann: psst");
    EXPECT_EQ(window.get_conversation()[0].color, Text::BLACK);
    EXPECT_EQ(window.get_conversation()[1].text.get_text(), "Cy: hey");
    EXPECT_EQ(window.get_conversation()[1].color, Text::ORANGE);
    // The colour is held twice, beside the line and inside its text object. Both must agree, here
    // on the orange that a true last argument selects in place of black.
    EXPECT_EQ(window.get_conversation()[1].text.get_color(), Text::ORANGE);
}

TEST_F(Whisper, TheFiftyFirstLineDropsTheOldest) {
    UIWhisper& window = open_window("Mia");
    // Sends the texts "0" to "50", which is 51 lines. The literals below rest on a limit of 50:
    // "0" falls out, "1" becomes the front and "50" is the back. A different MAX_LINES needs a
    // different count here.
    for (int i = 0; i < 51; ++i)
        window.receive_whisper("Mia", std::to_string(i), false);
    ASSERT_EQ(window.get_conversation().size(), UIWhisper::MAX_LINES);
    EXPECT_EQ(window.get_conversation().front().text.get_text(), "Mia: 1");
    EXPECT_EQ(window.get_conversation().back().text.get_text(), "Mia: 50");
}

TEST_F(Whisper, TheNewestLinesShowBelowTheSeparator) {
    UIWhisper& window = open_window("Mia");
    for (const char* text : {"first", "second", "third"})
        window.receive_whisper("Mia", text, false);
    // Gives the separator's picture a name, so that the loop over the drawn quads can tell it from
    // the other pictures.
    name(nx_ui["UIWindow2.img"]["MemoInGame"]["Get"]["line"], "line");

    new_frame();
    window.draw(1.0f);
    // With no message typed the separator stands at 144 plus a field height of 14, the same sum
    // that is checked for the longer message further down.
    EXPECT_EQ(window.separator_row(), 158);
    bool separator_drawn = false;
    for (const test::DrawnQuad& q : drawn_pictures())
        if (q.name == "line") {
            EXPECT_EQ(q.left_top(), at(window, 14, 158));
            separator_drawn = true;
        }
    // Without this flag the loop above would also pass when no separator was drawn at all.
    EXPECT_TRUE(separator_drawn);
    // The two newest, the older of them on top: the newest always shows.
    EXPECT_EQ(window.first_shown_line(), 1u);
    // Lines start 3 below the separator, at 161, and follow every 12 rows down to 182 at the
    // latest: 161 and 173 fit, 185 does not. Of three lines two show, so the first shown has index
    // 1.
    EXPECT_EQ(window.shown_line_count(), 2u);
    // No glyph of a conversation line starts below row 182 + a line.
    for (const test::DrawnQuad& q : drawn())
        if (q.name == "glyph" && q.left >= at(window, 16, 0).x() && q.top > at(window, 0, 161).y()) {
            EXPECT_LT(q.top, at(window, 0, 182 + UIWhisper::LINE_PITCH).y());
        }

    // A message that wraps pushes the separator down and hides lines.
    window.message_field().change_text(std::string(60, 'w') + " " + std::string(60, 'w'));
    // Measured instead of written as a number, because how the text wraps depends on the widths of
    // the font's glyphs. The expectations below are worked out from it.
    const int16_t height = window.message_field().text_height();
    ASSERT_GE(height, 14);
    // The separator follows the height of the message but stops at 188, however long the text
    // grows.
    EXPECT_EQ(window.separator_row(), std::min(144 + height, 188));
    const int16_t first_row = static_cast<int16_t>(window.separator_row() + 3);
    // The test for a first row past 182 has to come before the division. At the cap the first row
    // is 191, and (182 - 191) / 12 rounds towards zero, so adding 1 would claim one line where
    // none fits. With a height of 28 the first row is 175, and 7 / 12 + 1 gives one line.
    const size_t fit = first_row > 182 ? 0 : static_cast<size_t>((182 - first_row) / 12 + 1);
    // Proves that the message really took room from the conversation; an unwrapped one of height
    // 14 would still leave two lines and fail here.
    EXPECT_LT(fit, 2u);
    EXPECT_EQ(window.shown_line_count(), fit);
    // With nothing shown this is 3, one past the last line, so it can't be used as an index
    // without looking at the shown count.
    EXPECT_EQ(window.first_shown_line(), 3u - fit);
}

TEST_F(Whisper, WithoutAChatBarTheWhisperIsSentButNotEchoed) {
    UIWhisper& window = open_window("Mia");
    UI::get().remove(UIElement::CHATBAR);
    UI::get().update();
    // Checks the precondition: if the chat bar were still there, the rest would pass without
    // testing its absence.
    ASSERT_EQ(UI::get().get_element<UIChatBar>(), nullptr);
    take_packets();
    window.message_field().change_text("hi");
    window.send_message();
    EXPECT_EQ(bodies_of(120).size(), 1u);
    // The window's own conversation doesn't depend on the chat bar and still gets its line.
    EXPECT_EQ(window.get_conversation().size(), 1u);
}

TEST_F(Whisper, ASecondOpeningTogglesTheWindowAndKeepsItsRecipient) {
    UIWhisper& window = open_window("Mia");
    window.button_pressed(1);
    EXPECT_FALSE(window.is_active());
    UIWhisper& again = open_window("Bo");
    // Comparing addresses proves that the hidden window was brought back, not replaced by a new
    // one. That is also why the target below is still Mia although Bo was asked for.
    EXPECT_EQ(&again, &window);
    EXPECT_TRUE(window.is_active());
    EXPECT_EQ(window.get_target(), "Mia");
    // The window is visible now, so the same call hides it.
    open_window("Bo");
    EXPECT_FALSE(window.is_active());
}

TEST_F(Whisper, EscapeClosesOnlyWithoutAFocusedField) {
    UIWhisper& window = open_window("Mia");
    window.recipient_field().set_state(Textfield::FOCUSED);
    press_key(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(window.is_active());
    window.recipient_field().set_state(Textfield::NORMAL);
    // Focus is let go on both sides, in the field's own state and in the UI, so that the second
    // Escape reaches the window and not the field.
    UI::get().remove_textfield();
    press_key(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(window.is_active());
}

TEST_F(Whisper, APressFocusesTheFieldOfItsBand) {
    UIWhisper& window = open_window("Mia");
    enum Focus { NONE, RECIPIENT, MESSAGE };
    // The points sit on the edges of the bands. The recipient's runs from 73,85 to 255,102 and the
    // message's from 12,136 to 257,194, ends included; 12,195 and 72,90 lie just one pixel
    // outside.
    const struct {
        int16_t x, y;
        Focus focus;
    } cases[] = {
        {73, 85, RECIPIENT}, {255, 102, RECIPIENT}, {12, 136, MESSAGE}, {257, 194, MESSAGE},
        {12, 195, NONE},     {72, 90, NONE},        {40, 60, NONE},
    };
    for (const auto& c : cases) {
        // Each case starts with the message field focused. A press outside both bands must
        // therefore take focus away, and one in the recipient's band must move it.
        window.message_field().set_state(Textfield::FOCUSED);
        // The window's own answer to a press: the UI afterwards also hands
        // the press to the focused field, which lets go of a press outside
        // its own, smaller box.
        const Cursor::State state = window.send_cursor(true, at(window, c.x, c.y));
        // Releases the button before the next case, so that each press starts from an open hand.
        window.send_cursor(false, at(window, c.x, c.y));
        // The returned state is checked just for presses that hit a band; for the others the test
        // looks at the focus alone.
        if (c.focus != NONE) {
            EXPECT_EQ(state, Cursor::CLICKING) << c.x << "," << c.y;
        }
        const bool recipient = window.recipient_field().get_state() == Textfield::FOCUSED;
        const bool message = window.message_field().get_state() == Textfield::FOCUSED;
        EXPECT_EQ(recipient, c.focus == RECIPIENT) << c.x << "," << c.y;
        EXPECT_EQ(message, c.focus == MESSAGE) << c.x << "," << c.y;
    }
}

// Goes through the UI's whole click handling, unlike the test above, so the points are chosen
// inside the fields' own smaller boxes. The second click must also move the typing away from the
// recipient.
TEST_F(Whisper, AClickInAFieldTypesIntoIt) {
    UIWhisper& window = open_window();
    click_at(at(window, 100, 93));
    type("Bo");
    click_at(at(window, 100, 142));
    type("hi");
    EXPECT_EQ(window.recipient_field().get_text(), "Bo");
    EXPECT_EQ(window.message_field().get_text(), "hi");
    EXPECT_EQ(window.message_field().get_state(), Textfield::FOCUSED);
    EXPECT_NE(window.recipient_field().get_state(), Textfield::FOCUSED);
}

TEST_F(Whisper, TheFrameDragsButNotTheFieldsOrButtons) {
    UIWhisper& window = open_window("Mia");
    // The far corner 268,244 still drags, while x 269 and x -1 lie outside. 100,90 and 100,160 are
    // inside the two field bands, where a press has to reach the field instead of moving the
    // window.
    const struct {
        int16_t x, y;
        bool drags;
    } cases[] = {
        {0, 0, true},     {267, 243, true}, {268, 244, true}, {269, 100, false}, {100, 90, false},
        {100, 160, false}, {5, 120, true},  {-1, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(window.is_in_drag_range(at(window, c.x, c.y)), c.drags) << c.x << "," << c.y;
    // The send button's own place.
    const Point<int16_t> send = at(window, 140, 215);
    EXPECT_FALSE(window.is_in_drag_range(send));
}

}  // namespace
}  // namespace pq
