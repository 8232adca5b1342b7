#pragma once

#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <cstdint>
#include <string>

namespace pq {

// Upgrade stones raise a worn item one step at a time, up to +10.
bool is_upgrade_stone(int32_t item_id);

// Applies upgrade stones to one worn item, one stone at a time or until a
// chosen step. The server rolls every stone: the window sends one use
// request, waits for the answer, paces the next one and stops by itself at
// the target, when the stones run out, when the item changes or when the
// server stops answering. It reads the step from the item itself, never
// from the answer.
class UIStoneUpgrade : public UIElement {
public:
    enum Buttons : uint16_t { BT_CLOSE = 0, BT_DOWN = 1, BT_UP = 2, BT_ONCE = 3, BT_STOP = 4, BT_UNTIL_1 = 5 };

    static constexpr Type TYPE = STONEUPGRADE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 300;
    static constexpr int16_t HEIGHT = 234;
    static constexpr int16_t MAX_STEP = 10;
    // The pause between an answer and the next stone of a run, counted down
    // in update steps of 8 ms.
    static constexpr int16_t PACING_MS = 330;
    static constexpr int16_t STEP_MS = 8;
    static constexpr int64_t ANSWER_TIMEOUT_NS = 4'000'000'000;

    // Nanoseconds of a steady clock; tests give their own.
    using Clock = int64_t (*)();
    // Null restores the steady clock.
    static void set_clock(Clock clock);

    UIStoneUpgrade(int32_t stone_id, int16_t equipped_slot);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Whether a stone is out (for less than the time-out) or a run goes on
    // in the shown window: another stone may not start a new window then.
    bool is_busy() const;
    // The server's answer to the stone out; the item itself tells the step.
    void handle_result(bool success);
    // The server answered without using the stone.
    void handle_no_result();

    // The worn item's step; -1 when it is gone or another item took its place.
    int16_t current_step() const;
    bool can_press(uint16_t id) const;

    int32_t get_stone_id() const { return stone_id_; }
    int16_t get_target() const { return target_; }
    bool is_running() const { return until_run_; }
    bool is_request_out() const { return request_out_; }
    int16_t get_stones_used() const { return stones_used_; }
    const Text& get_status() const { return status_; }
    const Text& get_title() const { return title_; }
    const Text& get_step_line() const { return step_line_; }
    const Text& get_stone_count() const { return stone_count_; }
    const Text& get_target_text() const { return target_value_; }
    // The button of that id; null when it was not built.
    const Button* get_button(uint16_t id) const;

private:
    void close();
    void refresh();
    void send_stone();
    void finish_run(const std::string& text);
    void set_status(const std::string& text, bool warn);
    int32_t stone_count() const;
    void set_enabled(uint16_t id, bool enabled);
    void set_visible(uint16_t id, bool visible);

    int32_t stone_id_;
    int16_t equipped_slot_;
    int32_t item_id_ = 0;
    int16_t target_ = 1;
    bool until_run_ = false;
    bool request_out_ = false;
    bool stop_requested_ = false;
    int16_t pacing_ = 0;
    int64_t sent_ns_ = 0;
    int16_t stones_used_ = 0;
    int16_t start_step_ = 0;
    int64_t change_key_ = -1;
    bool dragging_ = false;
    Point<int16_t> drag_offset_;
    Texture background_;
    Texture item_icon_;
    Texture stone_icon_;
    Text title_;
    Text step_line_;
    Text stone_name_;
    Text stone_count_;
    Text target_caption_;
    Text target_value_;
    Text status_;
};

}  // namespace pq
