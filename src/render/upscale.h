#pragma once

#include <cstddef>
#include <cstdint>

namespace pq {

// The ways the atlas's edge-preserving doubling can run. Every one gives the
// same bytes; SCALAR is the reference and the fallback for processors
// without a vector path, AUTO takes the fastest one the processor has for
// the image's width.
enum class UpscaleKernel { AUTO, SCALAR, SSE2, AVX2 };

// Whether this build and this processor can run the kernel (AUTO and SCALAR
// always can).
bool upscale_kernel_available(UpscaleKernel kernel);

// The kernel AUTO runs for an image of this width.
UpscaleKernel upscale_kernel_for(int32_t width);

// Doubles the w x h image of BGRA pixels into out: output row r starts at
// out + r * stride (stride >= 2w pixels), so the doubled image can be written
// straight into a larger buffer. A kernel the processor lacks falls back to
// the one AUTO picks. w and h must be positive.
void upscale_image(UpscaleKernel kernel, const uint8_t* pixels, int32_t w, int32_t h, uint32_t* out,
                   size_t stride);

// The border the atlas gives every image: repeats the outer rows and
// columns of the w x h image held inside the (w + 2) x (h + 2) buffer out
// once, so that linear filtering at the image's edge reads its own pixels.
void repeat_edges(uint32_t* out, int32_t w, int32_t h);

}  // namespace pq
