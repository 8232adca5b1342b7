#include "platform/font_paths.h"

namespace pq::platform {

const char* default_cjk_font_path() {
    return "C:/Windows/Fonts/malgun.ttf";
}

const char* default_emoji_font_path() {
    return "C:/Windows/Fonts/seguiemj.ttf";
}

}  // namespace pq::platform
