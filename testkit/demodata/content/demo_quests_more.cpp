// What the server's message lines name in the demo: a second named quest,
// 1002 "Slime Sample Delivery" (Quest.nx QuestInfo.img; no NPC offers it, so
// the guide's quest mark keeps following quest 1001), for the quest result
// lines; and a
// cash item whose name is 30 characters long, 5010000 "Meadow Festival
// Lantern Bundle" (Item.nx Cash/0501.img, String.nx Cash.img), which the
// status lines shorten to 21 characters and "..".

#include <string>

#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_quests_more_helpers {

void add_second_quest(DemoArchiveSet& set) {
    set.node("Quest.nx", "QuestInfo.img/1002/name") = "Slime Sample Delivery";
}

void add_long_named_cash_item(DemoArchiveSet& set) {
    set.node("Item.nx", "Cash/0501.img/05010000/info/price") = 1;
    set.node("Item.nx", "Cash/0501.img/05010000/info/slotMax") = 1;
    set.node("String.nx", "Cash.img/5010000/name") = "Meadow Festival Lantern Bundle";
    set.node("String.nx", "Cash.img/5010000/desc") = "Lanterns for the meadow festival.";
}

}  // namespace demo_quests_more_helpers
}  // namespace

void add_demo_quests_more(DemoArchiveSet& set) {
    using namespace demo_quests_more_helpers;
    add_second_quest(set);
    add_long_named_cash_item(set);
}

}  // namespace pq::demo
