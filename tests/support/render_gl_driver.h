#pragma once

namespace pq::test {

// Keeps the Mesa driver library loaded until the process ends. GLFW's
// termination unloads it, and allocations it leaves behind then come from an
// unknown module that no leak suppression can name; kept loaded, the
// suppressions for system libraries apply. Call after a context exists.
void keep_gl_driver_loaded();

}  // namespace pq::test
