// The quest marks over NPCs: which mark the quest data gives an NPC for the
// player, and the marks' shared art.

#include "gameplay/mapobjects/npc.h"

#include "app/string_utils.h"
#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "gameplay/stage/stage.h"

#include <algorithm>
#include <array>
#include <string>

namespace pq {

namespace {

// One set of art shared by the NPCs: marks[i] belongs to mark i + 1, and NO_MARK has no entry.
struct QuestMarkArt {
    bool loaded = false;
    // Marks 1, 2 and 3.
    std::array<Animation, 3> marks;
};

QuestMarkArt& quest_mark_art() {
    static QuestMarkArt art;
    return art;
}

bool has_children(NxNode node) { return node.exists() && node.size() > 0; }

// An integer value of quest data; 0 when missing or unreadable.
int32_t int_or_zero(NxNode node) {
    // Clamped before the cast, so that a huge value cannot wrap into a small number that passes
    // for a valid id or level.
    return static_cast<int32_t>(std::clamp<int64_t>(node.get_integer(0), INT32_MIN, INT32_MAX));
}

// The data sets the flag: a non-zero integer or a non-empty text. A number
// node always counts (its text is its digits, "0" included).
bool is_set(NxNode node) {
    switch (node.data_type()) {
    case NxNode::INTEGER:
    case NxNode::REAL:
        return true;
    case NxNode::STRING:
        return !node.get_string().empty();
    default:
        return false;
    }
}

// A quest name of QuestInfo.img: starts with a digit, and its number lies
// in 0..32767.
bool quest_id_of(const std::string& name, int16_t& id) {
    int32_t value = 0;
    // The test of the first character keeps signs out, and the upper bound protects the cast
    // below: 32767 is accepted, 32768 is not.
    if (name.empty() || name[0] < '0' || name[0] > '9' || !parse_leading_int(name, value) || value > INT16_MAX)
        return false;
    id = static_cast<int16_t>(value);
    return true;
}

// A missing or empty list admits each job. Otherwise one matching entry is enough: 0 stands for
// all jobs, and a positive entry also admits higher jobs of the same hundred. Entry 110 admits 110
// and 112, but not 100, which is lower, nor 210, whose hundred differs.
bool job_allows(NxNode jobs, int16_t job) {
    if (!has_children(jobs))
        return true;
    for (const NxNode entry : jobs) {
        const int32_t j = int_or_zero(entry);
        if (j == 0 || j == job || (j > 0 && job / 100 == j / 100 && j <= job))
            return true;
    }
    return false;
}

// Entries without a usable id are skipped, not failed. State 2 needs the quest completed and state
// 1 needs it in progress; other states, 0 included, demand nothing.
bool prerequisites_hold(NxNode prerequisites, const QuestLog& quests) {
    for (const NxNode entry : prerequisites) {
        const int32_t id = int_or_zero(entry["id"]);
        if (id < 1 || id > INT16_MAX)
            continue;
        const int32_t state = int_or_zero(entry["state"]);
        const auto quest = static_cast<int16_t>(id);
        if (state == 2 && quests.get_completed().count(quest) == 0)
            return false;
        if (state == 1 && !quests.is_started(quest))
            return false;
    }
    return true;
}

}  // namespace

// The result points into the Stage's player, so use it at once and do not keep it beyond that
// player's life.
QuestMarkInputs QuestMarkInputs::of_player() {
    const Player& player = Stage::get().get_player();
    const CharStats& stats = player.get_stats();
    return {static_cast<int16_t>(stats.get_stat(BasicStat::LEVEL)), static_cast<int16_t>(stats.get_stat(BasicStat::JOB)),
            &player.get_quests(), &player.get_inventory()};
}

void Npc::load_quest_mark_art() {
    QuestMarkArt& art = quest_mark_art();
    if (art.loaded)
        return;
    // Set before the lookups, so art that is missing is not searched for again on each call.
    art.loaded = true;
    const NxNode icons = nx_ui["UIWindow.img"]["QuestIcon"];
    for (size_t i = 0; i < art.marks.size(); ++i)
        if (const NxNode icon = icons[std::to_string(i)]; has_children(icon))
            art.marks[i] = Animation(icon);

    const NxNode helper = nx_map["MapHelper.img"]["quest"];
    const std::array<const char*, 3> helper_names = {"chatNext", "chatSelf", "chatComplete"};
    // A width of 0 means the slot is still empty, so this source fills gaps only and does not
    // replace art found earlier.
    for (size_t i = 0; i < art.marks.size(); ++i)
        if (art.marks[i].get_dimensions().x() == 0 && has_children(helper[helper_names[i]]))
            art.marks[i] = Animation(helper[helper_names[i]]);

    // The last source is consulted only while mark 1 has no art; its single animation can then
    // serve all the marks still empty.
    if (art.marks[0].get_dimensions().x() == 0) {
        const NxNode guide = nx_ui["UIWindow2.img"]["QuestGuide"]["QuestMark"];
        if (has_children(guide))
            art.marks[0] = Animation(guide);
        for (size_t i = 1; i < art.marks.size(); ++i)
            if (art.marks[i].get_dimensions().x() == 0 && guide.exists())
                art.marks[i] = Animation(guide);
    }
}

// This clears loaded as well, so load_quest_mark_art has to run again. NPCs keep their own copy in
// mark_animation_ until their mark is next computed.
void Npc::reset_quest_mark_art() { quest_mark_art() = QuestMarkArt(); }

QuestStarts QuestStarts::read() {
    QuestStarts starts;
    const NxNode checks = nx_quest["Check.img"];
    for (const NxNode info : nx_quest["QuestInfo.img"]) {
        const std::string name = info.name();
        int16_t quest = 0;
        if (!quest_id_of(name, quest))
            continue;
        const NxNode check = checks[name];
        const NxNode start = check["0"];
        // A quest needs both stages, "0" for the start and "1" for the end, to be listed.
        if (!start.exists() || !check["1"].exists())
            continue;
        const int32_t npc = int_or_zero(start["npc"]);
        if (npc >= 1)
            starts.starts_.push_back({npc, quest, info, start});
    }
    // By NPC, each NPC's quests still in node order.
    std::stable_sort(starts.starts_.begin(), starts.starts_.end(),
                     [](const QuestStart& a, const QuestStart& b) { return a.npc < b.npc; });
    return starts;
}

// Relies on the sort by npc done in read(); the probe's other fields are not compared. The span
// points into starts_, so the QuestStarts must outlive it. It is empty for an NPC that starts
// nothing.
std::span<const QuestStart> QuestStarts::of(int32_t npc) const {
    const auto [first, last] = std::equal_range(starts_.begin(), starts_.end(), QuestStart{npc, 0, {}, {}},
                                                [](const QuestStart& a, const QuestStart& b) { return a.npc < b.npc; });
    return {first, last};
}

void Npc::update_quest_mark() { update_quest_mark(QuestMarkInputs::of_player(), QuestStarts::read()); }

// Walks the whole quest data for this one NPC. To refresh several, read a QuestStarts once and
// pass it to the overload below.
void Npc::update_quest_mark(const QuestMarkInputs& inputs) { update_quest_mark(inputs, QuestStarts::read()); }

void Npc::update_quest_mark(const QuestMarkInputs& inputs, const QuestStarts& starts) {
    // Cleared before the early return, so an NPC with a pending request shows no mark, whatever it
    // showed before.
    quest_mark_ = NO_MARK;
    // A talk request is on its way: the conversation will tell.
    if (NpcResponseTracker::get().is_pending(id_))
        return;
    quest_mark_ = find_quest_mark(inputs, starts);
    // Mark 3 takes marks[2]. The art is not loaded here, so load_quest_mark_art must have run
    // earlier or the copy is an empty animation.
    if (quest_mark_ != NO_MARK)
        mark_animation_ = quest_mark_art().marks[quest_mark_ - 1];
}

// Started quests are looked at before offers, so one in progress hides a new one. The first
// started quest that names this NPC decides the mark, and offers count only when there is none.
uint8_t Npc::find_quest_mark(const QuestMarkInputs& inputs, const QuestStarts& starts) const {
    if (inputs.quests == nullptr)
        return NO_MARK;
    const QuestLog& quests = *inputs.quests;
    const NxNode checks = nx_quest["Check.img"];

    for (const auto& [quest, progress] : quests.get_started()) {
        const NxNode check = checks[std::to_string(quest)];
        if (!check.exists())
            continue;
        const NxNode end = check["1"];
        // The end stage is tested before the start stage, so a quest that begins and ends at the
        // same NPC can reach COMPLETABLE. Without an inventory it stays IN_PROGRESS.
        if (end.exists() && int_or_zero(end["npc"]) == id_) {
            const bool done = inputs.inventory != nullptr && quests.can_complete(quest, *inputs.inventory);
            return done ? COMPLETABLE : IN_PROGRESS;
        }
        const NxNode start = check["0"];
        if (start.exists() && int_or_zero(start["npc"]) == id_)
            return IN_PROGRESS;
    }

    const int32_t level = inputs.level;
    for (const QuestStart& offer : starts.of(id_)) {
        const NxNode info = offer.info;
        const NxNode start = offer.start;
        if (quests.is_started(offer.quest) || quests.get_completed().count(offer.quest) != 0)
            continue;
        // Blocked and automatic quests get no mark. A number node counts as set even when its
        // value is 0.
        if (is_set(start["normalAutoStart"]) || is_set(start["autoStart"]) || is_set(start["autoPreComplete"]) ||
            is_set(info["blocked"]) || is_set(info["autoStart"]) || is_set(info["autoPreComplete"]))
            continue;
        if (info["name"].get_string().empty())
            continue;
        const int32_t lvmin = int_or_zero(start["lvmin"]);
        const int32_t lvmax = int_or_zero(start["lvmax"]);
        // The mark shows for 11 levels: with lvmin 20, levels 20 to 30 pass while 19 and 31 do
        // not. An lvmin below 1 sets no limit.
        if (lvmin >= 1 && (level < lvmin || level - lvmin >= 11))
            continue;
        if (lvmax >= 1 && level > lvmax)
            continue;
        // A non-empty end text rules the quest out whatever it says; it is not compared with the
        // current time.
        if (!start["end"].get_string().empty())
            continue;
        if (!job_allows(start["job"], inputs.job))
            continue;
        if (!prerequisites_hold(start["quest"], quests))
            continue;
        return AVAILABLE;
    }
    return NO_MARK;
}

}  // namespace pq
