/*
 * Lets the player choose a channel from a grid and ask the server for the move. Mouse clicks and
 * arrow keys change only the selection; the change button and the return key both lead to
 * change_channel, which stores the new channel before the answer is known and gives the old one to
 * the game state. restore_channel puts both marks back on one channel. channel_at and cell_corner
 * convert between cursor and cell with the same grid constants, so marks and clicks agree only
 * while both use them.
 */
#include "ui/windows/system/ui_channel.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/hud/channel_load_data.h"
#include "ui/windows/system/system_requests.h"

#include <memory>
#include <string>

namespace pq {

namespace {

constexpr Point<int16_t> WINDOW_SIZE{370, 168};
constexpr Point<int16_t> EMBLEM_AT{16, 30};
// Labels sit 9 right of and 5 below the corner of their cell, which starts at GRID_ORIGIN.
constexpr Point<int16_t> LABEL_ORIGIN{21, 61};

NxNode channel_node() { return nx_ui["UIWindow2.img"]["Channel"]; }

}  // namespace

UIChannel::UIChannel() : UIDragElement<PosCHANNEL>(Point<int16_t>(WINDOW_SIZE.x(), 20)) {
    const Configuration& config = Configuration::get();
    const uint8_t world = config.get_world();
    current_channel_ = selected_channel_ = config.get_channel();
    const uint8_t count = ChannelLoadData::get().get_channel_count(static_cast<int8_t>(world));
    // Without a known count for the world, the full grid of 20 is offered.
    channel_count_ = count == 0 ? DEFAULT_COUNT : count;

    const NxNode art = channel_node();
    for (const char* name : {"backgrnd", "backgrnd2", "backgrnd3"})
        sprites.emplace_back(art[name], DrawParams(Point<int16_t>(0, 0)));
    sprites.emplace_back(art["world"][std::to_string(world)], DrawParams(EMBLEM_AT));

    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancel"]);
    buttons[BT_CHANGE] = std::make_unique<PelkoButton>(art["BtChange"]);
    selection_mark_ = Texture(art["channel1"]);
    current_mark_ = Texture(art["channel0"]);

    for (int16_t row = 0; row < ROWS; ++row)
        for (int16_t column = 0; column < COLUMNS; ++column) {
            const int16_t index = static_cast<int16_t>(row * COLUMNS + column);
            // Leaves only the inner loop; the rows after it start at a higher index and stop at
            // once.
            if (index >= channel_count_)
                break;
            const Point<int16_t> at(static_cast<int16_t>(LABEL_ORIGIN.x() + CELL_WIDTH * column),
                                    static_cast<int16_t>(LABEL_ORIGIN.y() + CELL_HEIGHT * row));
            channel_labels_.emplace_back(art["ch"][std::to_string(index)], DrawParams(at));
        }

    dimension = WINDOW_SIZE;
}

Point<int16_t> UIChannel::cell_corner(uint8_t index) {
    return {static_cast<int16_t>(GRID_ORIGIN.x() + CELL_WIDTH * (index % COLUMNS)),
            static_cast<int16_t>(GRID_ORIGIN.y() + CELL_HEIGHT * (index / COLUMNS))};
}

uint8_t UIChannel::channel_at(Point<int16_t> cursor) const {
    // Computed in 32 bits so that the differences cannot wrap.
    const int32_t dx = int32_t{cursor.x()} - position.x() - GRID_ORIGIN.x();
    const int32_t dy = int32_t{cursor.y()} - position.y() - GRID_ORIGIN.y();
    // Negative distances must go before the division, which rounds towards zero and would put a
    // cursor just left of the grid into column 0.
    if (dx < 0 || dy < 0 || dx >= CELL_WIDTH * COLUMNS || dy >= CELL_HEIGHT * ROWS)
        return NO_CHANNEL;
    // A cursor 78 right of and 24 below the grid corner is in row 1, column 1, which is index 6.
    // Cells past the last channel count as none.
    const int32_t index = (dy / CELL_HEIGHT) * COLUMNS + dx / CELL_WIDTH;
    return index < channel_count_ ? static_cast<uint8_t>(index) : NO_CHANNEL;
}

void UIChannel::change_channel() {
    if (selected_channel_ != current_channel_) {
        // Taken before the overwrite below, as the game state needs it to go back.
        const uint8_t previous = current_channel_;
        Configuration::get().set_channel(selected_channel_);
        current_channel_ = selected_channel_;
        UI::get().disable();
        // The game state watches for the answer: a refusal, or none, brings
        // clicks and the old channel back.
        if (auto* game = dynamic_cast<UIStateGame*>(&UI::get().get_state()))
            game->begin_channel_change(previous);
        // Sent last, so that clicks are off and the game state is already watching when an answer
        // arrives.
        UI::get().host().send_packet(change_channel_packet(selected_channel_));
    }
    deactivate();
}

// Moves both marks but does not touch the configured channel.
void UIChannel::restore_channel(uint8_t channel) { current_channel_ = selected_channel_ = channel; }

Button::State UIChannel::button_pressed(uint16_t id) {
    if (id == BT_CANCEL)
        deactivate();
    else if (id == BT_CHANGE)
        change_channel();
    return Button::NORMAL;
}

Cursor::State UIChannel::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Cursor::State state = UIDragElementBase::send_cursor(clicked, cursor);
    // Read after the base class has handled the event, so a click that drags the window selects
    // nothing.
    if (clicked && !dragged) {
        const uint8_t index = channel_at(cursor);
        // NO_CHANNEL is 255 and never below the count, so this also rejects clicks outside the
        // cells. A click on the current channel leaves the selection as it is.
        if (index < channel_count_ && index != current_channel_)
            selected_channel_ = index;
    }
    return state;
}

void UIChannel::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        deactivate();
        return;
    }
    switch (keycode) {
    case KeyAction::LEFT:
        // Wraps from the first channel to the last: with 20 channels, 0 leads to 19.
        selected_channel_ = static_cast<uint8_t>((selected_channel_ == 0 ? channel_count_ : selected_channel_) - 1);
        break;
    case KeyAction::RIGHT:
        selected_channel_ =
            selected_channel_ >= channel_count_ - 1 ? uint8_t{0} : static_cast<uint8_t>(selected_channel_ + 1);
        break;
    case KeyAction::UP:
        // From the top row, adding 15 reaches the bottom row of the same column, so 2 leads to 17.
        // If that channel does not exist, the selection returns to the current one.
        selected_channel_ = static_cast<uint8_t>(selected_channel_ < COLUMNS ? selected_channel_ + 15
                                                                             : selected_channel_ - COLUMNS);
        if (selected_channel_ >= channel_count_)
            selected_channel_ = current_channel_;
        break;
    case KeyAction::DOWN:
        selected_channel_ = static_cast<uint8_t>(selected_channel_ + COLUMNS);
        // Past the last channel it wraps to the top row of the same column: 17 becomes 22, then 2.
        if (selected_channel_ >= channel_count_)
            selected_channel_ = static_cast<uint8_t>(selected_channel_ % COLUMNS);
        break;
    case KeyAction::RETURN:
        change_channel();
        break;
    default:
        break;
    }
}

void UIChannel::draw(float alpha) const {
    UIElement::draw(alpha);
    // Marks are drawn before the labels, so the labels stay on top.
    current_mark_.draw(DrawParams(position + cell_corner(current_channel_)));
    if (selected_channel_ != current_channel_)
        selection_mark_.draw(DrawParams(position + cell_corner(selected_channel_)));
    for (const Sprite& label : channel_labels_)
        label.draw(position, alpha);
}

void UIChannel::update() {
    UIElement::update();
    for (Sprite& label : channel_labels_)
        label.update();
}

}  // namespace pq
