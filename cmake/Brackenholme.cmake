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
# g++ 12 with optimisation reports libstdc++'s own inlined copies (the
# buffer of a std::string built by operator+, std::copy of a small array)
# as out of bounds, overflowing or uninitialised when they are not; an
# optimised build, the default one, would drown real warnings in them.
if(NOT PQ_FUZZ_ONLY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND PQ_WARNING_FLAGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
    -Wno-maybe-uninitialized)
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

# A library made of every source file under a folder: shared with
# PQ_SHARED_LIBS, else static.
# An empty folder still gives a library, so dependants link before the code lands.
function(pq_add_library name dir)
  pq_collect_sources(sources ${dir} ${ARGN})
  if(PQ_SHARED_LIBS)
    add_library(${name} SHARED ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    # Calls between the library's own functions bind inside it, as in a
    # static link: the compiler may inline them and the loader resolves no
    # symbol for them at each start of a program (the tests start thousands).
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
  else()
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  pq_target_options(${name})
  target_compile_options(${name} PRIVATE ${PQ_FUZZ_COVERAGE_FLAGS})
endfunction()

function(pq_add_sources name)
  foreach(dir IN LISTS ARGN)
    pq_collect_sources(sources ${dir})
    target_sources(${name} PRIVATE ${sources})
  endforeach()
endfunction()

# Compiles a target's files in batches of `batch` files, the files of each
# APART group (one string of paths under the source folder, separated by
# spaces) in a batch of their own.
function(pq_unity_batches target batch)
  cmake_parse_arguments(ARG "" "" "APART" ${ARGN})
  set(apart "")
  set(k 0)
  foreach(group IN LISTS ARG_APART)
    separate_arguments(files UNIX_COMMAND "${group}")
    list(TRANSFORM files PREPEND "${PROJECT_SOURCE_DIR}/")
    set_source_files_properties(${files} PROPERTIES UNITY_GROUP apart_${k})
    list(APPEND apart ${files})
    math(EXPR k "${k} + 1")
  endforeach()
  get_target_property(sources ${target} SOURCES)
  set(i 0)
  foreach(source IN LISTS sources)
    if(NOT source IN_LIST apart AND source MATCHES "[.]cpp$")
      math(EXPR b "${i} / ${batch}")
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP batch_${b})
      math(EXPR i "${i} + 1")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
