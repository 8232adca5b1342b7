/*
 * Prepares the surroundings the monster windows need: cleared game states, fixed window positions,
 * a packet dispatcher and generated art archives. SetUp writes placeholder pictures into a tree,
 * opens it as the UI archive and then names the pictures, so that tests can find drawn quads by
 * name. Tests feed server packets in through dispatch and compare what the windows send with
 * monster_wire. The states and archives are shared beyond one test, so SetUp and TearDown both
 * reset the states.
 */
#include "monster_windows_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "data/nx/nx_files.h"
#include "features/monster_life/monster_life_state.h"
#include "net/handlers/handler_registry.h"

#include <string>

namespace pq::test {

// Converts the unsigned packet body to the signed bytes the host records, so whole requests can be
// compared with ==; a byte of 200 becomes -56.
MonsterBytes monster_wire(const testserver::Packet& packet) {
    // The body begins with the opcode.
    MonsterBytes bytes;
    for (uint8_t b : packet.body())
        bytes.push_back(static_cast<int8_t>(b));
    return bytes;
}

// Fields after the id stay zero, and a count of zero or less gives an empty list.
std::vector<BattleUnit> MonsterWindowTest::units(int32_t count, int32_t first) {
    std::vector<BattleUnit> out;
    for (int32_t i = 0; i < count; ++i)
        out.push_back({first + i, 0, 0, 0});
    return out;
}

// The dispatcher takes signed bytes, so the body is copied into a local vector that lives until
// the handler returns. Handlers are registered in SetUp.
void MonsterWindowTest::dispatch(const testserver::Packet& packet) {
    const std::vector<uint8_t>& body = packet.body();
    const std::vector<int8_t> bytes(body.begin(), body.end());
    dispatcher.dispatch(bytes.data(), bytes.size());
}

void MonsterWindowTest::SetUp() {
    WidgetTest::SetUp();
    ui = std::make_unique<UIFixture>();
    register_handlers(dispatcher);
    MonsterBattleState::get().reset();
    MonsterLifeState::get().reset();
    // Stored before a test builds its window, because the window takes its starting position from
    // here.
    Configuration::get<PosMONSTERBATTLE>().set_point({120, 60});
    Configuration::get<PosMONSTERLIFE>().set_point({140, 40});

    NxWriter writer;
    NxWriter::Node& battle = writer.root()["UIWindowBT.img"]["MonsterBattleCollection"];
    put_picture(battle["backgrnd"], BATTLE_WIDTH, BATTLE_HEIGHT);
    put_picture(battle["newSlot"], 29, 40);
    put_picture(battle["select"], 29, 40);
    put_picture(battle["selectedSlot"], 29, 40);
    put_picture(battle["bamonMark"], 30, 12);
    put_picture(battle["bamonName"], 40, 12);
    put_picture(battle["tierTitle"], 40, 12);
    for (const char* button : {"BtClose", "arrowLeft", "arrowRight", "BtSetBamon"})
        put_button_states(battle[button], 20, 16);

    // Creates art for units 1000 to 1003 only, so any other id exercises the path without a card.
    for (int32_t i = 0; i < CARD_UNITS; ++i)
        put_picture(writer.root()["FamiliarCard.img"][std::to_string(FIRST_CARD_UNIT + i)]["normal"]["0"],
                    CARD_ART_WIDTH, CARD_ART_HEIGHT);

    NxWriter::Node& farm = writer.root()["FarmUI.img"]["myHome"];
    put_picture(farm["backgrnd"], FARM_WIDTH, FARM_HEIGHT);
    put_picture(farm["cover"], 36, 44);
    put_picture(farm["default"], 24, 32);
    put_button_states(farm["btClose"], 16, 16);
    put_button_states(farm["btModify"], 60, 20);

    NxWriter::Node& card = writer.root()["UIWindow2.img"]["QuillMobCard"];
    put_picture(card["top"], 272, 30);
    put_picture(card["mid"], 272, 1);
    put_picture(card["bottom"], 272, 10);
    put_picture(card["line"], 244, 2);
    put_picture(card["band"], 252, 42);
    put_picture(card["badge"], 24, 14);
    put_button_states(writer.root()["Basic.img"]["BtClose3"], 14, 14);

    NxWriter::Node& rps = writer.root()["UIWindow.img"]["RpsGame"];
    put_picture(rps["backgrnd"], RPS_WIDTH, RPS_HEIGHT);
    for (const char* art : {"rock", "paper", "scissor", "Frock", "Fpaper", "Fscissor", "win", "lose", "draw",
                            "charWin", "charLose"})
        put_picture(rps[art], 40, 40);
    for (const char* button : {"BtRock", "BtPaper", "BtScissor", "BtStart", "BtContinue", "BtRetry", "BtExit"})
        put_button_states(rps[button], 50, 20);

    // Everything the UI archive should hold must be in the writer by now; the names below are
    // attached to the opened nodes.
    nx_ui = open(writer, "UI.nx");
    const NxNode ui_art = nx_ui["UIWindowBT.img"]["MonsterBattleCollection"];
    for (const char* art : {"backgrnd", "newSlot", "select", "selectedSlot", "bamonMark", "bamonName", "tierTitle"})
        name(ui_art[art], art);
    for (int32_t i = 0; i < CARD_UNITS; ++i)
        name(nx_ui["FamiliarCard.img"][std::to_string(FIRST_CARD_UNIT + i)]["normal"]["0"],
             "card" + std::to_string(FIRST_CARD_UNIT + i));
    // Battle, farm and rps art each have a backgrnd, so the prefix keeps their names distinct.
    for (const char* art : {"backgrnd", "cover", "default"})
        name(nx_ui["FarmUI.img"]["myHome"][art], std::string("farm ") + art);
    for (const char* art : {"top", "mid", "bottom", "line", "band", "badge"})
        name(nx_ui["UIWindow2.img"]["QuillMobCard"][art], art);
    for (const char* art : {"backgrnd", "rock", "paper", "scissor", "Frock", "Fpaper", "Fscissor", "win", "lose",
                            "draw", "charWin", "charLose"})
        name(nx_ui["UIWindow.img"]["RpsGame"][art], std::string("rps ") + art);

    NxWriter mobs;
    // The base hook writes nothing, which leaves an empty mob archive unless a derived fixture
    // overrides it.
    write_mobs(mobs);
    nx_mob = open(mobs, "Mob.nx");
}

void MonsterWindowTest::TearDown() {
    ui.reset();
    MonsterBattleState::get().reset();
    MonsterLifeState::get().reset();
    // Replaces the archive node with an empty one, so the next test does not see this test's mobs.
    nx_mob = NxNode();
    WidgetTest::TearDown();
}

}  // namespace pq::test
