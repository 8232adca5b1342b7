/*
 * Sets up and drives one auto-play run of the real client code against a simulated world in the
 * same process. start() builds the world, points the game clock at it, connects the session, loads
 * the player and map, and then switches auto-play on. play() hands each step to the lockstep, and
 * figures() joins the world's counts with those read from the log. world(), play() and figures()
 * dereference world_, so they need a start() that returned an empty string.
 */
#include "autoplay_run/field_run.h"

#include "app/core/configuration.h"
#include "app/game_clock.h"
#include "app/string_utils.h"
#include "character/inventory/equip.h"
#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"
#include "net/handlers/login/login_records.h"
#include "net/session.h"

#include <fstream>

namespace pq::fieldrun {

namespace {

constexpr int32_t FIELD_MAP = 100000002;
constexpr int32_t DEMO_SWORD = 1302000;
constexpr size_t WEAPON_SLOT = 11;
constexpr int32_t DEMO_SWORD_ATTACK = 17;
constexpr uint8_t TAB_SLOTS = 24;

// The world whose clock the game reads while a run lasts.
const testserver::FieldWorld* clock_world = nullptr;

// The clock source is a plain function with no FieldRun to ask, hence the file-level pointer. It
// also means that one run at a time can own the clock.
int64_t world_now_ms() { return clock_world != nullptr ? clock_world->now_ms() : 0; }

// The demo character as the demo server describes him.
CharEntry demo_character(int32_t id) {
    CharEntry entry;
    entry.id = id;
    entry.stats.name = "Rowan";
    entry.look.face = 20000;
    entry.look.hair = 30000;
    // This covers only the look; start() puts the same sword, with its attack, into the inventory.
    entry.look.equips[WEAPON_SLOT] = DEMO_SWORD;
    entry.stats.set_stat(BasicStat::LEVEL, 10);
    entry.stats.set_stat(BasicStat::JOB, 100);
    entry.stats.set_stat(BasicStat::STR, 45);
    entry.stats.set_stat(BasicStat::DEX, 20);
    entry.stats.set_stat(BasicStat::INT, 4);
    entry.stats.set_stat(BasicStat::LUK, 4);
    entry.stats.set_stat(BasicStat::HP, 420);
    entry.stats.set_stat(BasicStat::MAXHP, 420);
    entry.stats.set_stat(BasicStat::MP, 80);
    entry.stats.set_stat(BasicStat::MAXMP, 80);
    entry.stats.map_id = FIELD_MAP;
    return entry;
}

}  // namespace

FieldRun::FieldRun(uint32_t seed) : seed_(seed) {}

// The server's scenario blocks until release(), so that comes before stop(). The pointer is
// cleared only if it still names this run's world, and the clock lets go of its source before the
// members, world_ among them, are destroyed.
FieldRun::~FieldRun() {
    lockstep_.release();
    server_.stop();
    if (clock_world == world_.get())
        clock_world = nullptr;
    GameClock::set_source(nullptr);
}

std::string FieldRun::start() {
    std::optional<testserver::FieldPlan> plan = testserver::field_plan("autoplay");
    if (!plan)
        return "no auto-play field";
    // The image name is the id padded to seven digits, so 100100 would read 0100100.img. A missing
    // node gives the default 0 and ends the start like a bad value.
    const int64_t monster_hp = nx_mob[zero_pad(plan->mob_id, 7) + ".img"]["info"]["maxHP"].get_integer(0);
    if (monster_hp <= 0)
        return "Mob.nx names no maxHP for monster " + std::to_string(plan->mob_id);
    // The plan is moved from here, so its mob_id has to be read before this.
    world_ = std::make_unique<testserver::FieldWorld>(std::move(*plan), seed_, false);
    world_->fight(monster_hp);
    world_->equip(testserver::autoplay_kit());
    clock_world = world_.get();
    GameClock::set_source(world_now_ms);

    Configuration::get().load();
    Configuration::get().set_account_flag(false);
    server_.start(lockstep_.scenario());
    testserver::configure_client(server_);
    if (Session::get().init().code != 0)
        return "the client could not connect to the field world";
    // Registered before the first Session read below, so the world's opening packets find their
    // handlers.
    register_handlers(Session::get().dispatcher());
    if (!lockstep_.take_connection())
        return "the field world never got the connection";

    // The id comes from the world's own kit, so client and world mean the same character.
    const CharEntry entry = demo_character(world_->character()->kit().character_id);
    Stage& stage = Stage::get();
    stage.load_player(entry);
    Inventory& inventory = stage.get_player().get_inventory();
    for (const InventoryType tab : {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP, InventoryType::ETC})
        inventory.set_slotmax(tab, TAB_SLOTS);
    // The sword worn, with its attack, as the demo server's character block
    // gives it.
    EquipStats sword{};
    sword[static_cast<size_t>(EquipStat::ATTACK)] = DEMO_SWORD_ATTACK;
    inventory.add_equip(InventoryType::EQUIPPED, static_cast<int16_t>(WEAPON_SLOT), DEMO_SWORD, false,
                        150842304000000000, 7, 0, sword, "", 0, 0, 0, 0, 0);
    // Recalculated only after the sword is in the inventory, so that its attack can count.
    stage.get_player().recalc_stats(true);
    stage.load(FIELD_MAP, 0);
    stage.update();
    lockstep_.send_all(world_->start(false));
    Session::get().read();
    AutoPlay::get().toggle();
    return "";
}

// Since each step advances the world by 8 ms, 125 steps make one second of game time.
void FieldRun::play(int64_t steps) {
    for (int64_t i = 0; i < steps; ++i)
        lockstep_.step(*world_);
}

std::string FieldRun::figures() const {
    std::ifstream log("autoplay.log");
    // A run without a log still gives the world's figures; the null pointer stands for the absent
    // log part.
    if (!log)
        return testserver::figures_json(world_->figures(), nullptr);
    const testserver::AutoPlayLogFigures read = testserver::read_autoplay_log(log);
    return testserver::figures_json(world_->figures(), &read);
}

}  // namespace pq::fieldrun
