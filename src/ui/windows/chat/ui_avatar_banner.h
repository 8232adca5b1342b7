#pragma once

#include "character/look/char_look.h"
#include "net/handlers/login/look_entry.h"
#include "render/animation.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq {

// The skin node of an avatar megaphone item: "Bright", "Heart", "Tiger1",
// "Tiger2", and "Burning" for every other id.
const char* avatar_megaphone_skin(int32_t item_id);

// A received avatar megaphone at the top-right corner: the item's skin, the
// sender's name and look and the lines, for a while. The UI draws it above
// every window; a new megaphone replaces it.
class UIAvatarBanner : public UIElement {
public:
    static constexpr Type TYPE = AVATARBANNER;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int32_t DEFAULT_DURATION = 10000;
    static constexpr int16_t WIDTH = 225;
    static constexpr int16_t HEIGHT = 180;
    // Distance of the banner's left edge from the screen's right edge.
    static constexpr int16_t RIGHT_INSET = 221;
    static constexpr int16_t TOP = 4;
    static constexpr int16_t LINE_WIDTH = 130;
    static constexpr int LINE_SLOTS = 3;

    UIAvatarBanner();

    void draw(float alpha) const override;
    void update() override;
    void update_screen(int16_t width, int16_t height) override;
    Type get_type() const override { return TYPE; }

    // Shows a megaphone: the empty lines are skipped; a duration of 0 or
    // less shows it for the default time.
    void set_message(const std::string& sender, const std::vector<std::string>& lines, int32_t item_id,
                     int32_t duration, const LookEntry& look);

    const Text& get_sender_name() const { return sender_name_; }
    const std::vector<Text>& get_lines() const { return lines_; }
    const CharLook* get_look() const { return look_.get(); }
    int32_t get_remaining() const { return remaining_; }
    // The lines drawn, each with its row relative to the banner: at most
    // three rows, and a wrapping line takes the rows of those below it.
    std::vector<std::pair<size_t, int16_t>> shown_lines() const;

private:
    Animation skin_;
    Texture name_plate_;
    Text sender_name_;
    std::vector<Text> lines_;
    std::unique_ptr<CharLook> look_;
    int32_t remaining_ = 0;
};

}  // namespace pq
