/*
 * Builds an NPC from its art and strings, then moves, poses, voices and draws it. The constructor
 * fills animations_ and states_ together, and stance_ is the key that update, draw and inrange
 * look up in animations_. Each step runs the physics first, then turns a stopped walker, picks a
 * new pose when the animation ends and advances the speech timer. draw places the quest mark and
 * the balloon by the height of the current pose.
 */
#include "gameplay/mapobjects/npc.h"

#include "app/string_utils.h"
#include "character/look/char_look.h"
#include "character/quill_bounty_state.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/npc_displays.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/look_entry.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace pq {

namespace {

constexpr int32_t STEP_MS = 8;
// The first line waits id % 4000 + 500 ms; a line shows id % 2000 + 4000 ms,
// the pause after it lasts id % 2000 + 2000 ms.
constexpr int32_t FIRST_LINE_MS = 500;
constexpr int32_t LINE_MS = 4000;
constexpr int32_t PAUSE_MS = 2000;

bool is_walking(const std::string& stance) { return stance == "move" || stance == "walk"; }

// A uniform pick among count states. One generator seeded once serves every
// NPC: a pose needs no fresh seed, and opening the random device on every
// pick would cost a system call in the step.
std::size_t random_state(std::size_t count) {
    static std::mt19937 generator{std::random_device{}()};
    // count must be at least 1: for 0 the upper bound would wrap round to the largest size_t.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

// get_spoken_line returns a reference, so the empty answer needs an object that outlives the call.
const std::string NO_LINE;

int16_t clamp16(int32_t value) {
    // Keeps a sum past the int16 range at its edge instead of wrapping: 32760 + 18 gives 32767.
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

Npc::Npc(int32_t id, int32_t oid, bool spawn_flip, int16_t foothold, Point<int16_t> position)
    : MapObject(oid), id_(id), flip_(!spawn_flip) {
    // The file name has the id padded to seven digits: 9000 reads 0009000.img.
    NxNode src = nx_npc[zero_pad(id, 7) + ".img"];
    const NxNode strings = nx_string["Npc.img"][std::to_string(id)];
    // A link swaps the art and the info for those of another NPC. The strings were looked up by
    // the NPC's own id, so name, function and lines stay its own.
    if (const std::string link = src["info"]["link"].get_string(); !link.empty())
        src = nx_npc[link + ".img"];

    const NxNode info = src["info"];
    hide_name_ = info["hideName"].get_bool();
    scripted_ = info["script"].size() > 0 || info["shop"].get_bool();

    // The lines of each speaking child, taken in the byte order of the
    // children's names.
    std::map<std::string, std::vector<std::string>> speech;
    for (const NxNode child : src) {
        const std::string name = child.name();
        if (name != "info") {
            animations_.emplace(name, Animation(child));
            // The names are also kept in a list so that update() can pick one by index.
            states_.push_back(name);
        }
        for (const NxNode line : child["speak"]) {
            // A speak entry holds a key into the NPC's strings, not the text itself. Other kinds
            // of entry give an empty line, which is left out of lines_ below.
            const NxNode text = line.data_type() == NxNode::STRING ? strings[line.get_string()] : NxNode();
            speech[name].push_back(text.get_string());
        }
    }

    name_ = strings["name"].get_string();
    func_ = strings["func"].get_string();
    name_label_ = Text(Text::BOLD_13, Text::CENTER, Text::YELLOW, Text::NAMETAG, name_);
    func_label_ = Text(Text::BOLD_13, Text::CENTER, Text::YELLOW, Text::NAMETAG, func_);

    phobj.fhid = static_cast<uint16_t>(foothold);
    set_position(position);

    load_quest_mark_art();
    update_quest_mark();

    for (const auto& [name, lines] : speech)
        for (const std::string& line : lines)
            if (!line.empty())
                lines_.push_back(line);
    // For id 2005 the first line comes after 2005 + 500 = 2505 ms, shows for 5 + 4000 = 4005 ms
    // and is followed by a pause of 2005 ms, so NPCs with different ids tend not to speak in step.
    speak_timer_ = id % 4000 + FIRST_LINE_MS;
}

void Npc::set_imitated(const LookEntry& entry) {
    look_ = CharLook(entry);
    imitated_ = true;
}

const Animation* Npc::reference_animation() const {
    if (const auto it = animations_.find(stance_); it != animations_.end())
        return &it->second;
    // A stance without art falls back to the first animation, so the mark and balloon still have a
    // height to hang on.
    return animations_.empty() ? nullptr : &animations_.begin()->second;
}

// line_index_ already points at the next line while one is shown, so the spoken one has its own
// index.
const std::string& Npc::get_spoken_line() const { return speaking_ ? lines_[spoken_index_] : NO_LINE; }

void Npc::draw(double view_x, double view_y, float alpha) const {
    const Point<int16_t> p = phobj.get_absolute(view_x, view_y, alpha);
    if (imitated_) {
        look_.draw_at(p, flip_, Stance::STAND1, Expression::DEFAULT);
    } else if (const auto it = animations_.find(stance_); it != animations_.end()) {
        it->second.draw(DrawParams(p, flip_), alpha);
    }

    if (id_ == BOUNTY_BOARD)
        draw_bounty_board(QuillBountyState::get(), p);
    else if (id_ == CITY_BANNER)
        draw_city_banner(p, Stage::get().get_map_id(), flip_);

    const Animation* reference = reference_animation();
    // Without any animation there is no height to place the mark or balloon by, so neither is
    // drawn.
    if (reference == nullptr)
        return;
    // With the feet at y 300 and an origin of 80 the top is 220, which puts the mark at 210 and
    // the balloon at 212.
    const int32_t top = p.y() - reference->get_origin().y();
    if (quest_mark_ != NO_MARK)
        mark_animation_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(p.x() + 22), clamp16(top - 10))), alpha);
    if (speaking_)
        balloon_.draw(Point<int16_t>(p.x(), clamp16(top - 8)));
}

void Npc::draw_name(double view_x, double view_y, float alpha) const {
    if (hide_name_)
        return;
    const Point<int16_t> p = phobj.get_absolute(view_x, view_y, alpha);
    name_label_.draw(DrawParams(Point<int16_t>(p.x(), clamp16(p.y() - 4))));
    func_label_.draw(DrawParams(Point<int16_t>(p.x(), clamp16(p.y() + 18))));
}

int8_t Npc::update(const Physics& physics) {
    if (!active)
        return get_layer();

    // The physics slows a grounded object that no force pushes; a walker
    // pushes just as hard, so it keeps one pixel per step.
    const bool walking = is_walking(stance_) && phobj.is_flag_set(PhysicsObject::TURN_AT_EDGES);
    if (walking && phobj.on_ground)
        phobj.hforce = Physics::ground_drag(phobj);
    physics.move_object(phobj);

    // The physics clears the flag where it stops the walker: turn round.
    if (is_walking(stance_) && !phobj.is_flag_set(PhysicsObject::TURN_AT_EDGES)) {
        flip_ = !flip_;
        phobj.hspeed = flip_ ? 1.0 : -1.0;
        phobj.set_flag(PhysicsObject::TURN_AT_EDGES);
    }

    if (const auto it = animations_.find(stance_); it != animations_.end()) {
        // The pick may be the current pose, in which case set_stance returns without touching it.
        if (it->second.update() && !states_.empty())
            set_stance(states_[random_state(states_.size())]);
    }
    if (quest_mark_ != NO_MARK)
        mark_animation_.update();
    update_speech();
    return get_layer();
}

void Npc::update_speech() {
    if (lines_.empty())
        return;
    // Nothing is counted for an NPC without lines, which also keeps the modulo below from dividing
    // by zero.
    speak_timer_ -= STEP_MS;
    if (speak_timer_ > 0)
        return;
    if (speaking_) {
        balloon_.expire();
        speaking_ = false;
        speak_timer_ = id_ % 2000 + PAUSE_MS;
    } else {
        balloon_.change_text(lines_[line_index_]);
        spoken_index_ = line_index_;
        line_index_ = (line_index_ + 1) % lines_.size();
        speaking_ = true;
        speak_timer_ = id_ % 2000 + LINE_MS;
    }
}

void Npc::set_stance(const std::string& name) {
    if (name == stance_)
        return;
    // The name is taken even when no animation has it; the NPC's own art is then not drawn, and
    // its speed is left alone.
    stance_ = name;
    const auto it = animations_.find(name);
    if (it == animations_.end())
        return;
    it->second.reset();
    if (is_walking(name)) {
        // A walker sets off the way it faces at one pixel per step; the flag makes the physics
        // stop it at an edge, where update() turns it.
        phobj.hspeed = flip_ ? 1.0 : -1.0;
        phobj.set_flag(PhysicsObject::TURN_AT_EDGES);
    } else {
        // Without this a pose picked in mid-walk would slide on.
        phobj.hspeed = 0.0;
    }
}

bool Npc::inrange(Point<int16_t> cursor, Point<int16_t> view) const {
    if (!active)
        return false;
    // Adding the view offset turns the map position into a screen position, to match the cursor.
    const Point<int16_t> s = get_position() + view;
    Point<int16_t> size;
    if (const auto it = animations_.find(stance_); it != animations_.end())
        size = it->second.get_dimensions();
    // The box is centred on the NPC and rises from its feet: 60 x 80 at (400, 300) covers x 370 to
    // 430 and y 220 to 300, edges included.
    const int32_t left = s.x() - size.x() / 2;
    const int32_t right = s.x() + size.x() / 2;
    const int32_t top = s.y() - size.y();
    const int32_t bottom = s.y();
    // Without art for the stance the box is a single point, which must not catch the cursor.
    if (left == right && top == bottom)
        return false;
    return left <= cursor.x() && cursor.x() <= right && top <= cursor.y() && cursor.y() <= bottom;
}

}  // namespace pq
