// The demo pet's voice (Sound.nx Pet.img/5000000): a crunch when it eats,
// a bright yip when a command pleases it and a grumble when it does not.

#include <string>

#include "demodata/audio/synth.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

void add_pet_sounds(DemoArchiveSet& set) {
    using W = Wave;
    const std::string pet = "Pet.img/5000000/";
    set.sound("Sound.nx", pet + "eat",
              wav_file(synthesize({{0, 0.05f, 2500, 1200, W::NOISE, 0.3f, 0.001f, 40},
                                   {0.09f, 0.05f, 2300, 1100, W::NOISE, 0.3f, 0.001f, 40},
                                   {0.18f, 0.06f, 2100, 900, W::NOISE, 0.3f, 0.001f, 35}})));
    set.sound("Sound.nx", pet + "alert",
              wav_file(synthesize({{0, 0.07f, 900, 1700, W::TRIANGLE, 0.35f, 0.002f, 25},
                                   {0.09f, 0.09f, 1000, 1900, W::TRIANGLE, 0.35f, 0.002f, 20}})));
    set.sound("Sound.nx", pet + "chat",
              wav_file(synthesize({{0, 0.25f, 160, 120, W::SQUARE, 0.2f, 0.01f, 8, 14, 0.05f}})));
}

}  // namespace pq::demo
