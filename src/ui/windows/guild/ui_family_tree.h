#pragma once

#include "app/core/rectangle.h"
#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pq {

// One row of a family chart, in arrival order.
struct FamilyTreeEntry {
    int32_t id = 0;
    int32_t senior_id = 0;  // 0: none
    int32_t job = 0;
    int32_t level = 0;
    uint8_t online = 0;  // kept, not drawn
    int32_t value1 = 0;  // kept, not drawn
    int32_t value2 = 0;
    int32_t value4 = 0;
    std::string name;
    bool centre = false;
};

// A plate of the last frame and where it lay on the screen.
struct PlateHitBox {
    int32_t id = 0;
    Rectangle<int16_t> box;
};

// The family chart around one member: the leader, up to two seniors above
// the centre, one sibling, the centre's juniors and theirs, each a plate
// with name, level and job. A click on a plate asks for that member's chart.
class UIFamilyTree : public UIDragElement<PosFAMILYTREE> {
public:
    static constexpr Type TYPE = FAMILYTREE;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { CLOSE = 0, LEAVE = 1, JUNIOR = 2, LEFT = 3, RIGHT = 4 };

    static constexpr int16_t WIDTH = 578;
    static constexpr int16_t PLATE_WIDTH = 134;

    // Asks for the family record and the player's own chart.
    UIFamilyTree();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    void clear_entries();
    void add_entry(int32_t id, int32_t senior_id, int32_t job, int32_t level, uint8_t online, int32_t value1,
                   int32_t value2, int32_t value3, int32_t value4, int32_t value5, int32_t value6,
                   const std::string& name, bool centre);
    void set_leader_id(int32_t id) { leader_id_ = id; }
    void set_family_name(const std::string& name) { family_name_.change_text(name); }

    const std::vector<FamilyTreeEntry>& get_entries() const { return entries_; }
    int32_t get_leader_id() const { return leader_id_; }
    int32_t get_focus_id() const { return focus_id_; }
    const std::vector<PlateHitBox>& get_hit_boxes() const { return hit_boxes_; }
    const Text& get_count() const { return count_; }
    const Text& get_family_name() const { return family_name_; }

private:
    const FamilyTreeEntry* find(int32_t id) const;
    // Draws one plate at (x, y) inside the window; a plate whose screen box
    // does not fit 16-bit coordinates is neither drawn nor hit.
    void draw_plate(const FamilyTreeEntry& entry, int32_t x, int32_t y, bool leader) const;
    void draw_juniors_of(const FamilyTreeEntry& junior, int32_t x) const;

    std::vector<FamilyTreeEntry> entries_;
    int32_t leader_id_ = 0;
    int32_t focus_id_ = 0;
    mutable std::vector<PlateHitBox> hit_boxes_;
    uint32_t tick_ = 0;
    std::optional<Point<int16_t>> cursor_;
    Texture plate_leader_;
    Texture plate_others_;
    Texture selected_;
    mutable Text plate_name_;
    mutable Text plate_level_;
    mutable Text plate_job_;
    mutable Text count_;
    Text family_name_;
};

}  // namespace pq
