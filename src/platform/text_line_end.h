#pragma once

namespace pq::platform {

// The line end of the system's own text files: "\r\n" on Windows, "\n"
// elsewhere. Files that people open in the system's editor (the Settings
// file) are written with it; their readers take either form.
const char* text_line_end();

}  // namespace pq::platform
