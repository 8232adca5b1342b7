/*
 * Checks the plain area button by itself, then how send_cursor_to_buttons shares one cursor event
 * among a window's buttons. The fixture holds the button map, the window position and the answer
 * its click callback gives, and it records clicked ids and sounds. A hover changes states and
 * returns CANCLICK on a hit or IDLE on a miss. A click that hits calls the window back and applies
 * its answer, returning IDLE, while a click that hits nothing returns CLICKING.
 */
#include "ui/widgets/button.h"
#include "ui/widgets/button_protocol.h"

#include "../../support/ui_widget_sounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// The rectangle lists left, right, top, bottom: 100 + 10 = 110 to 140 across and 200 + 20 = 220 to
// 260 down. The button's own send_cursor stays IDLE even for a click inside that area.
TEST(AreaButtonTest, BoundsAndBasics) {
    AreaButton b({10, 20}, {30, 40});
    EXPECT_EQ(b.bounds({100, 200}), (Rectangle<int16_t>(110, 140, 220, 260)));
    EXPECT_EQ(b.width(), 30);
    EXPECT_EQ(b.origin(), P(0, 0));
    EXPECT_EQ(b.send_cursor(true, {115, 225}), Cursor::IDLE);
    EXPECT_FALSE(b.in_combobox({115, 225}));
    EXPECT_EQ(b.get_selected(), 0);
    EXPECT_EQ(b.get_state(), Button::NORMAL);
    EXPECT_TRUE(b.is_active());
    EXPECT_FALSE(b.is_pressed());
    b.toggle_pressed();
    EXPECT_TRUE(b.is_pressed());
}

// IDENTITY means no change, so it must preserve whichever state came before. A button is inactive
// either through the DISABLED state or through its active flag, so both must allow it before it
// counts as active.
TEST(AreaButtonTest, IdentityKeepsStateAndDisabledIsInactive) {
    AreaButton b({0, 0}, {5, 5});
    for (Button::State s : {Button::NORMAL, Button::DISABLED, Button::MOUSEOVER, Button::PRESSED,
                            Button::KEYFOCUSED}) {
        b.set_state(s);
        b.set_state(Button::IDENTITY);
        EXPECT_EQ(b.get_state(), s);
    }
    b.set_state(Button::DISABLED);
    EXPECT_FALSE(b.is_active());
    b.set_state(Button::NORMAL);
    b.set_active(false);
    EXPECT_FALSE(b.is_active());
}

TEST(AreaButtonTest, CopyAssignment) {
    AreaButton a({1, 2}, {3, 4});
    AreaButton b({0, 0}, {0, 0});
    a.set_state(Button::PRESSED);
    b = a;
    EXPECT_EQ(b.get_state(), Button::PRESSED);
    EXPECT_EQ(b.bounds({}), a.bounds({}));
}

// A window's buttons with a configurable answer to clicks.
class ButtonProtocolTest : public ::testing::Test {
protected:
    // Positions are relative to parent, so {10, 10} lands at 110, 110 on screen. Adding an id
    // again replaces the earlier button.
    void add(uint16_t id, P position, P dimension) {
        buttons[id] = std::make_unique<AreaButton>(position, dimension);
    }
    // Using at() makes a mistyped id throw, where operator[] would insert a null button into the
    // map under test.
    Button& button(uint16_t id) { return *buttons.at(id); }
    Cursor::State send(bool clicked, P cursor) {
        // The callback records the id before answering, so clicks shows both which buttons were
        // asked and in what order.
        return send_cursor_to_buttons(buttons, parent, clicked, cursor, [this](uint16_t id) {
            clicks.push_back(id);
            return answer;
        });
    }

    ButtonMap buttons;
    P parent{100, 100};
    Button::State answer = Button::NORMAL;
    std::vector<uint16_t> clicks;
    test::WidgetSoundRecorder sounds;
};

TEST_F(ButtonProtocolTest, HitTestIncludesEdges) {
    add(1, {10, 10}, {20, 10});  // screen 110..130 x 110..120
    struct Case {
        P cursor;
        bool hit;
    };
    const Case cases[] = {
        {{110, 110}, true}, {{130, 120}, true}, {{130, 110}, true}, {{110, 120}, true}, {{120, 115}, true},
        {{109, 115}, false}, {{131, 115}, false}, {{120, 109}, false}, {{120, 121}, false},
    };
    for (const Case& c : cases) {
        // A hit leaves the button in MOUSEOVER, so each case starts again from NORMAL to keep the
        // state check independent of the one before.
        button(1).set_state(Button::NORMAL);
        Cursor::State result = send(false, c.cursor);
        EXPECT_EQ(result, c.hit ? Cursor::CANCLICK : Cursor::IDLE) << c.cursor.x() << "," << c.cursor.y();
        EXPECT_EQ(button(1).get_state(), c.hit ? Button::MOUSEOVER : Button::NORMAL);
    }
}

TEST_F(ButtonProtocolTest, EmptyRectangleIsNeverHit) {
    add(1, {10, 10}, {0, 0});
    EXPECT_EQ(send(false, {110, 110}), Cursor::IDLE);
    // The cursor sits exactly on the zero-size button's corner, yet the click counts as a miss and
    // the window is not asked.
    EXPECT_EQ(send(true, {110, 110}), Cursor::CLICKING);
    EXPECT_TRUE(clicks.empty());
    // A line (zero width, some height) is not empty and is hit.
    add(2, {20, 10}, {0, 5});
    EXPECT_EQ(send(false, {120, 112}), Cursor::CANCLICK);
}

// The buttons overlap fully and are added with the higher id first, so winning by insertion order
// would show up. Button 3 is skipped while DISABLED, then while its flag is off, and takes the
// click once both are restored, giving 5, 5, 3.
TEST_F(ButtonProtocolTest, FirstActiveButtonInIdOrderWins) {
    add(5, {0, 0}, {50, 50});
    add(3, {0, 0}, {50, 50});
    button(3).set_state(Button::DISABLED);
    EXPECT_EQ(send(true, {110, 110}), Cursor::IDLE);
    EXPECT_EQ(clicks, std::vector<uint16_t>{5});
    button(3).set_state(Button::NORMAL);
    button(3).set_active(false);
    send(true, {110, 110});
    button(3).set_active(true);
    send(true, {110, 110});
    EXPECT_EQ(clicks, (std::vector<uint16_t>{5, 5, 3}));
}

TEST_F(ButtonProtocolTest, HoverPlaysOnceAndOthersReturnToNormal) {
    add(1, {0, 0}, {10, 10});
    add(2, {20, 0}, {10, 10});
    // Button 1 spans 100..110 and button 2 spans 120..130. The move from 105 to 106 stays on
    // button 1 and is silent, since the sound belongs to entering. The jump to 125 lights one and
    // resets the other in a single call.
    EXPECT_EQ(send(false, {105, 105}), Cursor::CANCLICK);
    EXPECT_EQ(sounds.take(), std::vector<WidgetSound>{WidgetSound::BT_MOUSE_OVER});
    EXPECT_EQ(send(false, {106, 105}), Cursor::CANCLICK);
    EXPECT_TRUE(sounds.take().empty());
    EXPECT_EQ(send(false, {125, 105}), Cursor::CANCLICK);
    EXPECT_EQ(button(1).get_state(), Button::NORMAL);
    EXPECT_EQ(button(2).get_state(), Button::MOUSEOVER);
    EXPECT_EQ(send(false, {160, 105}), Cursor::IDLE);
    EXPECT_EQ(button(2).get_state(), Button::NORMAL);
}

// The hover sound depends on the state being left: PRESSED turns to MOUSEOVER without one, unlike
// NORMAL.
TEST_F(ButtonProtocolTest, HoverOverPressedButtonShowsMouseOverSilently) {
    add(1, {0, 0}, {10, 10});
    button(1).set_state(Button::PRESSED);
    EXPECT_EQ(send(false, {105, 105}), Cursor::CANCLICK);
    EXPECT_EQ(button(1).get_state(), Button::MOUSEOVER);
    EXPECT_TRUE(sounds.take().empty());
}

TEST_F(ButtonProtocolTest, ClickAppliesTheWindowsAnswer) {
    add(1, {0, 0}, {10, 10});
    struct Case {
        Button::State before;
        Button::State answer;
        Button::State after;
    };
    // A NORMAL answer ends as MOUSEOVER because the cursor is still on the button. IDENTITY keeps
    // the earlier state, and PRESSED or DISABLED are taken as given. The click sound plays
    // whichever answer comes back.
    const Case cases[] = {
        {Button::MOUSEOVER, Button::NORMAL, Button::MOUSEOVER},
        {Button::MOUSEOVER, Button::PRESSED, Button::PRESSED},
        {Button::MOUSEOVER, Button::IDENTITY, Button::MOUSEOVER},
        {Button::PRESSED, Button::IDENTITY, Button::PRESSED},
        {Button::MOUSEOVER, Button::DISABLED, Button::DISABLED},
    };
    for (const Case& c : cases) {
        button(1).set_state(c.before);
        answer = c.answer;
        sounds.take();
        EXPECT_EQ(send(true, {105, 105}), Cursor::IDLE);
        EXPECT_EQ(button(1).get_state(), c.after);
        EXPECT_EQ(sounds.take(), std::vector<WidgetSound>{WidgetSound::BT_MOUSE_CLICK});
    }
}

TEST_F(ButtonProtocolTest, WindowWithoutAnswerDisablesClickedButtons) {
    add(1, {0, 0}, {10, 10});
    // An empty callback is allowed and acts like the answer DISABLED, so one click uses the button
    // up.
    EXPECT_EQ(send_cursor_to_buttons(buttons, parent, true, {105, 105}, {}), Cursor::IDLE);
    EXPECT_EQ(button(1).get_state(), Button::DISABLED);
    // A disabled button is no longer hit.
    EXPECT_EQ(send(true, {105, 105}), Cursor::CLICKING);
}

// Clearing the map destroys the clicked button during the callback. The PRESSED answer then has no
// button to go to, so a reference or iterator taken before the callback must not be used after it.
TEST_F(ButtonProtocolTest, WindowMayRebuildItsButtonsWhileAnswering) {
    add(1, {0, 0}, {10, 10});
    auto result = send_cursor_to_buttons(buttons, parent, true, {105, 105}, [this](uint16_t) {
        buttons.clear();
        return Button::PRESSED;
    });
    EXPECT_EQ(result, Cursor::IDLE);
    EXPECT_TRUE(buttons.empty());
}

TEST_F(ButtonProtocolTest, LeavingTheWindowClearsHover) {
    add(1, {0, 0}, {10, 10});
    add(2, {20, 0}, {10, 10});
    send(false, {105, 105});
    // Only the hover look is undone when the cursor leaves. Button 2 is PRESSED and has to stay
    // so.
    button(2).set_state(Button::PRESSED);
    remove_cursor_from_buttons(buttons);
    EXPECT_EQ(button(1).get_state(), Button::NORMAL);
    EXPECT_EQ(button(2).get_state(), Button::PRESSED);
}

}  // namespace
}  // namespace pq
