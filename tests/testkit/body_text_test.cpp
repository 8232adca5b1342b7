/*
 * Checks how body_text turns a packet body into one readable line. Each body starts with a
 * two-byte opcode, low byte first, and the line gives the opcode, the size of the whole body and
 * then its content. Client opcodes with a known layout show named fields, and others show hex. The
 * sender decides whether a layout applies at all, and a body that holds a password shows only its
 * opcode and size.
 */
#include "testserver/body_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq::testserver {
namespace {

TEST(BodyText, TheClientsTabledOpcodesShowNamedFields) {
    struct Case {
        std::vector<uint8_t> body;
        std::string text;
    };
    // Numbers are little-endian: 5, 1 is opcode 261, and 0x9C, 0xFF is x=-100. In the attack
    // packets one byte holds two counts, so 0x21 reads as 2 targets and 1 line, and 0xF3 as 15 and
    // 3. In the cut 202 body the two bytes left do not fill the first field, so they follow
    // "(short)" in hex. A single byte cannot hold an opcode, which is then shown as -1.
    const Case cases[] = {
        {{202, 0, 0, 0, 0, 0, 0, 0x9C, 0xFF, 200, 0, 5, 0, 0, 0},
         "202 (15 bytes): zero=0 zero=0 x=-100 y=200 oid=5"},
        {{58, 0, 50, 0, 0, 0}, "58 (6 bytes): oid=50"},
        {{97, 0, 0xFF, 0xFF, 0xFF, 0x7F, 7, 0, 0, 0}, "97 (10 bytes): random=2147483647 oid=7"},
        {{123, 0, 4, 4, 3, 2, 1}, "123 (7 bytes): mode=4 room=16909060"},
        // Body contact: attack 255 reads unsigned.
        {{48, 0, 0xE8, 3, 0, 0, 255, 0, 17, 0, 0, 0, 0x04, 0x87, 1, 0, 0xF6, 1, 0, 0, 1},
         "48 (21 bytes): time=1000 attack=255 zero=0 damage=17 mob=100100 oid=502 direction=1"},
        // A controlled mob's move: the 13 padding bytes stay one word.
        {{188, 0, 0xF5, 1, 0, 0, 1, 0, 1, 25, 0, 0, 0xFE, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          100, 0, 0xEC, 0xFF, 1, 0, 101, 0, 0xEC, 0xFF, 0x83, 0xFF, 0, 0, 7, 0, 3, 1, 0},
         "188 (46 bytes): oid=501 one=1 flag=1 action=25 zero=0 zero=0 aim=510 zeros=00000000000000000000000000 "
         "start_x=100 start_y=-20 fragments=1 command=0 x=101 y=-20 hspeed=-125 vspeed=0 foothold=7 stance=3 "
         "duration=1"},
        // The combat packets.
        {{44, 0, 0, 0x21, 0x2C, 0x46, 0x0F, 0, 9}, "44 (9 bytes): zero=0 targets=2 lines=1 skill=1001004 + 09"},
        {{46, 0, 0, 0xF3, 0, 0, 0, 0}, "46 (8 bytes): zero=0 targets=15 lines=3 skill=0"},
        {{91, 0, 1, 0, 0, 0, 0x2C, 0x46, 0x0F, 0, 5, 0}, "91 (12 bytes): time=1 skill=1001004 level=5"},
        {{93, 0, 0xE5, 0x2E, 0, 0, 1, 0, 6, 1}, "93 (10 bytes): skill=12005 level=1 zero=0 speed=6 left=1"},
        {{205, 0, 77, 0, 0, 0, 100, 0, 0xFB, 0xFF, 3, 0}, "205 (12 bytes): oid=77 x=100 y=-5 pose=3"},
        {{5, 1, 2, 0, 0, 0, 0, 1}, "261 (8 bytes): count=2 skill=0 hits=1"},
        // Pet looting and the player's summons.
        {{170, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x34, 0x12, 0, 0},
         "170 (23 bytes): pet=7 zeros=00000000000000000000000000 oid=4660"},
        {{9, 1, 0}, "265 (3 bytes): zero=0"},
        {{175, 0, 1, 0, 0, 0, 10, 0, 0xEC, 0xFF, 1, 0, 12, 0, 0xEB, 0xFF, 0, 0, 0, 0, 0, 0, 2, 0xFA, 0},
         "175 (25 bytes): oid=1 start_x=10 start_y=-20 fragments=1 command=0 x=12 y=-21 hspeed=0 vspeed=0 "
         "foothold=0 stance=2 duration=250"},
        {{176, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x80, 1, 10, 0, 0xEC, 0xFF, 10, 0, 0xEC, 0xFF},
         "176 (20 bytes): oid=1 zero=0 direction=128 count=1 x=10 y=-20 + 0a 00 ec ff"},
        // The player's own movement: nine zeros and one fragment.
        {{41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 10, 0, 0xEC, 0xFF, 9, 0, 0xED, 0xFF, 3, 0, 5, 1, 0},
         "41 (26 bytes): zeros=000000000000000000 fragments=1 command=0 x=10 y=-20 last_x=9 last_y=-19 "
         "foothold=3 stance=5 duration=1"},
        // Extra bytes follow in hex; a cut field is marked.
        {{123, 0, 4, 1, 0, 0, 0, 0xAB}, "123 (8 bytes): mode=4 room=1 + ab"},
        {{202, 0, 0, 0}, "202 (4 bytes): (short) + 00 00"},
        // Untabled opcodes stay in hex.
        {{42, 0, 1, 2}, "42 (4 bytes): 01 02"},
        {{5}, "-1 (1 bytes)"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing case.
    for (const Case& c : cases) EXPECT_EQ(body_text(c.body, Sender::CLIENT), c.text);
}

TEST(BodyText, TheServersBodiesAndPasswordsAreNotNamed) {
    // The server numbers its opcodes apart: its 202 is not the pick-up.
    EXPECT_EQ(body_text({202, 0, 1, 2}, Sender::SERVER), "202 (4 bytes): 01 02");
    // The size still counts all 5 bytes, but the three after the opcode appear neither as text nor
    // as hex.
    EXPECT_EQ(body_text({1, 0, 's', 'e', 'c'}, Sender::CLIENT), "1 (5 bytes): (not shown: holds a password)");
}

}  // namespace
}  // namespace pq::testserver
