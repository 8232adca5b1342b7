#include "platform/console_control.h"

namespace pq::platform {

// A terminal ends the process through signals, and the input settings here
// are the process's own: they end with it.
void install_console_end_handler() {}

}  // namespace pq::platform
