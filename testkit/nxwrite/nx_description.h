#pragma once

// The text form of an archive that the nxwrite command reads: JSON with "//"
// comments, where an object is a node and its keys are children, except keys
// that start with "$", which give the node's own value:
//
//   {
//     "Item.img": {"0200": {"info": {
//       "price": 100,                       // integer (64-bit)
//       "ratio": 1.5,                       // real (a number with . or e)
//       "name": "Red Potion",               // string; true/false give 1/0
//       "origin": {"$vector": [3, 4]},
//       "icon": {"$bitmap": {"width": 2, "height": 2, "fill": [0, 0, 255, 255]},
//                "origin": {"$vector": [1, 1]}},   // a value and children
//       "raw": {"$bitmap": {"width": 8, "height": 8, "pattern": 7, "share": "p"}},
//       "none": null                        // a node without value
//     }}},
//     "frames": [{"$int": 1}, 2, 3],         // array: children "0", "1", "2"
//     "Bgm": {"$audio": {"text": "RIFF..."}} // also "hex", "file", "size"
//   }
//
// "$int", "$real" and "$string" set a value explicitly; "$bitmap" takes
// "fill" (blue, green, red, alpha) or "pattern" (a seed for
// NxPixels::pattern); "$audio" takes "text", "hex" (two digits a byte),
// "file" (path relative to the description) or "size" (that many generated
// bytes); both take "share": a tag, so that nodes with the same tag share one
// stored bitmap or clip. "$raw": {"type": T, "bytes": [8 numbers]} stores any
// type code and value bytes. A child whose name starts with "$" is written
// "$$name".

#include <string>
#include <string_view>

#include "nxwrite/nx_writer.h"

namespace pq {

// Adds the described nodes below writer.root(). Throws std::runtime_error
// with "line N: ..." on a syntax or value error.
void nx_apply_description(NxWriter& writer, std::string_view text, const std::string& base_dir = ".");

}  // namespace pq
