#pragma once

#include <span>
#include <string_view>

namespace pq {

// Told about each process-wide object: constructed is true right after the
// object was built and false right before it is destroyed.
using StaticObjectObserver = void (*)(std::string_view name, bool constructed);

// Builds the process-wide objects one after another in their fixed order and
// leaves their destruction to the end of the process, which runs it in the
// reverse order. The crash handler comes first, so that a crash from then on
// is logged (one while reading the Settings file included). None of the
// objects starts the window system, OpenGL, a socket, the audio device or an
// archive; Configuration reads "Settings". Nothing is saved at exit.
//
// Runs once; later calls do nothing. The program calls it from a static
// initialiser of its entry file, so that everything exists before main. The
// observer (tests) hears about every object in both directions.
void construct_static_objects(StaticObjectObserver observer = nullptr);

// The names of the objects in construction order.
std::span<const std::string_view> static_object_names();

}  // namespace pq
