/*
 * Keeps a rolling text history of what auto-play did and notices when the character stays in one
 * place without attacking. Each recorded step may add a line to a ring of strings and then runs
 * the stuck test, which appends a report to a file once per episode. The report unrolls that ring
 * and adds the drops and living mobs of the map. A separate debug line shows the current state
 * while the debug log is open. Both outputs are built from the same fields, above all the decision
 * text and the target.
 */
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "character/player/player.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/combat/combat.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

constexpr int32_t TRAIL_STEPS_PER_SECOND = 125;
// The stuck report lists the drops within this box around the player.
constexpr int32_t STUCK_DROP_DX = 600;
constexpr int32_t STUCK_DROP_DY = 300;

void append_point(std::string& text, Point<int16_t> p) {
    autoplay_append_number(text, p.x());
    text.push_back(',');
    autoplay_append_number(text, p.y());
}

std::string stuck_report_time() {
    const std::time_t now = std::time(nullptr);
    // One game thread: the shared result of localtime is safe here.
    const std::tm* local = std::localtime(&now);
    // The stamp takes 19 characters and a terminating zero. When strftime returns 0 the buffer's
    // content is unspecified, so it must not be used.
    char stamp[32] = {};
    if (local == nullptr || std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", local) == 0)
        return "?";
    return stamp;
}

}  // namespace

// The trail is written before the stuck test, so a report raised on a step that is due a line
// already contains that line.
void AutoPlay::record_trail(const Player& player) {
    const Point<int16_t> p = player.get_position();

    ++trail_steps;
    if (trail_steps % TRAIL_EVERY == 0) {
        // The ring's 480 strings are reused once it is full, so a steady
        // step keeps their storage.
        if (trail.capacity() < static_cast<size_t>(TRAIL_LINES))
            trail.reserve(TRAIL_LINES);
        // While the ring fills, trail_start equals its size, so the string added here is the one
        // written below. Once it is full, trail_start points at the oldest line, which is
        // overwritten.
        if (trail.size() < static_cast<size_t>(TRAIL_LINES))
            trail.emplace_back();
        std::string& line = trail[static_cast<size_t>(trail_start)];
        line.clear();
        // Whole seconds since the count began, rounded down: step 120 prints 0 and step 1000
        // prints 8, so about 15 lines share one number.
        autoplay_append_number(line, trail_steps / TRAIL_STEPS_PER_SECOND);
        line.append("s pos ");
        append_point(line, p);
        line.append(" plat ");
        autoplay_append_number(line, player_platform(player));
        if (!player.get_physics_object().on_ground)
            line.append(" air");
        if (player.is_climbing())
            line.append(" climbing");
        line.append(" target ");
        autoplay_append_number(line, target_oid);
        line.append(" | ");
        line.append(decision);
        trail_start = (trail_start + 1) % TRAIL_LINES;
    }

    // The stuck test. The difference is taken in 32 bits and squared in 64:
    // in 16 bits x 32767 against an anchor at -32768 would wrap to 1 px.
    const int32_t attacks = Stage::get().get_combat().get_attack_count();
    const int64_t dx = int32_t{p.x()} - int32_t{stuck_anchor.x()};
    const int64_t dy = int32_t{p.y()} - int32_t{stuck_anchor.y()};
    const int64_t radius = STUCK_RADIUS;
    // All three must hold for the step to count. The edge of the circle is inside: 90 px across
    // and 120 px down give 8100 + 14400 = 22500, which equals 150 squared.
    if (attacks == stuck_attacks && dx * dx + dy * dy <= radius * radius && assist_steps == 0) {
        ++stuck_steps;
        if (stuck_steps >= STUCK_STEPS && !stuck_reported) {
            // A report that cannot be written still ends the episode's
            // reporting: one attempt per episode.
            stuck_reported = true;
            write_stuck_report(player);
        }
        // The anchor stays where the episode began. Moving it on each step would let a slow walk
        // across the map pass as standing still.
        return;
    }
    // An attack, a position outside the circle or a person in control starts a new episode here,
    // with a fresh anchor and the right to one more report.
    stuck_attacks = attacks;
    stuck_anchor = p;
    stuck_steps = 0;
    stuck_reported = false;
}

// Builds the whole text first and writes it in one go. Append mode keeps the earlier reports.
void AutoPlay::write_stuck_report(const Player& player) {
    std::ofstream out("autoplay_stuck.log", std::ios::out | std::ios::app);
    if (!out.is_open())
        return;
    Stage& stage = Stage::get();
    const Point<int16_t> p = player.get_position();
    std::string text = "==== stuck " + stuck_report_time() + " map ";
    autoplay_append_number(text, player.get_stats().get_mapid());
    text.append(" pos ");
    append_point(text, p);
    text.append(" plat ");
    autoplay_append_number(text, player_platform(player));
    text.append(" fh ");
    autoplay_append_number(text, player.get_physics_object().fhid);
    text.append("\ndecision: ").append(decision);

    const Inventory& inventory = player.get_inventory();
    text.append("\nfree slots: equip ");
    autoplay_append_number(text, inventory.find_free_slot(InventoryType::EQUIP));
    text.append(" use ");
    autoplay_append_number(text, inventory.find_free_slot(InventoryType::USE));
    text.append(" etc ");
    autoplay_append_number(text, inventory.find_free_slot(InventoryType::ETC));
    text.append(" (0 = full)\n");

    for (const auto& [oid, drop] : stage.get_drops().get_drops()) {
        const Point<int16_t> at = drop->get_position();
        // A drop exactly 600 px across or 300 px up or down is already left out.
        if (!drop->is_active() || std::abs(int32_t{at.x()} - p.x()) >= STUCK_DROP_DX ||
            std::abs(int32_t{at.y()} - p.y()) >= STUCK_DROP_DY)
            continue;
        text.append("drop ");
        autoplay_append_number(text, oid);
        text.append(" at ");
        append_point(text, at);
        text.append(" plat ");
        autoplay_append_number(text, platform_under(at));
        text.push_back('\n');
    }
    // Unlike the drops, living mobs are listed from the whole map, however far away. The cast
    // relies on this container holding nothing but Mob objects.
    for (const auto& [oid, object] : stage.get_mobs().get_mobs()) {
        const auto& mob = static_cast<const Mob&>(*object);
        if (!mob.is_alive())
            continue;
        const Point<int16_t> at = mob.get_position();
        text.append("mob ");
        autoplay_append_number(text, oid);
        text.append(" at ");
        append_point(text, at);
        text.append(" plat ");
        autoplay_append_number(text, platform_under(at));
        // Marks mobs that target selection is skipping for now, which can explain why a near one
        // is not attacked.
        if (ignored_mobs.count(oid) != 0)
            text.append(" ignored");
        text.push_back('\n');
    }

    text.append("-- last 30 s, oldest first --\n");
    const size_t lines = trail.size();
    // A full ring with trail_start 5 is read as 5 to 479, then 0 to 4. With only 100 lines
    // trail_start is 100, and 100 % 100 begins at 0. An empty trail never enters the loop, so
    // there is no division by zero.
    for (size_t i = 0; i < lines; ++i)
        text.append(trail[(static_cast<size_t>(trail_start) + i) % lines]).push_back('\n');
    text.push_back('\n');
    out << text;
    out.close();
    show_chat_line("[AutoPlay] Looks stuck - saved a report to autoplay_stuck.log.", ChatLineType::NOTICE);
}

void AutoPlay::write_debug_line(const Player& player) {
    // Leaving before the counter moves means that steps with the log closed do not count toward
    // the next line.
    if (autoplay_log() == nullptr)
        return;
    if (++log_steps % LOG_EVERY != 0)
        return;
    const MapMobs& mobs = Stage::get().get_mobs();
    const Combat& combat = Stage::get().get_combat();
    std::string& line = debug_line_;
    // Replaces the old text but keeps the string's storage for the next line.
    line.assign("pos ");
    append_point(line, player.get_position());
    line.append(" fh ");
    autoplay_append_number(line, player.get_physics_object().fhid);
    line.append(" plat ");
    autoplay_append_number(line, player_platform(player));
    line.append(player.get_physics_object().on_ground ? " ground" : " air");
    if (player.is_climbing())
        line.append(" climbing");
    line.append(" target ");
    autoplay_append_number(line, target_oid);
    // The id can outlast its mob, so the position is added only when the lookup finds one; the
    // bare id is printed either way.
    if (const Mob* target = mobs.get_mob(target_oid)) {
        line.append(" at ");
        append_point(line, target->get_position());
        line.append(" plat ");
        autoplay_append_number(line, platform_under(target->get_position()));
    }
    if (const Mob* near = mobs.get_mob(near_oid)) {
        line.append(" | near ");
        autoplay_append_number(line, near_oid);
        line.append(" at ");
        append_point(line, near->get_position());
        line.append(" hp ");
        autoplay_append_number(line, near->get_hp_percent());
        line.append("%");
    }
    line.append(" | attacks ");
    autoplay_append_number(line, combat.get_attack_count());
    line.append(" last ");
    autoplay_append_number(line, combat.get_last_attack_move());
    line.append(" hit ");
    autoplay_append_number(line, combat.get_last_attack_targets());
    line.append(" | plan ");
    append_plan(line, plan);
    line.append(" | skills ");
    // The number comes before its label, as in "skills 3 attack 2 support".
    autoplay_append_number(line, static_cast<int64_t>(attack_model.attack_skills.size()));
    line.append(" attack ");
    autoplay_append_number(line, static_cast<int64_t>(attack_model.support_skills.size()));
    line.append(" support | animating ");
    line.append(player.is_attack_locked() ? "1" : "0");
    line.append(" | ").append(decision);
    line.append(" | still ");
    autoplay_append_number(line, still_steps);
    line.append(" blocked ");
    autoplay_append_number(line, static_cast<int64_t>(blocked_edges.size()));
    line.append(" keys");
    static constexpr struct {
        int32_t action;
        const char* letter;
    } key_letters[] = {{KeyAction::LEFT, " L"}, {KeyAction::RIGHT, " R"}, {KeyAction::UP, " U"},
                       {KeyAction::DOWN, " D"}, {KeyAction::JUMP, " J"},  {KeyAction::ATTACK, " A"}};
    // Asks the player which keys are down instead of reading held_keys, so the line shows the
    // state the player acts on.
    for (const auto& key : key_letters)
        if (player.is_key_down(key.action))
            line.append(key.letter);
    write_autoplay_log(line);
}

}  // namespace pq
