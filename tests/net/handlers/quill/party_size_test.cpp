// The server's party size limit, and the party window following it.
#include "../../../support/stage_handler_fixture.h"

#include "ui/windows/party/party_rows.h"
#include "ui/windows/party/ui_party_settings.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pq {
namespace {

using testserver::Packet;

// The limit outlives a test, so it is put to 3 both before and after.
class QuillPartySize : public test::StageHandlerTest {
protected:
    QuillPartySize() { party_set_max_members(3); }
    ~QuillPartySize() override { party_set_max_members(3); }
};

TEST_F(QuillPartySize, TheLimitIsASignedByteKeptWithinOneToSix) {
    auto* window = ui.state().put<UIPartySettings>();
    // The case 200 travels as the byte -56 and so ends at the lower bound 1, not at 6.
    const struct {
        int8_t sent;
        int32_t limit;
    } cases[] = {{0, 1}, {static_cast<int8_t>(200), 1}, {3, 3}, {9, 6}, {-1, 1}, {6, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(dispatch(std::move(Packet(414).i8(c.sent))), "") << int{c.sent};
        EXPECT_EQ(party_get_max_members(), c.limit) << int{c.sent};
        // The window takes the limit over in update(), so the row count is read after it.
        window->update();
        EXPECT_EQ(window->get_row_count(), c.limit) << int{c.sent};
    }
}

TEST_F(QuillPartySize, AnEmptyPacketChangesNothing) {
    dispatch(std::move(Packet(414).i8(4)));
    EXPECT_NE(dispatch(Packet(414)), "");
    // 4 is neither the fixture's 3 nor the lower bound 1, so a reset would show.
    EXPECT_EQ(party_get_max_members(), 4);
}

}  // namespace
}  // namespace pq
