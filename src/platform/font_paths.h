#pragma once

namespace pq::platform {

// Default font files for scripts that the built-in fonts do not cover.
// On Windows these are the system's own font files; elsewhere the Debian
// packages' files, so every platform gets the same fallbacks.
const char* default_cjk_font_path();
const char* default_emoji_font_path();

}  // namespace pq::platform
