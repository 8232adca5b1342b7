/*
 * Keeps the timed status marks, auras and crystals that packets announce for characters and
 * monsters, and draws them around their owners. Each handler converts the packet's milliseconds to
 * steps and sets or removes an entry under the owner's object id; update counts the entries down
 * and erases the spent ones. The draw methods look entries up by the same id, and the looping art
 * and the turning crystals take their frame and angle from the shared counter tick_. Art is cached
 * on first need and outlives clear, but not reset.
 */
#include "gameplay/custom_skills/aura_manager.h"

#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_ticks.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_buff_list.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace pq {

namespace {

// The kind byte of a status packet; a value outside these four changes no mark.
enum AuraMarkKind : int8_t { MARK_CHILL = 1, MARK_STUN = 2, MARK_FREEZE = 3, MARK_LANCE = 4 };

// Effects fade out over their last 60 steps.
constexpr int32_t AURA_FADE_TICKS = 60;
// A character's stun mark stands this far above its feet; a monster's this
// far below its head point.
constexpr int32_t CHAR_STUN_RISE = 76;
constexpr int32_t MOB_STUN_DROP = 4;
constexpr float SMALLEST_MARK_SCALE = 0.6f;
constexpr float LARGEST_MARK_SCALE = 2.0f;
// The crystals circle a flat ellipse about the chest: 30 px to each side, 9 px
// up and down, 40 px above the feet; far ones are dimmed to 80 %.
constexpr double CRYSTAL_RADIUS_X = 30.0;
constexpr double CRYSTAL_RADIUS_Y = 9.0;
constexpr int32_t CRYSTAL_RISE = 40;
constexpr float CRYSTAL_BACK_DIM = 0.8f;
constexpr float CHARGED_CRYSTAL_SCALE = 1.2f;
constexpr double CRYSTAL_TURN_MS = 2200.0;
constexpr double CHARGED_CRYSTAL_TURN_MS = 1320.0;
constexpr int32_t MOST_CRYSTALS = 5;
constexpr double FULL_TURN = 6.28318530718;

// Opacity for the steps left: 60 or more is full, 30 is half, and 0 or less is invisible.
float aura_fade(int32_t ticks) {
    if (ticks >= AURA_FADE_TICKS)
        return 1.0f;
    return std::max(0.0f, static_cast<float>(ticks) / static_cast<float>(AURA_FADE_TICKS));
}

// Drops the fraction toward zero, then limits to the 16-bit range, so 40.9 gives 40 and 40000
// gives 32767.
int16_t aura_clamp16(double value) {
    return static_cast<int16_t>(std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int16_t>::min()),
                                           static_cast<double>(std::numeric_limits<int16_t>::max())));
}

// One sprite of this manager: centred on its point, unstretched, upright.
void draw_aura_sprite(const Texture* frame, Point<int16_t> at, float scale, float opacity) {
    // Callers pass frame lookups straight in, so a null frame simply draws nothing.
    if (frame != nullptr)
        frame->draw(DrawParams(at, scale, scale, opacity));
}

// Gives null for an unknown id, and a pointer to const for a const map. The pointer holds only
// until that entry is erased, so it should not be kept across update or a handler.
template <typename Map>
auto* aura_find(Map& map, int32_t oid) {
    const auto found = map.find(oid);
    return found == map.end() ? nullptr : &found->second;
}

bool is_player_oid(int32_t oid) {
    return oid == Stage::get().get_player().get_oid();
}

}  // namespace

AuraManager& AuraManager::get() {
    static AuraManager manager;
    return manager;
}

// The fields have to be read in exactly this order, and all of them are read before any is acted
// on.
void AuraManager::handle_mob_status(PacketReader& reader) {
    const bool on_character = reader.read_byte() != 0;
    const int32_t oid = reader.read_int();
    const int8_t kind = reader.read_byte();
    const int32_t ms = reader.read_int();
    const bool snow = reader.read_byte() != 0;

    // The art is loaded here because draw_status_marks is const and cannot load it on demand.
    if (!status_art_loaded_)
        load_status_art();

    auto& map = on_character ? char_status_ : mob_status_;
    // This creates an empty entry for a new id; the check at the end removes it again if the
    // packet leaves no mark running.
    StatusMarks& marks = map[oid];
    const int32_t t = skill_ticks(ms);
    switch (kind) {
    case MARK_CHILL:
        // The new time replaces the old one even when shorter, and 0 ends the mark. The other
        // kinds work alike.
        marks.chill = t;
        // Only a chill packet can start the burst; the snow flag is ignored for the other kinds.
        if (snow && t > 0)
            marks.snow = 0;  // a running burst starts again
        break;
    case MARK_STUN:
        marks.stun = t;
        break;
    case MARK_FREEZE:
        marks.freeze = t;
        break;
    case MARK_LANCE:
        marks.lance = t;
        break;
    default:
        break;
    }
    if (marks.is_spent())
        map.erase(oid);
}

void AuraManager::handle_aura(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int32_t skill_id = reader.read_int();
    const int32_t t = skill_ticks(reader.read_int());

    std::vector<AuraEntry>& list = auras_[oid];
    // Removing the old entry first makes a repeated aura restart instead of stacking. It moves to
    // the end of the list and is therefore drawn last, and a time of 0 leaves it removed.
    std::erase_if(list, [skill_id](const AuraEntry& entry) { return entry.skill_id == skill_id; });
    if (t > 0 && is_custom_skill(skill_id)) {
        list.push_back(AuraEntry{skill_id, t});
        // The result is not needed here; the call fills the cache so that the first draw does not
        // have to read the archive.
        aura_art(skill_id);
    }
    // The lookup above may have created this list just for a removal, so an empty one must not
    // stay behind.
    if (list.empty())
        auras_.erase(oid);
    // The player's own auras also show in the buff list, for as long as they run.
    if (is_player_oid(oid) && is_custom_skill(skill_id)) {
        // The buff list may not exist at this moment. A step is 8 ms, so 125 steps are passed on
        // as 1000.
        if (auto* buff_list = UI::get().get_element<UIBuffList>()) {
            if (t > 0)
                buff_list->add_buff(skill_id, t * 8);
            else
                buff_list->remove_buff(skill_id);
        }
    }
}

void AuraManager::handle_crystal(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int32_t skill_id = reader.read_int();
    const int8_t count = reader.read_byte();
    const int8_t threshold = reader.read_byte();
    const int32_t ms = reader.read_int();
    const int32_t recall_ms = reader.read_int();

    // The recall time is kept for the player alone, and is set before the early return below so
    // that a packet that removes the crystals still updates it.
    if (is_player_oid(oid))
        recall_ticks_ = skill_ticks(recall_ms);
    const int32_t t = skill_ticks(ms);
    // Having no crystals, no time left or an id that is not a custom skill all mean removal of the
    // owner's set.
    if (count <= 0 || t <= 0 || !is_custom_skill(skill_id)) {
        crystals_.erase(oid);
        return;
    }
    crystals_[oid] = CrystalSet{skill_id, count, threshold, t};
}

// Advances one map of marks by a step. It serves monsters and characters alike, so both follow the
// same timing.
void AuraManager::update_marks(std::unordered_map<int32_t, StatusMarks>& marks) {
    const FrameStrip& snow = status_art_[SNOW_STRIP];
    for (auto it = marks.begin(); it != marks.end();) {
        StatusMarks& m = it->second;
        for (int32_t* ticks : {&m.chill, &m.stun, &m.freeze, &m.lance}) {
            if (*ticks > 0)
                --*ticks;
        }
        // Unlike the other marks, snow counts up from 0, and -1 means no burst. With 8 frames of
        // 10 steps each it ends at step 80; without art it ends at the first step.
        if (m.snow >= 0) {
            ++m.snow;
            // The burst ends once it has shown every frame.
            if (snow.empty() || static_cast<size_t>(m.snow / snow.delay()) >= snow.frame_count())
                m.snow = -1;
        }
        // Erasing gives the next iterator, which keeps the loop valid while spent entries are
        // dropped.
        it = m.is_spent() ? marks.erase(it) : std::next(it);
    }
}

// Has to run once per 8 ms step, since each counter falls by one here whatever time has really
// passed.
void AuraManager::update() {
    ++tick_;
    update_marks(mob_status_);
    update_marks(char_status_);
    if (recall_ticks_ > 0)
        --recall_ticks_;
    // The count falls before the test, so a set with one step left disappears in this step.
    for (auto it = crystals_.begin(); it != crystals_.end();)
        it = --it->second.ticks_left <= 0 ? crystals_.erase(it) : std::next(it);
    for (auto it = auras_.begin(); it != auras_.end();) {
        std::vector<AuraEntry>& list = it->second;
        for (AuraEntry& entry : list)
            --entry.ticks_left;
        std::erase_if(list, [](const AuraEntry& entry) { return entry.ticks_left <= 0; });
        it = list.empty() ? auras_.erase(it) : std::next(it);
    }
}

// Drops the running state only. Cached art and tick_ stay, so later packets find their art already
// loaded.
void AuraManager::clear() {
    mob_status_.clear();
    char_status_.clear();
    auras_.clear();
    crystals_.clear();
    recall_ticks_ = 0;
}

// Also gives up the art, which ends any reference taken from aura_art or crystal_art. Clearing the
// loaded flag makes the next status packet read the status art again.
void AuraManager::reset() {
    clear();
    crystal_art_.clear();
    aura_art_.clear();
    status_art_loaded_ = false;
    for (FrameStrip& strip : status_art_)
        strip = FrameStrip();
    tick_ = 0;
}

// A frozen character counts as chilled too, even when no chill mark runs. Monsters follow the same
// rule.
bool AuraManager::is_char_chilled(int32_t oid) const {
    const StatusMarks* marks = char_marks(oid);
    return marks != nullptr && (marks->chill > 0 || marks->freeze > 0);
}

bool AuraManager::is_mob_chilled(int32_t oid) const {
    const StatusMarks* marks = mob_marks(oid);
    return marks != nullptr && (marks->chill > 0 || marks->freeze > 0);
}

// Steps left of one aura on one owner; 0 means it is not running, since update removes entries
// that reach 0.
int32_t AuraManager::aura_ticks(int32_t oid, int32_t skill_id) const {
    if (const std::vector<AuraEntry>* list = auras_of(oid)) {
        for (const AuraEntry& entry : *list) {
            if (entry.skill_id == skill_id)
                return entry.ticks_left;
        }
    }
    return 0;
}

int32_t AuraManager::crystal_count(int32_t oid) const {
    const CrystalSet* set = crystals_of(oid);
    return set != nullptr ? set->count : 0;
}

int32_t AuraManager::crystal_threshold(int32_t oid) const {
    const CrystalSet* set = crystals_of(oid);
    return set != nullptr ? set->threshold : 0;
}

const StatusMarks* AuraManager::mob_marks(int32_t oid) const {
    return aura_find(mob_status_, oid);
}

const StatusMarks* AuraManager::char_marks(int32_t oid) const {
    return aura_find(char_status_, oid);
}

const std::vector<AuraEntry>* AuraManager::auras_of(int32_t oid) const {
    return aura_find(auras_, oid);
}

const CrystalSet* AuraManager::crystals_of(int32_t oid) const {
    return aura_find(crystals_, oid);
}

// The entry is stored even when the skill has no art, so the archive is consulted once per skill
// until reset.
const AuraArt& AuraManager::aura_art(int32_t skill_id) {
    if (const auto found = aura_art_.find(skill_id); found != aura_art_.end())
        return found->second;
    const NxNode node = custom_skill_node(skill_id);
    AuraArt& art = aura_art_[skill_id];
    art.back.load(node["aura"]);
    art.front.load(node["auraFront"]);
    return art;
}

void AuraManager::load_status_art() {
    const NxNode status = nx_skill["001.img"]["status"];
    // The order of these names has to match the strip indices such as CHILL_STRIP and SNOW_STRIP,
    // by which the drawing code picks its art.
    const char* const names[STATUS_STRIPS] = {"chill", "snow", "stun", "freeze", "lance"};
    for (int i = 0; i < STATUS_STRIPS; ++i)
        status_art_[i].load(status[names[i]]);
    status_art_loaded_ = true;
}

const FrameStrip& AuraManager::crystal_art(int32_t skill_id) {
    if (const auto found = crystal_art_.find(skill_id); found != crystal_art_.end())
        return found->second;
    FrameStrip& art = crystal_art_[skill_id];
    art.load(custom_skill_node(skill_id)["crystal"]);
    return art;
}

// To be called before the character itself is drawn, as draw_front is after it. In both passes the
// crystals go first, so the aura art covers them.
void AuraManager::draw_behind(int32_t oid, Point<int16_t> position, float) {
    draw_crystals(oid, position, false);
    draw_aura_strips(oid, position, false);
}

void AuraManager::draw_front(int32_t oid, Point<int16_t> position, float) {
    draw_crystals(oid, position, true);
    draw_aura_strips(oid, position, true);
    // Status marks belong to the front pass alone. The stun point is taken from the feet, so feet
    // at y 500 put it at 424.
    if (const StatusMarks* marks = char_marks(oid)) {
        const Point<int16_t> head(position.x(), aura_clamp16(position.y() - CHAR_STUN_RISE));
        draw_status_marks(*marks, position, head, 1.0f);
    }
}

void AuraManager::draw_aura_strips(int32_t oid, Point<int16_t> position, bool front) {
    const std::vector<AuraEntry>* list = auras_of(oid);
    if (list == nullptr)
        return;
    for (const AuraEntry& entry : *list) {
        const AuraArt& art = aura_art(entry.skill_id);
        const FrameStrip& strip = front ? art.front : art.back;
        // All looping strips read the same tick_, so two characters with the same aura show the
        // same frame.
        draw_aura_sprite(strip.frame_at(tick_), position, 1.0f, aura_fade(entry.ticks_left));
    }
}

// Monster marks come from their own map, so a character with the same object id does not lend its
// marks. The caller supplies the head point because monsters differ in height.
void AuraManager::draw_mob_status(int32_t oid, Point<int16_t> position, Point<int16_t> head, float scale,
                                  float) const {
    if (const StatusMarks* marks = mob_marks(oid))
        draw_status_marks(*marks, position, Point<int16_t>(head.x(), aura_clamp16(head.y() + MOB_STUN_DROP)), scale);
}

void AuraManager::draw_status_marks(const StatusMarks& marks, Point<int16_t> position, Point<int16_t> head,
                                    float scale) const {
    // A scale of 0.3 is drawn as 0.6 and one of 3 as 2. Later marks cover earlier ones, so ice
    // lies over chill, snow and lance. The stun sprite alone keeps its natural size.
    const float s = std::clamp(scale, SMALLEST_MARK_SCALE, LARGEST_MARK_SCALE);
    if (marks.chill >= 1)
        draw_aura_sprite(status_art_[CHILL_STRIP].frame_at(tick_), position, s, aura_fade(marks.chill));
    // The burst runs on its own counter and plays once from its first frame, where the other marks
    // loop with tick_.
    if (marks.snow >= 0)
        draw_aura_sprite(status_art_[SNOW_STRIP].frame_once(marks.snow), position, s, 1.0f);
    if (marks.lance >= 1)
        draw_aura_sprite(status_art_[LANCE_STRIP].frame_at(tick_), position, s, aura_fade(marks.lance));
    if (marks.freeze >= 1)
        draw_aura_sprite(status_art_[FREEZE_STRIP].frame_at(tick_), position, s, aura_fade(marks.freeze));
    else if (marks.stun >= 1)
        draw_aura_sprite(status_art_[STUN_STRIP].frame_at(tick_), head, 1.0f, 1.0f);  // a frozen target shows no stun
}

void AuraManager::draw_crystals(int32_t oid, Point<int16_t> position, bool front) {
    const CrystalSet* set = crystals_of(oid);
    if (set == nullptr || set->count <= 0)
        return;
    const Texture* frame = crystal_art(set->skill_id).frame_at(tick_);
    if (frame == nullptr)
        return;
    // A threshold of 0 never counts as charged. Charged crystals are larger and turn faster.
    const bool charged = set->threshold >= 1 && set->count >= set->threshold;
    // One crystal stands for up to four counts: 1 to 4 show one, 5 shows two, and 17 or more show
    // five.
    const int32_t n = std::clamp((set->count + 3) / 4, 1, MOST_CRYSTALS);
    // Measured in whole turns: a turn takes 275 steps, or 165 when charged.
    const double phase = static_cast<double>(tick_) * 8.0 / (charged ? CHARGED_CRYSTAL_TURN_MS : CRYSTAL_TURN_MS);
    const float opacity = aura_fade(set->ticks_left) * (front ? 1.0f : CRYSTAL_BACK_DIM);
    const float scale = charged ? CHARGED_CRYSTAL_SCALE : 1.0f;
    for (int32_t i = 0; i < n; ++i) {
        // The crystals are spaced evenly, so three of them stand a third of a turn apart.
        const double a = (static_cast<double>(i) / n + phase) * FULL_TURN;
        const double sy = std::sin(a);
        // Screen y grows downward, so a sine of 0 or more is the lower, nearer half of the
        // ellipse. While tick_ stays the same, the back and front passes together draw each
        // crystal exactly once.
        if ((sy >= 0.0) != front)
            continue;  // the other pass draws it
        const Point<int16_t> at(aura_clamp16(std::cos(a) * CRYSTAL_RADIUS_X + position.x()),
                                aura_clamp16((position.y() - CRYSTAL_RISE) + sy * CRYSTAL_RADIUS_Y));
        draw_aura_sprite(frame, at, scale, opacity);
    }
}

}  // namespace pq
