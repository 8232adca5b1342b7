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
    const Case cases[] = {
        {{202, 0, 0, 0, 0, 0, 0, 0x9C, 0xFF, 200, 0, 5, 0, 0, 0},
         "202 (15 bytes): zero=0 zero=0 x=-100 y=200 oid=5"},
        {{58, 0, 50, 0, 0, 0}, "58 (6 bytes): oid=50"},
        {{97, 0, 0xFF, 0xFF, 0xFF, 0x7F, 7, 0, 0, 0}, "97 (10 bytes): random=2147483647 oid=7"},
        {{123, 0, 4, 4, 3, 2, 1}, "123 (7 bytes): mode=4 room=16909060"},
        // Extra bytes follow in hex; a cut field is marked.
        {{123, 0, 4, 1, 0, 0, 0, 0xAB}, "123 (8 bytes): mode=4 room=1 + ab"},
        {{202, 0, 0, 0}, "202 (4 bytes): (short) + 00 00"},
        // Untabled opcodes stay in hex.
        {{41, 0, 1, 2}, "41 (4 bytes): 01 02"},
        {{5}, "-1 (1 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(body_text(c.body, Sender::CLIENT), c.text);
}

TEST(BodyText, TheServersBodiesAndPasswordsAreNotNamed) {
    // The server numbers its opcodes apart: its 202 is not the pick-up.
    EXPECT_EQ(body_text({202, 0, 1, 2}, Sender::SERVER), "202 (4 bytes): 01 02");
    EXPECT_EQ(body_text({1, 0, 's', 'e', 'c'}, Sender::CLIENT), "1 (5 bytes): (not shown: holds a password)");
}

}  // namespace
}  // namespace pq::testserver
