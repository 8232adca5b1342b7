#pragma once

namespace pq {

// A value of the look's animation as it was before and after the last step,
// and the fraction of that step at which it switched, so that a frame drawn
// between two steps shows the right one.
template <typename T>
class StepValue {
public:
    StepValue() = default;
    explicit StepValue(T value) : now_(value), before_(value) {}

    // The value after the last step when alpha has reached the switch point,
    // else the value before it.
    T get(float alpha) const { return alpha >= threshold_ ? now_ : before_; }
    T get() const { return now_; }
    T get_before() const { return before_; }
    float get_threshold() const { return threshold_; }

    // Both values become v; the switch point stays.
    void set(T value) {
        now_ = value;
        before_ = value;
    }
    // The value switches to v at fraction t of the step.
    void next(T value, float threshold) {
        before_ = now_;
        now_ = value;
        threshold_ = threshold;
    }
    // Nothing changed in this step.
    void normalize() { before_ = now_; }

    bool operator==(T value) const { return now_ == value; }
    bool operator!=(T value) const { return now_ != value; }

private:
    T now_{};
    T before_{};
    float threshold_ = 0.0f;
};

}  // namespace pq
