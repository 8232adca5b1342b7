#pragma once

#include "render/texture.h"

#include <cstdint>
#include <map>

namespace pq {

// The card art of battle units (UI.nx FamiliarCard.img/<id>/normal/0), read
// from the archive once per id and kept for the owner's life; a missing card
// is remembered as an empty texture, so it is looked up once too.
class UnitCardCache {
public:
    const Texture& get(int32_t unit_id);
    size_t size() const { return cards_.size(); }

private:
    std::map<int32_t, Texture> cards_;
};

}  // namespace pq
