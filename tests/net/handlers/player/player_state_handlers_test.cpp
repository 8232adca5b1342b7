// Small bits of the player's state set by the server: tab sizes, rock
// lists, the mount, named values, the administrator look, quick slots, a
// push and the automatic potions.
#include "../../../support/player_field_fixture.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/player/player_state_handlers.h"
#include "nxwrite/nx_writer.h"
#include "ui/framework/ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

class PlayerStateHandlers : public test::PlayerFieldHandlerTest {
protected:
    // One test points the global nx_ui at an archive it writes itself. Emptying it here keeps that
    // node from reaching the next test, even when an expectation failed.
    ~PlayerStateHandlers() override { nx_ui = NxNode(); }

    // The last chat line, or "" when the packet showed none.
    std::string chat_after(const Packet& packet) {
        // The count is compared, not the text, so a line that repeats the one before it is still
        // noticed. When a packet adds several lines, the last is returned.
        const size_t before = chat_lines().size();
        EXPECT_EQ(dispatch(packet), "");
        return chat_lines().size() > before ? chat_lines().back().text : std::string();
    }
};

// Builds a packet from raw bytes, for bodies that are empty, too short or a few single bytes.
Packet op(uint16_t opcode, std::vector<uint8_t> body = {}) {
    Packet p(opcode);
    p.bytes(body);
    return p;
}

// Without a value the second string is left out of the body altogether. That differs from an empty
// string, which is still written.
Packet named_value(const std::string& key, std::optional<std::string> value) {
    Packet packet(90);
    packet.str(key);
    if (value)
        packet.str(*value);
    return packet;
}

TEST_F(PlayerStateHandlers, InventoryGrowsOnlyOnWireTabs) {
    const Inventory& inventory = player().get_inventory();
    const uint8_t equip_before = inventory.get_slotmax(InventoryType::EQUIP);
    const std::string before = state();
    // Tab 6 is no inventory tab, so the packet is dropped without a chat line.
    EXPECT_EQ(chat_after(op(30, {6, 48})), "");
    EXPECT_EQ(state(), before);

    // Byte 255 names the EQUIPPED tab. EQUIP is checked as well, since mixing up the two would
    // resize the wrong one.
    EXPECT_EQ(chat_after(op(30, {255, 96})), "Your inventory has been expanded to 96 slots.");
    EXPECT_EQ(inventory.get_slotmax(InventoryType::EQUIPPED), 96);
    EXPECT_EQ(inventory.get_slotmax(InventoryType::EQUIP), equip_before);
    EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);

    // 200 does not fit a signed byte and would read as -56, so the slot count has to be read
    // unsigned.
    EXPECT_EQ(chat_after(op(30, {2, 200})), "Your inventory has been expanded to 200 slots.");
    EXPECT_EQ(inventory.get_slotmax(InventoryType::USE), 200);
    expect_cuts_change_nothing(op(30, {3, 40}));
}

TEST_F(PlayerStateHandlers, TeleportRockListsAreReplacedWhole) {
    const TeleportRocks& rocks = player().get_teleport_rocks();
    // The body is the mode, the list and the map ids. List 1 is the one get_rocks(true) returns.
    // The id 999999999 is skipped and the ids around it close up, so three sent ids become two
    // stored ones.
    EXPECT_EQ(dispatch(std::move(Packet(42).i8(3).i8(1).i32(100000000).i32(999999999).i32(100000001))), "");
    EXPECT_EQ(rocks.get_rocks(true), (std::vector<int32_t>{100000000, 100000001}));
    EXPECT_TRUE(rocks.get_rocks(false).empty());

    // Six on the short list: only five are read.
    Packet six(42);
    six.i8(2).i8(0);
    for (int32_t i = 1; i <= 6; ++i)
        six.i32(i);
    // The sixth id stays unread, and that is no error.
    EXPECT_EQ(dispatch(six), "");
    EXPECT_EQ(rocks.get_rocks(false), (std::vector<int32_t>{1, 2, 3, 4, 5}));

    // Other modes and bodies under two bytes change nothing.
    const std::string before = state();
    EXPECT_EQ(dispatch(std::move(Packet(42).i8(1).i8(0).i32(7))), "");
    EXPECT_EQ(dispatch(op(42, {2})), "");
    EXPECT_EQ(state(), before);
}

TEST_F(PlayerStateHandlers, MountValuesOfThePlayerOnly) {
    const int32_t oid = player().get_oid();
    // The oid belongs to someone else, so the packet is read and ignored, and the values stay at
    // their initial zeros.
    EXPECT_EQ(dispatch(std::move(Packet(48).i32(oid + 1).i32(5).i32(6).i32(7).i8(0))), "");
    EXPECT_EQ(player().mount_values, (std::array<int32_t, 3>{0, 0, 0}));
    // The three values are stored as they come, negative ones included. No range is applied.
    EXPECT_EQ(dispatch(std::move(Packet(48).i32(oid).i32(5).i32(-6).i32(700).i8(0))), "");
    EXPECT_EQ(player().mount_values, (std::array<int32_t, 3>{5, -6, 700}));
    expect_cuts_change_nothing(std::move(Packet(48).i32(oid).i32(1).i32(2).i32(3).i8(0)));
}

TEST_F(PlayerStateHandlers, LeadingNumbersParseLikeTheServerMeantThem) {
    // Leading spaces and a plus sign are accepted and parsing ends at the first character that is
    // no digit, so "12ab" gives 12. Text without digits gives no value, and neither does a number
    // outside int32, which is not clamped. Leading zeros do not count as overflow. The lowest
    // int32 is written as a subtraction because 2147483648 does not fit an int literal.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"-5", -5},           {"20000", 20000},      {"12ab", 12},         {"  +7", 7},
        {"abc", std::nullopt}, {"", std::nullopt},   {"-", std::nullopt},  {"99999999999", std::nullopt},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt},
        {"000000000000012", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_leading_int(c.text), c.value) << c.text;
}

TEST_F(PlayerStateHandlers, EnergyIsHeldInRangeAndBadTextKeepsIt) {
    // The rows build on each other: "12ab" sets 12, and the three bad texts after it have to leave
    // that 12 alone. Numbers are held to 0..10000, so -5 gives 0 and 20000 gives 10000.
    const struct {
        const char* text;
        int32_t energy;
        bool logged;
    } cases[] = {
        {"500", 500, false},  {"-5", 0, false},   {"20000", 10000, false},      {"12ab", 12, false},
        {"abc", 12, true},    {"", 12, true},     {"99999999999", 12, true},
    };
    for (const auto& c : cases) {
        const std::string printed = dispatch(named_value("energy", std::string(c.text)));
        EXPECT_EQ(Stage::get().get_energy(), c.energy) << c.text;
        EXPECT_EQ(printed.find("[Energy]") != std::string::npos, c.logged) << c.text << ": " << printed;
        // Bad text is reported by the handler's own log line and must not surface as a dispatcher
        // error.
        EXPECT_EQ(printed.find("Error"), std::string::npos) << c.text;
    }
}

TEST_F(PlayerStateHandlers, OtherNamedValuesGoToTheChatLog) {
    EXPECT_EQ(chat_after(named_value("event", std::string("Snowball 3:1"))), "[event] Snowball 3:1");
    EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
    // A missing value is shown as an empty one, while a body without even a key, as in the next
    // check, shows nothing.
    EXPECT_EQ(chat_after(named_value("flag", std::nullopt)), "[flag] ");
    EXPECT_EQ(chat_after(op(90)), "");
    // Cuts inside the key, and inside the value that follows it.
    expect_cuts_change_nothing(named_value("energy", std::nullopt), 1);
    const std::string before = state();
    // Ten bytes hold the whole key and the start of the value. Half a value must not be taken for
    // an energy.
    EXPECT_NE(dispatch(named_value("energy", std::string("40")), 10).find("Opcode [90] Error:"), std::string::npos);
    EXPECT_EQ(state(), before);
}

TEST_F(PlayerStateHandlers, AdministratorLookAndInvisibility) {
    // The name tag style comes from nx_ui, so the archive with its three pieces has to be mounted
    // before the first 144 packet.
    NxWriter archive;
    auto& style = archive.root()["NameTag.img"]["11"];
    style["w"] = NxPixels::solid(6, 16, 0, 0, 255);
    style["c"] = NxPixels::solid(2, 16, 0, 0, 255);
    style["e"] = NxPixels::solid(5, 16, 0, 0, 255);
    archive.save("UI.nx");
    nx_ui = nx_add_file("UI.nx");

    EXPECT_EQ(dispatch(op(144)), "");
    EXPECT_TRUE(player().get_name_tag().is_styled());
    // Kind 16 carries a value: 1 hides the player and 2, further down, shows him again. The value
    // is thus not a plain nonzero test.
    EXPECT_EQ(dispatch(op(144, {16, 1})), "");
    EXPECT_TRUE(player().is_invisible());
    // Without its value, and of another kind, nothing changes.
    EXPECT_EQ(dispatch(op(144, {16})), "");
    EXPECT_EQ(dispatch(op(144, {3, 0})), "");
    EXPECT_TRUE(player().is_invisible());
    EXPECT_EQ(dispatch(op(144, {16, 2})), "");
    EXPECT_FALSE(player().is_invisible());
}

TEST_F(PlayerStateHandlers, QuickSlotKeysNeedAllEight) {
    Keyboard& keyboard = ui.ui().get_keyboard();
    keyboard.set_quickslot_keys({1, 2, 3, 4, 5, 6, 7, 8});
    auto slots = [](std::vector<int32_t> codes) {
        Packet packet(159);
        packet.boolean(true);
        for (int32_t code : codes)
            packet.i32(code);
        return packet;
    };
    // The fourth code is 0, which is no key, so that slot keeps its old 4. Code 107 is still
    // accepted.
    EXPECT_EQ(dispatch(slots({11, 12, 13, 0, 15, 16, 17, 107})), "");
    EXPECT_EQ(keyboard.get_quickslot_keys(), (Keyboard::QuickSlotKeys{11, 12, 13, 4, 15, 16, 17, 107}));
    // 108 and -1 are out of range, so their slots keep what they held: 4 from the start and 107
    // from the packet before.
    EXPECT_EQ(dispatch(slots({21, 22, 23, 108, 25, 26, 27, -1})), "");
    EXPECT_EQ(keyboard.get_quickslot_keys(), (Keyboard::QuickSlotKeys{21, 22, 23, 4, 25, 26, 27, 107}));

    const std::string before = state();
    // With seven codes none is stored, although each is valid by itself. A false flag and an empty
    // body are ignored just as quietly.
    EXPECT_EQ(dispatch(slots({31, 32, 33, 34, 35, 36, 37})), "");
    EXPECT_EQ(dispatch(std::move(Packet(159).boolean(false).i32(1))), "");
    EXPECT_EQ(dispatch(op(159)), "");
    EXPECT_EQ(state(), before);
}

TEST_F(PlayerStateHandlers, KnockBackPushesLeft) {
    EXPECT_EQ(dispatch(op(284)), "");
    // The packet has no body, so the speed is fixed. The minus sign is what makes the push go
    // left.
    EXPECT_EQ(player().get_physics_object().hspeed, -4.0);
}

TEST_F(PlayerStateHandlers, AutomaticPotionsKeepTheOldOneWithoutABody) {
    EXPECT_EQ(dispatch(std::move(Packet(336).i32(2000000))), "");
    EXPECT_EQ(dispatch(std::move(Packet(337).i32(2000003))), "");
    // Neither an empty body nor two bytes hold an int32. Both are ignored without an error, and
    // the potion set before must not turn into 0.
    EXPECT_EQ(dispatch(op(336)), "");
    EXPECT_EQ(dispatch(op(337, {1, 2})), "");
    EXPECT_EQ(Configuration::get().auto_hp_potion, 2000000);
    EXPECT_EQ(Configuration::get().auto_mp_potion, 2000003);
}

}  // namespace
}  // namespace pq
