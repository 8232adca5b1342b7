/*
 * Applies a masked set of stat changes to the player. parse_stat_changes turns the body into
 * StatChange values, and apply_stat_changes passes them one by one to apply_stat_change, which
 * routes each to the looks, level, job, gold, EXP or the general stat table. Only HP and the stats
 * of the default branch ask for a rebuild of the totals.
 */
#include "net/handlers/player/change_stats_handler.h"

#include "audio/sound.h"
#include "character/player/player.h"
#include "character/stats/stat_tables.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_skill_book.h"
#include "ui/windows/character/ui_stats_info.h"

#include <algorithm>
#include <limits>

namespace pq {

namespace {

// The values are packed without lengths or tags, so each width must match its stat; a wrong one
// would shift every value after it. Level and job are read unsigned, so 40000 stays 40000 and does
// not become -25536.
int64_t read_stat_value(PacketReader& reader, BasicStat stat) {
    switch (stat) {
        case BasicStat::FACE:
        case BasicStat::HAIR:
        case BasicStat::HP:
        case BasicStat::MAXHP:
        case BasicStat::MP:
        case BasicStat::MAXMP:
        case BasicStat::MONEY:
            return reader.read_int();
        case BasicStat::LEVEL:
        case BasicStat::JOB:
            return reader.read_raw<uint16_t>();
        case BasicStat::EXP:
            return reader.read_long();
        default:
            return reader.read_short();
    }
}

// Limits a value to the range of T instead of letting it wrap: a level of 40000 becomes 32767 as
// int16_t, where a plain cast would give a negative number.
template <typename T>
T clamped(int64_t value) {
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The new HP: a heal number for a gain, death at 0, revival from death.
void apply_hp(Player& player, int32_t hp) {
    CharStats& stats = player.get_stats();
    // Taken before set_stat replaces the old HP, and in 64 bits so that the subtraction cannot
    // overflow. Going from 120 to 200 shows a heal of 80; a loss gives a negative gain and shows
    // no number.
    const int64_t gain = int64_t{hp} - stats.get_stat(BasicStat::HP);
    if (gain > 0)
        player.show_heal(clamped<int32_t>(gain));
    stats.set_stat(BasicStat::HP, hp);
    if (hp == 0) {
        player.set_state(Char::DIED);
        Sound(Sound::Tombstone).play();
        player.show_death_notice();
    } else if (hp > 0 && player.is_dead()) {
        // Reached only with positive HP on a dead player, so an ordinary HP change leaves the
        // state alone.
        player.set_state(Char::STAND);
        UI::get().remove(UIElement::NOTICE);
    }
}

}  // namespace

std::vector<StatChange> parse_stat_changes(PacketReader& reader) {
    // The flag is not used but must be consumed to reach the mask.
    reader.skip_bool();
    const auto mask = static_cast<uint32_t>(reader.read_int());
    std::vector<StatChange> changes;
    for (BasicStat stat : basic_stats_in_mask(mask))
        changes.push_back({stat, read_stat_value(reader, stat)});
    return changes;
}

bool apply_stat_change(Player& player, const StatChange& change) {
    CharStats& stats = player.get_stats();
    switch (change.stat) {
        case BasicStat::SKIN:
            // The first argument selects the part of the look: 0 for skin, 1 for face and 2 for
            // hair.
            player.change_look(0, clamped<int32_t>(change.value));
            return false;
        case BasicStat::FACE:
            player.change_look(1, clamped<int32_t>(change.value));
            return false;
        case BasicStat::HAIR:
            player.change_look(2, clamped<int32_t>(change.value));
            return false;
        case BasicStat::LEVEL:
            // The level arrives unsigned; the model keeps it in 16 signed bits.
            player.change_level(clamped<int16_t>(change.value));
            return false;
        case BasicStat::JOB:
            // Unsigned as read, like the job of the character data.
            player.change_job(clamped<uint16_t>(change.value));
            // The windows are told after the player's job has changed, and either of them may be
            // absent.
            if (auto* window = UI::get().get_element<UIStatsInfo>())
                window->update_stat(BasicStat::JOB);
            if (auto* book = UI::get().get_element<UISkillBook>())
                book->update_stat(BasicStat::JOB, clamped<uint16_t>(change.value));
            return false;
        case BasicStat::HP:
            apply_hp(player, clamped<int32_t>(change.value));
            return true;
        case BasicStat::EXP:
            // Passed on without a clamp, as is the gold below, while the other values are limited
            // to 32 bits or fewer.
            stats.set_exp(change.value);
            return false;
        case BasicStat::MONEY:
            player.get_inventory().set_gold(change.value);
            return false;
        default:
            stats.set_stat(change.stat, clamped<int32_t>(change.value));
            // Of the stats that end up in this branch, only skill points are also sent to the
            // skill book.
            if (change.stat == BasicStat::SKILL_POINTS)
                if (auto* book = UI::get().get_element<UISkillBook>())
                    book->update_stat(BasicStat::SKILL_POINTS, clamped<int32_t>(change.value));
            return true;
    }
}

void apply_stat_changes(Player& player, const std::vector<StatChange>& changes) {
    bool rebuild = false;
    // The call stands to the left of ||, so each change is applied even when rebuild is already
    // true. With the operands swapped, short-circuiting would skip the changes after the first one
    // that asks for a rebuild.
    for (const StatChange& change : changes)
        rebuild = apply_stat_change(player, change) || rebuild;
    if (rebuild)
        player.recalc_stats(false);
}

void ChangeStatsHandler::handle(PacketReader& reader) {
    std::vector<StatChange> changes;
    try {
        changes = parse_stat_changes(reader);
    } catch (const PacketError&) {
        // The server waits for no answer: clicks come back even when the
        // body is cut, which then changes nothing.
        UI::get().enable();
        // Passed on after the clicks are restored, so the caller still learns of the cut body.
        throw;
    }
    apply_stat_changes(Stage::get().get_player(), changes);
    UI::get().enable();
}

}  // namespace pq
