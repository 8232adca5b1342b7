# Cross build for 64-bit Windows with mingw-w64 (posix threads), linked
# statically so the program imports only Windows system libraries.
#
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
#     -DPQ_WIN_DEPS_PREFIX=<prefix printed by scripts/windows-deps>
#
# PQ_WIN_DEPS_PREFIX (or the environment variable of that name) is the
# folder the Windows libraries were installed into by scripts/windows-deps.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PQ_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PQ_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PQ_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PQ_MINGW_TRIPLET}-windres)
set(CMAKE_ASM_COMPILER ${PQ_MINGW_TRIPLET}-gcc-posix)

if(NOT PQ_WIN_DEPS_PREFIX AND DEFINED ENV{PQ_WIN_DEPS_PREFIX})
  set(PQ_WIN_DEPS_PREFIX $ENV{PQ_WIN_DEPS_PREFIX})
endif()
if(NOT PQ_WIN_DEPS_PREFIX)
  message(FATAL_ERROR "Set PQ_WIN_DEPS_PREFIX to the prefix scripts/windows-deps printed")
endif()
set(PQ_WIN_DEPS_PREFIX ${PQ_WIN_DEPS_PREFIX} CACHE PATH "Windows libraries built by scripts/windows-deps")
# Checks that compile a probe read this file again: they need the prefix too.
set(ENV{PQ_WIN_DEPS_PREFIX} ${PQ_WIN_DEPS_PREFIX})

set(CMAKE_FIND_ROOT_PATH ${PQ_WIN_DEPS_PREFIX} /usr/${PQ_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The prefix's pkg-config reports the static libraries' own dependencies.
set(PKG_CONFIG_EXECUTABLE ${PQ_WIN_DEPS_PREFIX}/bin/pkg-config CACHE FILEPATH "pkg-config of the Windows libraries")
set(OPENSSL_USE_STATIC_LIBS TRUE)
set(GLEW_USE_STATIC_LIBS TRUE)

# Debug information as DWARF 4, which Wine's debug-help library reads (it
# does not read version 5, the compiler's default): the crash log names the
# program's functions from it.
set(CMAKE_C_FLAGS_INIT "-gdwarf-4")
set(CMAKE_CXX_FLAGS_INIT "-gdwarf-4")
# Line tables are all the crash log reads; the optimised build with full
# debug information (the default build type) makes an exe of over 800 MB
# instead of under 50, as scripts/windows builds it.
# (Set in the cache: CMake would add its own "-g" after an _INIT value. A
# value given on the command line still wins.)
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG" CACHE STRING "Flags of the optimised build with line tables")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG" CACHE STRING "Flags of the optimised build with line tables")

# The C and C++ runtimes and winpthreads go into the program itself.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Windows programs built here run under Wine (tests, test discovery).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
