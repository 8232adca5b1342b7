#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/widgets/outlined_text.h"

#include <array>
#include <string>

namespace pq {

// A name plate: the outlined name over a three-piece background whose art
// switches when the tag is selected (character selection).
class NameTag {
public:
    // Art from the node's children "0" (normal) and "1" (selected), each
    // with a left cap "0", a middle "1" and a right cap "2".
    NameTag(NxNode source, Text::Font font, const std::string& name);

    // Selected tags show their name in white, others in light grey.
    void set_selected(bool selected);
    bool is_selected() const { return selected_; }
    // position: the point the name is centred under.
    void draw(Point<int16_t> position) const;

    const OutlinedText& label() const { return label_; }

private:
    OutlinedText label_;
    std::array<Texture, 3> selected_art_;
    std::array<Texture, 3> normal_art_;
    bool selected_ = false;
};

}  // namespace pq
