#pragma once

#include "ui/widgets/button_sound.h"

#include <vector>

namespace pq::test {

// Records every widget sound played while it lives.
class WidgetSoundRecorder {
public:
    WidgetSoundRecorder() {
        set_widget_sound_observer([this](WidgetSound s) { played.push_back(s); });
    }
    ~WidgetSoundRecorder() { set_widget_sound_observer({}); }
    WidgetSoundRecorder(const WidgetSoundRecorder&) = delete;
    WidgetSoundRecorder& operator=(const WidgetSoundRecorder&) = delete;

    // Returns what was played since the last call and forgets it.
    std::vector<WidgetSound> take() {
        std::vector<WidgetSound> out;
        out.swap(played);
        return out;
    }

    std::vector<WidgetSound> played;
};

}  // namespace pq::test
