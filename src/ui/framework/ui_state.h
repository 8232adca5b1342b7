#pragma once

#include "app/core/point.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/key_mapping.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pq {

class Icon;

// One interface of the UI (null, login or game): it owns the open windows in
// 96 slots by type and decides drawing order, which window gets the mouse
// and the keys, and which tooltip is shown.
class UIState {
public:
    using Elements = std::array<std::unique_ptr<UIElement>, UIElement::NUM_TYPES>;

    // Where the add protocol builds a window; index NUM_TYPES means nothing
    // is to be built.
    struct Slot {
        Elements* elements = nullptr;
        size_t index = UIElement::NUM_TYPES;
    };

    virtual ~UIState() = default;

    virtual void draw(float alpha, Point<int16_t> cursor) const = 0;
    virtual void update() = 0;
    virtual void doubleclick(Point<int16_t> cursor) = 0;
    virtual void rightclick(Point<int16_t> cursor) = 0;
    // A key already resolved to its mapping; escape is true for Escape.
    virtual void send_key(KeyType type, int32_t action, bool pressed, bool escape) = 0;
    // state is the look the UI proposes; the answer is the look to show.
    virtual Cursor::State send_cursor(Cursor::State state, Point<int16_t> cursor) = 0;
    virtual void send_scroll(double yoffset) = 0;
    // The player closed the program window.
    virtual void send_close() = 0;
    virtual void drag_icon(Icon* icon) = 0;
    virtual void clear_icon(Icon*) {}
    // Clears the shown tooltip when parent owns it.
    virtual void clear_tooltip(Tooltip::Parent parent) = 0;
    virtual void show_equip(Tooltip::Parent parent, int16_t slot) = 0;
    virtual void show_item(Tooltip::Parent parent, int32_t itemid) = 0;
    virtual void show_skill(Tooltip::Parent parent, int32_t skill_id, int32_t level, int32_t masterlevel,
                            int64_t expiration) = 0;
    virtual void show_text(Tooltip::Parent parent, std::string text) = 0;
    virtual void show_map(Tooltip::Parent parent, std::string name, std::string description, int32_t mapid,
                          bool bolded) = 0;
    // First step of the add protocol.
    virtual Slot pre_add(UIElement::Type type, bool toggled, bool focused) = 0;
    // The window stays valid until the start of the next update.
    virtual void remove(UIElement::Type type) = 0;
    // The window of a slot, active or not; null when the slot is empty.
    virtual UIElement* get(UIElement::Type type) = 0;
    // The window under the cursor that takes it.
    virtual UIElement* get_front(Point<int16_t> cursor) = 0;
    // The window of the given types that comes first by the state's order.
    virtual UIElement* get_front(std::vector<UIElement::Type> types) = 0;
    // A hidden window of the type was shown again; a state that stacks its
    // windows puts it in front.
    virtual void bring_to_front(UIElement::Type) {}

    // The add protocol: opens a window of class T (which declares TYPE,
    // TOGGLED and FOCUSED) built from the arguments, unless the state only
    // toggled an open one. Returns the window of T's type when it is a T.
    template <typename T, typename... Args>
    T* emplace(Args&&... args) {
        const Slot slot = pre_add(T::TYPE, T::TOGGLED, T::FOCUSED);
        if (slot.elements && slot.index < UIElement::NUM_TYPES) {
            const UIElement::BuildScope building(T::TYPE);
            (*slot.elements)[slot.index] = std::make_unique<T>(std::forward<Args>(args)...);
        }
        return dynamic_cast<T*>(get(T::TYPE));
    }

protected:
    UIState() = default;
};

}  // namespace pq
