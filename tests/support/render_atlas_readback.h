#pragma once

#include "render/graphics_gl.h"

#include <cstdint>
#include <vector>

namespace pq::test {

// The atlas as the driver holds it: a rectangle of the texture bound for
// drawing, read back as BGRA rows from the top. Needs the window's context.
std::vector<uint8_t> atlas_texels(const GraphicsGL::Offset& rect);

}  // namespace pq::test
