#pragma once

#include "render/sprite.h"
#include "render/texture.h"
#include "ui/windows/login/ui_creation_base.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace pq {

// The character-creation window, in three steps: the gender, the look
// (face, hair style and colour, skin, top, shoes, weapon, or a random look)
// and the name. It covers the screen; the art follows the screen's
// proportions around the design point (452, 107) and grows with the uniform
// scale. The candidate lists come from Etc.nx MakeCharInfo.img and the
// faces, hairs and skins the archives hold.
class UIExplorerCreation : public UICreationBase {
public:
    enum Buttons : uint16_t {
        BT_BACK = 0,
        BT_FACE_PREV = 3,
        BT_FACE_NEXT = 4,
        BT_HAIR_PREV = 5,
        BT_HAIR_NEXT = 6,
        BT_SKIN_PREV = 7,
        BT_SKIN_NEXT = 8,
        BT_TOP_PREV = 9,
        BT_TOP_NEXT = 10,
        BT_SHOES_PREV = 13,
        BT_SHOES_NEXT = 14,
        BT_WEAPON_PREV = 15,
        BT_WEAPON_NEXT = 16,
        BT_MALE = 17,
        BT_FEMALE = 18,
        BT_HAIR_COLOUR0 = 19,
        BT_RANDOM = 27,
    };

    static constexpr uint16_t JOB = 1;

    UIExplorerCreation();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;

    void randomize();
    // The hair id of a style in a colour the archive has; the style itself
    // when none of its ten colours exists.
    static int32_t hair_id(int32_t style, uint8_t colour);

    Point<int16_t> to_screen(int16_t x, int16_t y) const;
    Point<int16_t> to_screen_ratio(int16_t x, int16_t y) const;
    // Draw parameters that put the texture's top-left corner at the design
    // point's screen place and stretch it by the uniform scale (or by the
    // two screen ratios).
    DrawParams place_image(const Texture& texture, int16_t x, int16_t y) const;
    DrawParams place_stretched(const Texture& texture, int16_t x, int16_t y) const;

    float get_scale() const { return scale; }
    float get_cloud_offset() const { return cloud_offset; }
    // Candidate lists of the chosen gender, for the tests and the demo.
    const std::vector<int32_t>& face_list() const { return faces[gender()]; }
    const std::vector<int32_t>& hair_list() const { return hairs[gender()]; }
    const std::vector<int32_t>& bottom_list() const { return bottoms[gender()]; }
    const std::vector<uint8_t>& skin_list() const { return skins[gender()]; }
    uint64_t get_face_index() const { return face_index; }
    const Text& get_face_label() const { return face_label; }

private:
    using ScreenMap = Point<int16_t> (UIExplorerCreation::*)(int16_t, int16_t) const;
    // The texture's corners mapped to the screen one by one.
    DrawParams place(const Texture& texture, int16_t x, int16_t y, ScreenMap map) const;

    void load_lists();
    void show_step_buttons(int step);
    void set_look_buttons(bool active);
    void update_face();
    void update_hair();
    void update_skin();
    void update_items();
    bool step_list(uint16_t id);
    // The preview at look_position, both scales = scale.
    void draw_preview(float alpha) const;

    Lists<int32_t> default_faces;
    Lists<int32_t> default_hairs;
    float scale = 1.0f;
    float x_ratio = 1.0f;
    float y_ratio = 1.0f;
    std::vector<Sprite> look_sprites;
    std::vector<std::pair<Texture, Point<int16_t>>> gender_images;
    Texture pedestal;
    Point<int16_t> look_position = {440, 440};
    Texture background;
    Texture clouds;
    float cloud_offset = 200.0f;
    Texture name_board;
};

}  // namespace pq
