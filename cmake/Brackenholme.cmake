# Helpers shared by every CMakeLists.txt of the project.

set(PQ_WARNING_FLAGS -Wall -Wextra -Wno-missing-field-initializers)
if(PQ_FUZZ_ONLY)
  # The fuzz build alone uses clang, whose warnings differ.
  set(PQ_WARNING_FLAGS -Wall -Wno-unknown-warning-option)
elseif(PQ_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # With AddressSanitizer g++ reports values inside libstdc++ (std::regex's
  # std::function moves) as maybe uninitialised when they are not.
  list(APPEND PQ_WARNING_FLAGS -Wno-maybe-uninitialized)
elseif(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # So does mingw-w64's g++ at -O2 for optional vectors in function-local
  # statics, which are zero-initialised before their constructor runs.
  list(APPEND PQ_WARNING_FLAGS -Wno-maybe-uninitialized)
endif()
if(PQ_WERROR AND NOT PQ_FUZZ_ONLY)
  # scripts/test turns warnings into errors; a newcomer's plain build only reports them.
  list(APPEND PQ_WARNING_FLAGS -Werror)
endif()

# The standard headers most of our translation units read. A target that
# precompiles them parses them once instead of once per file
# (-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns this off, to check includes).
set(PQ_PCH_STD <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdlib> <cstring> <filesystem>
  <functional> <limits> <map> <memory> <optional> <string> <string_view> <unordered_map> <utility> <vector>)

# Compile options for a target made of our own code.
function(pq_target_options target)
  target_compile_options(${target} PRIVATE ${PQ_WARNING_FLAGS} ${PQ_SANITIZER_FLAGS})
  target_link_options(${target} PRIVATE ${PQ_SANITIZER_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Platform files: a concern's foo_posix.cpp and foo_win32.cpp sit side by
# side, and each build takes the one of the system it targets.
if(WIN32)
  set(PQ_OTHER_PLATFORM_FILES "_posix\\.cpp$")
else()
  set(PQ_OTHER_PLATFORM_FILES "_win32\\.cpp$")
endif()

# Collects the .cpp files of a folder (recursively), minus the named sub-paths
# and the other platform's files.
function(pq_collect_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.S)
  list(FILTER found EXCLUDE REGEX "${PQ_OTHER_PLATFORM_FILES}")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/${ex}(/|$)")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A static library made of every source file under a folder.
# An empty folder still gives a library, so dependants link before the code lands.
function(pq_add_library name dir)
  pq_collect_sources(sources ${dir} ${ARGN})
  add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  pq_target_options(${name})
  target_compile_options(${name} PRIVATE ${PQ_FUZZ_COVERAGE_FLAGS})
endfunction()

function(pq_add_sources name)
  foreach(dir IN LISTS ARGN)
    pq_collect_sources(sources ${dir})
    target_sources(${name} PRIVATE ${sources})
  endforeach()
endfunction()
