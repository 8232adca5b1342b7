# The test programs in the Windows build (cmake/toolchain-mingw64.cmake).
# They run under Wine, each program as one process; the test kit's tools that
# serve them (the demo archive generator, the scripted server, the X driver)
# are the Linux build's, found through PQ_LINUX_BUILD.

set(PQ_LINUX_BUILD "" CACHE PATH "A Linux build folder of this tree whose test kit tools serve the Windows tests")
if(NOT PQ_LINUX_BUILD OR NOT EXISTS ${PQ_LINUX_BUILD}/testkit/demodata/demodata)
  message(FATAL_ERROR "PQ_LINUX_BUILD must name a Linux build folder with testkit/demodata/demodata built")
endif()
set(PQ_DEMODATA_COMMAND ${PQ_LINUX_BUILD}/testkit/demodata/demodata)
set(PQ_DEMODATA_DEPENDS ${PQ_DEMODATA_COMMAND})

# Wine reaches the Linux file system through drive Z:, and a path without a
# drive would be read on the working directory's drive (C: in the tests'
# temporary folders).
set(PQ_TEST_PATH_PREFIX "Z:")

# Test files that need a facility only the Linux build has, left out here
# (the README lists them):
#  - *_posix_test.cpp: the POSIX forms of the platform layer and what only
#    POSIX does (fork, signals, descriptor numbers); the *_win32_test.cpp
#    files cover the Windows forms;
#  - tests/testkit/: they test the Linux tools themselves;
#  - tests/e2e/: they drive the client through the X driver; the Windows
#    client's end-to-end cases run from the Linux test_e2e instead;
#  - window_gl_test.cpp: it reads the window back through Xlib.
set(PQ_TEST_FILES_ELSEWHERE
  "_posix_test\\.cpp$"
  "/tests/testkit/"
  "/tests/e2e/"
  "/tests/app/window/window_gl_test\\.cpp$")
list(JOIN PQ_TEST_FILES_ELSEWHERE "|" PQ_TEST_FILES_ELSEWHERE)

# The Windows-only test files read windows.h, whose macros (FAR, ABSOLUTE...)
# would break the files batched after them: they compile alone.
file(GLOB_RECURSE PQ_TEST_WIN32_FILES ${CMAKE_CURRENT_SOURCE_DIR}/*_win32.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_win32_test.cpp)
set_source_files_properties(${PQ_TEST_WIN32_FILES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# setenv and unsetenv for the tests that switch the program's environment,
# read first through the tests' precompiled header.
set(PQ_TEST_FIRST_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/support/posix_environment_win32.h)
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
  add_compile_options(-include ${PQ_TEST_FIRST_HEADERS})
endif()

# The test code itself compiles at -Og: the tests spend their time in the
# game's libraries, which keep the build's optimisation, and at -Og g++ emits
# less of the inline code the test files instantiate than at -O0, so they
# compile a little faster.
set(PQ_TEST_CODE_WINDOWS_OPTIONS -Og)

# Each program runs whole under Wine (ctest -R test_data_nx); the platform
# layer's program also case by case, so ctest -R 'PlatformWin\.' selects them,
# each case labelled with the program's name (ctest -L '^test_platform$'), as
# in the Linux build.
function(pq_register_windows_test exe)
  add_test(NAME ${exe} COMMAND ${exe} --gtest_brief=1)
  set_tests_properties(${exe} PROPERTIES TIMEOUT 1800)
  if(exe STREQUAL "test_platform")
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300 LABELS ${exe})
  endif()
endfunction()
