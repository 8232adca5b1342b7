/*
 * Drives a Player through its actions and checks three kinds of result: the return value and state
 * of the player, the packets that reach a scripted local server, and the boxes a recording
 * renderer was asked to draw. The fixture mounts small generated archives and connects the session
 * before each test. A test then acts on the player and calls received() last, because that call
 * ends the server scenario. Archive nodes, flask amounts, potion gap and skill pool are shared by
 * the whole process, so the fixture resets them before and after every test.
 */
#include "character/player/player.h"

#include "app/core/configuration.h"
#include "character/player/potion_gap.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "nxwrite/nx_writer.h"
#include "testserver/test_server.h"

#include "../../support/nx_temp_dir.h"
#include "../../support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {
namespace {

// Opcode of the packet that ends a scenario. The server script in SetUp spells out the same 999,
// so the two must change together.
constexpr int16_t END = 999;
// One millisecond in the unit of the clock value that use_item takes, which is nanoseconds.
constexpr int64_t MS = 1000000;
constexpr int64_t START = 5000 * MS;

constexpr int32_t POTION = 2000000;
constexpr int32_t OTHER_POTION = 2000001;
constexpr int32_t BULLET = 2060000;
constexpr int32_t CHAIR = 3010000;           // placed by the pictures, with a seat
constexpr int32_t CHAIR_NO_SEAT = 3010001;   // placed by the pictures, no seat
constexpr int32_t CHAIR_BY_POS = 3010002;    // placed by "pos", no front art
constexpr int32_t CHAIR_NO_ART = 3010003;    // no node at all
constexpr int32_t NOT_A_CHAIR = 3020000;

using Body = std::vector<uint8_t>;

uint16_t opcode_of(const Body& body) {
    return body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8);
}

// Builds the expected body of a request that carries one 32-bit value, low byte first.
// int_body(43, 3010000) gives 2B 00 D0 ED 2D 00, since 3010000 is 0x2DEDD0.
Body int_body(uint16_t opcode, int32_t value) {
    Body body = {static_cast<uint8_t>(opcode), static_cast<uint8_t>(opcode >> 8)};
    for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return body;
}

// The slot and item of a use-item request (after the opcode and the time).
std::pair<int16_t, int32_t> used(const Body& body) {
    EXPECT_EQ(body.size(), 12u);
    // EXPECT_EQ reports a wrong size but does not return, so this check keeps the reads below
    // inside the body. The fields are opcode at 0, time at 2, slot at 6 and item at 8.
    if (body.size() < 12) return {};
    const auto slot = static_cast<int16_t>(body[6] | body[7] << 8);
    const auto id = static_cast<int32_t>(body[8] | body[9] << 8 | body[10] << 16 | static_cast<uint32_t>(body[11]) << 24);
    return {slot, id};
}

// A chair picture: a solid bitmap of that size with its origin.
void picture(NxWriter::Node& node, uint16_t width, uint16_t height, NxVector origin) {
    node = NxPixels::solid(width, height, 90, 60, 30);
    node["origin"] = origin;
}

// One box drawn by the recording renderer, edges sorted (a mirrored quad
// comes with its x edges swapped).
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

// googletest finds this operator when a comparison fails and prints the box in readable form
// instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << " " << b.width << "x" << b.height << ")";
}

// The player with its archives and a scripted server that records what the
// player sends. Item.nx is the same in every test: item records are cached
// for the whole process.
class PlayerActionsTest : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A failed ASSERT here ends SetUp and googletest skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(start(test::default_font_paths()));
        gl().begin_frame();
        Configuration::get().load();
        flask_reset();
        reset_potion_min_gap();
        // A test may swap the pool to turn custom classes on, so each test starts from the
        // built-in one.
        replace_skill_pool(builtin_skill_pool());
        NxWriter items;
        write_items(items);
        nx_item = mount(items, "Item.nx");
        // Only Item.nx is mounted for everyone. The other archives start empty, and a test that
        // needs one mounts its own, so the defaults for missing nodes are what the remaining tests
        // see.
        nx_etc = NxNode();
        nx_effect = NxNode();
        nx_skill = NxNode();

        // The script accepts one connection and waits up to ten seconds for the END packet. It has
        // to be running before the session connects below.
        server.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(server);
        ASSERT_EQ(Session::get().init().code, 0);
    }

    void TearDown() override {
        flask_reset();
        reset_potion_min_gap();
        replace_skill_pool(builtin_skill_pool());
        nx_item = NxNode();
        nx_etc = NxNode();
        nx_effect = NxNode();
        nx_skill = NxNode();
    }

    static void write_items(NxWriter& w) {
        // Item records sit under the zero-padded eight-digit id, in an image named after its first
        // four digits: 3010000 is Install/0301.img/03010000. CHAIR_NO_ART gets no node on purpose.
        auto& install = w.root()["Install"]["0301.img"];
        auto& seated = install["03010000"];
        seated["info"]["ai"] = 1;
        seated["info"]["seat"] = NxVector{0, 4};
        picture(seated["effect"]["0"], 30, 20, {10, 25});
        picture(seated["effect2"]["0"], 10, 6, {3, 2});
        auto& seatless = install["03010001"];
        seatless["info"]["ai"] = 1;
        picture(seatless["effect"]["0"], 30, 20, {10, 25});
        auto& by_pos = install["03010002"];
        picture(by_pos["effect"]["0"], 30, 20, {10, 25});
        by_pos["effect"]["pos"]["x"] = 7;
        by_pos["effect"]["pos"]["y"] = 9;
        // Gives BULLET a record, which is what select_bullet needs to accept it. The id next to
        // it, 2060001, stays without one.
        w.root()["Consume"]["0206.img"]["02060000"]["info"]["price"] = 1;
    }

    NxNode mount(const NxWriter& writer, const std::string& name) {
        writer.save(dir.file(name));
        return nx_add_file(dir.file(name));
    }

    void hold(InventoryType type, int16_t slot, int32_t item_id) {
        player.get_inventory().add_item(type, slot, item_id, false, 0, 1, "", 0);
    }

    // Stores all four values first and then rebuilds once, so the totals are made from the
    // complete set. The false leaves the sums of the worn equipment alone.
    void set_life(int32_t hp, int32_t max_hp, int32_t mp, int32_t max_mp) {
        CharStats& stats = player.get_stats();
        stats.set_stat(BasicStat::HP, hp);
        stats.set_stat(BasicStat::MAXHP, max_hp);
        stats.set_stat(BasicStat::MP, mp);
        stats.set_stat(BasicStat::MAXMP, max_mp);
        player.recalc_stats(false);
    }

    // Ends the scenario and returns what the server received before the end.
    std::vector<Body> received() {
        // END goes out behind everything the player sent, so once the server has seen it, all
        // earlier packets have arrived as well. That is what lets a test claim that nothing was
        // sent.
        PacketWriter(END).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        std::vector<Body> bodies = result.received;
        // Drops the END packet again, so callers compare against the player's own packets only.
        if (!bodies.empty() && opcode_of(bodies.back()) == END) bodies.pop_back();
        return bodies;
    }

    static std::vector<uint16_t> opcodes(const std::vector<Body>& bodies) {
        std::vector<uint16_t> out;
        for (const Body& body : bodies) out.push_back(opcode_of(body));
        return out;
    }

    // The boxes drawn since the last call that have the given size.
    std::vector<Box> drawn(int width, int height) {
        std::vector<Box> boxes;
        for (const Quad& quad : gl().quads()) {
            // Vertices 0 and 2 are opposite corners. A mirrored quad has x0 greater than x1, so
            // the smaller value is taken as the left edge and the width is made positive.
            const int x0 = quad.vertices[0].x;
            const int x1 = quad.vertices[2].x;
            const int y0 = quad.vertices[0].y;
            const int y1 = quad.vertices[2].y;
            const Box box{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
            // The size picks the wanted picture out of everything drawn: 30x20 is the back of a
            // chair, 10x6 its front. New test pictures need sizes of their own to stay
            // distinguishable.
            if (box.width == width && box.height == height) boxes.push_back(box);
        }
        return boxes;
    }

    test::NxTempDir dir;
    testserver::TestServer server;
    Player player;
};

TEST_F(PlayerActionsTest, PotionsKeepTheirGap) {
    struct Case {
        const char* name;
        int64_t archive_gap;  // -1: no node
        int64_t refused_after_ms;
        int64_t used_after_ms;
    };
    // The two limits are one millisecond apart, so they fix the comparison: exactly the gap is
    // enough. With the default, a potion at +499 is refused, one at +500 is used, and one at +999
    // is refused again, being 499 after the last use.
    const Case cases[] = {
        {"default gap", -1, 499, 500},
        {"gap from the balance archive", 1000, 999, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The gap is reset before the archive is mounted, so the second case cannot go on using
        // the default of the first.
        reset_potion_min_gap();
        if (c.archive_gap >= 0) {
            NxWriter etc;
            etc.root()["QuillBalance.img"]["potionMinGapMs"] = c.archive_gap;
            nx_etc = mount(etc, "Etc.nx");
        }
        // A new player for each case, because all cases start at the same START and an earlier use
        // must not count against the first potion.
        Player fresh;
        fresh.get_inventory().add_item(InventoryType::USE, 3, POTION, false, 0, 5, "", 0);
        fresh.get_inventory().add_item(InventoryType::USE, 4, OTHER_POTION, false, 0, 5, "", 0);
        // The first potion is never early, whatever the clock says.
        EXPECT_TRUE(fresh.use_item(POTION, START));
        // The gap covers every potion, not only the same one.
        EXPECT_FALSE(fresh.use_item(OTHER_POTION, START + c.refused_after_ms * MS));
        EXPECT_TRUE(fresh.use_item(OTHER_POTION, START + c.used_after_ms * MS));
        // The refusal did not restart the gap; the last use did.
        EXPECT_FALSE(fresh.use_item(POTION, START + (c.used_after_ms + c.refused_after_ms) * MS));
        nx_etc = NxNode();
    }
    const auto bodies = received();
    // Each of the two cases sends two requests; the refused uses send none.
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{72, 72, 72, 72}));
    EXPECT_EQ(used(bodies[0]), std::make_pair(int16_t{3}, POTION));
    EXPECT_EQ(used(bodies[1]), std::make_pair(int16_t{4}, OTHER_POTION));
}

TEST_F(PlayerActionsTest, ItemsThatCannotBeUsedSendNothing) {
    // These three are held, so it is their kind that makes them unusable. The potion and the chair
    // below would be usable, but are not in the inventory.
    hold(InventoryType::ETC, 1, 4000000);
    hold(InventoryType::SETUP, 1, NOT_A_CHAIR);
    hold(InventoryType::EQUIP, 1, 1002000);
    EXPECT_FALSE(player.use_item(POTION));  // not held
    EXPECT_FALSE(player.use_item(CHAIR));   // not held
    EXPECT_FALSE(player.use_item(4000000));
    EXPECT_FALSE(player.use_item(NOT_A_CHAIR));
    EXPECT_FALSE(player.use_item(1002000));
    EXPECT_FALSE(player.use_item(0));
    EXPECT_EQ(player.get_chair(), 0);
    EXPECT_TRUE(received().empty());
}

TEST_F(PlayerActionsTest, FlasksNeedRoomAndAnEmptyOneStillAsks) {
    struct Case {
        const char* name;
        int32_t flask;
        int32_t hp, mp;  // of 50 each
        int32_t hp_fill, mp_fill;
        bool used;
        bool effect;
    };
    // A flask is used only while its own stat is below the maximum; 60 of 50 is refused just like
    // 50 of 50. The effect depends on something else, the fill of that same flask: an empty one
    // still sends its request but shows nothing.
    const Case cases[] = {
        {"empty HP flask, HP missing", HP_FLASK_ID, 40, 50, 0, 0, true, false},
        {"empty MP flask, MP missing", MP_FLASK_ID, 50, 10, 0, 0, true, false},
        {"HP full", HP_FLASK_ID, 50, 10, 100, 100, false, false},
        {"HP above the maximum", HP_FLASK_ID, 60, 10, 100, 100, false, false},
        {"MP full", MP_FLASK_ID, 10, 50, 100, 100, false, false},
        {"filled HP flask", HP_FLASK_ID, 40, 50, 100, 0, true, true},
        {"the other flask's fill does not count", MP_FLASK_ID, 50, 10, 100, 0, true, false},
    };
    // Effect pictures exist for both ids, so a case without an effect comes from the empty flask
    // and not from missing art.
    NxWriter effect;
    effect.root()["ItemEff.img"]["2009000"]["0"] = NxPixels::solid(4, 4, 1, 2, 3);
    effect.root()["ItemEff.img"]["2009001"]["0"] = NxPixels::solid(4, 4, 1, 2, 3);
    nx_effect = mount(effect, "Effect.nx");
    std::vector<int32_t> sent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player fresh;
        fresh.get_inventory().add_item(InventoryType::USE, 2, c.flask, false, 0, 1, "", 0);
        CharStats& stats = fresh.get_stats();
        stats.set_stat(BasicStat::HP, c.hp);
        stats.set_stat(BasicStat::MAXHP, 50);
        stats.set_stat(BasicStat::MP, c.mp);
        stats.set_stat(BasicStat::MAXMP, 50);
        fresh.recalc_stats(false);
        // The amounts belong to the process and not to the player, so both are set in every case
        // and nothing carries over from the one before.
        flask_set_amounts(c.hp_fill, c.mp_fill);
        EXPECT_EQ(fresh.use_item(c.flask, START), c.used);
        EXPECT_EQ(fresh.get_effects().size() > 0, c.effect);
        if (c.used) sent.push_back(c.flask);
    }
    const auto bodies = received();
    // This must be an ASSERT, because the loop below uses the index of a received body to read the
    // sent list.
    ASSERT_EQ(bodies.size(), sent.size());
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(used(bodies[i]), std::make_pair(int16_t{2}, sent[i])) << i;
}

TEST_F(PlayerActionsTest, AnEmptyFlaskSkipsThePotionGap) {
    hold(InventoryType::USE, 1, POTION);
    hold(InventoryType::USE, 2, HP_FLASK_ID);
    // HP has to be below its maximum, or the flask would be refused for lack of room and the test
    // would say nothing about the gap.
    set_life(10, 50, 10, 50);
    EXPECT_TRUE(player.use_item(POTION, START));
    // One millisecond after the potion, far inside the default gap of 500, the empty flask is
    // still accepted.
    EXPECT_TRUE(player.use_item(HP_FLASK_ID, START + MS));
    // Neither did the empty flask start a gap of its own.
    EXPECT_FALSE(player.use_item(POTION, START + 499 * MS));
    EXPECT_EQ(opcodes(received()), (std::vector<uint16_t>{72, 72}));
}

TEST_F(PlayerActionsTest, AChairTakenThenUsedAgainStandsUp) {
    hold(InventoryType::SETUP, 1, CHAIR);
    EXPECT_TRUE(player.use_item(CHAIR));
    // The player sits down at once, without waiting for an answer; the script sends none.
    EXPECT_EQ(player.get_chair(), CHAIR);
    EXPECT_EQ(player.get_state(), Char::SIT);
    EXPECT_TRUE(player.use_item(CHAIR));
    EXPECT_EQ(player.get_chair(), 0);
    EXPECT_EQ(player.get_state(), Char::STAND);
    EXPECT_EQ(player.get_draw_offset(), Point<int16_t>());
    const auto bodies = received();
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{43, 42}));
    EXPECT_EQ(bodies[0], int_body(43, CHAIR));
    // Standing up is opcode 42 with a 16-bit -1, hence the two FF bytes.
    EXPECT_EQ(bodies[1], (Body{42, 0, 0xFF, 0xFF}));
}

TEST_F(PlayerActionsTest, AChairUsedOnAMapSeatIsTaken) {
    hold(InventoryType::SETUP, 1, CHAIR);
    const Point<int16_t> seat(300, 120);
    player.sit_on_seat(&seat);
    ASSERT_EQ(player.get_state(), Char::SIT);
    // On a map seat the state is SIT but the chair id is 0. The choice between sitting down and
    // standing up must therefore look at the chair id; going by the state would make the player
    // stand up here and send 42 instead of 43.
    ASSERT_EQ(player.get_chair(), 0);
    EXPECT_TRUE(player.use_item(CHAIR));
    EXPECT_EQ(player.get_chair(), CHAIR);
    EXPECT_EQ(player.get_state(), Char::SIT);
    EXPECT_EQ(received(), (std::vector<Body>{int_body(43, CHAIR)}));
}

TEST_F(PlayerActionsTest, ChairArtIsPlacedByItsPicturesOrItsPos) {
    using P = Point<int16_t>;
    struct Case {
        const char* name;
        int32_t chair;
        P seat;
        Box back;   // facing left, the character's feet at (100, 200)
        bool has_front;
        Box front;
    };
    // In the first row the back offset is (-5, 5). From the feet at (100, 200), less the origin
    // (10, 25), that gives left 85 and top 180: centred on the feet, with its bottom edge on them.
    // The front offset (-2, -24) puts that picture directly on top of the back. The second row's
    // seat is 10 - 20 + 12 = 2, and the pos row lands at 100 + 7 - 10 = 97 and 200 + 9 - 50 - 25 =
    // 134.
    const Case cases[] = {
        // Back offset (10 - 15, 25 - 20); seat 4 - 20 + 12; front (3 - 5, 2 - 6 - 20).
        {"pictures with a seat", CHAIR, {0, -4}, {85, 180, 30, 20}, true, {95, 174, 10, 6}},
        // Without a seat the character sits at half the picture's height.
        {"pictures without a seat", CHAIR_NO_SEAT, {0, 2}, {85, 180, 30, 20}, false, {}},
        // The pos (7, 9) lifted by 50.
        {"pos", CHAIR_BY_POS, {0, 0}, {97, 134, 30, 20}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player fresh;
        fresh.teleport(100, 200);
        fresh.set_direction(false);
        // Set directly, so no item has to be held.
        fresh.set_chair(c.chair);
        EXPECT_EQ(fresh.get_draw_offset(), c.seat);

        // Starts a new recording, so the exact list below holds only what this one draw produced.
        gl().begin_frame();
        fresh.draw(fresh.get_layer(), 0.0, 0.0, 1.0f);
        EXPECT_EQ(drawn(30, 20), (std::vector<Box>{c.back}));
        EXPECT_EQ(drawn(10, 6), c.has_front ? std::vector<Box>{c.front} : std::vector<Box>{});

        // Facing right mirrors the art about its placement point.
        fresh.set_direction(true);
        gl().begin_frame();
        fresh.draw(fresh.get_layer(), 0.0, 0.0, 1.0f);
        // The placement point stays where it was and only the picture flips around it. In the
        // first row it is 95, so the box from 85 to 115 becomes one from 75 to 105.
        const int pivot = c.back.left + 10;  // the picture's origin
        EXPECT_EQ(drawn(30, 20), (std::vector<Box>{{2 * pivot - c.back.left - 30, c.back.top, 30, 20}}));

        // Nothing on another layer; nothing once the chair is left.
        gl().begin_frame();
        fresh.draw(static_cast<int8_t>(fresh.get_layer() + 1), 0.0, 0.0, 1.0f);
        fresh.set_chair(0);
        fresh.draw(fresh.get_layer(), 0.0, 0.0, 1.0f);
        EXPECT_TRUE(drawn(30, 20).empty());
        EXPECT_EQ(fresh.get_draw_offset(), P());
    }
}

TEST_F(PlayerActionsTest, AChairWithoutArtIsStillTaken) {
    hold(InventoryType::SETUP, 1, CHAIR_NO_ART);
    player.teleport(100, 200);
    EXPECT_TRUE(player.use_item(CHAIR_NO_ART));
    EXPECT_EQ(player.get_chair(), CHAIR_NO_ART);
    // Without a node there is nothing to derive a seat from, so the character is not shifted. The
    // draw below has to cope with the missing pictures.
    EXPECT_EQ(player.get_draw_offset(), Point<int16_t>());
    gl().begin_frame();
    player.draw(player.get_layer(), 0.0, 0.0, 1.0f);
    EXPECT_EQ(received(), (std::vector<Body>{int_body(43, CHAIR_NO_ART)}));
}

TEST_F(PlayerActionsTest, ExpressionsFromKeysTextsAndNumbers) {
    // A key stands for the expression 98 below it, and only 1 to 23 are sent: 99, 110 and 121 give
    // 1, 12 and 23, while 98 would be 0 and 122 would be 24.
    for (int32_t key : {0, 97, 98, 99, 110, 121, 122, -1}) player.send_expression_key(key);
    // Names match by exact case: wink is 23 and smile is 3, but Wink sends nothing. Neither do the
    // default expression and the empty text.
    for (const char* text : {"wink", "default", "Wink", "", "smile"}) player.send_expression_text(text);
    for (int32_t number : {0, 1, 23, 24, -5}) player.send_expression(number);
    EXPECT_EQ(received(), (std::vector<Body>{int_body(51, 1), int_body(51, 12), int_body(51, 23), int_body(51, 23),
                                              int_body(51, 3), int_body(51, 1), int_body(51, 23)}));
}

TEST_F(PlayerActionsTest, StatRebuildSumsEquipmentPassivesBuffsAndCustomValues) {
    NxWriter skill;
    skill.root()["300.img"]["skill"]["3000000"]["level"]["1"]["x"] = 7;
    nx_skill = mount(skill, "Skill.nx");

    struct Case {
        const char* name;
        bool custom_mode;
        int32_t attack, magic, defense, magic_defense;
    };
    // Equipment 5 + 3 attack and 10 defence, the attack buff 4, custom
    // points 1, 2, 3, 4 at gains 1, 1, 2, 2.
    const Case cases[] = {
        {"built-in classes", false, 12, 0, 10, 0},
        {"custom classes", true, 13, 2, 16, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.custom_mode) {
            // A pool that differs from the built-in one switches custom classes on. The custom
            // points below are set in both cases, but count only in this one.
            std::vector<SkillPoolEntry> pool(1);
            pool[0].skill_id = 10000;
            ASSERT_TRUE(replace_skill_pool(pool));
        } else {
            replace_skill_pool(builtin_skill_pool());
        }
        Player fresh;
        CharStats& stats = fresh.get_stats();
        stats.change_job(300);
        stats.set_custom_stats(0, {1, 2, 3, 4, 9, 9}, {1, 1, 2, 2, 1, 4}, {}, 90);
        EquipStats cap{};
        cap[static_cast<std::size_t>(EquipStat::ATTACK)] = 5;
        cap[static_cast<std::size_t>(EquipStat::DEFENSE)] = 10;
        fresh.get_inventory().add_equip(InventoryType::EQUIPPED, 1, 1002000, false, 0, 7, 0, cap, "", 0, 0, 0, 0, 0);
        // The passive's x of 7 at level 1 is what shows up as accuracy below.
        fresh.change_skill(3000000, 1, 20, 0);
        fresh.give_buff({22, 4, 3101004, 60000});
        fresh.recalc_stats(true);

        EquipStats glove{};
        glove[static_cast<std::size_t>(EquipStat::ATTACK)] = 3;
        fresh.get_inventory().add_equip(InventoryType::EQUIPPED, 8, 1082000, false, 0, 7, 0, glove, "", 0, 0, 0, 0, 0);
        // Without the equipment flag the worn sums stay as they were.
        fresh.recalc_stats(false);
        // The table's attack includes the glove's 3, which is worn by now but not yet summed.
        EXPECT_EQ(stats.get_total(EquipStat::ATTACK), c.attack - 3);
        fresh.recalc_stats(true);
        EXPECT_EQ(stats.get_total(EquipStat::ATTACK), c.attack);
        EXPECT_EQ(stats.get_total(EquipStat::MAGIC), c.magic);
        EXPECT_EQ(stats.get_total(EquipStat::DEFENSE), c.defense);
        EXPECT_EQ(stats.get_total(EquipStat::MAGIC_DEFENSE), c.magic_defense);
        EXPECT_EQ(stats.get_total(EquipStat::ACCURACY), 7);
        EXPECT_EQ(stats.get_buff_value(EquipStat::ATTACK), 4);
        // A second rebuild starts again from the base values.
        fresh.recalc_stats(true);
        // If the rebuild added to the old totals instead, accuracy would read 14 here and attack
        // would grow as well.
        EXPECT_EQ(stats.get_total(EquipStat::ATTACK), c.attack);
        EXPECT_EQ(stats.get_total(EquipStat::ACCURACY), 7);
    }
    EXPECT_TRUE(received().empty());
}

TEST_F(PlayerActionsTest, ServerChangesOfLevelAndSkills) {
    NxWriter skill;
    skill.root()["300.img"]["skill"]["3000000"]["level"]["1"]["x"] = 7;
    skill.root()["300.img"]["skill"]["3000000"]["level"]["2"]["x"] = 9;
    nx_skill = mount(skill, "Skill.nx");
    player.get_stats().change_job(300);
    player.get_stats().set_stat(BasicStat::LEVEL, 30);

    // A learned level rebuilds at once; the same level again does not.
    player.change_skill(3000000, 1, 20, 0);
    EXPECT_EQ(player.get_stats().get_total(EquipStat::ACCURACY), 7);
    // Clearing the totals serves as a probe: accuracy stays 0 unless the next call rebuilds, which
    // is how a skipped rebuild becomes visible.
    player.get_stats().init_totals();
    player.change_skill(3000000, 1, 20, 0);
    EXPECT_EQ(player.get_stats().get_total(EquipStat::ACCURACY), 0);
    player.change_skill(3000000, 2, 20, 0);
    // The new level replaces the old one: 9, not 7 + 9.
    EXPECT_EQ(player.get_stats().get_total(EquipStat::ACCURACY), 9);

    // A lower or equal level shows nothing but is stored and rebuilt.
    player.get_stats().init_totals();
    player.change_level(30);
    player.change_level(12);
    EXPECT_EQ(player.get_level(), 12);
    EXPECT_EQ(player.get_stats().get_total(EquipStat::ACCURACY), 9);
    EXPECT_EQ(player.get_effects().size(), 0u);
    // 13 is below the original 30 but above the stored 12, so the comparison is with the current
    // level and the effect is shown.
    player.change_level(13);
    EXPECT_EQ(player.get_level(), 13);
    EXPECT_EQ(player.get_effects().size(), 1u);

    player.change_job(310);
    EXPECT_EQ(player.get_stats().get_stat(BasicStat::JOB), 310);
    // The job change adds one effect to the one from the level-up.
    EXPECT_EQ(player.get_effects().size(), 2u);
    EXPECT_TRUE(received().empty());
}

TEST_F(PlayerActionsTest, WornWeaponDecidesTheBulletFamily) {
    constexpr int16_t WEAPON_SLOT = 11;
    constexpr int32_t BOW = 1452000;
    hold(InventoryType::USE, 6, BULLET);
    hold(InventoryType::USE, 7, 2061000);
    // No weapon: no family of ammunition.
    EXPECT_FALSE(player.select_bullet(BULLET));

    player.get_inventory().add_equip(InventoryType::EQUIPPED, WEAPON_SLOT, BOW, false, 0, 7, 0, EquipStats{}, "", 0,
                                     0, 0, 0, 0);
    // Adding the equip only fills the inventory. This call brings the look, and with it the weapon
    // type, in line with the slot.
    player.change_equip(WEAPON_SLOT);
    // The type is the item id divided by 10000: 1452000 gives 145.
    ASSERT_EQ(player.get_weapon_type(), 145);
    EXPECT_FALSE(player.select_bullet(2061000));  // a crossbow's family
    EXPECT_FALSE(player.select_bullet(2060001));  // no record
    EXPECT_EQ(player.get_inventory().get_preferred_bullet(), 0);
    EXPECT_TRUE(player.select_bullet(BULLET));
    EXPECT_EQ(player.get_inventory().get_preferred_bullet(), BULLET);
    EXPECT_EQ(player.get_stats().get_weapon_type(), 145);

    // The server took the bow off: the look drops it.
    player.get_inventory().remove(InventoryType::EQUIPPED, WEAPON_SLOT);
    player.change_equip(WEAPON_SLOT);
    EXPECT_EQ(player.get_weapon_type(), 0);
    EXPECT_FALSE(player.select_bullet(BULLET));
    EXPECT_TRUE(received().empty());
}

}  // namespace
}  // namespace pq
