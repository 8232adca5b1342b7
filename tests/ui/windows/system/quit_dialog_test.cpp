// The in-game quit question: what ends the main loop, what only hides it,
// and where it stands.
#include "system_dialog_fixture.h"

#include "ui/widgets/key_mapping.h"
#include "ui/windows/system/ui_quit.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

// Supplies the notice frame and button art the dialog is built from, with sizes chosen so that its
// height and centred position can be worked out by hand.
class QuitDialog : public test::SystemDialogTest {
protected:
    void write_art(NxWriter::Node& root) override {
        NxWriter::Node& notice = root["Basic.img"]["Notice6"];
        test::put_picture(notice["t"], 260, 20);
        // One pixel tall, unlike the other pieces, whose heights 20, 15, 30 and 13 appear as they
        // are in FRAME_HEIGHT.
        test::put_picture(notice["c"], 260, 1);
        test::put_picture(notice["c_box"], 260, 15);
        test::put_picture(notice["box"], 260, 30);
        test::put_picture(notice["s_box"], 260, 13);
        test::put_button_states(root["Basic.img"]["BtOK4"], 40, 16);
        test::put_button_states(root["Basic.img"]["BtCancel4"], 40, 16);
    }
    // 20 + 26 + 15 + 30 + 13.
    static constexpr int16_t FRAME_HEIGHT = 104;
};

TEST_F(QuitDialog, EnterAndOkEndTheMainLoopAndReleasesDoNothing) {
    struct Case {
        const char* what;
        bool by_button;
    };
    for (const Case c : {Case{"enter", false}, Case{"ok", true}}) {
        SCOPED_TRACE(c.what);
        // The old fixture is destroyed before the new one is built; plain assignment would
        // construct the second while the first was still alive. Each case needs a fresh one
        // because the one before ended the main loop.
        ui.reset();
        ui = std::make_unique<test::UIFixture>();
        UIQuit quit;
        quit.send_key(KeyAction::RETURN, false, false);
        // A release carrying the OK button's id and the escape flag must be ignored just like the
        // release of Enter.
        quit.send_key(UIQuit::BT_OK, false, true);
        EXPECT_TRUE(UI::get().not_quitted());
        EXPECT_TRUE(quit.is_active());
        if (c.by_button)
            quit.button_pressed(UIQuit::BT_OK);
        else
            quit.send_key(KeyAction::RETURN, true, false);
        EXPECT_FALSE(UI::get().not_quitted());
        EXPECT_FALSE(quit.is_active());
    }
}

TEST_F(QuitDialog, EscapeAndCancelOnlyHideItAndTheNextOpeningIsFresh) {
    auto* first = UI::get().emplace<UIQuit>();
    ASSERT_NE(first, nullptr);
    // The key code is deliberately not RETURN, so the escape flag alone has to hide the dialog.
    first->send_key(KeyAction::RETURN + 1, true, true);
    EXPECT_FALSE(first->is_active());
    EXPECT_TRUE(UI::get().not_quitted());

    auto* second = UI::get().emplace<UIQuit>();
    ASSERT_NE(second, nullptr);
    // From here first is only compared, never dereferenced, since the second opening puts a new
    // dialog in its place.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->is_active());
    second->button_pressed(UIQuit::BT_CANCEL);
    EXPECT_FALSE(second->is_active());
    EXPECT_TRUE(UI::get().not_quitted());
    EXPECT_TRUE(ui->host.packets.empty());
}

TEST_F(QuitDialog, StandsCentredOnTheScreenItOpenedOn) {
    UIQuit quit;
    // Across, (1024 - 260) / 2 = 382; down, (768 - 104) / 2 = 332.
    EXPECT_EQ(quit.get_position(), Point<int16_t>(382, (768 - FRAME_HEIGHT) / 2));
    EXPECT_EQ(quit.get_dimension(), Point<int16_t>(260, FRAME_HEIGHT));
}

}  // namespace
}  // namespace pq
