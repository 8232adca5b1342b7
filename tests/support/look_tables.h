#pragma once

// The process-wide look tables (bodies, hairs, faces, clothes, weapon poses,
// the ghost's frames and the body anchors) start each test case empty, as a
// fresh process has them: their entries point into the archive of the case
// that built them, and the next case may write other art under the same ids.

namespace pq::test {

// Empties every look table. No look built before the call may be drawn
// after it: its sprites are gone.
void reset_look_tables();

}  // namespace pq::test
