#pragma once

namespace pq {

// Tells the login UI state which windows of the login flow it opens by
// itself: the login window whenever the state is built, and the quit
// question when the game window is closed away from the login window. Call
// once at start-up, before the UI builds its first state.
void install_login_windows();

}  // namespace pq
