// What the map-wide server packets of the demo name beyond the scenery: a
// field sound (Sound.nx Field.img/demo/bell, played by a field effect of
// mode 4 as "demo/bell") and two guide hints (UI.nx tutorial.img/<id>/text,
// shown by the guide packet's mode 1).

#include "demodata/audio/synth.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

void add_field_extras(DemoArchiveSet& set) {
    // A bell struck twice, the second a fifth higher, ringing out.
    const float low = semitone(3);
    const float high = semitone(10);
    set.sound("Sound.nx", "Field.img/demo/bell",
              wav_file(synthesize({{0, 0.6f, low, low, Wave::BELL, 0.4f, 0.002f, 4},
                                   {0.25f, 0.8f, high, high, Wave::BELL, 0.35f, 0.002f, 3}})));

    set.node("UI.nx", "tutorial.img/1/text") = "Walk with the arrow keys and jump with Alt.";
    set.node("UI.nx", "tutorial.img/2/text") = "Hold Control to attack, or press A for the heavy strike.";
}

}  // namespace pq::demo
