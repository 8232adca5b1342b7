#include "platform/input_library_pin.h"

namespace pq::platform {

// The window library reads game controllers here without a library of its
// own that could be unloaded under a running thread.
bool pin_input_library() {
    return false;
}

}  // namespace pq::platform
