#pragma once

// lookpreview DIR OUT.png --icon ID: the item's icon as the client makes it
// (generated from the item's art or material when it has one), enlarged so a
// reviewer can see every pixel.

#include <cstdint>
#include <optional>
#include <string>

namespace pq::lookpreview {

// Each icon pixel becomes ICON_ZOOM x ICON_ZOOM, with ICON_BORDER enlarged
// pixels of background around the icon.
inline constexpr int ICON_ZOOM = 8;
inline constexpr int ICON_BORDER = 8;

struct IconRequest {
    std::string folder;
    std::string output;
    int32_t item_id = 0;
};

// The request when the arguments hold "--icon"; none otherwise. A malformed
// icon request prints what is wrong and sets bad.
std::optional<IconRequest> icon_request(int argc, char** argv, bool& bad);

// Writes the enlarged icon; 0 after writing, 1 on an error (printed).
int write_icon_preview(const IconRequest& request);

}  // namespace pq::lookpreview
