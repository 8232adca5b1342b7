# What the Windows build (cmake/toolchain-mingw64.cmake) needs beyond the
# common build: the static libraries' own dependencies, the Windows headers'
# settings, and the test kit's tools left out (they stay Linux programs).
# Included at the end of the top-level CMakeLists.txt, on Windows only.

# Windows 10 interfaces; windows.h without its min and max macros; SDL leaves
# the program's main alone (the client is a console program).
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 NOMINMAX WIN32_LEAN_AND_MEAN SDL_MAIN_HANDLED)

# Static FreeType reads compressed fonts through zlib.
set_property(TARGET Freetype::Freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES z)
# Static libcrypto uses Windows Sockets and the certificate store.
set_property(TARGET OpenSSL::Crypto APPEND PROPERTY INTERFACE_LINK_LIBRARIES ws2_32 crypt32)
# Static GLEW declares its functions without dllimport.
set_property(TARGET GLEW::GLEW APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS GLEW_STATIC)

# The scripted server runs inside the Windows tests; its process wrapper,
# which starts the Linux command, is left out.
if(TARGET pq_testserver)
  get_target_property(testserver_sources pq_testserver SOURCES)
  list(FILTER testserver_sources EXCLUDE REGEX "server_process\\.cpp$")
  set_property(TARGET pq_testserver PROPERTY SOURCES ${testserver_sources})
endif()

# The test kit's commands serve the Windows programs from their Linux build;
# their Windows forms are not built by default.
foreach(tool testserver demodata xwd2png nxtool nxwrite lookpreview autoplay_run)
  if(TARGET ${tool})
    set_target_properties(${tool} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endforeach()

# Of the benchmarks only the OpenGL frame's runs on Windows, beside the Linux
# build's.
if(TARGET bench_render_frame)
  get_property(bench_targets DIRECTORY ${PROJECT_SOURCE_DIR}/bench PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS bench_targets)
    if(target MATCHES "^bench_" AND NOT target STREQUAL "bench_render_frame")
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endif()

# The application manifest (per-monitor DPI awareness among others), compiled
# by windres into the client. The platform test program carries it too: it
# reads the desktop size as the client's start-up does, in the same pixels.
enable_language(RC)
set(PQ_MANIFEST_RESOURCE ${PROJECT_SOURCE_DIR}/src/app/brackenholme.rc)
# windres finds the manifest beside the .rc file; a change to it rebuilds
# the resource in the targets of each folder that uses it (tests/ only
# where the tests are built).
set(PQ_MANIFEST_DIRECTORIES ${PROJECT_SOURCE_DIR})
if(TARGET test_platform)
  list(APPEND PQ_MANIFEST_DIRECTORIES ${PROJECT_SOURCE_DIR}/tests)
endif()
set_source_files_properties(${PQ_MANIFEST_RESOURCE} DIRECTORY ${PQ_MANIFEST_DIRECTORIES}
  PROPERTIES OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/brackenholme.manifest)
foreach(target brackenholme test_platform)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${PQ_MANIFEST_RESOURCE})
  endif()
endforeach()
