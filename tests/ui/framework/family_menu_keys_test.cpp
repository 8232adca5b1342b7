// The family window's menu keys in the real game state.
#include "game_state_fixture.h"

#include "ui/windows/guild/ui_family.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

TEST(FamilyWindows, MenuKeys26And42ToggleTheFamilyWindow) {
    test::GameFixture fx;
    UIStateGame& state = fx.state();
    state.send_key(KeyType::MENU, 26, true, false);
    state.send_key(KeyType::MENU, 26, false, false);
    auto* family = fx.ui().get_element<UIFamily>();
    ASSERT_NE(family, nullptr);
    EXPECT_TRUE(family->is_active());
    // Built once: the record is asked for once.
    const std::vector<int8_t> info_request = {static_cast<int8_t>(146), 0};
    EXPECT_EQ(fx.game.packets, std::vector<std::vector<int8_t>>{info_request});
    state.send_key(KeyType::MENU, 42, true, false);
    EXPECT_EQ(fx.ui().get_element<UIFamily>(), family);
    EXPECT_FALSE(family->is_active());
    state.send_key(KeyType::MENU, 26, true, false);
    EXPECT_TRUE(family->is_active());
    EXPECT_EQ(fx.game.packets.size(), 1u);
    EXPECT_EQ(UIStateGame::menu_entry(42).window, UIElement::FAMILY);
}

}  // namespace
}  // namespace pq
