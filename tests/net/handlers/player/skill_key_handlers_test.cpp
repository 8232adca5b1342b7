// Skill levels, cooldowns, macros, the key map and the skill pool from the
// server, dispatched onto the Stage's Player and the UI's keyboard.
#include "../../../support/player_field_fixture.h"

#include "character/player/skill_pool.h"
#include "character/stats/stat_balance_mode.h"
#include "net/handlers/player/keymap_handler.h"
#include "net/packet_reader.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_skill_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

class SkillKeyHandlers : public test::PlayerFieldHandlerTest {};

// A 335 body: the ignored byte, then the 90 game keys, all unbound unless
// the caller names them.
Packet keymap(const std::vector<KeymapBinding>& bound) {
    Packet packet(335);
    packet.i8(0);
    // Key codes are not sent: the position of an entry is its code, so all the keys have to be
    // written in order, five bytes each. A binding the caller names beyond GAME_KEYS would be
    // dropped here, which is why tests append those as extra entries.
    for (uint8_t code = 0; code < KeymapBody::GAME_KEYS; ++code) {
        KeymapBinding binding{code, 0, 0};
        // If the caller names a code twice, the last one wins.
        for (const KeymapBinding& b : bound)
            if (b.code == code)
                binding = b;
        packet.i8(static_cast<int8_t>(binding.type)).i32(binding.action);
    }
    return packet;
}

KeymapBody read_body(const Packet& packet) {
    // The first two bytes of body() are the opcode, which the handler's reader does not see. The
    // copy has to outlive the reader, which is given a pointer into it.
    const std::vector<int8_t> bytes(packet.body().begin() + 2, packet.body().end());
    PacketReader reader(bytes.data(), bytes.size());
    return read_keymap(reader);
}

// A 402 row.
void add_row(Packet& packet, int32_t id, int8_t skill_class, int32_t mask, int8_t ammunition, int16_t level) {
    packet.i32(id).i8(skill_class).i32(mask).i8(ammunition).i16(level);
}

TEST_F(SkillKeyHandlers, SkillLevelsApplyAndUnlockTheInterface) {
    // Disabled first, so that finding it enabled proves the handler did it. The packet names no
    // skills and still has to unlock the interface.
    ui.ui().disable();
    EXPECT_EQ(dispatch(std::move(Packet(36).i8(0).i16(0))), "");
    EXPECT_TRUE(ui.ui().is_enabled());

    ui.ui().disable();
    Packet two(36);
    // A skill takes twenty bytes: id, level, master level and an eight-byte expiration. The
    // closing 9 is left over and has to be ignored.
    two.i8(1).i16(2).i32(SKILL_A).i32(3).i32(10).i64(0).i32(SKILL_B).i32(1).i32(5).i64(77).i8(9);
    EXPECT_EQ(dispatch(two), "");
    EXPECT_EQ(player().get_skills().get_level(SKILL_A), 3);
    EXPECT_EQ(player().get_skills().get_masterlevel(SKILL_A), 10);
    EXPECT_EQ(player().get_skills().get_level(SKILL_B), 1);
    EXPECT_EQ(player().get_skills().get_expiration(SKILL_B), 77);
    EXPECT_TRUE(ui.ui().is_enabled());
}

TEST_F(SkillKeyHandlers, CutSkillLevelsChangeNoSkillButUnlock) {
    Packet two(36);
    two.i8(1).i16(2).i32(SKILL_A).i32(4).i32(10).i64(0).i32(SKILL_B).i32(2).i32(5).i64(0);
    const size_t full = two.body().size() - 2;
    // The body is 43 bytes. A cut at 23 holds all of SKILL_A's entry, yet that skill must not
    // appear: the entries are applied after the whole list was read.
    for (size_t length = 0; length < full; ++length) {
        ui.ui().disable();
        const std::string printed = dispatch(two, length);
        EXPECT_NE(printed.find("Opcode [36] Error:"), std::string::npos) << length;
        EXPECT_FALSE(player().get_skills().has_skill(SKILL_A)) << length;
        // The interface is unlocked on the error path too. Otherwise a bad packet would leave the
        // player unable to use it.
        EXPECT_TRUE(ui.ui().is_enabled()) << length;
    }
}

TEST_F(SkillKeyHandlers, CooldownsStartAndEnd) {
    EXPECT_EQ(dispatch(std::move(Packet(234).i32(SKILL_A).i16(30))), "");
    EXPECT_EQ(player().get_cooldown(SKILL_A), 30);
    // A time of 0 removes the cooldown instead of storing a zero.
    EXPECT_EQ(dispatch(std::move(Packet(234).i32(SKILL_A).i16(0))), "");
    EXPECT_FALSE(player().has_cooldown(SKILL_A));
    expect_cuts_change_nothing(std::move(Packet(234).i32(SKILL_A).i16(5)));
}

TEST_F(SkillKeyHandlers, MacrosAreReadWhole) {
    // Each macro is a name, a shout byte and six skill cells.
    Packet seven(124);
    seven.i8(7);
    for (int32_t i = 0; i < 7; ++i) {
        seven.str("macro " + std::to_string(i)).i8(static_cast<int8_t>(i % 2));
        for (int32_t slot = 0; slot < 6; ++slot)
            seven.i32(SKILL_A + slot);
    }
    // No macro model is attached to the host here, unlike in the later macro tests, so this checks
    // that all seven records are read without an error and nothing else moves.
    const std::string before = state();
    EXPECT_EQ(dispatch(seven), "");
    EXPECT_EQ(state(), before);
    expect_cuts_change_nothing(seven);
}

TEST_F(SkillKeyHandlers, KeyMapReplacesTheBindings) {
    // The packet leaves key 5 unbound, so this old binding has to vanish. A handler that merged
    // the maps would keep it.
    ui.ui().add_keymapping(5, 4, 7);
    Packet packet = keymap({{44, 5, 53}, {45, 4, 1001004}});
    // Three extra entries follow, each a code, a type and an action. Code 92 is ignored, while 93
    // and 107 are accepted.
    packet.i8(3).i8(92).i8(5).i32(52).i8(93).i8(5).i32(52).i8(107).i8(1).i32(4);
    EXPECT_EQ(dispatch(packet), "");
    const Keyboard& keyboard = ui.ui().get_keyboard();
    EXPECT_EQ(keyboard.get_game_mapping(5).type, KeyType::NONE);
    EXPECT_EQ(keyboard.get_game_mapping(44).action, 53);
    EXPECT_EQ(keyboard.get_game_mapping(45).action, 1001004);
    EXPECT_EQ(keyboard.get_game_mapping(92).type, KeyType::NONE);
    EXPECT_EQ(keyboard.get_game_mapping(93).type, KeyType::ACTION);
    EXPECT_EQ(keyboard.get_game_mapping(93).action, 52);
    EXPECT_EQ(keyboard.get_game_mapping(107).action, 4);
}

TEST_F(SkillKeyHandlers, ExtraBindingsEndAtAShortTail) {
    Packet packet = keymap({});
    // Two announced, the second cut to five bytes.
    packet.i8(2).i8(94).i8(5).i32(52).i8(95).i8(5).i8(0).i8(0).i8(0);
    // An entry takes six bytes. Key 94 is complete and kept, key 95 lacks the last byte of its
    // action and is dropped, and the packet as a whole still counts as good.
    EXPECT_EQ(dispatch(packet), "");
    EXPECT_EQ(ui.ui().get_keyboard().get_game_mapping(94).action, 52);
    EXPECT_EQ(ui.ui().get_keyboard().get_game_mapping(95).type, KeyType::NONE);
}

TEST_F(SkillKeyHandlers, CutKeyMapKeepsTheOldMap) {
    // Both old bindings have to survive, and key 3 from the cut packet must not show up.
    ui.ui().add_keymapping(5, 4, 7);
    ui.ui().add_keymapping(44, 5, 53);
    // Every cut inside the 90 keys; the extra list is optional.
    expect_cuts_change_nothing(keymap({{3, 5, 52}}));
}

TEST_F(SkillKeyHandlers, ProbeLinesNameActionKeysAndJump) {
    // The probe looks at the 90 game keys only: the count is 3 although a fourth binding follows
    // as an extra entry, and key 93 is not listed. Action keys come out in key order, 29 before
    // 44, whatever order they were named in. Key 2 has type 4, so it is counted but not listed.
    Packet with_actions = keymap({{44, 5, 53}, {29, 5, 52}, {2, 4, 7}});
    with_actions.i8(1).i8(93).i8(5).i32(53);
    EXPECT_EQ(keymap_probe_lines(read_body(with_actions)),
              (std::vector<std::string>{"[KEYPROBE] KEYMAP packet: 3 bindings. ACTION keys: pelko29=action52 pelko44=action53",
                                        "[KEYPROBE] JUMP bound to pelko key 44"}));
    // Action 53 is jump. No key has it here, so the second line reports key -1.
    EXPECT_EQ(keymap_probe_lines(read_body(keymap({{2, 4, 7}}))),
              (std::vector<std::string>{"[KEYPROBE] KEYMAP packet: 1 bindings. ACTION keys: (none)",
                                        "[KEYPROBE] JUMP bound to pelko key -1  *** SERVER SENT NO JUMP BINDING ***"}));
}

TEST_F(SkillKeyHandlers, SkillPoolCountsOutsideTheRangeAreIgnored) {
    // Kept from before the packets, so the pool can be compared with what it was.
    const auto builtin = get_skill_pool();
    // A full row and a balance byte of 2 follow each bad count. Neither may be used: the count is
    // checked before anything is applied.
    for (int16_t count : {int16_t{0}, int16_t{513}, int16_t{-1}}) {
        Packet packet(402);
        packet.i16(count);
        add_row(packet, 10000, 0, 1, 0, 1);
        packet.i8(2);
        EXPECT_EQ(dispatch(packet), "") << count;
        EXPECT_EQ(get_skill_pool(), builtin) << count;
        EXPECT_EQ(stat_balance_mode, 0) << count;
    }
}

TEST_F(SkillKeyHandlers, SkillPoolReplacesThePoolAndBalanceMode) {
    Packet packet(402);
    packet.i16(2);
    add_row(packet, 10000, 0, 0x3, 1, 10);
    // Twelve bytes a row, so the balance byte comes after 26 bytes of count and rows.
    add_row(packet, 10001, 4, 0, 0, 1);
    packet.i8(2);
    EXPECT_EQ(dispatch(packet), "");
    ASSERT_EQ(get_skill_pool().size(), 2u);
    EXPECT_EQ(get_skill_pool()[0], (SkillPoolEntry{10000, 0, 0x3, 1, 10}));
    EXPECT_TRUE(is_custom_class_mode());
    EXPECT_EQ(stat_balance_mode, 2);

    // Without the trailing byte the mode stays.
    Packet no_mode(402);
    no_mode.i16(1);
    add_row(no_mode, 1001004, 0, 0, 0, 1);
    EXPECT_EQ(dispatch(no_mode), "");
    // The mode follows the pool now in use: the first pool turned it on and this one turns it off
    // again.
    EXPECT_FALSE(is_custom_class_mode());
    EXPECT_EQ(stat_balance_mode, 2);
}

TEST_F(SkillKeyHandlers, CutSkillPoolChangesNothing) {
    Packet packet(402);
    // A cut at 14 bytes holds the count and a whole first row. Even then the old pool has to stay,
    // so rows are not applied one by one.
    packet.i16(2);
    add_row(packet, 10000, 0, 0x3, 1, 10);
    add_row(packet, 10001, 4, 0, 0, 1);
    // The balance byte is optional: cuts end before it.
    expect_cuts_change_nothing(packet);
}

// A 124 body of `count` records: "m0", "m1", ... each shouting on odd
// indexes, cell 0 holding 1001004 + the index.
Packet macros_packet(int8_t count) {
    Packet packet(124);
    packet.i8(count);
    // Record 3, for example, is named "m3", shouts, and has 1001007 in cell 0. The other cells are
    // 0.
    for (int32_t i = 0; i < count; ++i) {
        packet.str("m" + std::to_string(i)).i8(static_cast<int8_t>(i % 2));
        for (int32_t slot = 0; slot < 6; ++slot)
            packet.i32(slot == 0 ? 1001004 + i : 0);
    }
    return packet;
}

TEST_F(SkillKeyHandlers, MacrosFillTheModelBeforeTheBookExistsAndShowWhenItOpens) {
    SkillMacros& macros = Stage::get().get_macros();
    // The host hands this model to the handler, so it has to be set before the first packet.
    dynamic_cast<test::RecordingHost&>(UI::get().host()).stage_macros = &macros;
    EXPECT_EQ(dispatch(macros_packet(7)), "");
    // The packet has seven records. The first five are checked against the model, and the rest
    // must not cause an error.
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(macros.get(i)->name, "m" + std::to_string(i));
        EXPECT_EQ(macros.get(i)->shout, i % 2 == 1);
        EXPECT_EQ(macros.get(i)->skills[0], 1001004 + i);
    }

    // A cut packet changes nothing, however short.
    Packet other(124);
    other.i8(1).str("cut").i8(1);
    for (int32_t slot = 0; slot < 6; ++slot)
        other.i32(42);
    for (size_t length = 0; length + 1 < other.body().size() - 2; ++length) {
        dispatch(other, length);
        // The packet says "cut" and 42, so a record that was stored early would show in either
        // check.
        EXPECT_EQ(macros.get(0)->name, "m0") << length;
        EXPECT_EQ(macros.get(0)->skills[0], 1001004) << length;
    }

    // The book, opened later, shows the stored name; one that is open takes
    // a new name into its field at once.
    auto* book = ui.state().put<UISkillBook>(player().get_stats(), player().get_skills());
    // The name field belongs to the macro panel, so the panel has to be shown before the field is
    // read.
    book->set_macro_panel(true);
    EXPECT_EQ(book->get_name_field().get_text(), "m0");
    Packet renamed(124);
    renamed.i8(1).str("fresh").i8(0);
    for (int32_t slot = 0; slot < 6; ++slot)
        renamed.i32(0);
    EXPECT_EQ(dispatch(renamed), "");
    EXPECT_EQ(book->get_name_field().get_text(), "fresh");
    EXPECT_EQ(macros.get(0)->name, "fresh");
}

TEST_F(SkillKeyHandlers, SkillLevelsAndThePoolRefreshAnOpenBook) {
    // Without a book both only change the models.
    Packet levels(36);
    levels.i8(1).i16(1).i32(SKILL_A).i32(2).i32(10).i64(0);
    EXPECT_EQ(dispatch(levels), "");
    EXPECT_EQ(player().get_skills().get_level(SKILL_A), 2);

    // The job and level are set before the book is made, so that tab 1 lists the first-job skills,
    // SKILL_A among them.
    player().get_stats().set_stat(BasicStat::JOB, 100);
    player().get_stats().set_stat(BasicStat::LEVEL, 15);
    auto* book = ui.state().put<UISkillBook>(player().get_stats(), player().get_skills());
    book->change_tab(1);
    // The rows are searched anew on each call, because a refresh may replace them and a kept row
    // would go stale. -1 means there is no such row, which level 0 could not tell.
    const auto level_of = [book](int32_t id) {
        for (const auto& row : book->get_rows())
            if (row->get_id() == id)
                return row->get_level();
        return -1;
    };
    EXPECT_EQ(level_of(SKILL_A), 2);
    Packet raised(36);
    raised.i8(1).i16(1).i32(SKILL_A).i32(3).i32(10).i64(0);
    EXPECT_EQ(dispatch(raised), "");
    EXPECT_EQ(level_of(SKILL_A), 3);

    // A pool without the first-job warrior skills empties the tab.
    Packet pool(402);
    pool.i16(1);
    add_row(pool, 2001004, 0, 0, 0, 10);
    EXPECT_EQ(dispatch(pool), "");
    EXPECT_EQ(level_of(SKILL_A), -1);
    // The pool is shared by the whole process and outlives the fixture, so the built-in one is put
    // back for later tests.
    replace_skill_pool(builtin_skill_pool());
}

}  // namespace
}  // namespace pq
