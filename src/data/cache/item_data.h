#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/cache/cache.h"
#include "data/nx/nx_node.h"
#include "render/texture.h"

namespace pq {

// What every item id has: icons, texts, price, archive folder and trade flags,
// read from Character.nx or Item.nx and String.nx on first use.
class ItemData : public Cache<ItemData> {
public:
    explicit ItemData(int32_t id);

    // The icon, or the raw icon when raw is true.
    const Texture& get_icon(bool raw) const { return raw ? icons_.first : icons_.second; }
    int32_t get_id() const { return id_; }
    int32_t get_price() const { return price_; }
    // 0 male only, 1 female only, 2 either.
    uint8_t get_gender() const { return gender_; }
    const std::string& get_name() const { return name_; }
    const std::string& get_desc() const { return desc_; }
    // The archive folder the item was looked up in; empty for unknown kinds.
    const std::string& get_category() const { return category_; }
    bool is_valid() const { return valid_; }
    explicit operator bool() const { return valid_; }
    bool to_bool() const { return valid_; }
    bool is_untradable() const { return untradable_; }
    bool is_unique() const { return unique_; }
    bool is_unsellable() const { return unsellable_; }
    bool is_cashitem() const { return cashitem_; }

    // Item kind: 1 equipment, 2 use, 3 setup, 4 etc, 5 cash.
    static int32_t prefix_of(int32_t id) { return id / 1000000; }
    static int32_t subprefix_of(int32_t id) { return id / 10000; }
    // Character.nx folder of an equipment sub-prefix 100 to 170; empty otherwise.
    static std::string equip_category_of(int32_t id);
    // Who may equip the item: 0 male, 1 female, 2 either.
    static uint8_t gender_of(int32_t id);

    // Where an item is read: its category, info node and text node.
    struct Location {
        std::string category;
        NxNode info;
        NxNode text;
    };
    static Location locate(int32_t id);

private:
    std::pair<Texture, Texture> icons_;  // raw icon, icon
    int32_t id_;
    int32_t price_ = 0;
    uint8_t gender_ = 0;
    std::string name_;
    std::string desc_;
    std::string category_;
    bool valid_ = false;
    bool untradable_ = false;
    bool unique_ = false;
    bool unsellable_ = false;
    bool cashitem_ = false;
};

}  // namespace pq
