#include "render_gl_driver.h"

namespace pq::test {

// No leak checker runs in the Windows build: nothing to keep loaded.
void keep_gl_driver_loaded() {}

}  // namespace pq::test
