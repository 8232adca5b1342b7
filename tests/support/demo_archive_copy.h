#pragma once

#include <filesystem>

namespace pq::test {

// Puts the whole demo archive set into folder. The build generates the set
// once for every test program (it takes seconds); this copies that set, and
// generates it in the process only when the build's copy is missing (a test
// program run outside its build tree).
void put_demo_archives(const std::filesystem::path& folder);

}  // namespace pq::test
