# Cross-builds the tree for 64-bit ARM Linux with Debian's cross compiler against Debian's arm64
# libraries (multiarch, installed by scripts/install-deps --arm64). Test programs run under
# qemu-aarch64 user emulation; the target's own loader and libraries come from the multiarch
# folders, so no separate sysroot is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
find_program(AARCH64_EMULATOR NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${AARCH64_EMULATOR})

# pkg-config must answer with the arm64 .pc files only, never the host's.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Headers are shared between the architectures; libraries only from the arm64 folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
