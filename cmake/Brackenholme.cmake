# Helpers shared by every CMakeLists.txt of the project.

set(PQ_WARNING_FLAGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(PQ_FUZZ)
  # The fuzz build uses clang, whose warnings differ; g++ builds keep them as errors.
  set(PQ_WARNING_FLAGS -Wall -Wno-unknown-warning-option)
endif()

# Compile options for a target made of our own code.
function(pq_target_options target)
  target_compile_options(${target} PRIVATE ${PQ_WARNING_FLAGS} ${PQ_SANITIZER_FLAGS})
  target_link_options(${target} PRIVATE ${PQ_SANITIZER_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Collects the .cpp files of a folder (recursively), minus the named sub-paths.
function(pq_collect_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.S)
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
endfunction()

function(pq_add_sources name)
  foreach(dir IN LISTS ARGN)
    pq_collect_sources(sources ${dir})
    target_sources(${name} PRIVATE ${sources})
  endforeach()
endfunction()
