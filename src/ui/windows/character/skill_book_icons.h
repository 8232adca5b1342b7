#pragma once

#include "ui/widgets/icon.h"
#include "ui/windows/character/ui_skill_book.h"

#include <cstdint>

namespace pq {

// A skill carried out of the book: dropped on a key of the key
// configuration it binds the skill there, dragged off a key it unbinds it.
class UISkillBook::SkillIcon : public StatefulIcon::Type {
public:
    explicit SkillIcon(int32_t skill_id) : skill_id_(skill_id) {}

    void drop_on_stage() override {}
    void drop_on_equips(int16_t) override {}
    bool drop_on_items(uint8_t, uint16_t, int16_t, bool) override { return true; }
    void drop_on_bindings(Point<int16_t> cursor, bool remove) override;
    void set_count(int16_t) override {}
    Icon::IconType get_type() const override { return Icon::SKILL; }
    int32_t get_action_id() const override { return skill_id_; }

private:
    int32_t skill_id_;
};

// A macro's icon: dropped on a key it binds the macro (action index + 1).
class UISkillBook::MacroIcon : public Icon::Type {
public:
    explicit MacroIcon(int16_t index) : index_(index) {}

    void drop_on_stage() override {}
    void drop_on_equips(int16_t) override {}
    bool drop_on_items(uint8_t, uint16_t, int16_t, bool) override { return true; }
    void drop_on_bindings(Point<int16_t> cursor, bool remove) override;
    void set_count(int16_t) override {}
    Icon::IconType get_type() const override { return Icon::MACRO; }
    int32_t get_action_id() const override { return index_ + 1; }

private:
    int16_t index_;
};

}  // namespace pq
