#pragma once

#include "app/core/point.h"
#include "render/texture.h"

#include <array>
#include <cstdint>
#include <memory>

namespace pq {

// A small picture that the player can carry with the mouse and drop
// elsewhere (an item, an equipped piece, a skill, a macro, a key binding).
// The picture, its count and the drag are shared; what a drop means belongs
// to the window that made the icon, through its Icon::Type.
class Icon {
public:
    // Forgets the count digits, so the next count drawn reads them from the
    // archive open then (tests that open another UI.nx).
    static void reload_count_digits();

    // Which window an icon came from.
    enum IconType : uint8_t { NONE = 0, SKILL = 1, EQUIP = 2, ITEM = 3, KEY = 4, MACRO = 5 };

    // The window-side behaviour of an icon.
    class Type {
    public:
        virtual ~Type() = default;
        virtual void drop_on_stage() = 0;
        virtual void drop_on_equips(int16_t equip_slot) = 0;
        // tab: the target's inventory tab; equip_slot: the equipment slot of
        // the item in the target slot; slot: the target slot; equip: the
        // target slot holds an equipment piece. True when the drop is taken.
        virtual bool drop_on_items(uint8_t tab, uint16_t equip_slot, int16_t slot, bool equip) = 0;
        virtual void drop_on_bindings(Point<int16_t> cursor, bool remove) = 0;
        virtual void set_count(int16_t count) = 0;
        virtual IconType get_type() const = 0;
        virtual int16_t get_slot() const { return -1; }
        virtual uint8_t get_inventory_type() const { return 0; }
        virtual int32_t get_action_id() const { return 0; }
    };

    // Does nothing and takes every drop.
    class NullType : public Type {
    public:
        void drop_on_stage() override {}
        void drop_on_equips(int16_t) override {}
        bool drop_on_items(uint8_t, uint16_t, int16_t, bool) override { return true; }
        void drop_on_bindings(Point<int16_t>, bool) override {}
        void set_count(int16_t) override {}
        IconType get_type() const override { return NONE; }
    };

    // A null type, no picture, no count.
    Icon();
    // The count is shown when it is 0 or more at construction. The picture
    // is drawn 32 pixels lower than its own pivot says.
    Icon(std::unique_ptr<Type> type, Texture texture, int16_t count);
    virtual ~Icon() = default;
    Icon(Icon&&) = default;
    Icon& operator=(Icon&&) = default;

    // The picture (dimmed while it is carried) and the count under it.
    void draw(Point<int16_t> position) const;
    // While carried: a half-transparent copy under the cursor.
    void dragdraw(Point<int16_t> cursor) const;
    // offset: where inside the picture the mouse took hold. Plays DragStart.
    void start_drag(Point<int16_t> offset);
    void reset() { dragged_ = false; }
    bool get_drag() const { return dragged_; }

    // A drop changes nothing of the icon itself, so a window that is handed
    // the dragged icon read-only may still drop it.
    void drop_on_stage() const { type_->drop_on_stage(); }
    void drop_on_equips(int16_t equip_slot) const { type_->drop_on_equips(equip_slot); }
    // Plays DragEnd when the drop is taken.
    bool drop_on_items(uint8_t tab, uint16_t equip_slot, int16_t slot, bool equip) const;
    void drop_on_bindings(Point<int16_t> cursor, bool remove) const { type_->drop_on_bindings(cursor, remove); }

    // Whether the count is shown stays as it was built.
    void set_count(int16_t count);
    int16_t get_count() const { return count_; }
    IconType get_type() const { return type_->get_type(); }
    int16_t get_slot() const { return type_->get_slot(); }
    uint8_t get_inventory_type() const { return type_->get_inventory_type(); }
    int32_t get_action_id() const { return type_->get_action_id(); }

    virtual Texture get_texture() const { return texture_; }

private:
    std::unique_ptr<Type> type_;
    bool show_count_ = false;
    int16_t count_ = -1;
    Texture texture_;
    bool dragged_ = false;
    Point<int16_t> cursor_offset_;
};

// An icon with three looks (normal, disabled, mouse-over) and no count: the
// skills of the skill book.
class StatefulIcon : public Icon {
public:
    enum State : uint8_t { NORMAL = 0, DISABLED = 1, MOUSEOVER = 2 };

    // The behaviour of a stateful icon.
    class Type : public Icon::Type {};

    StatefulIcon(std::unique_ptr<Type> type, Texture normal, Texture disabled, Texture mouseover);

    void set_state(State state) { state_ = state; }
    State get_state() const { return state_; }
    Texture get_texture() const override;

private:
    State state_ = NORMAL;
    std::array<Texture, 3> textures_;
};

}  // namespace pq
