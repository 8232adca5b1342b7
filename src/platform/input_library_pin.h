#pragma once

namespace pq::platform {

// Keeps the game-controller library that the window library loaded in
// memory until the process ends, so that ending the window library (at exit,
// or before a start-up retry) never unloads it. On Windows the XInput
// library runs a thread of its own that can still be returning into the
// library's code when an unload frees it. Call right after the window
// library is initialised. True when a library was pinned; where no such
// library exists it does nothing and returns false.
bool pin_input_library();

}  // namespace pq::platform
