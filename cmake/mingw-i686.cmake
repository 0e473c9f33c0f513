# Cross toolchain: 32-bit Windows (PE32 i386) with Debian's mingw-w64, posix thread model.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ZO_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${ZO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  ${ZO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Every binary carries its own libgcc, libstdc++ and winpthread; msvcrt stays shared.
set(CMAKE_EXE_LINKER_FLAGS_INIT    "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Cross-built tests run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
