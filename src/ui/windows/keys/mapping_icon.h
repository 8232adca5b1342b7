#pragma once

#include "ui/widgets/icon.h"
#include "ui/windows/keys/ui_key_config.h"

#include <cstdint>

namespace pq {

// A key's binding as an icon of the key configuration window: dropped on a
// key it binds there, dropped below the keyboard it unbinds, and a skill or
// item key dropped on the map is unbound.
class UIKeyConfig::MappingIcon : public Icon::Type {
public:
    explicit MappingIcon(KeyMapping mapping) : mapping_(mapping) {}

    void drop_on_stage() override;
    void drop_on_equips(int16_t) override {}
    bool drop_on_items(uint8_t, uint16_t, int16_t, bool) override { return true; }
    void drop_on_bindings(Point<int16_t> cursor, bool remove) override;
    void set_count(int16_t) override {}
    Icon::IconType get_type() const override { return Icon::KEY; }

    KeyMapping get_mapping() const { return mapping_; }

private:
    KeyMapping mapping_;
};

// The icon of a bound item, which also carries the item's count.
class UIKeyConfig::CountableMappingIcon : public UIKeyConfig::MappingIcon {
public:
    CountableMappingIcon(KeyMapping mapping, int16_t count) : MappingIcon(mapping), count_(count) {}

    void set_count(int16_t count) override { count_ = count; }
    int16_t get_count() const { return count_; }

private:
    int16_t count_;
};

}  // namespace pq
