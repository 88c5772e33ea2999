# Cross-building for 64-bit ARM Linux on Debian: the crossbuild-essential-arm64 compilers and the arm64
# development packages installed beside the native ones (multiarch). Programs built here run under
# qemu user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps arm64 libraries and their CMake package files under /usr/lib/aarch64-linux-gnu; the
# headers are shared with the native packages.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

find_program(TT_QEMU_AARCH64 qemu-aarch64-static qemu-aarch64)
if(TT_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TT_QEMU_AARCH64})
endif()
