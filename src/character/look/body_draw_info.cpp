/*
 * Builds the tables that place the sprites of a look, and answers queries from them. init empties
 * the tables and walks the body image frame by frame: a frame whose "action" is a string becomes a
 * BodyAction, and any other goes to read_stance_frame, which combines the map vectors of its parts
 * into anchors. The anchor and delay getters share find_or, which returns a fallback for an
 * unknown stance or frame. Since init rebuilds everything, pointers obtained from get_action do
 * not survive another call.
 */
#include "character/look/body_draw_info.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "character/look/look_layers.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr uint16_t DEFAULT_DELAY = 100;
// Frame numbers are 8-bit: a stance or action never has more frames.
constexpr int MAX_FRAMES = 256;

// The named vectors collected for one body layer of one frame; the first
// vector of a name wins.
class VectorGroup {
public:
    // Because the first vector of a name wins, the order in which parts are added sets their
    // priority.
    void add(std::string name, Point<int16_t> value) {
        for (const auto& [known, ignored] : entries_) {
            if (known == name) return;
        }
        entries_.emplace_back(std::move(name), value);
    }
    // An absent name counts as (0, 0), so the anchor sums in read_stance_frame need no special
    // cases.
    Point<int16_t> get(std::string_view name) const {
        for (const auto& [known, value] : entries_) {
            if (known == name) return value;
        }
        return {};
    }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, Point<int16_t>>> entries_;
};

// Searches with find rather than operator[], so a query never adds an entry to the table.
template <typename Value>
Value find_or(const std::array<std::unordered_map<uint8_t, Value>, STANCE_COUNT>& table, Stance stance,
              uint8_t frame, Value fallback) {
    const auto index = static_cast<std::size_t>(stance);
    if (index >= STANCE_COUNT) return fallback;
    const auto it = table[index].find(frame);
    return it == table[index].end() ? fallback : it->second;
}

}  // namespace

BodyAction::BodyAction(NxNode source) {
    stance = stance_by_name(source["action"].get_string());
    frame = source["frame"].to_uint8();
    move = anchor_vector(source["move"]);
    // Read wide and clamped, so that the magnitude of -32768 (or of a value
    // beyond 16 bits) never overflows.
    const int64_t raw = std::clamp<int64_t>(source["delay"].get_integer(0), -32768, 32767);
    // The sign is only a marker and is taken before the magnitude: -90 gives a non-attack frame of
    // 90 ms, while 0 gives an attack frame of 100 ms.
    attack_frame = raw >= 0;
    // -32768 becomes 32768 in the wide type and is then capped to 32767, the largest value delay
    // can hold.
    const int64_t magnitude = std::min<int64_t>(raw < 0 ? -raw : raw, 32767);
    delay = magnitude == 0 ? static_cast<int16_t>(DEFAULT_DELAY) : static_cast<int16_t>(magnitude);
}

// Needed before every fill: attack_delays_ is appended to, so a second init would otherwise list
// each attack frame twice.
void BodyDrawInfo::clear() {
    for (Anchors* table : {&body_positions_, &neck_positions_, &arm_positions_, &hand_positions_, &head_positions_,
                           &hair_positions_, &face_positions_}) {
        for (auto& frames : *table) frames.clear();
    }
    for (auto& frames : stance_delays_) frames.clear();
    body_actions_.clear();
    attack_delays_.clear();
}

void BodyDrawInfo::init() {
    init(nx_character);
}

void BodyDrawInfo::init(NxNode character) {
    clear();
    const NxNode body = character["00002000.img"];
    const NxNode head = character["00012000.img"];

    for (const NxNode child : body) {
        const std::string name = child.name();
        const NxNode head_stance = head[name];
        // The time from the action's start, saturating instead of wrapping.
        uint32_t total = 0;
        // The counter is an int because an 8-bit one would wrap to 0 before reaching 256. The
        // first missing number ends the child, so frames after a gap are not read.
        for (int f = 0; f < MAX_FRAMES; ++f) {
            const NxNode frame_node = child[static_cast<int32_t>(f)];
            if (!frame_node.exists()) break;
            const auto frame = static_cast<uint8_t>(f);

            if (frame_node["action"].data_type() == NxNode::STRING) {
                const BodyAction action(frame_node);
                body_actions_[name][frame] = action;
                // The time is stored before this frame's own delay is added, so it marks when the
                // frame starts. Delays of -90, 120 and 60 store 90 and 210: the first frame is no
                // attack frame, but its 90 ms still count.
                if (action.attack_frame) {
                    attack_delays_[name].push_back(static_cast<uint16_t>(total));
                }
                total = std::min<uint32_t>(total + static_cast<uint32_t>(action.delay), 65535);
            } else {
                read_stance_frame(stance_by_name(name), frame, frame_node, head_stance[static_cast<int32_t>(f)]);
            }
        }
    }
}

void BodyDrawInfo::read_stance_frame(Stance stance, uint8_t frame, NxNode source, NxNode head_frame) {
    const auto s = static_cast<std::size_t>(stance);

    // Read wide: a delay beyond 16 bits is long, not negative.
    const int64_t delay = source["delay"].get_integer(0);
    // Zero, negative and missing delays all become 100; 70000 is capped to 65535.
    stance_delays_[s][frame] = delay > 0 ? static_cast<uint16_t>(std::min<int64_t>(delay, 65535)) : DEFAULT_DELAY;

    std::array<VectorGroup, BODY_LAYER_COUNT> groups;
    for (const NxNode part : source) {
        const std::string part_name = part.name();
        if (part_name == "delay" || part_name == "face") continue;
        const BodyLayer layer = body_layer_by_name(part["z"].get_string());
        VectorGroup& group = groups[static_cast<std::size_t>(layer)];
        for (const NxNode vector : part["map"]) {
            group.add(vector.name(), anchor_vector(vector));
        }
    }
    // These vectors are added after those of the body image, so a name the body image already gave
    // for the head layer keeps its value.
    VectorGroup& head_group = groups[static_cast<std::size_t>(BodyLayer::HEAD)];
    for (const NxNode vector : head_frame["head"]["map"]) {
        head_group.add(vector.name(), anchor_vector(vector));
    }

    const VectorGroup& body = groups[static_cast<std::size_t>(BodyLayer::BODY)];
    const VectorGroup& arm_group = groups[static_cast<std::size_t>(BodyLayer::ARM)];
    // The fallback swaps the whole group, so "hand" and "navel" come from the same layer and their
    // difference stays meaningful.
    const VectorGroup& arm = arm_group.empty() ? groups[static_cast<std::size_t>(BodyLayer::ARM_OVER_HAIR)] : arm_group;
    const VectorGroup& hand = groups[static_cast<std::size_t>(BodyLayer::HAND_BELOW_WEAPON)];

    const Point<int16_t> navel = body.get("navel");
    const Point<int16_t> neck = body.get("neck");
    // Places the head so that its neck meets the body's neck. With a body neck of (-4, -30) and a
    // head neck of (1, -2) the head lies at (-5, -28); a brow of (0, -10) inside the head then
    // ends up at (-5, -38).
    const Point<int16_t> head_position = neck - head_group.get("neck");
    const Point<int16_t> brow = head_position + head_group.get("brow");

    body_positions_[s][frame] = navel;
    neck_positions_[s][frame] = neck;
    // The arm's navel is laid on the body's navel: hand (6, 2), arm navel (-3, 1) and body navel
    // (-7, -20) give (2, -19).
    arm_positions_[s][frame] = arm.get("hand") - arm.get("navel") + navel;
    // Stored as read; Body subtracts the \"handMove\" of its own sprite from it when it builds the
    // shift.
    hand_positions_[s][frame] = hand.get("handMove");
    head_positions_[s][frame] = head_position;
    // Hair and face both hang on the brow, so these two tables hold equal values.
    hair_positions_[s][frame] = brow;
    face_positions_[s][frame] = brow;
}

Point<int16_t> BodyDrawInfo::get_body_position(Stance stance, uint8_t frame) const {
    return find_or(body_positions_, stance, frame, Point<int16_t>());
}

Point<int16_t> BodyDrawInfo::get_neck_position(Stance stance, uint8_t frame) const {
    return find_or(neck_positions_, stance, frame, Point<int16_t>());
}

Point<int16_t> BodyDrawInfo::get_arm_position(Stance stance, uint8_t frame) const {
    return find_or(arm_positions_, stance, frame, Point<int16_t>());
}

Point<int16_t> BodyDrawInfo::get_hand_position(Stance stance, uint8_t frame) const {
    return find_or(hand_positions_, stance, frame, Point<int16_t>());
}

Point<int16_t> BodyDrawInfo::get_head_position(Stance stance, uint8_t frame) const {
    return find_or(head_positions_, stance, frame, Point<int16_t>());
}

Point<int16_t> BodyDrawInfo::get_hair_position(Stance stance, uint8_t frame) const {
    return find_or(hair_positions_, stance, frame, Point<int16_t>());
}

Point<int16_t> BodyDrawInfo::get_face_position(Stance stance, uint8_t frame) const {
    return find_or(face_positions_, stance, frame, Point<int16_t>());
}

uint16_t BodyDrawInfo::get_delay(Stance stance, uint8_t frame) const {
    return find_or(stance_delays_, stance, frame, DEFAULT_DELAY);
}

uint8_t BodyDrawInfo::next_frame(Stance stance, uint8_t frame) const {
    // Frame 255 wraps to 0 here, which is also the restart value, so both outcomes of the lookup
    // agree.
    const auto next = static_cast<uint8_t>(frame + 1);
    const auto index = static_cast<std::size_t>(stance);
    return index < STANCE_COUNT && stance_delays_[index].count(next) != 0 ? next : 0;
}

// The pointer refers into the table itself and is valid until the next init.
const BodyAction* BodyDrawInfo::get_action(const std::string& action, uint8_t frame) const {
    const auto frames = body_actions_.find(action);
    if (frames == body_actions_.end()) return nullptr;
    const auto it = frames->second.find(frame);
    return it == frames->second.end() ? nullptr : &it->second;
}

uint8_t BodyDrawInfo::next_action_frame(const std::string& action, uint8_t frame) const {
    const auto next = static_cast<uint8_t>(frame + 1);
    return get_action(action, next) != nullptr ? next : 0;
}

// The index counts attack frames only and is not a frame number: if frame 0 is no attack frame,
// index 0 means the first later frame that is one.
uint16_t BodyDrawInfo::get_attack_delay(const std::string& action, std::size_t index) const {
    const auto it = attack_delays_.find(action);
    if (it == attack_delays_.end() || index >= it->second.size()) return 0;
    return it->second[index];
}

BodyDrawInfo& body_draw_info() {
    // Constructed on the first call, so it does not depend on the order in which globals in
    // different source files are initialised.
    static BodyDrawInfo info;
    return info;
}

}  // namespace pq
