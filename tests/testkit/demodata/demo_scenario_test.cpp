// The demo server's script parses, and every login packet it sends reads
// back whole with the client's own readers into the road it describes: two
// worlds (the first without channels), three dressed characters with the PIC
// asked at every select in six slots, and a redirect to the loopback
// redirect port.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../support/process_state.h"

#include "character/player/skill_pool.h"
#include "character/stats/stat_balance_mode.h"
#include "features/city/quill_city_state.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/map/day_cycle.h"
#include "gameplay/mapobjects/hired_merchants.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/events/event_info_handler.h"
#include "net/handlers/field/set_field_handler.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "net/handlers/commerce/storage_handler.h"
#include "net/handlers/handler_registry.h"
#include "net/handlers/world/npc_dialogue_handler.h"
#include "net/handlers/world/open_npc_shop_handler.h"
#include "net/handlers/world/spawn_mob_handler.h"
#include "net/handlers/login/login_records.h"
#include "net/handlers/players/spawn_char_handler.h"
#include "net/handlers/social/buddy_list_handler.h"
#include "character/mini_rooms.h"
#include "net/packet_dispatcher.h"
#include "net/packet_reader.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/trade_center_market.h"
#include "ui/windows/quest/quest_tracker_data.h"

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

constexpr const char* REDIRECT_PORT = "45678";

class DemoScenario : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
        ASSERT_TRUE(file) << "no demo scenario";
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        const std::map<std::string, std::string> variables = {
            {"port", "45677"}, {"redirect_port", REDIRECT_PORT}, {"host", "127.0.0.1"}};
        ASSERT_NO_THROW(scenario = Scenario::parse(text, variables));
        for (const Scenario::Step& step : scenario.steps())
            if (step.kind == Scenario::Step::Kind::SEND)
                for (const Packet& packet : step.packets)
                    sent.push_back(packet);
    }

    // The packets sent with the opcode, in order.
    std::vector<Packet> sent_with(uint16_t opcode) const {
        std::vector<Packet> found;
        for (const Packet& packet : sent)
            if (packet.opcode() == opcode)
                found.push_back(packet);
        return found;
    }

    // A reader of the body after the two opcode bytes.
    static PacketReader body_of(const Packet& packet) {
        const std::vector<uint8_t>& body = packet.body();
        return PacketReader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
    }

    // The skill pool, balance mode and key map that the packets after map
    // ready set, back as a fresh process has them.
    static void reset_player_settings() {
        replace_skill_pool(builtin_skill_pool());
        stat_balance_mode = 0;
        UI::get().get_keyboard() = Keyboard();
        UI::get().set_scrolling_notice("");
    }

    std::string text;
    Scenario scenario;
    std::vector<Packet> sent;
};

TEST_F(DemoScenario, AcceptsTheLoginAndListsTwoWorldsTheSecondWithThreeChannels) {
    const std::vector<Packet> results = sent_with(0);
    ASSERT_EQ(results.size(), 1u);
    PacketReader result = body_of(results[0]);
    EXPECT_EQ(result.read_int(), 0);
    EXPECT_EQ(parse_account(result).name, "demo");
    EXPECT_FALSE(result.available());

    std::vector<WorldEntry> worlds;
    bool ended = false;
    for (const Packet& packet : sent_with(10)) {
        PacketReader reader = body_of(packet);
        while (reader.available()) {
            WorldEntry world = parse_world(reader);
            if (world.world_id == WorldEntry::END_OF_LIST) {
                ended = true;
                break;
            }
            worlds.push_back(world);
        }
        EXPECT_FALSE(reader.available());
    }
    EXPECT_TRUE(ended);
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[0].world_id, 0);
    EXPECT_EQ(worlds[0].channel_count, 0);
    EXPECT_EQ(worlds[1].world_id, 1);
    EXPECT_EQ(worlds[1].channel_count, 3);
    EXPECT_EQ(worlds[1].channel_loads.size(), 3u);
}

TEST_F(DemoScenario, ListsThreeDressedCharactersWithThePicAskedInSixSlots) {
    const std::vector<Packet> lists = sent_with(11);
    ASSERT_EQ(lists.size(), 1u);
    PacketReader reader = body_of(lists[0]);
    reader.skip(1);
    const int8_t count = reader.read_byte();
    ASSERT_EQ(count, 3);
    std::vector<CharEntry> characters;
    for (int8_t i = 0; i < count; ++i)
        characters.push_back(parse_char_entry(reader));
    EXPECT_EQ(reader.read_byte(), 1) << "PIC mode";
    EXPECT_EQ(reader.read_int(), 6) << "slots";
    EXPECT_FALSE(reader.available());

    // Looks made only of the demo's bodies, faces, hair and clothes.
    const std::vector<int32_t> faces = {20000, 20001, 21000, 21001};
    const std::vector<int32_t> hair_styles = {30000, 30030, 31000, 31040};
    const std::map<int8_t, int32_t> clothes = {{5, 1040002}, {6, 1060002}, {7, 1072001}, {11, 1302000}};
    for (const CharEntry& entry : characters) {
        SCOPED_TRACE(entry.stats.name);
        EXPECT_FALSE(entry.stats.name.empty());
        EXPECT_NE(std::find(faces.begin(), faces.end(), entry.look.face), faces.end());
        EXPECT_NE(std::find(hair_styles.begin(), hair_styles.end(), entry.look.hair / 10 * 10), hair_styles.end());
        EXPECT_LE(entry.look.skin, 3);
        EXPECT_EQ(entry.look.female, entry.stats.female);
        EXPECT_GE(entry.look.equips.size(), 3u);
        for (const auto& [slot, item] : entry.look.equips) {
            ASSERT_EQ(clothes.count(slot), 1u) << "slot " << int{slot};
            EXPECT_EQ(clothes.at(slot), item);
        }
    }
    EXPECT_EQ(characters[0].id, 101);
}

TEST_F(DemoScenario, RedirectsToTheLoopbackRedirectPortAndExpectsTheLogIn) {
    const std::vector<Packet> redirects = sent_with(12);
    ASSERT_EQ(redirects.size(), 1u);
    PacketReader reader = body_of(redirects[0]);
    reader.skip(1);
    const ServerAddress address = read_server_address(reader);
    EXPECT_EQ(address.host, "127.0.0.1");
    EXPECT_EQ(address.port, REDIRECT_PORT);
    EXPECT_EQ(reader.read_int(), 101);
    EXPECT_FALSE(reader.available());

    // The client is taken in again on the redirect port and logs the character in.
    bool redirect_accepted = false;
    bool login_expected = false;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind == Scenario::Step::Kind::ACCEPT && step.port == testserver::Port::REDIRECT)
            redirect_accepted = true;
        if (step.kind == Scenario::Step::Kind::EXPECT && step.expect->opcode() == 20)
            login_expected = redirect_accepted;
    }
    EXPECT_TRUE(login_expected);
}

// The demo answers creation, sign-up and recovery; the new character it
// sends must read whole, as the client's handler reads it.
TEST_F(DemoScenario, AnswersCreationAndAccountFormsWithBodiesTheClientReads) {
    std::vector<uint16_t> answered;
    for (const Scenario::Step& step : scenario.steps()) {
        // The rules of the map come after map ready.
        if (step.kind == Scenario::Step::Kind::EXPECT && step.expect->opcode() == 207)
            break;
        if (step.kind != Scenario::Step::Kind::ON)
            continue;
        ASSERT_GE(step.reply_to.size(), 2u);
        answered.push_back(static_cast<uint16_t>(step.reply_to[0] | step.reply_to[1] << 8));
        ASSERT_EQ(step.packets.size(), 1u);
        if (step.packets[0].opcode() != 14)
            continue;
        PacketReader reader = body_of(step.packets[0]);
        reader.skip(1);
        const CharEntry entry = parse_char_entry(reader);
        EXPECT_FALSE(reader.available());
        EXPECT_EQ(entry.stats.name, "Rowan");
    }
    // The account rules come first; the game's own rules follow them.
    ASSERT_GE(answered.size(), 5u);
    EXPECT_EQ(std::vector<uint16_t>(answered.begin(), answered.begin() + 5),
              (std::vector<uint16_t>{21, 22, 270, 271, 271}));
}

// After the log-in the channel server enters the game: the block reads
// whole into a level-10 character in the demo clothes with the demo's items,
// its skills and its quest, on the first demo map; map ready is expected.
TEST_F(DemoScenario, EntersTheGameWithTheDemoCharacterOnTheFirstMap) {
    const std::vector<Packet> entries = sent_with(125);
    ASSERT_EQ(entries.size(), 1u);
    PacketReader reader = body_of(entries[0]);
    const SetFieldPacket packet = parse_set_field(reader);
    EXPECT_FALSE(reader.available());
    ASSERT_TRUE(packet.entry.has_value());
    const CharBlock& block = *packet.entry;
    EXPECT_EQ(block.id, 101);
    EXPECT_EQ(block.stats.name, "Rowan");
    EXPECT_EQ(block.stats.get_stat(BasicStat::LEVEL), 10);
    EXPECT_EQ(packet.map_id(), 100000000);

    Inventory inventory;
    apply_inventory(block.inventory, inventory);
    const struct {
        InventoryType type;
        int16_t slot;
        int32_t item_id;
    } filed[] = {
        {InventoryType::EQUIPPED, 5, 1040002}, {InventoryType::EQUIPPED, 6, 1060002},
        {InventoryType::EQUIPPED, 7, 1072001}, {InventoryType::EQUIPPED, 11, 1302000},
        {InventoryType::USE, 1, 2000000},      {InventoryType::USE, 2, 2000001},
        {InventoryType::USE, 3, 2060000},      {InventoryType::USE, 4, 2070000},
        {InventoryType::SETUP, 1, 3010000},    {InventoryType::ETC, 1, 4000000},
        {InventoryType::CASH, 1, 5150001},     {InventoryType::CASH, 2, 5072000},
        {InventoryType::CASH, 3, 5076000},     {InventoryType::CASH, 4, 5170000},
        {InventoryType::CASH, 5, 5390002},
    };
    for (const auto& f : filed)
        EXPECT_EQ(inventory.get_item_id(f.type, f.slot), f.item_id) << static_cast<int>(f.type) << "/" << f.slot;
    EXPECT_EQ(inventory.get_item_count(InventoryType::USE, 4), 800);

    // Character select showed the same character: one level, one set of statistics.
    const std::vector<Packet> lists = sent_with(11);
    ASSERT_EQ(lists.size(), 1u);
    PacketReader list = body_of(lists[0]);
    list.skip(2);
    const CharEntry listed = parse_char_entry(list);
    ASSERT_EQ(listed.id, block.id);
    for (const BasicStat stat : {BasicStat::LEVEL, BasicStat::JOB, BasicStat::STR, BasicStat::DEX, BasicStat::INT,
                                 BasicStat::LUK, BasicStat::HP, BasicStat::MAXHP, BasicStat::MP, BasicStat::MAXMP,
                                 BasicStat::EXP, BasicStat::FAME})
        EXPECT_EQ(listed.stats.get_stat(stat), block.stats.get_stat(stat)) << static_cast<int>(stat);

    ASSERT_EQ(block.skills.size(), 6u);
    EXPECT_EQ(block.skills[0].id, 3100000);
    EXPECT_EQ(block.skills[1].id, 1001004);
    EXPECT_EQ(block.skills[2].id, 3111005);
    EXPECT_EQ(block.skills[2].level, 10);
    // The server's own charged hammer and sweep and the hammer's passive.
    EXPECT_EQ(block.skills[3].id, 10003);
    EXPECT_EQ(block.skills[4].id, 10004);
    EXPECT_EQ(block.skills[5].id, 10010);
    ASSERT_EQ(block.quests.started.size(), 2u);
    EXPECT_EQ(block.quests.started[0].first, 1000);
    EXPECT_EQ(block.quests.started[1].first, 1025);
    ASSERT_EQ(block.quests.completed.size(), 3u);
    EXPECT_EQ(block.quests.completed[0].first, 1030);
    EXPECT_EQ(block.quests.completed[2].first, 1032);

    bool entered = false;
    bool ready_expected = false;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind == Scenario::Step::Kind::SEND && step.packets[0].opcode() == 125)
            entered = true;
        if (step.kind == Scenario::Step::Kind::EXPECT && step.expect->opcode() == 207)
            ready_expected = entered;
    }
    EXPECT_TRUE(ready_expected);
}

// After map ready the server places the demo objects by the spawn portal and
// answers talk, pick-up and attack requests; every one of those bodies reads
// whole with the client's handlers.
TEST_F(DemoScenario, MakesTheDemoMapLiveWithBodiesTheClientReadsWhole) {
    std::vector<Packet> live;
    std::map<uint16_t, std::vector<uint16_t>> answers;
    // What each attack (44) after the map's entry gets, in order.
    std::vector<std::vector<uint16_t>> attack_answers;
    bool entered = false;
    bool after_attack = false;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind == Scenario::Step::Kind::EXPECT && step.expect->opcode() == 207)
            entered = true;
        if (!entered)
            continue;
        if (step.kind == Scenario::Step::Kind::EXPECT && step.expect->opcode() == 44) {
            attack_answers.emplace_back();
            after_attack = true;
        } else if (step.kind == Scenario::Step::Kind::SEND && after_attack) {
            for (const Packet& packet : step.packets)
                attack_answers.back().push_back(packet.opcode());
            after_attack = false;
        }
        if (step.kind == Scenario::Step::Kind::ON) {
            auto& replies = answers[static_cast<uint16_t>(step.reply_to.at(0) | step.reply_to.at(1) << 8)];
            for (const Packet& packet : step.packets) {
                replies.push_back(packet.opcode());
                live.push_back(packet);
            }
        }
        if (step.kind == Scenario::Step::Kind::SEND)
            live.insert(live.end(), step.packets.begin(), step.packets.end());
    }
    // The guide's talk, the grocer's shop, the keeper's storage and the
    // wanted board's bounty list (with a ping after it, whose answer tells
    // the demo that the client handled the list) for a talk to them; each
    // answer of the guide's talk brings its next step,
    // "guide" in the chat its list, "trade" Maren's trade invitation (before
    // the chat's megaphone answer), "invite" Tobin's party invitation, and
    // the storage answers its requests.
    EXPECT_EQ(answers[58], (std::vector<uint16_t>{304, 305, 309, 427, 17}));
    EXPECT_EQ(answers[60], (std::vector<uint16_t>{304, 304, 304, 304}));
    EXPECT_EQ(answers[49], (std::vector<uint16_t>{304, 314, 68, 62}));
    EXPECT_EQ(answers[62], (std::vector<uint16_t>{309, 29, 309, 29, 309, 309}));
    // The trade's answers and the stone's: the inventory change, then the result.
    EXPECT_EQ(answers[86], (std::vector<uint16_t>{29, 167}));
    EXPECT_EQ(answers[61], (std::vector<uint16_t>{306, 29, 306, 29}));
    EXPECT_EQ(answers[202], (std::vector<uint16_t>{269, 39}));
    // The wanted board's actions: opening on Kestrel, taking back, paying
    // the debt and buying off each get a new bounty list.
    EXPECT_EQ(answers[268], (std::vector<uint16_t>{427, 427, 427, 427}));
    EXPECT_EQ(answers.count(44), 0u);
    EXPECT_EQ(attack_answers, (std::vector<std::vector<uint16_t>>{{250, 268}, {250, 237, 39}}));
    std::vector<uint16_t> placed;
    for (const Packet& packet : live)
        if (packet.opcode() != 17)
            placed.push_back(packet.opcode());
    for (const uint16_t opcode : {236, 238, 257, 279, 268, 265})
        EXPECT_NE(std::find(placed.begin(), placed.end(), opcode), placed.end()) << opcode;

    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    for (const Packet& packet : live) {
        SCOPED_TRACE("opcode " + std::to_string(packet.opcode()));
        ASSERT_TRUE(dispatcher.has_handler(packet.opcode()));
        const std::vector<uint8_t>& body = packet.body();
        PacketReader reader = body_of(packet);
        if (packet.opcode() == 236) {
            reader.skip(9);
            EXPECT_TRUE(read_mob_spawn(reader, 0, 0, 0).new_spawn);
            EXPECT_FALSE(reader.available());
        } else if (packet.opcode() == 304) {
            const NpcDialogue dialogue = read_npc_dialogue(reader);
            EXPECT_EQ(dialogue.npc, 1002000);
            EXPECT_EQ(dialogue.has_range, dialogue.type == NpcDialogue::ASK_NUMBER);
            EXPECT_FALSE(reader.available());
        } else if (packet.opcode() == 36) {
            // A raised skill would build the skill's cached record here,
            // without the demo archives that later tests read it from: the
            // body is only read whole.
            reader.skip(1);
            const int16_t count = reader.read_short();
            for (int16_t i = 0; i < count; ++i)
                reader.skip(20);
            reader.skip(1);
            EXPECT_FALSE(reader.available());
            continue;
        } else if (packet.opcode() == 309 && body.size() > 2 && body[2] == 22) {
            reader.skip(1);
            EXPECT_EQ(reader.read_int(), 1002002);
            reader.skip(9);
            EXPECT_EQ(reader.read_int(), 5000);
            reader.skip(2);
            const auto count = static_cast<uint8_t>(reader.read_byte());
            const StorageLists lists = read_storage_items(reader, count, 0);
            EXPECT_EQ(lists[0].size(), 2u);
            ASSERT_EQ(lists[1].size(), 26u);
            EXPECT_EQ(lists[1][0].count, 100);
            EXPECT_EQ(lists[3].size(), 2u);
            EXPECT_EQ(reader.remaining(), 3u);
        } else if (packet.opcode() == 305) {
            EXPECT_EQ(reader.read_int(), 1002001);
            const ShopContents shop = read_shop_contents(reader);
            EXPECT_EQ(shop.rows.size(), 4u);
            EXPECT_EQ(shop.currency, 0);
            EXPECT_FALSE(reader.available());
        }
        ::testing::internal::CaptureStdout();
        dispatcher.dispatch(reinterpret_cast<const int8_t*>(body.data()), body.size());
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    }
    // What the packets placed and set goes with the test.
    test::renew<Stage>();
    SkillObjectManager::reset();
    MiniRooms::get().clear();
    HiredMerchants::get().clear();
    NpcResponseTracker::get().reset();
    AuraManager::get().reset();
    TradeCenterMarket::get() = TradeCenterMarket{};
    DayCycle::reset();
    reset_quest_tracker_data();
    QuillCityState::get().reset();
    reset_player_settings();
}

// The trade centre's answers: a page of eight listings and the player's own
// data, each read whole into the market; every request of the list gets a
// result, a refused bid over the limit included.
TEST_F(DemoScenario, AnswersTheTradeCentreWithAPageAndThePlayersOwnData) {
    std::map<std::vector<uint8_t>, std::vector<Packet>> rules;
    for (const Scenario::Step& step : scenario.steps())
        if (step.kind == Scenario::Step::Kind::ON && step.reply_to.size() >= 3 && step.reply_to[0] == 8 &&
            step.reply_to[1] == 1)
            rules[step.reply_to] = step.packets;
    for (const uint8_t mode : {1, 2, 3, 4, 5, 6, 7, 10})
        EXPECT_EQ(rules.count({8, 1, mode}), 1u) << int{mode};

    TradeCenterMarket::get() = TradeCenterMarket{};
    for (const auto& [match, packets] : rules) {
        for (const Packet& packet : packets) {
            if (packet.opcode() != 415)
                continue;
            PacketReader reader = body_of(packet);
            trade_center_read_packet(reader);
            EXPECT_FALSE(reader.available()) << int{match[2]};
        }
    }
    const TradeCenterMarket& market = TradeCenterMarket::get();
    ASSERT_EQ(market.browse.size(), 8u);
    EXPECT_EQ(market.browse[1].count, 5);
    ASSERT_NE(trade_center_find_equip(market.browse[2].slot), nullptr);
    EXPECT_EQ(trade_center_find_equip(market.browse[2].slot)->get_level(), 3);
    EXPECT_EQ(market.mine.size(), 2u);
    EXPECT_EQ(market.bids.size(), 1u);
    ASSERT_EQ(market.pickup.size(), 2u);
    EXPECT_TRUE(market.pickup[0].has_item);
    EXPECT_FALSE(market.pickup[1].has_item);

    const Packet& refused = rules.at({8, 1, 3, 0x2B, 0x23, 0, 0, 0x00, 0xCA, 0x9A, 0x3B}).at(0);
    PacketReader reader = body_of(refused);
    EXPECT_EQ(reader.read_byte(), 3);
    EXPECT_FALSE(reader.read_bool());
    TradeCenterMarket::get() = TradeCenterMarket{};
}

TEST_F(DemoScenario, GivesTheHeavyStrikeForTenMinutesAndACombo) {
    const std::vector<Packet> buffs = sent_with(32);
    ASSERT_EQ(buffs.size(), 1u);
    PacketReader buff = body_of(buffs.front());
    EXPECT_EQ(buff.read_long(), 0);
    EXPECT_EQ(buff.read_long(), 2) << "one buff statistic";
    EXPECT_EQ(buff.read_short(), 10);
    EXPECT_EQ(buff.read_int(), 1001004);
    EXPECT_EQ(buff.read_int(), 600000);
    EXPECT_FALSE(buff.available());

    const std::vector<Packet> combos = sent_with(225);
    ASSERT_EQ(combos.size(), 1u);
    PacketReader combo = body_of(combos.front());
    EXPECT_EQ(combo.read_int(), 5);
    EXPECT_FALSE(combo.available());
}

TEST_F(DemoScenario, AnswersTheEventListWithARunningAndAnUpcomingEvent) {
    std::vector<Packet> answers;
    for (const Scenario::Step& step : scenario.steps())
        if (step.kind == Scenario::Step::Kind::ON && step.reply_to.size() == 2 && step.reply_to[0] == 241 % 256 &&
            step.reply_to[1] == 241 / 256)
            answers.insert(answers.end(), step.packets.begin(), step.packets.end());
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].opcode(), 195);
    PacketReader reader = body_of(answers[0]);
    const std::optional<std::vector<EventEntry>> events = read_event_list(reader);
    ASSERT_TRUE(events);
    EXPECT_FALSE(reader.available());
    ASSERT_EQ(events->size(), 2u);
    const EventEntry& running = (*events)[0];
    EXPECT_EQ(running.seconds_left, 3725);
    EXPECT_EQ(running.rate, 150);
    EXPECT_FALSE(running.show_rewards);
    const EventEntry& upcoming = (*events)[1];
    EXPECT_LT(upcoming.seconds_left, 0);
    EXPECT_TRUE(upcoming.show_rewards);
    EXPECT_EQ(upcoming.rewards.size(), 2u);
}

TEST_F(DemoScenario, SetsThePoolKeysClockWeatherEffectAndHintAfterMapReady) {
    const std::vector<uint16_t> player_field = {402, 335, 147, 142, 138, 224};
    std::vector<uint16_t> opcodes;
    for (const Packet& packet : sent)
        if (std::find(player_field.begin(), player_field.end(), packet.opcode()) != player_field.end())
            opcodes.push_back(packet.opcode());
    EXPECT_EQ(opcodes, player_field);

    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    for (const Packet& packet : sent) {
        if (packet.opcode() != 402 && packet.opcode() != 335 && packet.opcode() != 147)
            continue;
        const std::vector<uint8_t>& body = packet.body();
        ::testing::internal::CaptureStdout();
        dispatcher.dispatch(reinterpret_cast<const int8_t*>(body.data()), body.size());
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << packet.opcode();
    }
    std::vector<SkillPoolEntry> pool = builtin_skill_pool();
    pool.push_back({10003, skill_class::ACTIVE, 31751, 0, 10});
    pool.push_back({10004, skill_class::ACTIVE, 31751, 0, 10});
    pool.push_back({10010, skill_class::PASSIVE, 0, 0, 10});
    EXPECT_EQ(get_skill_pool(), pool);
    EXPECT_EQ(stat_balance_mode, 1);
    const Keyboard& keyboard = UI::get().get_keyboard();
    EXPECT_EQ(keyboard.get_game_mapping(30).type, KeyType::SKILL);
    EXPECT_EQ(keyboard.get_game_mapping(30).action, 1001004);
    EXPECT_EQ(keyboard.get_game_mapping(32).action, 10003);  // D
    EXPECT_EQ(keyboard.get_game_mapping(33).action, 10004);  // F
    EXPECT_EQ(keyboard.get_game_mapping(29).action, KeyAction::ATTACK);
    EXPECT_EQ(keyboard.get_game_mapping(56).action, KeyAction::JUMP);
    EXPECT_EQ(keyboard.get_game_mapping(93).action, KeyAction::PICKUP);
    // W and O open the world map and the channel window.
    EXPECT_EQ(keyboard.get_game_mapping(17).type, KeyType::MENU);
    EXPECT_EQ(keyboard.get_game_mapping(17).action, 5);
    EXPECT_EQ(keyboard.get_game_mapping(24).type, KeyType::MENU);
    EXPECT_EQ(keyboard.get_game_mapping(24).action, 25);
    EXPECT_TRUE(Stage::get().is_timer_running());
    EXPECT_EQ(Stage::get().get_timer_seconds(), 120);
    test::renew<Stage>();
    reset_player_settings();
}

TEST_F(DemoScenario, BringsMarenWithHerGuildPetAndShopBalloon) {
    const std::vector<Packet> spawns = sent_with(160);
    ASSERT_EQ(spawns.size(), 1u);
    test::renew<Stage>();
    MiniRooms::get().clear();
    PacketReader reader = body_of(spawns[0]);
    SpawnCharHandler().handle(reader);
    EXPECT_FALSE(reader.available());
    Stage& stage = Stage::get();
    stage.get_chars().update(stage.get_physics());
    const OtherChar* maren = stage.get_chars().get_char(102);
    ASSERT_NE(maren, nullptr);
    EXPECT_EQ(maren->get_name_tag().get_name(), "Maren");
    EXPECT_TRUE(maren->get_guild_tag().has_guild());
    EXPECT_EQ(maren->get_pet(0).get_item_id(), 5000000);
    ASSERT_NE(MiniRooms::get().find(102), nullptr);
    EXPECT_EQ(MiniRooms::get().find(102)->title, "Maren's pelts");
    MiniRooms::get().clear();
    test::renew<Stage>();
}

TEST_F(DemoScenario, PutsMarenOnTheBuddyListAndAnswersTheBuddyRequests) {
    // The friends window opens with the first buddy list, after the first attack.
    const auto first_list = std::find_if(scenario.steps().begin(), scenario.steps().end(), [](const auto& step) {
        return step.kind == Scenario::Step::Kind::SEND && !step.packets.empty() && step.packets[0].opcode() == 63;
    });
    ASSERT_NE(first_list, scenario.steps().end());
    ASSERT_EQ(first_list->packets.size(), 2u);
    EXPECT_EQ(first_list->packets[1].body(), Packet(220).i8(3).body());

    std::vector<const Scenario::Step*> answers;
    for (const Scenario::Step& step : scenario.steps())
        if (step.kind == Scenario::Step::Kind::ON && step.reply_to.size() >= 3 && step.reply_to[0] == 130)
            answers.push_back(&step);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]->reply_to, Packet(130).i8(1).str("Kim").body());
    EXPECT_EQ(answers[1]->reply_to, Packet(130).i8(3).body());

    // Each list reads back whole: Maren online in Friends, then Kim offline
    // in no group, then Maren alone.
    const struct {
        const Packet* packet;
        std::vector<std::string> names;
    } lists[] = {{&first_list->packets[0], {"Maren"}},
                 {&answers[0]->packets.at(0), {"Maren", "Kim"}},
                 {&answers[1]->packets.at(0), {"Maren"}}};
    test::renew<Stage>();
    for (const auto& list : lists) {
        PacketReader reader = body_of(*list.packet);
        BuddyListHandler().handle(reader);
        EXPECT_FALSE(reader.available());
        std::vector<std::string> names;
        for (const auto& [id, entry] : Stage::get().get_player().get_buddylist().get_entries())
            names.push_back(entry.name);
        EXPECT_EQ(names, list.names);
    }
    const auto& entries = Stage::get().get_player().get_buddylist().get_entries();
    ASSERT_EQ(entries.count(102), 1u);
    EXPECT_EQ(entries.at(102).group, "Friends");
    EXPECT_EQ(entries.at(102).channel, 0);
    test::renew<Stage>();
}

}  // namespace
}  // namespace pq
