#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace pq {

// The record of a stack that is neither equipment nor a pet.
class Item {
public:
    Item(int32_t item_id, int64_t expiration, std::string owner, int16_t flags)
        : item_id_(item_id), expiration_(expiration), owner_(std::move(owner)), flags_(flags) {}

    int32_t get_item_id() const { return item_id_; }
    int64_t get_expiration() const { return expiration_; }
    const std::string& get_owner() const { return owner_; }
    int16_t get_flags() const { return flags_; }

private:
    int32_t item_id_;
    int64_t expiration_;
    std::string owner_;
    int16_t flags_;
};

}  // namespace pq
