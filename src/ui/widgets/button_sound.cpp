#include "ui/widgets/button_sound.h"

#include "audio/sound.h"

#include <utility>

namespace pq {

namespace {

std::function<void(WidgetSound)>& observer() {
    static std::function<void(WidgetSound)> instance;
    return instance;
}

static_assert(static_cast<int>(WidgetSound::BT_MOUSE_CLICK) == Sound::BtMouseClick);
static_assert(static_cast<int>(WidgetSound::BT_MOUSE_OVER) == Sound::BtMouseOver);
static_assert(static_cast<int>(WidgetSound::DRAG_START) == Sound::DragStart);
static_assert(static_cast<int>(WidgetSound::DRAG_END) == Sound::DragEnd);

}  // namespace

void play_widget_sound(WidgetSound sound) {
    Sound(static_cast<Sound::Name>(sound)).play();
    if (observer()) {
        observer()(sound);
    }
}

void set_widget_sound_observer(std::function<void(WidgetSound)> watcher) { observer() = std::move(watcher); }

}  // namespace pq
