#pragma once

namespace pq::test {

// Starts a fresh renderer on a recording backend with the default fonts, so
// texts measure and draws are recorded.
void start_recording_renderer();

}  // namespace pq::test
