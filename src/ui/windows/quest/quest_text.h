#pragma once

#include <string>

namespace pq {

// A quest text of the archives as the quest windows show it: the "#" codes
// dropped (a reference block such as an NPC or item name with both of its
// "#", any other code with its letter; a "#" that ends the text stays),
// CR and CR LF turned into LF, control bytes, stray and cut UTF-8 sequences
// dropped, and trailing spaces, tabs and line feeds removed.
std::string clean_quest_text(const std::string& text);

}  // namespace pq
