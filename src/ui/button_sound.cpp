/*
 * Hands a widget sound to one shared observer; with none set, the sound is dropped.
 */
#include "ui/button_sound.h"

#include <utility>

namespace pq {

namespace {

std::function<void(WidgetSound)>& observer() {
    // Created on first use, whichever function comes first.
    static std::function<void(WidgetSound)> instance;
    return instance;
}

}  // namespace

void play_widget_sound(WidgetSound sound) {
    if (observer()) {
        observer()(sound);
    }
}

void set_widget_sound_observer(std::function<void(WidgetSound)> watcher) { observer() = std::move(watcher); }

}  // namespace pq
