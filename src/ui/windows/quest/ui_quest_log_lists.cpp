/*
 * Sorts the character's quests into five lists and prepares the rows that the window shows.
 * load_lists drives the work: it takes started and completed quests from quest_log, walks the
 * quest data for startable ones and asks the host which NPCs do not respond. It then sorts the
 * lists and builds row tables for three of them, in that order, because the tables hold positions
 * in the sorted lists. The NPCs of a region are cached across loads until reset_region_cache is
 * called.
 */
#include "ui/windows/quest/ui_quest_log.h"

#include "app/string_utils.h"
#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "character/stats/char_stats.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/quest_text.h"
#include "ui/windows/quest/ui_quest_helper.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace pq {

namespace {

using RegionNpcs = std::unordered_map<int32_t, std::unordered_set<int32_t>>;

// The NPC ids of every map of a region, gathered once per region for the run.
RegionNpcs& region_npcs() {
    static RegionNpcs cache;
    return cache;
}

// Values outside the range stop at its ends, so a level of 40000 becomes 32767 and does not wrap
// to a negative number.
int16_t clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

int32_t clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Leading decimal digits of text as a number: -1 when there are none or the
// number does not fit in 32 bits.
int64_t leading_number(const std::string& text) {
    int64_t value = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value stays far below the 64-bit limit however long the text
        // is. "1021.img" gives 1021.
        if (value > std::numeric_limits<int32_t>::max())
            return -1;
    }
    return i == 0 ? -1 : value;
}

// A text read like strtol: leading blanks and a sign, up to the first
// non-digit; 0 without a number.
int64_t text_number(const std::string& text) {
    // A number too large for 64 bits comes back as the largest or smallest value, which the range
    // check in npcs_of_region rejects.
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Names in CJK or Hangul script (lead bytes 0xE3 to 0xED) are not shown.
bool has_wide_script(const std::string& name) {
    // Looking at each byte is enough, because UTF-8 continuation bytes stay below 0xC0 and cannot
    // be taken for these lead bytes.
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xE3 && byte <= 0xED;
    });
}

// The search text must already be in lower case, since only the name is lowered here; load_lists
// does that once for all quests.
bool name_passes(const std::string& name, const std::string& search) {
    if (name.empty() || has_wide_script(name))
        return false;
    return search.empty() || to_lower(name).find(search) != std::string::npos;
}

// A job and its later advancements: a first job (a multiple of 100) heads
// its whole class, a later one only its own branch (110 leads to 111 and
// 112, not to 120).
bool same_job_line(int64_t required, int64_t job) {
    return required % 100 == 0 ? job / 100 == required / 100 : job / 10 == required / 10;
}

// Fills up with zeros to match the data's node names: 9000 at width 7 becomes "0009000". Longer
// numbers are kept whole.
std::string padded(int64_t value, size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

const std::unordered_set<int32_t>& npcs_of_region(int32_t region) {
    RegionNpcs& cache = region_npcs();
    if (auto it = cache.find(region); it != cache.end())
        return it->second;
    // The entry is created before the scan, so a region without NPCs is remembered as an empty set
    // and not scanned again. References into an unordered_map survive later insertions, so the
    // result stays valid until the cache is cleared.
    std::unordered_set<int32_t>& npcs = cache[region];
    for (NxNode map : nx_map["Map"]["Map" + std::to_string(region)]) {
        for (NxNode life : map["life"]) {
            const NxNode type = life["type"];
            // The type may be stored as the text "n" or as that letter's character code, and the
            // id below as text or number, so both forms are read.
            const bool npc = type.data_type() == NxNode::STRING ? type.get_string() == "n"
                                                                 : type.data_type() == NxNode::INTEGER &&
                                                                       type.get_integer() == 'n';
            if (!npc)
                continue;
            const NxNode id = life["id"];
            const int64_t value =
                id.data_type() == NxNode::STRING ? text_number(id.get_string()) : id.get_integer();
            if (value > 0 && value <= std::numeric_limits<int32_t>::max())
                npcs.insert(static_cast<int32_t>(value));
        }
    }
    return npcs;
}

// Without a player this returns a shared empty inventory, so requirements_met can pass a reference
// without testing for null.
const Inventory& player_inventory() {
    static const Inventory empty;
    const Inventory* inventory = UI::get().host().player_inventory();
    return inventory ? *inventory : empty;
}

}  // namespace

// Ends the life of the sets that npcs_of_region has handed out, so no reference to one may be held
// across this call. The next location filter scans the maps again.
void UIQuestLog::reset_region_cache() {
    region_npcs().clear();
}

// The icon is fixed at load time from the given kind. draw_rows recomputes it for quests in
// progress.
UIQuestLog::QuestEntry UIQuestLog::make_entry(int16_t id, NxNode info, const std::string& name, Text::Color color,
                                              int16_t kind) const {
    QuestEntry entry;
    entry.id = id;
    entry.name = Text(Text::REGULAR_12, Text::LEFT, color, name, 220, false);
    entry.area = clamp32(info["area"].get_integer());
    entry.icon = quest_icon(id, kind);
    return entry;
}

// Rebuilds all lists from scratch, so positions kept from before the call are stale afterwards.
// That is why the scroll position, the hovered row and the open details are reset at the end.
void UIQuestLog::load_lists() {
    available.clear();
    recommended.clear();
    in_progress.clear();
    completed.clear();
    not_available.clear();

    UIHost& host = UI::get().host();
    const NxNode infos = nx_quest["QuestInfo.img"];
    const NxNode checks = nx_quest["Check.img"];
    const auto& started = quest_log.get_started();
    const auto& done = quest_log.get_completed();
    const std::string search = to_lower(search_text);

    // The name of a recorded quest, empty when it is not to be listed.
    const auto recorded_name = [&](int16_t id, NxNode& info) {
        // info is an output for the caller, who uses it only after a non-empty name has shown that
        // the quest is listed.
        info = infos[std::to_string(id)];
        if (!info.exists() || !info["name"].exists())
            return std::string();
        std::string name = clean_quest_text(info["name"].get_string());
        return name_passes(name, search) ? name : std::string();
    };

    for (const auto& [id, progress] : started) {
        NxNode info;
        const std::string name = recorded_name(id, info);
        if (name.empty())
            continue;
        QuestEntry entry = make_entry(id, info, name, Text::BLACK, STARTED);
        // For a started quest the NPC is read from stage "1", while startable_passes reads stage
        // "0". An id of 0 or out of range counts as responding, so the quest stays in progress.
        const int64_t npc = checks[std::to_string(id)]["1"]["npc"].get_integer();
        const bool silent = npc > 0 && npc <= std::numeric_limits<int32_t>::max() &&
                            host.npc_unresponsive(static_cast<int32_t>(npc));
        (silent ? not_available : in_progress).push_back(std::move(entry));
    }
    for (const auto& [id, time] : done) {
        NxNode info;
        const std::string name = recorded_name(id, info);
        if (!name.empty())
            completed.push_back(make_entry(id, info, name, Text::MEDIUM_GREY, DONE));
    }

    const CharStats* stats = host.player_stats();
    // Without stats, level and job count as 0, so the level filter hides quests with a lower
    // bound.
    const int16_t level = stats ? clamp16(stats->get_stat(BasicStat::LEVEL)) : int16_t{0};
    const int16_t job = stats ? clamp16(stats->get_stat(BasicStat::JOB)) : int16_t{0};
    const int32_t map_id = host.map_id();
    for (NxNode info : infos) {
        const int64_t number = leading_number(info.name());
        // Quest ids are 16-bit here, so a node numbered 40000 is skipped and not cut down to some
        // other quest's id.
        if (number < 0 || number > std::numeric_limits<int16_t>::max())
            continue;
        const auto id = static_cast<int16_t>(number);
        NxNode start;
        if (!startable_passes(info, id, level, job, search, map_id, start))
            continue;
        // The cast loses nothing, because startable_passes has already refused ids outside 1 to
        // the 32-bit maximum.
        const auto npc = static_cast<int32_t>(start["npc"].get_integer());
        QuestEntry entry = make_entry(id, info, clean_quest_text(info["name"].get_string()), Text::BLACK, STARTABLE);
        // Each startable quest lands in exactly one list, and a silent NPC outweighs a
        // recommendation.
        if (host.npc_unresponsive(npc))
            not_available.push_back(std::move(entry));
        else if (is_recommended(info, start, npc, map_id))
            recommended.push_back(std::move(entry));
        else
            available.push_back(std::move(entry));
    }

    sort_by_level(recommended);
    sort_by_level(available);
    sort_by_area(in_progress);
    sort_by_area(completed);
    sort_by_area(not_available);
    // Must follow the sorting: the tables store list positions, and separators are placed where
    // neighbouring areas differ.
    build_rows(in_progress, in_progress_rows);
    build_rows(completed, completed_rows);
    build_rows(not_available, not_available_rows);

    first_row = 0;
    hovered_row = -1;
    close_details();
}

// Returns true when the quest may be offered, and fills start for the caller on the way. The
// location test comes last, so its scan of a region's maps runs only for a quest that passed
// everything else.
bool UIQuestLog::startable_passes(NxNode info, int16_t id, int16_t level, int16_t job, const std::string& search,
                                  int32_t map_id, NxNode& start) const {
    if (quest_log.get_started().count(id) || quest_log.get_completed().count(id))
        return false;
    if (info["autoStart"].get_integer() != 0)
        return false;
    start = nx_quest["Check.img"][info.name()]["0"];
    if (!start.exists())
        return false;
    if (start["normalAutoStart"].get_integer() != 0 || !start["end"].get_string().empty())
        return false;
    const int64_t npc = start["npc"].get_integer();
    if (npc <= 0 || npc > std::numeric_limits<int32_t>::max())
        return false;

    if (filter_my_level) {
        // Compared wide: a huge bound hides the quest rather than wrapping.
        const int64_t lvmin = start["lvmin"].get_integer();
        const int64_t lvmax = start["lvmax"].get_integer();
        // A bound of 0 or less means no limit. At level 30, an lvmin of 31 hides the quest and an
        // lvmax of 30 still shows it.
        if ((lvmin > 0 && level < lvmin) || (lvmax > 0 && level > lvmax))
            return false;
    }

    const NxNode jobs = start["job"];
    if (jobs.exists() && jobs.size() > 0) {
        bool accepted = false;
        for (NxNode child : jobs) {
            const int64_t v = child.get_integer();
            // One matching job is enough, and 0 admits any job. The comparison job >= v keeps
            // earlier jobs out: 110 required admits 111, but 111 required refuses 110 although
            // both share a branch. A missing or empty job list sets no condition.
            if (v == 0 || v == job || (v > 0 && same_job_line(v, job) && job >= v)) {
                accepted = true;
                break;
            }
        }
        if (!accepted)
            return false;
    }

    // All prerequisites must hold. State 2 is looked up among completed quests and state 1 among
    // started ones; other states are ignored. An id above 32767 cannot be in the 16-bit log, so it
    // hides the quest.
    for (NxNode prerequisite : start["quest"]) {
        const int64_t q = prerequisite["id"].get_integer();
        const int64_t state = prerequisite["state"].get_integer();
        if (q <= 0 || (state != 1 && state != 2))
            continue;
        if (q > std::numeric_limits<int16_t>::max())
            return false;
        const auto key = static_cast<int16_t>(q);
        const bool held = state == 2 ? quest_log.get_completed().count(key) != 0
                                     : quest_log.get_started().count(key) != 0;
        if (!held)
            return false;
    }

    if (!name_passes(clean_quest_text(info["name"].get_string()), search))
        return false;

    // The leading digits of the map id give the region: map 103000000 belongs to region 1.
    if (filter_my_location && npcs_of_region(map_id / 100000000).count(static_cast<int32_t>(npc)) == 0)
        return false;
    return true;
}

// One reason is enough: the quest asks for a particular job, belongs to the current area, or has
// its NPC on the current map.
bool UIQuestLog::is_recommended(NxNode info, NxNode start, int32_t npc, int32_t map_id) const {
    for (NxNode child : start["job"])
        if (child.get_integer() > 0)
            return true;
    const int64_t area = info["area"].get_integer();
    // Areas use one digit more than regions: map 103000000 is in area 10.
    if (area > 0 && area == map_id / 10000000)
        return true;
    if (!nx_npc[padded(npc, 7) + ".img"]["info"].exists())
        return false;
    const std::string region = "Map" + std::to_string(map_id / 100000000);
    const std::string id = std::to_string(npc);
    for (NxNode life : nx_map["Map"][region][padded(map_id, 9) + ".img"]["life"])
        if (life["type"].get_string() == "n" && life["id"].get_string() == id)
            return true;
    return false;
}

// Stores the text as typed; load_lists lowers its own copy for the comparison.
void UIQuestLog::on_search(std::string text) {
    search_text = std::move(text);
    load_lists();
}

void UIQuestLog::sort_by_level(std::vector<QuestEntry>& entries) {
    // The level is read once per entry; equal levels keep their order.
    std::vector<std::pair<int64_t, QuestEntry>> keyed;
    keyed.reserve(entries.size());
    for (QuestEntry& entry : entries)
        keyed.emplace_back(nx_quest["Check.img"][std::to_string(entry.id)]["0"]["lvmin"].get_integer(),
                           std::move(entry));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    entries.clear();
    for (auto& [level, entry] : keyed)
        entries.push_back(std::move(entry));
}

// Brings quests of one area together, as build_rows needs, and orders them by name within it.
void UIQuestLog::sort_by_area(std::vector<QuestEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const QuestEntry& a, const QuestEntry& b) {
        if (a.area != b.area)
            return a.area < b.area;
        return a.name.get_text() < b.name.get_text();
    });
}

// Areas 10, 10, 20 give the rows 0, 1, -1, 2. A separator stands only between two entries, never
// first or last. Entries past 32767 are dropped, since an index has to fit 16 bits.
void UIQuestLog::build_rows(const std::vector<QuestEntry>& entries, std::vector<int16_t>& rows) {
    rows.clear();
    const size_t count = std::min<size_t>(entries.size(), std::numeric_limits<int16_t>::max());
    for (size_t i = 0; i < count; ++i) {
        rows.push_back(static_cast<int16_t>(i));
        if (i + 1 < count && entries[i + 1].area != entries[i].area)
            rows.push_back(-1);
    }
}

// The result is a position in the window's icons and legend texts. Within a kind the tests run by
// priority and the first match wins, so a startable guild quest with a time limit gets 8, not 7.
uint8_t UIQuestLog::quest_icon(int16_t id, int16_t kind) const {
    const std::string key = std::to_string(id);
    const NxNode info = nx_quest["QuestInfo.img"][key];
    const NxNode start = nx_quest["Check.img"][key]["0"];
    const bool timed =
        info.exists() && (info["timeLimit"].get_integer() > 0 || info["timeLimit2"].get_integer() > 0);
    const bool event = info["eventQuest"].get_integer() != 0;
    const bool ends = !start["end"].get_string().empty();
    const bool repeat = start["interval"].get_integer() > 0;
    const bool party = start["partyQuest"].get_integer() != 0;
    const bool guild = start["guild"].get_integer() != 0;
    switch (kind) {
        case STARTABLE:
            if (ends || event)
                return 10;
            if (timed)
                return 8;
            if (guild)
                return 7;
            if (party)
                return 6;
            return repeat ? 9 : 0;
        case STARTED:
            if (event || ends)
                return 10;
            if (timed)
                return 9;
            if (guild)
                return 7;
            if (party)
                return 6;
            // Tested before tracking, so a tracked quest that is ready to hand in shows 4 and not
            // 3.
            if (requirements_met(id, quest_log))
                return 4;
            if (const UIQuestHelper* helper = UI::get().get_element<UIQuestHelper>();
                helper && helper->is_tracked(id))
                return 3;
            return 2;
        case DONE:
            return 1;
        default:
            return 0;
    }
}

// The quest log makes the decision; this supplies the current inventory, so the answer can change
// without a reload.
bool UIQuestLog::requirements_met(int16_t id, const QuestLog& quests) const {
    return quests.can_complete(id, player_inventory());
}

// Job 0 reads "Any hero", and 112 reads "Job 112".
std::string UIQuestLog::job_text(int32_t job) {
    return job == 0 ? std::string("Any hero") : "Job " + std::to_string(job);
}

}  // namespace pq
