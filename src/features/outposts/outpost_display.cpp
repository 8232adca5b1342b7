#include "features/outposts/outpost_display.h"

#include "data/nx/nx_files.h"

namespace pq {

const Texture& OutpostDisplay::icon_for(const OutpostRecord& outpost) {
    if (!icons_loaded_) {
        icons_loaded_ = true;
        const NxNode mini = nx_ui["UIWindow2.img"]["QuillOutpost"]["mini"];
        free_icon_ = Texture(mini["free"]);
        held_icon_ = Texture(mini["held"]);
    }
    return outpost.owner_id != 0 ? held_icon_ : free_icon_;
}

void OutpostDisplay::reset() {
    outposts.clear();
    icons_loaded_ = false;
    free_icon_ = Texture();
    held_icon_ = Texture();
}

OutpostDisplay& outpost_display() {
    static OutpostDisplay display;
    return display;
}

}  // namespace pq
