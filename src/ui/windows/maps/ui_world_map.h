#pragma once

#include "app/core/settings.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <vector>

namespace pq {

// One place on the world picture: the map it stands for, the town (region)
// the map belongs to (0 for none) and where it lies on the picture.
struct WorldMapSpot {
    int32_t map_id = 0;
    int32_t region = 0;
    Point<int16_t> position;
};

// The region of a map from the built-in table of towns; 0 for none.
int32_t builtin_world_region(int32_t map_id);

// The whole world as one picture: a spot for every map that has one, a
// pulsing ring and a bobbing marker on the spot of the player's map, and the
// rings and emblems of the territories that sides own in the city feature.
// It takes no clicks on its spots and sends nothing.
class UIWorldMap : public UIDragElement<PosMAP> {
public:
    static constexpr Type TYPE = WORLDMAP;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    // The stored place of a window that was never moved: such a window opens
    // in the middle of the screen.
    static constexpr Point<int16_t> UNPLACED{100, 35};
    static constexpr int16_t MAX_CENTRED_Y = 150;
    static constexpr float PULSE_STEP = 0.04f;
    static constexpr float FULL_TURN = 6.2831855f;

    UIWorldMap();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Looks up the spot of the current map.
    void refresh_here();

    const std::vector<WorldMapSpot>& get_spots() const { return spots_; }
    bool has_here() const { return has_here_; }
    Point<int16_t> get_here_position() const { return here_position_; }
    float get_pulse_angle() const { return pulse_angle_; }
    // The opacity the ring is drawn with now.
    float ring_alpha() const;

private:
    void build_spots();
    void draw_territories() const;

    Texture background_;
    Texture here_marker_;
    Texture here_ring_;
    int32_t here_map_id_ = -1;
    bool has_here_ = false;
    Point<int16_t> here_position_;
    float pulse_angle_ = 0.0f;
    std::vector<WorldMapSpot> spots_;
};

}  // namespace pq
