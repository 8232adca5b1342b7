/*
 * Holds the data of one pet as a plain value: the constructor fills every field and the getters
 * only read them, so a record changes only by being assigned over as a whole.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace pq {

// The record of a pet in the cash tab.
class Pet {
public:
    Pet(int32_t item_id, int64_t expiration, std::string name, uint8_t value1, int16_t value2, uint8_t value3)
        : item_id_(item_id),
          expiration_(expiration),
          name_(std::move(name)),
          value1_(value1),
          value2_(value2),
          value3_(value3) {}

    int32_t get_item_id() const { return item_id_; }
    int64_t get_expiration() const { return expiration_; }
    // The reference stays valid only while this record lives and is not assigned over.
    const std::string& get_name() const { return name_; }
    uint8_t get_value1() const { return value1_; }
    int16_t get_value2() const { return value2_; }
    uint8_t get_value3() const { return value3_; }

private:
    int32_t item_id_;
    int64_t expiration_;
    std::string name_;
    uint8_t value1_;
    int16_t value2_;
    uint8_t value3_;
};

}  // namespace pq
