#include "testserver/field_world.h"

#include "testserver/field_wire.h"
#include "testserver/test_server.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace pq::testserver {

namespace {

// The client's movement report: 9 zero bytes, then a one-fragment list.
constexpr int MOVE_OPCODE = 41;
constexpr int MAP_READY_OPCODE = 207;
constexpr size_t MOVE_SIZE = 2 + 9 + 1 + 1 + 5 * 2 + 1 + 2;
// The character's states, as the fragment's stance byte holds them (plus
// 1 when facing left).
constexpr uint8_t WALK = 2;
constexpr uint8_t STAND = 4;
constexpr uint8_t PRONE = 10;
constexpr uint8_t LADDER = 14;
constexpr uint8_t ROPE = 16;
constexpr uint8_t SIT = 20;
// A foot on its floor, a hand on its ladder.
constexpr int32_t FLOOR_SLACK = 2;
constexpr int32_t LADDER_REACH = 10;
// The client takes hold of a ladder with the feet up to 5 px beyond its ends.
constexpr int32_t LADDER_END_REACH = 5;
// The longest step one game step allows: walking, or jumping off a ladder
// sideways; the quickest rise of a jump. A fall is bounded by the map's
// height (gravity 0.14 px per step per step).
constexpr int32_t MAX_STEP_ACROSS = 12;
constexpr int32_t MAX_RISE = 8;
constexpr double GRAVITY = 0.14;
// A monster's touch (the client reports it with 48) knocks the player into
// the air; a player hit while attacking keeps the stance he had and names
// the floor he left until he lands again, within about a second.
constexpr int TAKE_DAMAGE_OPCODE = 48;
constexpr int64_t KNOCK_BACK_MS = 1500;

// The client's close and magic attacks: the fixed head, then per target its
// oid, 14 bytes, its damage lines and 4 bytes. The charged skills carry 4
// more bytes in the head.
constexpr int CLOSE_ATTACK_OPCODE = 44;
constexpr int MAGIC_ATTACK_OPCODE = 46;
constexpr size_t ATTACK_HEAD = 25;
constexpr size_t TARGET_HEAD = 18;
constexpr size_t TARGET_TAIL = 4;
constexpr int32_t CHARGED_SKILLS[] = {2121001, 2221001, 2321001, 5101004, 5201002, 14111006, 15101003};
// Opcodes of the answers: a monster's HP gauge, a loot drop.
constexpr uint16_t MOB_HP_OPCODE = 250;
constexpr uint16_t DROP_OPCODE = 268;
// A skill's use, and the buff it gives or ends: the buff names statistic 1
// (the second mask word's bit 1) with a value of 10.
constexpr int SKILL_USE_OPCODE = 91;
constexpr uint16_t BUFF_OPCODE = 32;
constexpr uint16_t BUFF_END_OPCODE = 33;
constexpr int64_t BUFF_MASK = 2;
constexpr int16_t BUFF_VALUE = 10;
// Gold a killed monster leaves, and the pick-up type pets may take.
constexpr int32_t DROP_GOLD = 25;
constexpr int8_t PETS_MAY_TAKE = 2;
// A potion's or the flask's use; a pet asking for a drop: its unique id,
// 13 bytes, the drop's oid.
constexpr int USE_ITEM_OPCODE = 72;
constexpr int PET_PICKUP_OPCODE = 170;
constexpr size_t PET_PICKUP_SIZE = 2 + 4 + 13 + 4;
// A skill's use: time, skill, level; a summon's adds where it appears.
constexpr size_t SKILL_USE_SIZE = 2 + 4 + 4 + 2;

bool is_wall(const layouts::FootholdLine& fh) { return fh.x1 == fh.x2; }

// The foothold's y at x, on its line.
double line_y(const layouts::FootholdLine& fh, int32_t x) {
    if (fh.x1 == fh.x2)
        return fh.y1;
    return fh.y1 + static_cast<double>(x - fh.x1) * (fh.y2 - fh.y1) / (fh.x2 - fh.x1);
}

bool spans(const layouts::FootholdLine& fh, int32_t x) {
    return x >= std::min(fh.x1, fh.x2) && x <= std::max(fh.x1, fh.x2);
}

// On the foothold within the slack, its ends included: the client hands a
// walker to the next foothold, or lets him fall, a pixel or two late.
bool stands_on(const layouts::FootholdLine& fh, int32_t x, int32_t y) {
    const int32_t left = std::min(fh.x1, fh.x2) - FLOOR_SLACK;
    const int32_t right = std::max(fh.x1, fh.x2) + FLOOR_SLACK;
    const int32_t on = std::clamp<int32_t>(x, std::min(fh.x1, fh.x2), std::max(fh.x1, fh.x2));
    return x >= left && x <= right && std::abs(line_y(fh, on) - y) <= FLOOR_SLACK;
}

}  // namespace

std::optional<FieldPlan> field_plan(std::string_view layout) {
    if (layout != "autoplay")
        return std::nullopt;
    FieldPlan plan;
    plan.layout = layouts::autoplay_field();
    plan.map_id = 100000002;
    plan.names = {{"ground", {600, 0}},     {"ledge", {280, -50}},     {"upper", {1200, -250}},
                  {"perch", {2000, -450}},  {"dead end", {2500, 80}},  {"island", {3300, -1200}},
                  {"slope", {500, -135}}};
    plan.spawns = {{"ground", 760}, {"island", 3300}};
    // Jump onto the ledge; the ladder up; down by a drop; the rope up; a walk
    // off and the ladder beside the perch; a drop back down.
    plan.tag_list = {{"ledge", 300}, {"upper", 850}, {"ground", 1300}, {"upper", 1560},
                     {"perch", 2020}, {"ground", 1700}};
    // Every platform a walk, jump, climb or drop reaches: the upper floor
    // by the ladder's end and by the rope's, the sloped chain on both sides
    // of its gap; the dead end last, since nothing leads out of it.
    plan.kill_spots = {{"ground", 1300}, {"ledge", 300}, {"upper", 850},  {"upper", 1560},
                       {"perch", 2020},  {"slope", 500}, {"slope", 800}};
    plan.traps = {{"dead end", 2530}};
    return plan;
}

FieldWorld::FieldWorld(FieldPlan plan, uint32_t seed, bool tag)
    : plan_(std::move(plan)), tag_(tag), random_(seed * 2654435761u + 7), seed_(seed) {
    const std::vector<layouts::FootholdLine>& all = plan_.layout.footholds;
    for (size_t i = 0; i < all.size(); ++i)
        foothold_index_[all[i].id] = i;
    // Linked footholds form one platform, as the client's graph joins them.
    std::vector<int32_t> parent(all.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto find = [&parent](int32_t a) {
        while (parent[static_cast<size_t>(a)] != a)
            a = parent[static_cast<size_t>(a)] = parent[static_cast<size_t>(parent[static_cast<size_t>(a)])];
        return a;
    };
    int16_t top = 0;
    int16_t bottom = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        top = std::min({top, all[i].y1, all[i].y2});
        bottom = std::max({bottom, all[i].y1, all[i].y2});
        if (is_wall(all[i]))
            continue;
        for (const uint16_t link : {all[i].prev, all[i].next}) {
            const auto found = foothold_index_.find(link);
            if (link == 0 || found == foothold_index_.end() || is_wall(all[found->second]))
                continue;
            parent[static_cast<size_t>(find(static_cast<int32_t>(i)))] = find(static_cast<int32_t>(found->second));
        }
    }
    chain_.resize(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        chain_[i] = is_wall(all[i]) ? -1 : find(static_cast<int32_t>(i));
    // The speed of a fall over the whole height of the map, and a jump on top.
    max_fall_ = static_cast<int16_t>(std::ceil(std::sqrt(2.0 * GRAVITY * (bottom - top + 200))) + 2);
}

int32_t FieldWorld::next_random(int32_t range) {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<int32_t>(random_ % static_cast<uint32_t>(range));
}

int32_t FieldWorld::chain_of(uint16_t foothold) const {
    const auto found = foothold_index_.find(foothold);
    return found == foothold_index_.end() ? -1 : chain_[found->second];
}

int32_t FieldWorld::named_chain(const std::string& name) const {
    const auto found = plan_.names.find(name);
    if (found == plan_.names.end())
        return -1;
    const auto [x, y] = found->second;
    const std::vector<layouts::FootholdLine>& all = plan_.layout.footholds;
    for (size_t i = 0; i < all.size(); ++i)
        if (!is_wall(all[i]) && spans(all[i], x) && std::abs(line_y(all[i], x) - y) <= FLOOR_SLACK)
            return chain_[i];
    return -1;
}

std::optional<int16_t> FieldWorld::floor_y(const std::string& platform, int16_t x) const {
    const int32_t chain = named_chain(platform);
    const std::vector<layouts::FootholdLine>& all = plan_.layout.footholds;
    for (size_t i = 0; i < all.size(); ++i)
        if (chain >= 0 && chain_[i] == chain && spans(all[i], x))
            return static_cast<int16_t>(std::lround(line_y(all[i], x)));
    return std::nullopt;
}

std::optional<Packet> FieldWorld::spawn(const FieldSpot& spot) {
    // Beside the spot by the seed, but still over the platform's floor.
    auto x = static_cast<int16_t>(spot.x + next_random(2 * SPOT_JITTER + 1) - SPOT_JITTER);
    std::optional<int16_t> y = floor_y(spot.platform, x);
    if (!y) {
        x = spot.x;
        y = floor_y(spot.platform, x);
    }
    if (!y)
        return std::nullopt;
    Monster monster{next_oid_++, spot.platform, x, *y, max_hp_, now_};
    monsters_.push_back(monster);
    WireMobSpawn wire;
    wire.oid = monster.oid;
    wire.mob_id = plan_.mob_id;
    wire.x = monster.x;
    wire.y = monster.y;
    return spawn_mob(wire);
}

std::vector<Packet> FieldWorld::start(bool change_field) {
    std::vector<Packet> out;
    if (change_field) {
        // The monsters follow once the client shows the field (its 207):
        // what it reports before then is about the map it leaves.
        out.push_back(set_field_change(plan_.map_id, 0));
        on_field_ = false;
        return out;
    }
    enter_field(out);
    return out;
}

void FieldWorld::enter_field(std::vector<Packet>& out) {
    on_field_ = true;
    first_move_ = true;
    for (const FieldSpot& spot : plan_.spawns)
        if (std::optional<Packet> packet = spawn(spot))
            out.push_back(std::move(*packet));
    if (character_)
        for (Packet& packet : character_->enter(now_))
            out.push_back(std::move(packet));
}

void FieldWorld::equip(FieldKit kit) {
    buffs_ = kit.buff_seconds;
    summons_ = kit.summon_seconds;
    character_.emplace(std::move(kit), seed_);
}

void FieldWorld::reject(const std::string& why, const std::string& fields) {
    ++rejected_;
    log_.push_back("rejected 41" + fields + ": " + why);
}

std::vector<Packet> FieldWorld::receive(const std::vector<uint8_t>& body) {
    std::vector<Packet> out;
    const int opcode = body.size() < 2 ? -1 : body[0] | body[1] << 8;
    if (opcode == MAP_READY_OPCODE && !on_field_)
        enter_field(out);
    if (opcode == SKILL_USE_OPCODE && body.size() >= 10) {
        use_skill(body, out);
        return out;
    }
    if (opcode == USE_ITEM_OPCODE && character_) {
        const size_t before = character_->log().size();
        out = character_->use_item(body, now_);
        for (size_t i = before; i < character_->log().size(); ++i)
            log_.push_back(character_->log()[i]);
        return out;
    }
    if (opcode == PET_PICKUP_OPCODE && character_) {
        pet_pickup(body, out);
        return out;
    }
    if (opcode == TAKE_DAMAGE_OPCODE && on_field_) {
        knocked_back_until_ = now_ + KNOCK_BACK_MS;
        return out;
    }
    if ((opcode == CLOSE_ATTACK_OPCODE || opcode == MAGIC_ATTACK_OPCODE) && on_field_ && max_hp_ > 0) {
        take_hits(body, out);
        return out;
    }
    if (opcode != MOVE_OPCODE || !on_field_)
        return out;
    ++checked_;
    if (body.size() < MOVE_SIZE || body[11] != 1) {
        reject("not one whole fragment", " (" + std::to_string(body.size()) + " bytes)");
        return out;
    }
    const int16_t x = body_i16(body, 13);
    const int16_t y = body_i16(body, 15);
    const int16_t last_x = body_i16(body, 17);
    const int16_t last_y = body_i16(body, 19);
    const auto foothold = static_cast<uint16_t>(body_i16(body, 21));
    const uint8_t stance = body[23];
    const auto state = static_cast<uint8_t>(stance & ~1u);
    const std::string fields = " x=" + std::to_string(x) + " y=" + std::to_string(y) +
                               " last_x=" + std::to_string(last_x) + " last_y=" + std::to_string(last_y) +
                               " foothold=" + std::to_string(foothold) + " stance=" + std::to_string(stance);

    // The first report after entering may carry the last map's position.
    const int32_t dx = int32_t{x} - last_x;
    const int32_t dy = int32_t{y} - last_y;
    if (!first_move_ && (std::abs(dx) > MAX_STEP_ACROSS || dy < -MAX_RISE || dy > max_fall_)) {
        reject("a step of (" + std::to_string(dx) + "," + std::to_string(dy) + ") is longer than moving allows", fields);
        return out;
    }
    first_move_ = false;
    player_x_ = x;
    player_y_ = y;
    const bool off_a_ladder = was_climbing_;
    was_climbing_ = false;

    int32_t chain = -1;
    if (state == WALK || state == STAND || state == PRONE || state == SIT) {
        const auto found = foothold_index_.find(foothold);
        if (found == foothold_index_.end() || chain_[found->second] < 0) {
            reject("standing on no floor", fields);
            return out;
        }
        const layouts::FootholdLine& fh = plan_.layout.footholds[found->second];
        // The first step of a jump or a fall still names the floor it leaves;
        // a jump off a ladder or rope names the stand and the floor below, and
        // so does the flight after a monster's touch.
        const bool on_floor = stands_on(fh, x, y) || stands_on(fh, last_x, last_y);
        if (!on_floor && !off_a_ladder && now_ >= knocked_back_until_) {
            reject("not on its foothold", fields);
            return out;
        }
        if (on_floor) {
            chain = chain_[found->second];
            player_chain_ = chain;
        }
    } else if (state == LADDER || state == ROPE) {
        const bool holds = std::any_of(plan_.layout.ladders.begin(), plan_.layout.ladders.end(),
                                       [&](const layouts::LadderLine& l) {
                                           return std::abs(int32_t{x} - l.x) <= LADDER_REACH && y >= l.y1 - LADDER_END_REACH &&
                                                  y <= l.y2 + LADDER_END_REACH;
                                       });
        if (!holds) {
            reject("climbing on no ladder", fields);
            return out;
        }
        was_climbing_ = true;
    }

    if (!tag_ || chain < 0)
        return out;
    for (auto it = monsters_.begin(); it != monsters_.end();) {
        if (named_chain(it->platform) != chain || std::abs(int32_t{it->x} - x) > TAG_REACH) {
            ++it;
            continue;
        }
        log_.push_back("tagged " + std::to_string(it->oid) + " on " + it->platform + " at " + std::to_string(it->x));
        tagged_.push_back(it->platform);
        out.push_back(remove_mob(it->oid));
        if (next_tag_spot_ < plan_.tag_list.size())
            pending_.push_back({now_ + RESPAWN_MS, plan_.tag_list[next_tag_spot_++]});
        it = monsters_.erase(it);
    }
    return out;
}

void FieldWorld::use_skill(const std::vector<uint8_t>& body, std::vector<Packet>& out) {
    const int32_t skill = body_i32(body, 6);
    skill_uses_.push_back(skill);
    if (const auto buff = buffs_.find(skill); buff != buffs_.end()) {
        const int64_t ms = int64_t{buff->second} * 1000;
        Packet given(BUFF_OPCODE);
        given.i64(0).i64(BUFF_MASK).i16(BUFF_VALUE).i32(skill).i32(static_cast<int32_t>(std::min<int64_t>(ms, INT32_MAX)));
        out.push_back(std::move(given));
        buff_ends_.emplace_back(now_ + ms, skill);
    }
    const auto summon = summons_.find(skill);
    if (summon == summons_.end())
        return;
    const int32_t owner = character_ ? character_->kit().character_id : 0;
    // One of each kind: a new one replaces the old.
    for (auto it = summoned_.begin(); it != summoned_.end();) {
        if (it->skill != skill) {
            ++it;
            continue;
        }
        out.push_back(remove_summon(owner, it->oid, false));
        it = summoned_.erase(it);
    }
    WireSummon wire;
    wire.owner = owner;
    wire.oid = next_summon_oid_++;
    wire.skill = skill;
    wire.level = static_cast<uint8_t>(std::clamp<int32_t>(body.size() >= SKILL_USE_SIZE ? body_i16(body, 10) : 1, 1, 255));
    wire.x = body.size() >= SKILL_USE_SIZE + 4 ? body_i16(body, SKILL_USE_SIZE) : player_x_;
    wire.y = body.size() >= SKILL_USE_SIZE + 4 ? body_i16(body, SKILL_USE_SIZE + 2) : player_y_;
    out.push_back(spawn_summon(wire));
    summoned_.push_back({wire.oid, skill, now_ + int64_t{summon->second} * 1000});
}

void FieldWorld::pet_pickup(const std::vector<uint8_t>& body, std::vector<Packet>& out) {
    if (body.size() < PET_PICKUP_SIZE) {
        log_.push_back("refused 170: cut short (" + std::to_string(body.size()) + " bytes)");
        return;
    }
    const int32_t pet = body_i32(body, 2);
    const int32_t drop = body_i32(body, PET_PICKUP_SIZE - 4);
    const FieldKit& kit = character_->kit();
    if (kit.pet.item_id == 0 || pet != kit.pet.unique_id) {
        log_.push_back("refused 170: no pet " + std::to_string(pet));
        return;
    }
    if (drops_.erase(drop) == 0) {
        log_.push_back("refused 170: no drop " + std::to_string(drop));
        return;
    }
    ++drops_looted_;
    out.push_back(drop_looted_by_pet(drop, kit.character_id, 0));
}

FieldFigures FieldWorld::figures() const {
    FieldFigures figures;
    figures.run_ms = now_;
    figures.kills = kills_by_platform_;
    figures.spawn_to_kill_ms = spawn_to_kill_ms_;
    figures.hits = hits_;
    figures.rejected_hits = static_cast<int64_t>(rejected_hits_);
    figures.rejected_fragments = static_cast<int64_t>(rejected_);
    figures.drops = drops_made_;
    figures.drops_looted = drops_looted_;
    if (character_)
        character_->add_figures(figures, now_);
    return figures;
}

bool FieldWorld::write_figures(const std::string& path) const {
    const std::filesystem::path log_path = std::filesystem::path(path).parent_path() / "autoplay.log";
    std::ifstream log(log_path);
    std::string json;
    if (log) {
        const AutoPlayLogFigures read = read_autoplay_log(log);
        json = figures_json(figures(), &read);
    } else {
        json = figures_json(figures(), nullptr);
    }
    std::ofstream out(path);
    out << json;
    return static_cast<bool>(out);
}

FieldSpot FieldWorld::next_kill_spot() {
    for (const FieldSpot& trap : plan_.traps)
        if (player_chain_ >= 0 && named_chain(trap.platform) == player_chain_)
            return trap;
    if (kill_round_.empty()) {
        // A new round: the spots shuffled by the seed, the traps after them;
        // taken from the back.
        kill_round_.assign(plan_.traps.rbegin(), plan_.traps.rend());
        std::vector<FieldSpot> spots = plan_.kill_spots;
        for (size_t i = spots.size(); i > 1; --i)
            std::swap(spots[i - 1], spots[static_cast<size_t>(next_random(static_cast<int32_t>(i)))]);
        kill_round_.insert(kill_round_.end(), spots.begin(), spots.end());
    }
    FieldSpot spot = kill_round_.back();
    kill_round_.pop_back();
    return spot;
}

void FieldWorld::fight(int64_t max_hp) {
    max_hp_ = max_hp;
    for (Monster& monster : monsters_)
        monster.hp = max_hp;
}

void FieldWorld::take_hits(const std::vector<uint8_t>& body, std::vector<Packet>& out) {
    if (body.size() < 8)
        return;
    const int32_t targets = body[3] >> 4;
    const int32_t lines = body[3] & 0x0F;
    const int32_t skill = body_i32(body, 4);
    attacks_.push_back(skill);
    most_targets_ = std::max(most_targets_, targets);
    size_t at = ATTACK_HEAD;
    if (std::find(std::begin(CHARGED_SKILLS), std::end(CHARGED_SKILLS), skill) != std::end(CHARGED_SKILLS))
        at += 4;
    for (int32_t t = 0; t < targets; ++t) {
        const size_t end = at + TARGET_HEAD + static_cast<size_t>(lines) * 4 + TARGET_TAIL;
        if (end > body.size()) {
            ++rejected_hits_;
            log_.push_back("rejected " + std::to_string(body[0] | body[1] << 8) + ": cut after " + std::to_string(t) +
                           " targets");
            return;
        }
        const int32_t oid = body_i32(body, at);
        int64_t damage = 0;
        for (int32_t l = 0; l < lines; ++l)
            damage += body_i32(body, at + TARGET_HEAD + static_cast<size_t>(l) * 4) & 0x7FFFFFFF;
        at = end;
        const auto found = std::find_if(monsters_.begin(), monsters_.end(), [oid](const Monster& m) { return m.oid == oid; });
        // A hit on a monster that died a moment ago crossed its death.
        if (found == monsters_.end())
            continue;
        if (std::abs(int32_t{found->x} - player_x_) > HIT_REACH_X || std::abs(int32_t{found->y} - player_y_) > HIT_REACH_Y) {
            ++rejected_hits_;
            log_.push_back("rejected hit on " + std::to_string(oid) + " at " + std::to_string(found->x) + "," +
                           std::to_string(found->y) + " from " + std::to_string(player_x_) + "," +
                           std::to_string(player_y_));
            continue;
        }
        ++hits_;
        found->hp = std::max<int64_t>(0, found->hp - damage);
        const auto percent = static_cast<int8_t>((found->hp * 100 + max_hp_ - 1) / max_hp_);
        Packet gauge(MOB_HP_OPCODE);
        gauge.i32(oid).i8(percent);
        out.push_back(std::move(gauge));
        if (found->hp > 0)
            continue;
        log_.push_back("killed " + std::to_string(oid) + " on " + found->platform);
        killed_.push_back(found->platform);
        killed_x_.push_back(found->x);
        ++kills_by_platform_[found->platform];
        spawn_to_kill_ms_.push_back(now_ - found->spawned_at);
        drops_[next_drop_oid_] = {found->x, found->y};
        ++drops_made_;
        out.push_back(remove_mob(oid, 1));
        Packet drop(DROP_OPCODE);
        drop.i8(1).i32(next_drop_oid_++).boolean(true).i32(DROP_GOLD).i32(0).i8(PETS_MAY_TAKE);
        drop.point(found->x, found->y).i32(0).point(found->x, static_cast<int16_t>(found->y - 30)).i16(0);
        drop.boolean(true);
        out.push_back(std::move(drop));
        monsters_.erase(found);
        // Another comes on a platform the player can reach.
        if (!plan_.kill_spots.empty() || !plan_.traps.empty())
            pending_.push_back({now_ + RESPAWN_AFTER_KILL_MS, next_kill_spot()});
    }
}

std::vector<Packet> FieldWorld::advance(int64_t ms) {
    now_ += ms;
    std::vector<Packet> out;
    for (auto it = buff_ends_.begin(); it != buff_ends_.end();) {
        if (it->first > now_) {
            ++it;
            continue;
        }
        Packet ended(BUFF_END_OPCODE);
        ended.i64(0).i64(BUFF_MASK);
        out.push_back(std::move(ended));
        it = buff_ends_.erase(it);
    }
    const int32_t owner = character_ ? character_->kit().character_id : 0;
    for (auto it = summoned_.begin(); it != summoned_.end();) {
        if (it->ends > now_) {
            ++it;
            continue;
        }
        out.push_back(remove_summon(owner, it->oid, true));
        it = summoned_.erase(it);
    }
    if (character_)
        for (Packet& packet : character_->advance(now_))
            out.push_back(std::move(packet));
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due > now_) {
            ++it;
            continue;
        }
        if (std::optional<Packet> packet = spawn(it->spot))
            out.push_back(std::move(*packet));
        it = pending_.erase(it);
    }
    return out;
}

Scenario::Call FieldWorld::serve(std::chrono::milliseconds time) {
    return [this, time](Connection& connection) -> std::string {
        using Clock = std::chrono::steady_clock;
        const auto send_all = [&connection](const std::vector<Packet>& packets) {
            for (const Packet& packet : packets)
                connection.send(packet);
        };
        const Clock::time_point begin = Clock::now();
        Clock::time_point last = begin;
        size_t noted = log_.size();
        while (!connection.closed() && !connection.stopping() &&
               (time.count() == 0 || Clock::now() - begin < time)) {
            if (std::optional<std::vector<uint8_t>> body = connection.receive(std::chrono::milliseconds(10)))
                send_all(receive(*body));
            for (; noted < log_.size(); ++noted)
                connection.note("field: " + log_[noted]);
            const Clock::time_point now = Clock::now();
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
            if (ms > 0) {
                last += std::chrono::milliseconds(ms);
                send_all(advance(ms));
            }
        }
        if (!figures_path_.empty() && !write_figures(figures_path_))
            connection.note("field: could not write the figures to " + figures_path_);
        if (rejected_ == 0)
            return "";
        for (const std::string& line : log_)
            if (line.rfind("rejected", 0) == 0)
                return std::to_string(rejected_) + " movement fragments rejected, the first: " + line;
        return "";
    };
}

}  // namespace pq::testserver
