// The two upgrade results and their chat lines.
#include "net/handlers/inventory/upgrade_result_handlers.h"

#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include "../../../support/nx_temp_dir.h"
#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

// Feeds hand-written bodies to the two upgrade result handlers and reads the outcome from a chat
// bar placed in the UI state. The first byte selects the result; a known one adds a single notice
// line, and another hammer code adds none. Since the chat bar is shared by all the cases, each
// compares with the number of lines it found. The directory is declared before the UI fixture, so
// it is created first and removed last.
class UpgradeResultTest : public ::testing::Test {
protected:
    test::NxTempDir dir;
    test::UIFixture fx;
};

TEST_F(UpgradeResultTest, LinesGoToTheChatLog) {
    // In the first body the code '9' is followed by four bytes that do not show in the line and
    // then by 2, 0, 0, 0, the little-endian count 2 of the text.
    const struct {
        const char* name;
        std::vector<int8_t> body;
        bool hammer;
        const char* line;  // nullptr: no line
    } cases[] = {
        {"hammer used", {'9', 1, 2, 3, 4, 2, 0, 0, 0}, true, "[ViciousHammer] Used 2 times."},
        {"hammer complete", {'=', 1, 2, 3, 4}, true, "[ViciousHammer] Hammering complete!"},
        {"hammer other", {'A'}, true, nullptr},
        {"vega", {-1}, false, "[VegaScroll] Result (op=-1)"},
    };
    auto* chat = fx.state().put<UIChatBar>(Point<int16_t>(0, 0));
    for (const auto& c : cases) {
        const size_t before = chat->get_lines().size();
        PacketReader reader(c.body.data(), c.body.size());
        if (c.hammer)
            ViciousHammerHandler().handle(reader);
        else
            VegaScrollHandler().handle(reader);
        EXPECT_FALSE(reader.available()) << c.name;
        if (c.line == nullptr) {
            EXPECT_EQ(chat->get_lines().size(), before) << c.name;
            continue;
        }
        ASSERT_EQ(chat->get_lines().size(), before + 1) << c.name;
        EXPECT_EQ(chat->get_lines().back().text, c.line);
        EXPECT_EQ(chat->get_lines().back().type, ChatLineType::NOTICE);
        // Each shorter body must raise, and the check after the loop shows that none of them added
        // a line before failing.
        for (size_t length = 0; length < c.body.size(); ++length) {
            PacketReader cut(c.body.data(), length);
            if (c.hammer) {
                EXPECT_THROW(ViciousHammerHandler().handle(cut), PacketError) << c.name << " cut at " << length;
            } else {
                EXPECT_THROW(VegaScrollHandler().handle(cut), PacketError) << c.name << " cut at " << length;
            }
        }
        EXPECT_EQ(chat->get_lines().size(), before + 1) << c.name;
    }
}

}  // namespace
}  // namespace pq
