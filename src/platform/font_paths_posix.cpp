#include "platform/font_paths.h"

namespace pq::platform {

const char* default_cjk_font_path() {
    return "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
}

const char* default_emoji_font_path() {
    return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

}  // namespace pq::platform
