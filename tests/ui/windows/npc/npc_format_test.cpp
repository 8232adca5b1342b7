// The NPC texts as the talk window lays them out: names looked up with
// their fallbacks, colour codes dropped, picture codes kept, ids of items
// taken out where they stand alone, control bytes and broken UTF-8 dropped.
#include "npc_talk_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

class NpcFormat : public test::NpcTalkTest {};

// Each row is a separate call to format_text, so no ids recorded in one row are expected to affect
// another.
TEST_F(NpcFormat, CodesBecomeTheTextTheWindowLaysOut) {
    // In the row of empty name codes, "#m#", "#o#", "#p#", "#t#" and "#z#" each vanish and leave
    // the plain letters between them, "abcd". In the control byte row the literal is split after
    // \x01, because a hex escape takes in every hex digit that follows and would swallow the "b".
    // In the UTF-8 row, FF, the C3 without a continuation byte and the cut-off E2 82 go, while the
    // spaces on both sides of the first two stay, which leaves two spaces before "ok".
    const struct {
        const char* name;
        std::string text;
        std::string formatted;
    } cases[] = {
        {"player name, content ignored", "#hello#, hi", "Rowan, hi"},
        {"player name, empty content", "#h#!", "Rowan!"},
        {"#h as the last two bytes stays", "see #h", "see #h"},
        {"map name under its category", "to #m100000000#.", "to Heathfell Meadow."},
        {"map without a name: the id as written", "#m123#", "Map 123"},
        {"map id that does not parse", "#m12x#", "Map 12x"},
        {"mob name", "#o100100#s", "Slimes"},
        {"mob fallback", "#o999#", "Mob 999"},
        {"npc name", "#p1002000#", "Tilda"},
        {"npc fallback", "#p5#", "NPC 5"},
        {"item name", "a #t2000000#", "a Red Tonic"},
        {"item fallback (#z)", "#z999#", "Item 999"},
        {"item id that does not parse", "#tabc#", "Item abc"},
        {"item id beyond 32 bits", "#t99999999999#", "Item 99999999999"},
        {"empty name codes removed", "#m#a#o#b#p#c#t#d#z#", "abcd"},
        {"colour codes removed", "#bblue#k and #rred#n#c#d#e", "blue and red"},
        {"picture codes kept whole", "#i2000000# and #v4000000#", "#i2000000# and #v4000000#"},
        {"other picture codes kept", "#f20000# #q1# #s1001004#", "#f20000# #q1# #s1001004#"},
        {"list markers pass", "#L1#one#l", "#L1#one#l"},
        {"an item starting with a code letter stays", "#L1#bread#l#L2#one#l", "#L1#bread#l#L2#one#l"},
        {"unknown letter code of digits removed", "a#x123#b", "ab"},
        {"unknown letter code with a letter kept", "#x12a#", "#x12a#"},
        {"unknown code without content kept", "#x#", "#x#"},
        {"unclosed code stays", "go #m100", "go #m100"},
        {"a last '#' stays", "100#", "100#"},
        {"recorded id of 4 alone goes with the space before", "#v1234# x 1234 y", "#v1234# x y"},
        {"recorded id at the start goes with the space after", "1234 x#v1234#", "x#v1234#"},
        {"recorded id of 3 stays", "#v123# x 123 y", "#v123# x 123 y"},
        {"recorded id next to digits stays", "#v1234# 12345", "#v1234# 12345"},
        {"item id of a named item goes where it stands alone", "#t2000000# x 2000000", "Red Tonic x"},
        {"an item's fallback keeps its id", "#t1234# or 1234", "Item 1234 or 1234"},
        {"control bytes dropped but tab and line feed", "a\x01" "b\tc\nd\x1f", "ab\tc\nd"},
        {"broken UTF-8 dropped", "caf\xC3\xA9 \xFF\xC3 ok \xE2\x82", "caf\xC3\xA9  ok "},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row's name tells which one
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(UINpcTalk::format_text(c.text), c.formatted) << c.name;
}

// A missing player differs from a missing map or item name: there is no fallback text, so "Hi
// #h#." keeps just its literal parts, "Hi " and ".".
TEST_F(NpcFormat, WithoutAPlayerTheNameIsEmpty) {
    // The cast to a reference throws std::bad_cast if the UI's host is not the recording one, so
    // the test cannot go on with the flag unset.
    dynamic_cast<test::RecordingHost&>(UI::get().host()).has_player = false;
    EXPECT_EQ(UINpcTalk::format_text("Hi #h#."), "Hi .");
}

}  // namespace
}  // namespace pq
