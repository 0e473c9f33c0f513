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

# Every binary links -static (its own libgcc, libstdc++ and winpthread; msvcrt stays shared):
# cmake/ZoCommon.cmake adds the flag to every target but the few test doubles that share one
# runtime on purpose (zo_shared_runtime).

# Cross-built tests run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
