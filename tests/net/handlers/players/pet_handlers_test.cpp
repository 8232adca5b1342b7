// Pets of the player and of other characters on the server's word.
#include "players_fixture.h"

#include "data/nx/nx_files.h"
#include "net/handlers/players/pet_command_handler.h"
#include "nxwrite/nx_writer.h"

namespace pq::test {
namespace {

using testserver::Packet;

// Feeds hand-built packets with opcodes 168 and 171 to 174 through dispatch() and checks what they
// leave on the pets, their stances and the chat lines. A small Item.nx written by the fixture
// supplies one pet whose gaps steer the command cases. A pet has to be brought out with 168 before
// a rename or a command can show on it. Most cases end by sending a packet cut short and comparing
// the world() text, so a handler that changes something before it has read its whole packet fails
// here.
constexpr int32_t PUP = 5000000;

// The byte after the slot is the mode: 1 brings a pet out, 0 puts it back. The point's x of 30 is
// what the body position is checked against later.
Packet pet_out(int32_t owner, int8_t slot, int32_t item_id, const std::string& name) {
    return std::move(
        Packet(168).i32(owner).i8(slot).i8(1).i8(0).i32(item_id).str(name).i32(7).i32(0).point(30, 0).i8(4).i32(0));
}

// A kind of 1 means food and 0 a spoken command; the number then picks the entry below "food" or
// "interact" in the pet's data.
Packet command(int32_t owner, int8_t slot, int8_t kind, int8_t number, bool success) {
    return std::move(Packet(174).i32(owner).i8(slot).i8(kind).i8(number).boolean(success));
}

class PetHandlers : public PlayersHandlerTest {
protected:
    PetHandlers() {
        // A pet whose food has only a fail branch and whose command 1 has
        // only a success branch; command 2 names an act that is not there.
        NxWriter writer;
        // The pet's node is filled through this reference, and the tree has to be complete before
        // save() writes it out.
        NxWriter::Node& pet = writer.root()["Pet"][std::to_string(PUP) + ".img"];
        pet["stand0"]["0"] = 1;
        pet["jump"]["0"] = 1;
        pet["eat"]["0"] = 1;
        pet["food"]["0"]["fail"]["0"]["act"] = "eat";
        pet["interact"]["1"]["success"]["0"]["act"] = "jump";
        // The case for command 2 sends success, finds just this fail branch, and then fails a
        // second time because "dance" is not among stand0, jump and eat.
        pet["interact"]["2"]["fail"]["0"]["act"] = "dance";
        writer.save("Item.nx");
        // The old node has to be kept before nx_item is overwritten, as the destructor puts it
        // back for the tests that run afterwards.
        saved_item_ = nx_item;
        nx_item = nx_add_file("Item.nx");
    }
    ~PetHandlers() override { nx_item = saved_item_; }

    PetLook& own_pet(uint8_t slot) { return player().get_pet(slot); }

private:
    NxNode saved_item_;
};

TEST_F(PetHandlers, PetsComeOutAndGoBackBySlotAndMode) {
    const int32_t me = player().get_oid();
    EXPECT_EQ(dispatch(pet_out(me, 1, PUP, "Bo")), "");
    EXPECT_EQ(own_pet(1).get_item_id(), PUP);
    EXPECT_EQ(own_pet(1).get_name(), "Bo");
    EXPECT_EQ(own_pet(1).get_body().x, 30.0);

    // Slot 3 is read whole and ignored.
    const std::string before = world();
    EXPECT_EQ(dispatch(pet_out(me, 3, PUP, "Cy")), "");
    // world() lists the item id and name in each pet slot it walks, so a pet put into another of
    // those slots by mistake would change the text.
    EXPECT_EQ(world(), before);

    // Another mode reads nothing more.
    EXPECT_EQ(dispatch(std::move(Packet(168).i32(me).i8(1).i8(2))), "");
    EXPECT_EQ(own_pet(1).get_item_id(), PUP);

    // Mode 0 takes one more flag after it and empties the slot, which then reads as item id 0.
    EXPECT_EQ(dispatch(std::move(Packet(168).i32(me).i8(1).i8(0).boolean(false))), "");
    EXPECT_EQ(own_pet(1).get_item_id(), 0);

    // Another character's pet; an unknown owner reads only the owner.
    spawn(2);
    EXPECT_EQ(dispatch(pet_out(2, 0, PUP, "Dee")), "");
    EXPECT_EQ(other(2)->get_pet(0).get_name(), "Dee");
    // The body holds nothing but the owner, so reading even one byte further would print an error.
    EXPECT_EQ(dispatch(std::move(Packet(168).i32(42))), "");

    // Length 4 is the owner alone. It is exempt from the check because such a body is not refused
    // with an error.
    expect_cuts_change_nothing(pet_out(me, 0, PUP, "Eve"), {4});
    expect_cuts_change_nothing(std::move(Packet(168).i32(2).i8(0).i8(0).boolean(false)), {4});
}

TEST_F(PetHandlers, PetChatAndRenames) {
    const int32_t me = player().get_oid();
    dispatch(pet_out(me, 0, PUP, "Bo"));
    // Slot 5 talks through slot 0.
    EXPECT_EQ(dispatch(std::move(Packet(171).i32(me).i8(5).i8(0).i8(0).str("Woof").i8(0))), "");
    EXPECT_EQ(dispatch(std::move(Packet(171).i32(42).i8(0).i8(0).i8(0).str("Woof").i8(0))), "");
    expect_cuts_change_nothing(std::move(Packet(171).i32(me).i8(0).i8(0).i8(0).str("Woof").i8(0)));

    // Counting from here makes the result independent of earlier lines. Each of the three renames
    // adds one line, even the one from Bo to Bo that changes nothing.
    const size_t lines = chat_lines().size();
    EXPECT_EQ(dispatch(std::move(Packet(172).i32(me).i8(0).str("Bo").i8(0))), "");
    EXPECT_EQ(own_pet(0).get_name(), "Bo");
    EXPECT_EQ(dispatch(std::move(Packet(172).i32(me).i8(0).str("Rex").i8(0))), "");
    EXPECT_EQ(own_pet(0).get_name(), "Rex");
    // Without the owner the line is still written.
    EXPECT_EQ(dispatch(std::move(Packet(172).i32(42).i8(0).str("Bo").i8(0))), "");
    ASSERT_EQ(chat_lines().size(), lines + 3u);
    EXPECT_EQ(chat_lines().back().text, "[Pet] Name changed to: Bo");
    EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
    // The pet is called Rex by now, so a cut packet that still renamed it to Zed would show in
    // world().
    expect_cuts_change_nothing(std::move(Packet(172).i32(me).i8(0).str("Zed").i8(0)));
}

TEST_F(PetHandlers, ExceptionListsCountTheirItems) {
    const struct {
        int8_t count;
        const char* line;
    } cases[] = {
        {0, "[Pet] Exception list updated: 0 items excluded."},
        {2, "[Pet] Exception list updated: 2 items excluded."},
        {-1, "[Pet] Exception list updated: -1 items excluded."},
    };
    for (const auto& c : cases) {
        Packet packet(173);
        packet.i32(1).i8(0).i64(0).i8(c.count);
        // For a count of -1 the loop does not run and the packet ends at the count. The line still
        // prints -1, the number as sent and not the ids read.
        for (int8_t i = 0; i < c.count; ++i)
            packet.i32(2000000 + i);
        EXPECT_EQ(dispatch(packet), "");
        EXPECT_EQ(chat_lines().back().text, c.line);
    }
    // A count larger than the ids sent fails on the reader, not before.
    expect_cuts_change_nothing(std::move(Packet(173).i32(1).i8(0).i64(0).i8(2).i32(1).i32(2)));
}

TEST_F(PetHandlers, CommandsReactOrStrikeAStance) {
    const int32_t me = player().get_oid();
    dispatch(pet_out(me, 0, PUP, "Bo"));
    const struct {
        const char* name;
        int8_t kind;
        int8_t number;
        bool success;
        bool reacts;
        PetStance stance;  // when it does not react
    } cases[] = {
        {"food takes the fail branch when success is missing", 1, 0, true, true, PetStance::STAND},
        {"a command with only its success branch, failed", 0, 1, false, true, PetStance::STAND},
        {"an act that the pet lacks", 0, 2, true, false, PetStance::JUMP},
        {"an unknown non-zero command", 0, 9, true, false, PetStance::JUMP},
        {"command 0 without an act", 0, 0, true, false, PetStance::ALERT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // STAND is none of the stances the non-reacting rows expect, so the JUMP left by command 2
        // cannot pass for the one command 9 must strike.
        own_pet(0).set_stance(PetStance::STAND);
        EXPECT_EQ(dispatch(command(me, 0, c.kind, c.number, c.success)), "");
        EXPECT_EQ(own_pet(0).is_reacting(), c.reacts);
        if (!c.reacts) {
            EXPECT_EQ(own_pet(0).get_stance(), c.stance);
            EXPECT_EQ(own_pet(0).get_hold(), PetLook::HOLD_STEPS);
        }
    }
    // An empty slot and an unknown owner: nothing.
    const std::string before = world();
    EXPECT_EQ(dispatch(command(me, 1, 0, 2, true)), "");
    EXPECT_EQ(dispatch(command(42, 0, 0, 2, true)), "");
    EXPECT_EQ(world(), before);
    expect_cuts_change_nothing(command(me, 0, 0, 2, true));
}

TEST_F(PetHandlers, CommandSoundsByKindAndFlag) {
    // Food sounds the same whatever the flag says; for other commands the flag chooses between
    // "alert" and "chat".
    EXPECT_STREQ(PetCommandHandler::sound_name(true, true), "eat");
    EXPECT_STREQ(PetCommandHandler::sound_name(true, false), "eat");
    EXPECT_STREQ(PetCommandHandler::sound_name(false, true), "alert");
    EXPECT_STREQ(PetCommandHandler::sound_name(false, false), "chat");
}

}  // namespace
}  // namespace pq::test
