// The login music (Sound.nx BgmUI.img/Title): a calm four-bar loop in C
// major (C, A minor, F, G) of a soft pad, a plucked arpeggio, a bass and a
// bell melody. Notes that ring past the end are folded back to the start,
// so the loop has no seam.

#include <cstdint>
#include <vector>

#include "demodata/audio/synth.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {

std::vector<uint8_t> title_loop() {
    constexpr float bpm = 84;
    constexpr float beat = 60.0f / bpm;
    constexpr float bar = 4 * beat;
    // Chords as semitones from A4: C4 = -9, A3 = -12, F3 = -16, G3 = -14.
    struct Chord {
        float root;
        float third;
        float fifth;
    };
    const Chord chords[] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    // One melody note per half bar (semitones from A4), 99 = rest.
    const float melody[] = {7, 10, 12, 7, 8, 12, 10, 2};

    std::vector<Note> notes;
    for (int b = 0; b < 4; ++b) {
        const Chord& c = chords[b];
        float start = static_cast<float>(b) * bar;
        for (float pitch : {c.root, c.third, c.fifth}) {
            notes.push_back({start, bar + 0.4f, semitone(pitch), semitone(pitch), Wave::TRIANGLE, 0.09f, 0.5f, 0.35f,
                             4.5f, 0.003f});
        }
        notes.push_back({start, beat * 1.8f, semitone(c.root - 12), semitone(c.root - 12), Wave::SINE, 0.35f, 0.01f,
                         1.2f});
        notes.push_back({start + 2 * beat, beat * 1.8f, semitone(c.fifth - 12), semitone(c.fifth - 12), Wave::SINE,
                         0.3f, 0.01f, 1.2f});
        const float arpeggio[] = {c.root + 12, c.fifth + 12, c.third + 24, c.fifth + 12,
                                  c.root + 24, c.fifth + 12, c.third + 24, c.fifth + 12};
        for (int i = 0; i < 8; ++i) {
            float pitch = arpeggio[i];
            notes.push_back({start + static_cast<float>(i) * beat / 2, beat * 1.5f, semitone(pitch), semitone(pitch),
                             Wave::SINE, 0.13f, 0.004f, 3.5f});
        }
        for (int half = 0; half < 2; ++half) {
            float pitch = melody[b * 2 + half];
            notes.push_back({start + static_cast<float>(half) * 2 * beat, beat * 2.5f, semitone(pitch),
                             semitone(pitch), Wave::BELL, 0.16f, 0.006f, 1.4f});
        }
    }
    return wav_file(synthesize(notes, 4 * bar, true));
}

}  // namespace

void add_login_music(DemoArchiveSet& set) {
    // Mixed once per process: the tests build the login archives again for
    // every case.
    static const std::vector<uint8_t> loop = title_loop();
    set.sound("Sound.nx", "BgmUI.img/Title", loop);
}

}  // namespace pq::demo
