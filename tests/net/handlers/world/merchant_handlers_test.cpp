// Hired merchants on the map, the set-up answer and the shop search.
#include "world_fixture.h"

#include "net/handlers/world/entrusted_shop_check_handler.h"
#include "net/handlers/world/owl_message_handler.h"
#include "net/handlers/world/owl_result_handler.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/notice/ui_enter_text.h"

namespace pq {
namespace {

using testserver::Packet;

// The chained calls return a reference to the temporary packet; std::move lets the result take
// over its contents instead of copying them.
Packet spawn_merchant(int32_t key, int32_t room) {
    return std::move(Packet(265).i32(key).i32(5030000).point(120, 0).i16(0).str("Rowan").i8(0).i32(room)
                         .str("Tonics").i8(2).i8(0).i8(0));
}

// Both numbers are signed bytes, which lets a test send a count of -1.
Packet visitors(int8_t count, int8_t capacity) {
    return std::move(Packet(267).i32(0).i8(0).i32(0).str("Tonics here").i8(0).i8(count).i8(capacity));
}

// pending_permit_item outlives a single test, so it is set to 0 before and after each one; a
// permit left over would make the next grant open a prompt.
class MerchantHandlers : public test::WorldHandlerTest {
protected:
    MerchantHandlers() { pending_permit_item = 0; }
    ~MerchantHandlers() override { pending_permit_item = 0; }
};

TEST_F(MerchantHandlers, MerchantsComeAndGo) {
    EXPECT_EQ(dispatch(spawn_merchant(7, 9001)), "");
    // This is a reference to the live collection, so the size checks further down see the removals
    // without fetching it again.
    const auto& shops = HiredMerchants::get().get_shops();
    ASSERT_EQ(shops.count(7), 1u);
    // The reference points into the collection and must not be used once key 7 has been removed.
    const MerchantShop& shop = shops.at(7);
    EXPECT_EQ(shop.room_id, 9001);
    EXPECT_EQ(shop.item_id, 5030000);
    EXPECT_EQ(shop.position, Point<int16_t>(120, 0));
    EXPECT_EQ(shop.owner, "Rowan");
    EXPECT_EQ(shop.title, "Tonics");
    EXPECT_EQ(shop.skin, 2);

    // Key 8 was never spawned: its removal is accepted silently and leaves shop 7 in place.
    EXPECT_EQ(dispatch(Packet(266).i32(8)), "");
    EXPECT_EQ(shops.size(), 1u);
    EXPECT_EQ(dispatch(Packet(266).i32(7)), "");
    EXPECT_TRUE(shops.empty());

    expect_cuts_change_nothing(spawn_merchant(7, 9001));
}

TEST_F(MerchantHandlers, VisitorCountsGoToTheChatLog) {
    auto* chat = ui.state().put<UIChatBar>(Point<int16_t>(0, 0));
    EXPECT_EQ(dispatch(visitors(2, 4)), "");
    // A negative count is printed as it came, without being raised to 0 or dropped.
    EXPECT_EQ(dispatch(visitors(-1, 4)), "");
    // After the welcome line.
    ASSERT_EQ(chat->get_lines().size(), 3u);
    EXPECT_EQ(chat->get_lines()[1].text, "[HiredMerchant] Tonics here (2/4 visitors)");
    EXPECT_EQ(chat->get_lines()[1].type, ChatLineType::NOTICE);
    EXPECT_EQ(chat->get_lines()[2].text, "[HiredMerchant] Tonics here (-1/4 visitors)");
    expect_cuts_change_nothing(visitors(2, 4));
    EXPECT_EQ(chat->get_lines().size(), 3u);
}

// The prompt must remember the permit it was made for. It is made while 5030001 is pending, then
// the pending item changes to 5030002, and the request still has to carry 5030001.
TEST_F(MerchantHandlers, TheCreationRequestKeepsThePermitOfThePrompt) {
    // With no permit pending, even the granting code 7 gives no prompt.
    EXPECT_FALSE(check_entrusted_shop(7).prompt);
    pending_permit_item = 5030001;
    const EntrustedShopCheck check = check_entrusted_shop(7);
    ASSERT_TRUE(check.prompt);
    EXPECT_TRUE(check.refusal.empty());
    pending_permit_item = 5030002;

    const std::optional<CreateHiredMerchantPacket> packet = check.prompt->request("Mine");
    ASSERT_TRUE(packet);
    // The text has a two-byte length in front, 4 and 0 for "Mine". The last four bytes are the
    // item id, lowest byte first: 0x004CC071 is 5030001, the permit from before the change.
    const std::vector<int8_t> expected = {123, 0, 0, 5, 4, 0, 'M', 'i', 'n', 'e', 0, 0, 0,
                                          static_cast<int8_t>(0x71), static_cast<int8_t>(0xC0), 0x4C, 0};
    EXPECT_EQ(packet->bytes(), expected);
    // An empty shop name yields no packet at all.
    EXPECT_FALSE(check.prompt->request(""));

    EXPECT_EQ(check_entrusted_shop(9).refusal, "Collect the items from your last store before opening a new one.");
    EXPECT_FALSE(check_entrusted_shop(9).prompt);
    // Code 8 gives neither a refusal text nor a prompt, so a caller has to cope with both being
    // empty.
    EXPECT_TRUE(check_entrusted_shop(8).refusal.empty());
    EXPECT_FALSE(check_entrusted_shop(8).prompt);
    EXPECT_EQ(dispatch(Packet(50).i8(7)), "");
    // The grant is handled without using up the permit, which stays pending.
    EXPECT_EQ(pending_permit_item, 5030002);
}

TEST_F(MerchantHandlers, AGrantForAPendingPermitAsksForTheShopName) {
    // Yields the prompt only while it is active, so a closed window counts as none. The cast also
    // gives null when the notice slot is empty or holds a window of another type.
    const auto prompt = [this]() -> UIEnterText* {
        auto* window = dynamic_cast<UIEnterText*>(ui.state().get(UIElement::NOTICE));
        return window && window->is_active() ? window : nullptr;
    };
    EXPECT_EQ(dispatch(Packet(50).i8(7)), "");
    EXPECT_EQ(prompt(), nullptr);
    pending_permit_item = 5030000;
    expect_cuts_change_nothing(Packet(50).i8(7));
    EXPECT_EQ(prompt(), nullptr);

    EXPECT_EQ(dispatch(Packet(50).i8(7)), "");
    UIEnterText* open = prompt();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->get_message(), "Shop name:");
    // The field holds at most 30 characters, so the 31st is dropped. The text is replaced
    // afterwards to keep the expected packet short.
    open->get_field().insert_text(std::string(31, 'a'));
    EXPECT_EQ(open->get_field().get_text().size(), 30u);
    open->get_field().change_text("Shop");
    open->button_pressed(UIEntryNotice::BT_OK);
    // Same layout as the request for a named permit; 0x70 as the lowest byte of the id stands for
    // 5030000, the permit pending here.
    const std::vector<int8_t> expected = {123, 0, 0, 5, 4, 0, 'S', 'h', 'o', 'p', 0, 0, 0,
                                          static_cast<int8_t>(0x70), static_cast<int8_t>(0xC0), 0x4C, 0};
    // Comparing the whole list also proves that pressing OK sent one packet and no more.
    EXPECT_EQ(ui.host.packets, std::vector<std::vector<int8_t>>{expected});
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(MerchantHandlers, OwlRefusalsHaveTheirLines) {
    // Code 0 means no refusal and has an empty text. Codes without a line of their own, such as 5
    // and -3, get the general line with the number in brackets.
    const struct {
        int8_t code;
        const char* text;
    } cases[] = {
        {0, ""},
        {1, "That shop was closed."},
        {2, "The shop is at full capacity."},
        {3, "You cannot go to that shop right now."},
        {5, "Unable to visit that shop right now. (5)"},
        {17, "You may not enter that store."},
        {18, "That store is closed or under maintenance."},
        {-3, "Unable to visit that shop right now. (-3)"},
    };
    // The code is widened to int because a failed check would otherwise print it as a character.
    for (const auto& c : cases)
        EXPECT_EQ(owl_refusal_text(c.code), c.text) << int{c.code};
    EXPECT_EQ(dispatch(Packet(71).i8(0)), "");
    EXPECT_TRUE(status_lines().empty());
    EXPECT_EQ(dispatch(Packet(71).i8(5)), "");
    EXPECT_EQ(status_lines(), std::vector<std::string>{"Unable to visit that shop right now. (5)"});
}

TEST_F(MerchantHandlers, AShopRefusalShowsItsStatusLine) {
    // Code 8 has no refusal text, so no status line may appear, not even an empty one.
    EXPECT_EQ(dispatch(Packet(50).i8(8)), "");
    EXPECT_TRUE(status_lines().empty());
    EXPECT_EQ(dispatch(Packet(50).i8(9)), "");
    EXPECT_EQ(status_lines(),
              std::vector<std::string>{"Collect the items from your last store before opening a new one."});
}

TEST_F(MerchantHandlers, OwlItemListsAreReadWithoutTheWindow) {
    // The body handed to the reader starts after the opcode. The list reader begins at the count,
    // so the operation byte 7 used in the dispatches below is left out here.
    const test::Body body(std::move(Packet(70).i8(2).i32(2000000).i32(2000001)));
    PacketReader reader = body.reader();
    EXPECT_EQ(read_owl_item_list(reader), (std::vector<int32_t>{2000000, 2000001}));
    EXPECT_FALSE(reader.available());
    // A negative count is read as an empty list.
    const test::Body none(std::move(Packet(70).i8(-4)));
    PacketReader none_reader = none.reader();
    EXPECT_TRUE(read_owl_item_list(none_reader).empty());

    EXPECT_EQ(dispatch(std::move(Packet(70).i8(7).i8(2).i32(2000000).i32(2000001))), "");
    EXPECT_EQ(dispatch(std::move(Packet(70).i8(6).i32(0).i32(2000000))), "");
    // Operation 3 has no fields here and must pass without an error being printed.
    EXPECT_EQ(dispatch(Packet(70).i8(3)), "");
    expect_cuts_change_nothing(std::move(Packet(70).i8(7).i8(2).i32(2000000).i32(2000001)));
    expect_cuts_change_nothing(std::move(Packet(70).i8(6).i32(0).i32(2000000)));
    expect_cuts_change_nothing(Packet(71).i8(5));
    expect_cuts_change_nothing(Packet(50).i8(7));
}

}  // namespace
}  // namespace pq
