#pragma once

#include <string>

#include "data/nx/nx_node.h"

namespace pq {

// Appends the node's string value (get_string("")) to out without making a
// text of its own, so a caller that reuses out allocates nothing once it has
// grown.
void nx_append_string(const NxNode& node, std::string& out);

}  // namespace pq
