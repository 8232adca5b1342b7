// The avatar megaphone composer (what it sends, Enter, focus) and the
// banner (skins, the rows its lines take, its time and its place).
#include "messaging_fixture.h"

#include "net/handlers/login/look_entry.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_avatar_banner.h"
#include "ui/windows/chat/ui_avatar_megaphone.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

// Opens the composer and the banner as real UI elements for the tests below, and spells out the
// packet body a sent message should have.
class AvatarMegaphone : public test::MessagingTest {
protected:
    // An earlier composer is removed and the UI updated before a new one is made, so tests that
    // loop over cases start from a fresh window each time. The 7 given to set_item is the number
    // body() writes first. Packets gathered so far are taken and dropped here, before the test
    // sends its own.
    UIAvatarMegaphone& open_composer(int32_t item_id = 5390002) {
        UI::get().remove(UIElement::AVATARMEGAPHONE);
        UI::get().update();
        UIAvatarMegaphone* window = UI::get().emplace<UIAvatarMegaphone>();
        if (!window)
            throw std::runtime_error("no composer");
        window->set_item(7, item_id);
        take_packets();
        return *window;
    }
    UIAvatarBanner& open_banner() {
        UIAvatarBanner* banner = UI::get().emplace<UIAvatarBanner>();
        if (!banner)
            throw std::runtime_error("no banner");
        return *banner;
    }
    // The expected body: 7 in 16 bits, the item in 32 bits, four strings that each carry a 16-bit
    // length even when empty, and a closing zero byte. With only "fox pelts" in the third place
    // that is 2 + 4 + (2 + 2 + 11 + 2) + 1 = 24 bytes. The item is fixed, so this only matches a
    // composer opened with the default one.
    std::vector<uint8_t> body(const std::array<std::string, 4>& lines) {
        test::Bytes b;
        b.i16(7).i32(5390002);
        for (const std::string& line : lines)
            b.str(line);
        b.i8(0);
        return b.data;
    }
};

TEST_F(AvatarMegaphone, OnlyTheThirdLineGoesOutInItsPlace) {
    UIAvatarMegaphone& window = open_composer();
    window.line_field(2).change_text("fox pelts");
    window.button_pressed(1);
    // The whole list is compared, so a second packet with this opcode would fail the test as well.
    EXPECT_EQ(bodies_of(79), (std::vector<std::vector<uint8_t>>{body({"", "", "fox pelts", ""})}));
    EXPECT_FALSE(window.is_active());
}

TEST_F(AvatarMegaphone, NothingToSayOrNoItemSendsNothingAndCloses) {
    // Each case lacks one of the two things a message needs: the first has an item but no text,
    // the second has text but item 0.
    const struct {
        int32_t item_id;
        const char* text;
    } cases[] = {{5390002, ""}, {0, "hello"}};
    for (const auto& c : cases) {
        UIAvatarMegaphone& window = open_composer(c.item_id);
        window.line_field(0).change_text(c.text);
        window.send_megaphone();
        EXPECT_TRUE(bodies_of(79).empty()) << c.item_id;
        EXPECT_FALSE(window.is_active()) << c.item_id;
    }
}

TEST_F(AvatarMegaphone, EnterInAnyLineSends) {
    // Sending closes the window, so every line gets its own composer.
    for (size_t i = 0; i < UIAvatarMegaphone::LINE_COUNT; ++i) {
        UIAvatarMegaphone& window = open_composer();
        window.focus_line(i);
        type("hi");
        press_key(GLFW_KEY_ENTER);
        std::array<std::string, 4> lines;
        lines[i] = "hi";
        EXPECT_EQ(bodies_of(79), (std::vector<std::vector<uint8_t>>{body(lines)})) << i;
        EXPECT_FALSE(window.is_active()) << i;
    }
}

TEST_F(AvatarMegaphone, AClickOnALineFocusesOnlyIt) {
    UIAvatarMegaphone& window = open_composer();
    EXPECT_EQ(window.line_field(0).get_state(), Textfield::FOCUSED);
    // Rows start 70 pixels down and are 22 apart; 70 + 22 * 3 + 8 = 144 lands 8 pixels into the
    // fourth row, index 3.
    click_at(window.get_position() + Point<int16_t>(30, 70 + 22 * 3 + 8));
    for (size_t i = 0; i < UIAvatarMegaphone::LINE_COUNT; ++i)
        EXPECT_EQ(window.line_field(i).get_state() == Textfield::FOCUSED, i == 3) << i;
    EXPECT_EQ(window.get_current_line(), 3u);
}

TEST_F(AvatarMegaphone, SkinsByItem) {
    // Several ids share "Burning": besides 5390000 and 5390003 it is the answer for 5399999 and
    // for 0, so an unknown item still gets a skin that can be drawn.
    const std::pair<int32_t, const char*> cases[] = {
        {5390000, "Burning"}, {5390001, "Bright"}, {5390002, "Heart"}, {5390003, "Burning"},
        {5390005, "Tiger1"},  {5390006, "Tiger2"}, {5399999, "Burning"}, {0, "Burning"},
    };
    for (const auto& [id, skin] : cases)
        EXPECT_STREQ(avatar_megaphone_skin(id), skin) << id;
}

TEST_F(AvatarMegaphone, BannerLinesTakeTheRowsTheyNeed) {
    UIAvatarBanner& banner = open_banner();
    // Empty lines are skipped: the next line moves up a row.
    banner.set_message("Maren", {"a", "", "c", ""}, 5390002, 10000, LookEntry{});
    ASSERT_EQ(banner.get_lines().size(), 2u);
    // Each pair is an index into get_lines() and the line's y. "c" was given third but is stored
    // as index 1, and it stands one 32-pixel row below the first: 20 + 32 = 52.
    EXPECT_EQ(banner.shown_lines(), (std::vector<std::pair<size_t, int16_t>>{{0, 20}, {1, 52}}));

    // A line that wraps takes the rows below it: two rows leave one row for
    // the rest, three rows leave none.
    const struct {
        const char* first;
        std::vector<std::pair<size_t, int16_t>> shown;
    } cases[] = {
        {"fox pelts wanted, fair prices", {{0, 20}, {1, 84}}},
        {"a line far too wide for the banner's narrow column", {{0, 20}}},
    };
    // The rows start at 20, 52 and 84. A first line of two rows pushes "b" to 20 + 2 * 32 = 84 and
    // leaves no place for "c" and "d".
    for (const auto& c : cases) {
        banner.set_message("Maren", {c.first, "b", "c", "d"}, 5390002, 10000, LookEntry{});
        EXPECT_EQ(banner.shown_lines(), c.shown) << c.first << ": " << banner.get_lines()[0].height();
    }

    // Markup is off: what the player wrote shows as written.
    banner.set_message("Maren", {"#rred#k"}, 5390002, 10000, LookEntry{});
    EXPECT_EQ(banner.get_lines()[0].get_display_text(), "#rred#k");
}

TEST_F(AvatarMegaphone, TheBannerHidesAfterItsTime) {
    UIAvatarBanner& banner = open_banner();
    banner.set_message("Maren", {"hi"}, 5390002, 10000, LookEntry{});
    // One update takes 8 off the time, so 10000 lasts 10000 / 8 = 1250 updates. This loop makes
    // 1249 of them, and the single call after it must be the one that hides the banner.
    for (int step = 1; step < 1250; ++step)
        banner.update();
    EXPECT_TRUE(banner.is_active());
    banner.update();
    EXPECT_FALSE(banner.is_active());

    // A duration of 0 stands for the default instead of hiding at once, and a new message brings
    // the hidden banner back.
    banner.set_message("Maren", {"hi"}, 5390002, 0, LookEntry{});
    EXPECT_EQ(banner.get_remaining(), UIAvatarBanner::DEFAULT_DURATION);
    EXPECT_TRUE(banner.is_active());
}

TEST_F(AvatarMegaphone, ASecondMessageReplacesTheFirstAndRestarts) {
    UIAvatarBanner& banner = open_banner();
    LookEntry first;
    first.skin = 1;
    banner.set_message("Maren", {"one", "two"}, 5390002, 10000, first);
    // 600 updates use up 4800 of the 10000, so the full 10000 read after the second message can
    // only come from a restart.
    for (int step = 0; step < 600; ++step)
        banner.update();
    ASSERT_NE(banner.get_look(), nullptr);
    ASSERT_EQ(banner.get_look()->get_skin_id(), 1);
    // The two looks differ in skin, 1 and 3, which shows that the second message swaps the
    // character as well as the text.
    LookEntry second;
    second.skin = 3;
    banner.set_message("Tobin", {"three"}, 5390001, 10000, second);
    EXPECT_EQ(banner.get_sender_name().get_text(), "Tobin");
    ASSERT_EQ(banner.get_lines().size(), 1u);
    EXPECT_EQ(banner.get_lines()[0].get_text(), "three");
    EXPECT_EQ(banner.get_remaining(), 10000);
    ASSERT_NE(banner.get_look(), nullptr);
    EXPECT_EQ(banner.get_look()->get_skin_id(), 3);
}

TEST_F(AvatarMegaphone, TheBannerKeepsToTheTopRightCorner) {
    UIAvatarBanner& banner = open_banner();
    banner.set_message("Maren", {"hi"}, 5390002, 10000, LookEntry{});
    // The banner's left edge is 221 pixels from the right side of the screen and its top is 4
    // pixels down. After the change to 1024 wide that gives 1024 - 221 = 803, so the place must be
    // worked out again on a resize.
    EXPECT_EQ(banner.get_position(),
              Point<int16_t>(static_cast<int16_t>(ui_screen_size().x() - 221), 4));
    banner.update_screen(1024, 768);
    EXPECT_EQ(banner.get_position(), Point<int16_t>(803, 4));
}

}  // namespace
}  // namespace pq
