#include "render/layered_animation.h"

#include "app/core/configuration.h"

#include <set>
#include <string>
#include <vector>

namespace pq {

namespace {

bool is_bitmap(const NxNode& node) {
    return node.data_type() == NxNode::BITMAP;
}

}  // namespace

void LayeredAnimation::load(NxNode src) {
    clear();
    if (!src.exists() || src.size() == 0) {
        return;
    }
    const NxNode first = *src.begin();
    const uint16_t count = src.size();

    if (is_bitmap(first)) {
        // An ordinary animation whose frames are the children.
        front_ = Animation(src);
    } else if (first.size() == 0 || !is_bitmap(*first.begin())) {
        front_ = Animation(first);
    } else if (count > 2) {
        // A sequence of two-layer frames: image "0" behind, image "1" in front.
        std::set<int16_t> numbers;
        for (const NxNode child : src) {
            const auto number = static_cast<int16_t>(parse_int_or(child.name(), -1));
            if (number >= 0) {
                numbers.insert(number);
            }
        }
        std::vector<NxNode> behind;
        std::vector<NxNode> in_front;
        for (const int16_t number : numbers) {
            const NxNode frame = src.child_string(std::to_string(number));
            if (const NxNode zero = frame["0"]; is_bitmap(zero)) {
                behind.push_back(zero);
            }
            if (const NxNode one = frame["1"]; is_bitmap(one)) {
                in_front.push_back(one);
            }
        }
        if (!in_front.empty()) {
            front_ = Animation(in_front);
            if (!behind.empty()) {
                back_ = Animation(behind);
                has_back_ = true;
            }
        } else if (!behind.empty()) {
            front_ = Animation(behind);
        }
    } else if (const NxNode one = src["1"]; one.exists() && one.size() > 0) {
        back_ = Animation(src["0"]);
        front_ = Animation(one);
        has_back_ = true;
    } else {
        front_ = Animation(src["0"]);
    }
    has_layers_ = true;
}

void LayeredAnimation::clear() {
    back_ = Animation();
    front_ = Animation();
    has_layers_ = false;
    has_back_ = false;
}

void LayeredAnimation::update() {
    if (!has_layers_) {
        return;
    }
    if (has_back_) {
        back_.update();
    }
    front_.update();
}

void LayeredAnimation::draw_back(const DrawParams& params, float alpha) const {
    if (has_layers_ && has_back_) {
        back_.draw(params, alpha);
    }
}

void LayeredAnimation::draw_front(const DrawParams& params, float alpha) const {
    if (has_layers_) {
        front_.draw(params, alpha);
    }
}

void LayeredAnimation::draw_below(const DrawParams& params, float alpha) const {
    if (!has_layers_) {
        return;
    }
    if (has_back_) {
        back_.draw(params, alpha);
    } else {
        front_.draw(params, alpha);
    }
}

void LayeredAnimation::draw_above(const DrawParams& params, float alpha) const {
    if (has_layers_ && has_back_) {
        front_.draw(params, alpha);
    }
}

}  // namespace pq
