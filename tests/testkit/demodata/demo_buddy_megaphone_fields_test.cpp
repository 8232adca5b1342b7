// The demo's art under the text fields of the buddy group window, the buddy
// nickname window and the megaphone dialog, against the real windows drawn
// from the generated archives in a program window at UI scale 1.25: a click
// on any corner (2 pixels in) or the middle of a drawn field box focuses that
// box's field, and the typed text, its descenders and the caret lie inside
// the box.

#include "../../support/demo_field_art.h"
#include "../../support/demo_window_fixture.h"
#include "../../support/process_state.h"

#include "character/social/buddy_memos.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui.h"
#include "ui/windows/cash/ui_megaphone.h"
#include "ui/windows/social/ui_buddy_group.h"
#include "ui/windows/social/ui_buddy_nickname.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program's files compile in batches.
namespace pq::buddy_megaphone_fields_test {
namespace {

using P = Point<int16_t>;

class DemoBuddyMegaphoneFields : public test::DemoWindowTest {
protected:
    DemoBuddyMegaphoneFields() {
        window_width = 1600;
        window_height = 900;
    }

    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The memo store lives for the whole run; the fresh folder holds none.
        BuddyMemos::get().load();
        enter_game();
    }

    void TearDown() override {
        if (dir)
            BuddyMemos::get().load();
        DemoWindowTest::TearDown();
    }

    // An update step lets the fields learn where they stand, a frame places
    // what the draw places.
    void settle() {
        step();
        capture();
        step();
    }
};

// The group name's field is 17 rows high (60 to 76 below the window's top),
// lower than its caret and descenders reach.
TEST_F(DemoBuddyMegaphoneFields, BuddyGroup) {
    UIBuddyGroup* group = UI::get().emplace<UIBuddyGroup>();
    ASSERT_NE(group, nullptr);
    settle();
    EXPECT_EQ(test::short_field_faults({"group name", &group->get_group_field()}), "");
}

// The window gives a click from x 20 to 230 to the nickname between rows 20
// and 53 and to the memo between rows 54 and 89.
TEST_F(DemoBuddyMegaphoneFields, BuddyNickname) {
    UIBuddyNickname* nickname = UI::get().emplace<UIBuddyNickname>(77, "Maren");
    ASSERT_NE(nickname, nullptr);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"nickname", &nickname->get_nickname_field()}, {"memo", &nickname->get_memo_field()}}),
              "");
}

// The three-line megaphone shows all three lines, 18 rows high each and 22
// apart.
TEST_F(DemoBuddyMegaphoneFields, Megaphone) {
    UIMegaphone* megaphone = UI::get().emplace<UIMegaphone>();
    ASSERT_NE(megaphone, nullptr);
    megaphone->set_item(1, 5077000);
    ASSERT_EQ(megaphone->used_lines(), 3u);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"first line", &megaphone->get_line(0)},
                            {"second line", &megaphone->get_line(1)},
                            {"third line", &megaphone->get_line(2)}}),
              "");
}

}  // namespace
}  // namespace pq::buddy_megaphone_fields_test
