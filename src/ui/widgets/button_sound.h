#pragma once

#include <cstdint>
#include <functional>

namespace pq {

// The interface sounds the widgets play, numbered as Sound::Name.
enum class WidgetSound : int32_t {
    BT_MOUSE_CLICK = 0,
    BT_MOUSE_OVER = 1,
    DRAG_START = 11,
    DRAG_END = 12,
};

// Plays the named interface sound.
void play_widget_sound(WidgetSound sound);

// Tests watch the sounds through this; an empty function removes the watcher.
void set_widget_sound_observer(std::function<void(WidgetSound)> observer);

}  // namespace pq
