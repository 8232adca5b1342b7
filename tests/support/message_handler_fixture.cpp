/*
 * Writes small item, string and quest archives, mounts them as global roots for one test case and
 * empties those roots afterwards. It also replays a packet at every shorter length to show that a
 * handler refuses it without a partial change.
 */
#include "message_handler_fixture.h"

#include "process_state.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"

#include <string>

namespace pq::test {

namespace {

// Fills with zeros on the left: 2000000 at width 8 gives 02000000. The id must have no more digits
// than width, since the difference is unsigned.
std::string padded(int32_t id, size_t width) {
    std::string text = std::to_string(id);
    return std::string(width - text.size(), '0') + text;
}

void add_item(NxWriter& items, NxWriter& strings, const char* folder, const char* names, int32_t id,
              const std::string& name) {
    items.root()[folder][padded(id / 10000, 4) + ".img"][padded(id, 8)]["info"]["price"] = 1;
    // Etc names lie one level deeper than the others: Etc.img/Etc/4000000/name, but
    // Consume.img/2000000/name.
    auto& text = std::string(names) == "Etc.img" ? strings.root()[names]["Etc"][std::to_string(id)]
                                                 : strings.root()[names][std::to_string(id)];
    text["name"] = name;
}

}  // namespace

const char* const MessageHandlerTest::LONG_NAME = "Glittering Starlight Cape Box!";
const char* const MessageHandlerTest::WIDE_NAME =
    "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
    "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9";

MessageHandlerTest::MessageHandlerTest() {
    // Default settings: the chat permissions are all on.
    renew<Configuration>();
    NxWriter items;
    NxWriter strings;
    add_item(items, strings, "Consume", "Consume.img", POTION, "Red Potion");
    add_item(items, strings, "Etc", "Etc.img", SHELL, "Snail Shell");
    add_item(items, strings, "Cash", "Cash.img", LONG_NAMED, LONG_NAME);
    add_item(items, strings, "Cash", "Cash.img", WIDE_NAMED, WIDE_NAME);
    items.save("Item.nx");
    strings.save("String.nx");
    NxWriter quests;
    quests.root()["QuestInfo.img"][std::to_string(NAMED_QUEST)]["name"] = "Slime Hunt";
    quests.root()["QuestInfo.img"][std::to_string(NAMELESS_QUEST)]["area"] = 1;
    auto& hunt = quests.root()["Check.img"][std::to_string(NAMED_QUEST)]["1"]["mob"]["0"];
    hunt["id"] = 100100;
    hunt["count"] = 3;
    quests.root()["Check.img"][std::to_string(NAMED_QUEST)]["0"]["npc"] = QUEST_NPC;
    quests.root()["Check.img"][std::to_string(NAMED_QUEST)]["1"]["npc"] = QUEST_NPC;
    quests.save("Quest.nx");
    nx_item = nx_add_file("Item.nx");
    nx_string = nx_add_file("String.nx");
    nx_quest = nx_add_file("Quest.nx");
}

MessageHandlerTest::~MessageHandlerTest() {
    // The roots are global, so they are emptied here rather than left referring to this case's
    // archives.
    nx_item = NxNode();
    nx_string = NxNode();
    nx_quest = NxNode();
    renew<Configuration>();
}

void MessageHandlerTest::expect_cuts_change_nothing(const testserver::Packet& packet, size_t from) {
    // Two bytes of the body are not counted: a body of 10 gives 8, and from 0 the cuts are 0 to 7
    // bytes long. The body needs at least two bytes, and a from at or above the result checks
    // nothing.
    const size_t full = packet.body().size() - 2;
    const std::string error = "Opcode [" + std::to_string(packet.opcode()) + "] Error:";
    for (size_t length = from; length < full; ++length) {
        // Taken again for each cut, so a change is reported at the length that caused it and not
        // at all the later ones.
        const std::string before = snapshot();
        const size_t sounds = ui.host.sounds.size();
        const std::string printed = dispatch(packet, length);
        EXPECT_NE(printed.find(error), std::string::npos) << "cut at " << length << ": " << printed;
        EXPECT_EQ(snapshot(), before) << "cut at " << length;
        EXPECT_EQ(ui.host.sounds.size(), sounds) << "cut at " << length;
    }
}

}  // namespace pq::test
