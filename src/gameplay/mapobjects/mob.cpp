/*
 * Loads a mob's stats, motions and attacks from the game data and draws it with its tint, level
 * tag, hp bar and shots. The constructor loads first, since the stance, the tag and the first move
 * build on loaded data. Stances are keys into the animation map, and a running attack's animation
 * takes their place until the mob dies. Server reports set fields such as the hp percent, which
 * later queries and draws read.
 */
#include "gameplay/mapobjects/mob.h"

#include "app/string_utils.h"
#include "character/level_gap_color.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "render/graphics_gl.h"

#include <algorithm>
#include <cmath>

namespace pq {
namespace {

// Steps of an attack's release delay when its data names none.
constexpr int32_t DEFAULT_ATTACK_AFTER_MS = 400;
// Kept undivided, unlike the attack delay, which read_attack turns into steps.
constexpr int32_t DEFAULT_COOLDOWN_MS = 2500;
// A battle monster is scaled up to this height, at most this much.
constexpr float BATTLE_HEIGHT = 170.0f;
constexpr float BATTLE_MAX_SCALE = 4.0f;
constexpr uint16_t BATTLE_MAX_AVOID = 15;
constexpr int64_t HP_BAR_MS = 2000;
constexpr int16_t FREEZE_TEXT_RISE = 18;

// Image names use seven digits: id 100100 is read from "0100100.img".
NxNode mob_image(int32_t id) {
    return nx_mob[zero_pad(id, 7) + ".img"];
}

bool has_children(NxNode node) {
    return node.size() > 0;
}

Rectangle<int16_t> read_range(NxNode range) {
    const NxNode lt = range["lt"];
    const NxNode rb = range["rb"];
    return Rectangle<int16_t>(static_cast<int16_t>(lt.x()), static_cast<int16_t>(rb.x()), static_cast<int16_t>(lt.y()),
                              static_cast<int16_t>(rb.y()));
}

Mob::Attack read_attack(NxNode node, NxNode mob_info) {
    Mob::Attack attack;
    attack.animation = Animation(node);
    const NxNode info = node["info"];
    if (const NxNode ball = info["ball"]; ball.exists()) {
        attack.ball = Animation(ball);
        attack.has_ball = true;
    }
    attack.range = read_range(info["range"]);
    attack.magic = info["magic"].get_integer(0) > 0;
    attack.ground = info["ground"].get_integer(0) > 0;
    // The same key is used for the attack and for the mob, so an attack without damage of its own
    // takes the mob's value of the same kind.
    const char* key = attack.magic ? "MADamage" : "PADamage";
    attack.damage = info[key].to_int32();
    if (attack.damage <= 0)
        attack.damage = mob_info[key].to_int32();
    const int64_t after_ms = info["attackAfter"].exists() ? info["attackAfter"].get_integer(0) : DEFAULT_ATTACK_AFTER_MS;
    // A step is 8 ms, so the default 400 ms gives 50 steps. Anything under 8 ms would divide to 0
    // and is raised to one step.
    attack.after = static_cast<int16_t>(std::clamp<int64_t>(after_ms / 8, 1, INT16_MAX));
    const int64_t cooldown = info["cooldown"].exists() ? info["cooldown"].get_integer(0) : DEFAULT_COOLDOWN_MS;
    attack.cooldown = static_cast<int32_t>(std::clamp<int64_t>(cooldown, INT32_MIN, INT32_MAX));
    return attack;
}

}  // namespace

// One target serves all mobs, so setting it once per step is enough. Being a local static, it is
// built on first use.
MobTarget& Mob::target() {
    static MobTarget shared;
    return shared;
}

Mob::Mob(int32_t oid, int32_t template_id, int8_t mode, int8_t stance_byte, int16_t foothold, bool new_spawn,
         int8_t team_byte, Point<int16_t> position)
    : MapObject(oid), id(template_id), stance(0) {
    // Must come before the stance byte is applied and the tag is built: set_stance chooses among
    // the loaded animations, and the tag needs the level and name.
    load(team_byte);
    set_position(position);
    controlled = mode > 0;
    phobj.fhid = static_cast<uint16_t>(foothold);
    settle = true;
    phobj.set_flag(PhysicsObject::TURN_AT_EDGES);
    apply_stance_byte(static_cast<uint8_t>(stance_byte));
    level_tag = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, "Lv " + std::to_string(level) + " " + name);
    level_tag_level = level;
    if (new_spawn) {
        // Both values are zeroed because draw blends from the last to the current opacity; a
        // leftover last value would flash the mob before its fade.
        opacity = 0.0f;
        last_opacity = 0.0f;
        fading_in = true;
    }
    if (controlled && stance == STAND)
        next_move();
}

void Mob::load(int8_t team_byte) {
    NxNode src = mob_image(id);
    // Taken before the link is followed, so stats stay the mob's own while motions and attacks
    // come from the linked image. The link is followed once, not through a chain.
    const NxNode info = src["info"];
    if (const int64_t link = info["link"].get_integer(0); link > 0 && link <= INT32_MAX)
        src = mob_image(static_cast<int32_t>(link));

    level = info["level"].to_int16();
    max_hp = info["maxHP"].to_int32();
    // The data gives a percentage offset from normal: 0 becomes 0.1, -30 becomes 0.07 and -100
    // stands still. Flying uses half the factor, so 0 becomes 0.05.
    speed = (static_cast<float>(info["speed"].get_real(0)) + 100.0f) * 0.001f;
    fly_speed = (static_cast<float>(info["flySpeed"].get_real(0)) + 100.0f) * 0.0005f;
    pa_damage = info["PADamage"].to_int16();
    ma_damage = info["MADamage"].to_int16();
    pd_damage = info["PDDamage"].to_uint16();
    md_damage = info["MDDamage"].to_uint16();
    accuracy = info["acc"].to_int16();
    avoid = info["eva"].to_uint16();
    knockback = info["pushed"].to_uint16();
    undead = info["undead"].get_bool();
    body_attack = info["bodyAttack"].get_bool();
    no_flip = info["noFlip"].get_bool();
    ai = info["ai"].get_bool();
    not_attack = info["notAttack"].get_bool();
    boss = info["boss"].get_bool();
    // Abilities follow from which motions have frames, and flying counts as moving.
    can_jump = has_children(src["jump"]);
    can_fly = has_children(src["fly"]);
    can_move = has_children(src["move"]) || can_fly;

    // A motion without frames gets no entry, which is how set_stance knows to fall back.
    const auto add = [this](uint8_t key, NxNode node) {
        if (has_children(node))
            animations.emplace(key, Animation(node));
    };
    if (can_fly) {
        add(STAND, src["fly"]);
        add(MOVE, src["fly"]);
    } else {
        add(STAND, src["stand"].exists() ? src["stand"] : src["move"]);
        add(MOVE, src["move"]);
    }
    add(JUMP, src["jump"]);
    add(HIT, src["hit1"]);
    add(DIE, src["die1"]);

    // Attacks must be numbered without a gap: with attack1 and attack3 but no attack2, only the
    // first is loaded.
    for (int i = 1; i <= 9; ++i) {
        const NxNode node = src["attack" + std::to_string(i)];
        if (!has_children(node))
            break;
        attacks.push_back(read_attack(node, info));
    }
    if (!attacks.empty()) {
        // Room for the shots a fighting mob has in flight at once, and as
        // many kept balls, made now from its attacks' balls: a shot copies
        // its ball into one of them, so a steady step allocates nothing.
        shots.reserve(SHOTS_KEPT);
        spare_balls.reserve(SHOTS_KEPT);
        // These pointers stay valid because attacks no longer grows at this point.
        std::vector<const Animation*> balls;
        for (const Attack& attack : attacks) {
            if (attack.has_ball)
                balls.push_back(&attack.ball);
        }
        // The balls are dealt out in turn: two kinds give first, second, first, second. Without
        // any ball nothing is kept.
        for (size_t i = 0; !balls.empty() && i < SHOTS_KEPT; ++i)
            spare_balls.push_back(*balls[i % balls.size()]);
    }

    // Names are keyed by the plain id, but sounds by the seven-digit one.
    name = nx_string["Mob.img"][std::to_string(id)]["name"].get_string();
    const NxNode sounds = nx_sound["Mob.img"][zero_pad(id, 7)];
    hit_sound = Sound(sounds["Damage"]);
    die_sound = Sound(sounds["Die"]);
    if (can_fly)
        phobj.type = PhysicsObject::FLYING;

    team = team_byte;
    if (team == BATTLE_TEAM) {
        // Creates an empty stand animation if none was loaded, so there is always one to measure.
        const Animation& stand = animations.try_emplace(STAND).first->second;
        const int16_t height = stand.get_dimensions().y();
        // The lower bound avoids a division by zero. Art 100 high is scaled by 1.7; art 34 high
        // would need 5 and is held at 4.
        if (height >= 1 && height < BATTLE_HEIGHT)
            scale = std::min(BATTLE_HEIGHT / static_cast<float>(height), BATTLE_MAX_SCALE);
        battle = true;
        pd_damage = std::min(pd_damage, BATTLE_MAX_DEFENCE);
        md_damage = std::min(md_damage, BATTLE_MAX_DEFENCE);
        avoid = std::min(avoid, BATTLE_MAX_AVOID);
    }
}

Animation* Mob::stance_animation() {
    const auto found = animations.find(stance);
    return found == animations.end() ? nullptr : &found->second;
}

const Animation* Mob::stance_animation() const {
    const auto found = animations.find(stance);
    return found == animations.end() ? nullptr : &found->second;
}

// An attack index that is negative or past the list means the stance is shown, as does dying. The
// empty fallback is static because a reference to it is returned.
const Animation& Mob::get_animation() const {
    static const Animation none;
    if (attack_index >= 0 && static_cast<size_t>(attack_index) < attacks.size() && !dying)
        return attacks[static_cast<size_t>(attack_index)].animation;
    const Animation* animation = stance_animation();
    return animation ? *animation : none;
}

// A stance without an animation falls back to standing, or to the map's first entry if the mob
// cannot stand either. With no animations at all the stance stays as it was.
void Mob::set_stance(uint8_t wanted) {
    if (wanted == stance)
        return;
    if (animations.count(wanted) == 0) {
        if (animations.empty())
            return;
        wanted = animations.count(STAND) != 0 ? static_cast<uint8_t>(STAND) : animations.begin()->first;
    }
    // Tested again after the fallback: a standing mob asked for a missing jump must not restart
    // its stand animation.
    if (wanted == stance)
        return;
    stance = wanted;
    animations[stance].reset();
}

// Bit 0 is the facing and the rest is the stance. Byte 5 gives stance 4 unflipped, and byte 4 the
// same stance flipped. A rest of 0 means moving, and 12 or more means standing.
void Mob::apply_stance_byte(uint8_t byte) {
    flip = (byte & 1) == 0;
    uint8_t rest = byte & 0xFE;
    if (rest == 0)
        rest = MOVE;
    else if (rest >= 12)
        rest = STAND;
    set_stance(rest);
}

bool Mob::is_mirrored() const {
    // The ai flag reverses the sense of flip, while no_flip rules mirroring out altogether.
    return !no_flip && flip != ai;
}

Point<int16_t> Mob::head_at(Point<int16_t> p) const {
    const Animation* animation = stance_animation();
    const Point<int16_t> head = animation ? animation->get_head() : Point<int16_t>();
    const auto hx = static_cast<int32_t>(static_cast<float>(head.x()) * scale);
    const auto hy = static_cast<int32_t>(static_cast<float>(head.y()) * scale);
    const int32_t x = is_mirrored() ? p.x() - hx : p.x() + hx;
    return Point<int16_t>(static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX)),
                          static_cast<int16_t>(std::clamp<int32_t>(p.y() + hy, INT16_MIN, INT16_MAX)));
}

int16_t Mob::middle_y(Point<int16_t> p) const {
    return static_cast<int16_t>((head_at(p).y() + p.y()) / 2);
}

int32_t Mob::estimated_hp() const {
    // A battle mob, or one without a known maximum, counts as having endless hp.
    if (max_hp <= 0 || battle)
        return INT32_MAX;
    // The percent comes from a packet: anything outside 1..100 counts as
    // not reported yet.
    const int64_t percent = hp_percent;
    if (percent <= 0 || percent > 100)
        return max_hp;
    // Multiplied in 64 bits: 2,000,000,000 at 50 percent would overflow 32 bits before the
    // division.
    return static_cast<int32_t>(int64_t{max_hp} * percent / 100);
}

bool Mob::is_in_range(const Rectangle<int16_t>& box) const {
    if (!active)
        return false;
    const Animation* animation = stance_animation();
    const Rectangle<int16_t> bounds = animation ? animation->get_bounds() : Rectangle<int16_t>();
    // In 32 bits: a scaled-up frame box or a mob near the 16-bit edge must
    // not wrap onto the box. The scale is at most a few times, so the product
    // of a 16-bit edge stays far inside 32 bits.
    const auto scaled = [this](int16_t v) {
        return scale == 1.0f ? int32_t{v} : static_cast<int32_t>(static_cast<float>(v) * scale);
    };
    const Point<int16_t> p = get_position();
    const int32_t left = scaled(bounds.left()) + p.x();
    const int32_t right = scaled(bounds.right()) + p.x();
    const int32_t top = scaled(bounds.top()) + p.y();
    const int32_t bottom = scaled(bounds.bottom()) + p.y();
    // Edges are inclusive, so boxes that just touch count as meeting.
    return left <= box.right() && box.left() <= right && top <= box.bottom() && box.top() <= bottom;
}

void Mob::draw(double view_x, double view_y, float alpha) const {
    if (animations.empty())
        return;
    const Point<int16_t> p = phobj.get_absolute(view_x, view_y, alpha);
    const Point<int16_t> head = head_at(p);

    // The state remembers whether the text is built, so it is made when freezing begins and not on
    // every frame.
    if (freeze_text_state != (frozen ? 2 : 0)) {
        freeze_text_state = frozen ? 2 : 0;
        if (frozen)
            freeze_text = Text(Text::BOLD_13, Text::CENTER, Text::PALE_SKY_BLUE, "freeze");
    }
    if (frozen)
        freeze_text.draw(DrawParams(Point<int16_t>(head.x(), static_cast<int16_t>(head.y() - FREEZE_TEXT_RISE))));

    // Effects are drawn outside the removed test, so those still playing outlast the mob's body;
    // the shots below do too.
    effects.draw_below(p, alpha);
    if (!removed) {
        // Blended between steps like the position: from 0.2 to 0.6 at alpha 0.5 gives 0.4.
        float a = opacity;
        if (alpha <= 0.0f)
            a = last_opacity;
        else if (alpha < 1.0f)
            a = last_opacity + (opacity - last_opacity) * alpha;
        const float xscale = is_mirrored() ? -scale : scale;
        const auto params = [&](Color colour) { return DrawParams(p, p, {}, xscale, scale, colour, 0.0f); };
        const Animation& animation = get_animation();
        // The first state that holds decides the tint, so a frozen mob that is also stunned looks
        // frozen. Freezing draws the art twice, with the blue copy on top.
        if (frozen) {
            animation.draw(params(Color(1.0f, 1.0f, 1.0f, 1.0f)), alpha);
            animation.draw(params(Color(0.5f, 0.7f, 1.0f, a)), alpha);
        } else if (orange_tint) {
            animation.draw(params(Color(1.0f, 0.45f, 0.2f, a)), alpha);
        } else if (green_tint) {
            animation.draw(params(Color(0.5f, 1.0f, 0.5f, a)), alpha);
        } else if (!dying && AuraManager::get().is_mob_chilled(oid)) {
            animation.draw(params(Color(0.68f, 0.84f, 1.0f, a)), alpha);
        } else if (stunned) {
            animation.draw(params(Color(1.0f, 1.0f, 0.5f, a)), alpha);
        } else {
            animation.draw(params(Color(1.0f, 1.0f, 1.0f, a)), alpha);
        }
        draw_level_tag(p, a);
        if (id == MONUMENT) {
            // The top of its art anchors the siege plate; the owner's crest
            // sits on it.
            const auto art_top = static_cast<int32_t>(static_cast<float>(animation.get_origin().y()) * scale);
            QuillCityState::get().mark_monument_drawn(
                p, static_cast<int16_t>(std::clamp<int32_t>(p.y() - art_top, INT16_MIN, INT16_MAX)));
        }
        if (hp_bar_visible && id != MONUMENT && !dying && hp_percent > 0)
            hp_bar.draw(head, hp_percent);
    }
    effects.draw_above(p, alpha);
    if (!removed && !dying)
        AuraManager::get().draw_mob_status(oid, p, head, scale, alpha);
    for (const Shot& shot : shots) {
        // Area shots have no ball in flight to draw, and finished ones are skipped.
        if (shot.area || shot.done)
            continue;
        const Point<int16_t> at(round_to_int16(view_x + shot.x), round_to_int16(view_y + shot.y));
        // The ball's art is used as it is when flying left and mirrored when flying right.
        shot.ball.draw(DrawParams(at, at, {}, shot.speed_x > 0.0 ? -1.0f : 1.0f, 1.0f, 1.0f, 0.0f), alpha);
    }
}

void Mob::draw_level_tag(Point<int16_t> p, float a) const {
    if (a <= 0.0f || level_tag.empty())
        return;
    const int16_t w = level_tag.width();
    // The plate is 8 wider than the text, with its corners cut. For a text 40 wide, the 46 wide
    // middle sits between two columns that are one pixel wide and 13 high instead of 15.
    const int32_t d = w + 8;
    const int32_t left = p.x() - d / 2;
    const float shade = 0.9f * a;
    constexpr float R = 24.0f / 255.0f;
    constexpr float G = 20.0f / 255.0f;
    constexpr float B = 36.0f / 255.0f;
    const auto s16 = [](int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); };
    GraphicsGL& gl = GraphicsGL::get();
    gl.draw_rectangle(s16(left + 1), s16(p.y() + 3), s16(w + 6), 15, R, G, B, shade);
    gl.draw_rectangle(s16(left), s16(p.y() + 4), 1, 13, R, G, B, shade);
    gl.draw_rectangle(s16(left + w + 7), s16(p.y() + 4), 1, 13, R, G, B, shade);
    // Both levels may sit anywhere in 16 bits: the gap is taken wide and held.
    const int16_t gap = s16(int32_t{level_tag_level} - target().player_level);
    level_tag.draw(DrawParams(p, level_gap_color(gap, a)));
}

void Mob::show_effect(const Animation& effect, bool at_feet, int8_t z, bool flip_effect) {
    if (!active)
        return;
    // The offset is taken relative to the mob, and draw adds the current position, so the effect
    // follows it. The head offset is the one of the stance at this moment.
    const Point<int16_t> at = at_feet ? Point<int16_t>() : head_at(Point<int16_t>());
    effects.add(effect, DrawParams(at, at, {}, flip_effect ? -1.0f : 1.0f, 1.0f, 1.0f, 0.0f), z);
}

void Mob::show_hp(int8_t percent, int16_t) {
    hp_percent = std::clamp<int8_t>(percent, 0, 100);
    // Each report restarts the full display time.
    hp_bar_time = HP_BAR_MS;
    hp_bar_visible = true;
}

MobAttack Mob::get_touch_attack() const {
    // A mob that does not hurt by touch gives a default attack without setting valid.
    if (!body_attack)
        return MobAttack();
    MobAttack attack;
    attack.watk = pa_damage;
    attack.mobid = id;
    attack.oid = oid;
    attack.origin = get_position();
    attack.valid = true;
    return attack;
}

}  // namespace pq
