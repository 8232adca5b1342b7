#include "ui/windows/keys/mapping_icon.h"

#include "ui/framework/ui.h"

namespace pq {

void UIKeyConfig::MappingIcon::drop_on_stage() {
    // The window may destroy this icon while it unbinds: work on a copy.
    const KeyMapping mapping = mapping_;
    if (mapping.type != KeyType::SKILL && mapping.type != KeyType::ITEM)
        return;
    if (auto* window = UI::get().get_element<UIKeyConfig>())
        window->unbind(mapping, -1);
}

void UIKeyConfig::MappingIcon::drop_on_bindings(Point<int16_t> cursor, bool remove) {
    const KeyMapping mapping = mapping_;
    auto* window = UI::get().get_element<UIKeyConfig>();
    if (window == nullptr)
        return;
    if (remove)
        window->unbind(mapping, -1);
    else
        window->bind(cursor, mapping);
}

}  // namespace pq
