// The flasks and the pets' pick-up time as the server sends them, which
// potions fill which flask, and the two flask requests.
#include "../../../support/stage_handler_fixture.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_fill.h"
#include "features/flask/flask_state.h"
#include "gameplay/mapobjects/pet_loot.h"
#include "nxwrite/nx_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Potions of the test archive, each with its spec.
constexpr int32_t HP_POTION = 2000000;     // hp 50
constexpr int32_t MP_POTION = 2000001;     // mp 40
constexpr int32_t HP_PERCENT = 2000002;    // hp 50, hpR 10
constexpr int32_t ELIXIR = 2000003;        // hp 30, mp 30
constexpr int32_t HUGE_POTION = 2000004;   // hp 5,000,000,000
constexpr int32_t NEGATIVE = 2000005;      // hp -20
constexpr int32_t NO_SPEC = 2000006;

// Runs the cases over a small item archive. The flask amounts and the pet timer are kept outside
// any object here, so they are reset before and after a case to keep one from leaking into the
// next.
class Flasks : public test::StageHandlerTest {
protected:
    Flasks() {
        reset();
        NxWriter items;
        // Item 2000000 is found under its eight-digit id "02000000", inside the image named after
        // the first four of those digits.
        auto& image = items.root()["Consume"]["0200.img"];
        image["02000000"]["spec"]["hp"] = 50;
        image["02000001"]["spec"]["mp"] = 40;
        image["02000002"]["spec"]["hp"] = 50;
        image["02000002"]["spec"]["hpR"] = 10;
        image["02000003"]["spec"]["hp"] = 30;
        image["02000003"]["spec"]["mp"] = 30;
        // Larger than 32 bits can hold, to show that the amount is held at the maximum and does
        // not wrap around.
        image["02000004"]["spec"]["hp"] = int64_t{5000000000};
        image["02000005"]["spec"]["hp"] = -20;
        // The item exists but has an info node and no spec, which differs from an id that is not
        // in the archive at all.
        image["02000006"]["info"]["price"] = 1;
        items.save((dir.path() / "Item.nx").string());
        item_file_ = std::make_unique<NxFile>((dir.path() / "Item.nx").string());
        nx_item = item_file_->root();
    }
    // The nodes are emptied here because the files they point into are members and are destroyed
    // right after this body.
    ~Flasks() override {
        reset();
        nx_item = NxNode();
        nx_etc = NxNode();
    }
    static void reset() {
        flask_reset();
        pet_loot_set_timer(0, false);
    }

    // The flask state as "hp mp capacity flags".
    static std::string flasks() {
        // The argument false asks for HP and true for MP, for amounts and automatic filling alike.
        // "10 20 777 10" is 10 HP, 20 MP, capacity 777 and automatic filling on for HP alone.
        return std::to_string(flask_amount(false)) + " " + std::to_string(flask_amount(true)) + " " +
               std::to_string(flask_capacity()) + " " + std::to_string(flask_auto_fill_on(false) ? 1 : 0) +
               std::to_string(flask_auto_fill_on(true) ? 1 : 0);
    }
    // Etc.nx with or without a "flaskCap".
    void balance(const std::string& cap) {
        NxWriter etc;
        auto& node = etc.root()["QuillBalance.img"];
        // Keeps the balance node in place when no capacity is written, so that case tests a
        // missing key and not a missing node.
        node["other"] = 1;
        if (!cap.empty())
            node["flaskCap"] = std::stoll(cap);
        // The capacity is part of the name, so calls with different values do not write over a
        // file that is still open.
        const std::string path = (dir.path() / ("Etc" + cap + ".nx")).string();
        etc.save(path);
        etc_files_.push_back(std::make_unique<NxFile>(path));
        nx_etc = etc_files_.back()->root();
        // Drops a capacity a packet may have set, which would otherwise hide the value just
        // written.
        flask_reset();
    }
    std::vector<std::vector<int8_t>> take_packets() {
        std::vector<std::vector<int8_t>> packets = std::move(ui.host.packets);
        // A vector that was moved from is valid but its content is unspecified, so it is cleared
        // before the host records more packets.
        ui.host.packets.clear();
        return packets;
    }

private:
    std::unique_ptr<NxFile> item_file_;
    std::vector<std::unique_ptr<NxFile>> etc_files_;
};

TEST_F(Flasks, TheFlaskPacketKeepsTheCapacityUnlessPositiveAndItsFlagsOnlyWhenSent) {
    balance("");
    // The fields are HP, MP, capacity and the flags, where 3 has both bits set and turns on both
    // kinds.
    EXPECT_EQ(dispatch(std::move(Packet(423).i32(10).i32(20).i32(777).i8(3))), "");
    EXPECT_EQ(flasks(), "10 20 777 11");

    // Only the amounts: the flags go off, the capacity stays.
    EXPECT_EQ(dispatch(std::move(Packet(423).i32(1200).i32(0))), "");
    EXPECT_EQ(flasks(), "1200 0 777 00");

    // A negative amount is 0, a capacity of 0 is no capacity, the flags keep two bits.
    EXPECT_EQ(dispatch(std::move(Packet(423).i32(-5).i32(300).i32(0).i8(7))), "");
    EXPECT_EQ(flasks(), "0 300 777 11");

    // The capacity without the flags: the flags go off.
    EXPECT_EQ(dispatch(std::move(Packet(423).i32(1).i32(2).i32(900))), "");
    EXPECT_EQ(flasks(), "1 2 900 00");
}

TEST_F(Flasks, ACutFlaskPacketChangesNothing) {
    balance("");
    dispatch(std::move(Packet(423).i32(10).i32(20).i32(777).i8(1)));
    const Packet full = std::move(Packet(423).i32(50).i32(60).i32(800).i8(2));
    // The two amounts take 8 bytes and are required. From 8 bytes on the packet is acceptable, as
    // the case above shows, so the loop ends there.
    for (size_t length = 0; length < 8; ++length) {
        EXPECT_NE(dispatch(full, length), "") << length;
        EXPECT_EQ(flasks(), "10 20 777 10") << length;
    }
}

TEST_F(Flasks, TheCapacityFallsBackToTheBalanceValueOrHalfAMillion) {
    const struct {
        // Zero and negative values count as no capacity. 9000000000 does not fit in 32 bits and is
        // held at 2147483647.
        std::string cap;
        int32_t capacity;
    } cases[] = {{"", 500000}, {"-1", 500000}, {"0", 500000}, {"1234", 1234}, {"9000000000", 2147483647}};
    for (const auto& c : cases) {
        balance(c.cap);
        EXPECT_EQ(flask_capacity(), c.capacity) << c.cap;
    }
}

TEST_F(Flasks, OnlyPotionsOfTheFlasksOwnKindFillIt) {
    // A potion fills a flask when it restores a flat amount of that flask's kind and nothing else.
    // The one with an added percentage and the one restoring both kinds therefore give 0 for
    // either flask.
    const struct {
        int32_t flask;
        int32_t potion;
        int32_t amount;
    } cases[] = {
        {HP_FLASK_ID, HP_POTION, 50},
        {MP_FLASK_ID, HP_POTION, 0},
        {MP_FLASK_ID, MP_POTION, 40},
        {HP_FLASK_ID, MP_POTION, 0},
        {HP_FLASK_ID, HP_PERCENT, 0},
        {MP_FLASK_ID, HP_PERCENT, 0},
        {HP_FLASK_ID, ELIXIR, 0},
        {MP_FLASK_ID, ELIXIR, 0},
        {HP_FLASK_ID, HUGE_POTION, std::numeric_limits<int32_t>::max()},
        {HP_FLASK_ID, NEGATIVE, 0},
        {HP_FLASK_ID, NO_SPEC, 0},
        // A flask is no potion, and no other item is a flask.
        {HP_FLASK_ID, MP_FLASK_ID, 0},
        {HP_POTION, MP_POTION, 0},
        {HP_FLASK_ID, 2010000, 0},
        {HP_FLASK_ID, 1999999, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flask_fill_amount(c.flask, c.potion), c.amount) << c.flask << " " << c.potion;
        // The yes-or-no answer has to agree with the amount in every row, so a potion worth 0 is
        // refused.
        EXPECT_EQ(can_fill_flask(c.flask, c.potion), c.amount > 0) << c.flask << " " << c.potion;
    }
    // What a potion restores of one kind, whatever else it restores.
    EXPECT_EQ(potion_flat_restore(ELIXIR, true), 30);
    EXPECT_EQ(potion_flat_restore(HUGE_POTION, false), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(potion_flat_restore(NEGATIVE, false), 0);
    EXPECT_EQ(potion_flat_restore(2010000, false), 0);
}

TEST_F(Flasks, TheFillAndAutoFillRequestsGoOutThroughTheInterface) {
    // None of these may send anything: the second argument has to be above 0 and the third must
    // not be negative.
    send_flask_fill(0, 0, 1);
    send_flask_fill(0, -3, 1);
    send_flask_fill(0, 4, -1);
    EXPECT_TRUE(take_packets().empty());

    send_flask_fill(1, 5, 0);
    send_flask_fill(0, 300, 1);
    send_flask_auto_fill(1, 1);
    send_flask_auto_fill(0, 0);
    // The numbers are little-endian: 10, 1 is the two-byte opcode 266, and 300 goes out as 44, 1
    // because 44 + 1 * 256 = 300. The third argument is 16 bits wide too, while the flask's kind
    // and the switch take one byte.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<int8_t>>{{10, 1, 1, 5, 0, 0, 0},
                                                                {10, 1, 0, 44, 1, 1, 0},
                                                                {11, 1, 1, 1},
                                                                {11, 1, 0, 0}}));
}

TEST_F(Flasks, ThePetTimePacketStoresTheSecondsAndACutOneNothing) {
    // Negative seconds are stored as 0, and with no time left the timer does not run even though
    // the flag says so.
    EXPECT_EQ(dispatch(std::move(Packet(422).i32(-5).boolean(true))), "");
    EXPECT_EQ(pet_loot_seconds_left(), 0);
    EXPECT_FALSE(pet_loot_running());

    EXPECT_EQ(dispatch(std::move(Packet(422).i32(3725).boolean(false))), "");
    EXPECT_EQ(pet_loot_seconds_left(), 3725);
    EXPECT_FALSE(pet_loot_running());

    const Packet running = std::move(Packet(422).i32(90).boolean(true));
    // The body is four bytes of seconds and one flag byte. Any shorter one is an error and leaves
    // the 3725 seconds from before.
    for (size_t length = 0; length < 5; ++length) {
        EXPECT_NE(dispatch(running, length), "") << length;
        EXPECT_EQ(pet_loot_seconds_left(), 3725) << length;
    }
    EXPECT_EQ(dispatch(running), "");
    EXPECT_TRUE(pet_loot_running());
}

}  // namespace
}  // namespace pq
