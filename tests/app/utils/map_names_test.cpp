/*
 * Builds small archives in memory, mounts them in place of the game's own and looks up maps, their
 * texts and the names of the life on them. Each case fills its NxWriter trees completely before
 * mount(), then calls the lookup functions with plain numeric ids. The cases centre on how an id
 * becomes a path and on what is returned when an entry is missing.
 */
#include <gtest/gtest.h>

#include "app/map_names.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq {
namespace {

class MapNamesTest : public test::RecordArchives {};

// The file name is the id padded to nine digits and the folder takes its first digit: 10000
// becomes 000010000.img in Map0.
TEST_F(MapNamesTest, MapNodesByZeroPaddedId) {
    NxWriter map;
    for (const char* path : {"Map1/100000000.img", "Map9/910000000.img", "Map0/000010000.img", "Map6/674500000.img"}) {
        // Splits the path around the slash: four characters of folder, then the file name from
        // index 5.
        const std::string p = path;
        map.root()["Map"][p.substr(0, 4)][p.substr(5)]["info"]["version"] = 1;
    }
    mount(map, "Map.nx", nx_map);
    for (int32_t id : {100000000, 910000000, 10000, 674500000}) {
        const NxNode node = get_map_node(id);
        EXPECT_TRUE(node.exists()) << id;
        EXPECT_EQ(node["info"]["version"].to_int32(), 1) << id;
    }
    // An id without a file and a negative id both give a node that does not exist, not an error.
    EXPECT_FALSE(get_map_node(100000001).exists());
    EXPECT_FALSE(get_map_node(-5).exists());
}

// The category is worked out from the id and not searched for: 100000000 leads to heartland,
// 680150000 to etc.
TEST_F(MapNamesTest, MapStringsByCategory) {
    NxWriter strings;
    auto& town = strings.root()["Map.img"]["heartland"]["100000000"];
    town["mapName"] = "Brackenholme";
    town["streetName"] = "Heartland";
    town["mapDesc"] = "A quiet town.";
    auto& wedding = strings.root()["Map.img"]["etc"]["680150000"];
    wedding["mapName"] = "Chapel";
    // The same id under a wrong category is never read.
    strings.root()["Map.img"]["weddingGL"]["680150000"]["mapName"] = "wrong";
    mount(strings, "String.nx", nx_string);

    const MapStrings town_strings = load_map_strings(100000000);
    EXPECT_EQ(town_strings.name, "Brackenholme");
    EXPECT_EQ(town_strings.street, "Heartland");
    EXPECT_EQ(town_strings.description, "A quiet town.");
    EXPECT_EQ(town_strings.full_name, "Heartland : Brackenholme");

    // This map has no streetName. The separator is kept, so the full name starts with a blank and
    // a colon.
    const MapStrings chapel = load_map_strings(680150000);
    EXPECT_EQ(chapel.name, "Chapel");
    EXPECT_EQ(chapel.full_name, " : Chapel");

    // 123456789 falls into heartland as well but has no entry there, so each text is empty and
    // only the separator is left.
    const MapStrings unknown = load_map_strings(123456789);
    EXPECT_EQ(unknown.name, "");
    EXPECT_EQ(unknown.street, "");
    EXPECT_EQ(unknown.description, "");
    EXPECT_EQ(unknown.full_name, " : ");
}

// The result is keyed by life id. A mob needs both a name and a level to be listed, an NPC only a
// name.
TEST_F(MapNamesTest, LifeNames) {
    NxWriter map, strings, mob;
    auto& life = map.root()["Map"]["Map1"]["100000000.img"]["life"];
    // The id parameter is auto so that a case can store it as a number or as text.
    auto add = [&](const char* index, auto id, const char* type) {
        life[index]["id"] = id;
        life[index]["type"] = type;
    };
    add("0", 100100, "m");        // name and level: listed
    add("1", 9000000, "n");       // NPC with a name
    add("2", 100101, "m");        // name but no level: left out
    add("3", 100102, "m");        // level but no name: left out
    add("4", 9000001, "n");       // NPC without a name
    add("5", 100100, "r");        // another type: nothing
    add("6", "9000002", "n");     // id stored as text
    add("7", "garbage", "n");     // id text that is no number reads as 0
    add("8", 9000000, "m");       // later entry of an id replaces both fields...
    strings.root()["Mob.img"]["100100"]["name"] = "Snail";
    strings.root()["Mob.img"]["100101"]["name"] = "Blue Snail";
    strings.root()["Mob.img"]["9000000"]["name"] = "Odd Mob";
    strings.root()["Npc.img"]["9000000"]["name"] = "Guide";
    strings.root()["Npc.img"]["9000002"]["name"] = "Clerk";
    // The mob archive pads ids to seven digits, while the string archive above uses them unpadded.
    mob.root()["0100100.img"]["info"]["level"] = 1;
    mob.root()["0100102.img"]["info"]["level"] = 4;
    // A level stored as text must read as the number 12.
    mob.root()["9000000.img"]["info"]["level"] = "12";
    mount(map, "Map.nx", nx_map);
    mount(strings, "String.nx", nx_string);
    mount(mob, "Mob.nx", nx_mob);

    const auto names = map_life_names(100000000);
    // Nine entries leave three ids: 100100, 9000000 and 9000002. The entry of type r neither adds
    // a name nor removes the snail it shares an id with.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names.at(100100).type, "m");
    EXPECT_EQ(names.at(100100).text, "Snail(Lv. 1)");
    EXPECT_EQ(names.at(9000000).type, "m");  // ...the mob of child 8 after the NPC of child 1
    EXPECT_EQ(names.at(9000000).text, "Odd Mob(Lv. 12)");
    EXPECT_EQ(names.at(9000002).text, "Clerk");
    EXPECT_EQ(names.count(100101), 0u);
    // The unreadable id became 0, which has no NPC name and so leaves no entry.
    EXPECT_EQ(names.count(0), 0u);

    EXPECT_TRUE(map_life_names(200000000).empty());
}

}  // namespace
}  // namespace pq
