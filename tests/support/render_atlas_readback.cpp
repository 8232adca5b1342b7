/*
 * Copies a rectangle from level 0 of the texture currently bound to GL_TEXTURE_2D.
 */
#include "render_atlas_readback.h"

#include <GL/glew.h>

namespace pq::test {

std::vector<uint8_t> atlas_texels(const GraphicsGL::Offset& rect) {
    GLint atlas = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &atlas);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    std::vector<uint8_t> bgra(static_cast<size_t>(w) * h * 4);
    // Rows are packed without padding to fill w * h * 4 bytes, 24 for 3 by 2 texels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTextureSubImage(static_cast<GLuint>(atlas), 0, rect.left, rect.top, 0, w, h, 1, GL_BGRA, GL_UNSIGNED_BYTE,
                         static_cast<GLsizei>(bgra.size()), bgra.data());
    return bgra;
}

}  // namespace pq::test
