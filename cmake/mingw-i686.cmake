# Cross-compiling for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TESSAK_MINGW_PREFIX i686-w64-mingw32)
# The posix thread model: GoogleTest, built for the test programs, needs std::mutex, which the
# win32 model's runtime lacks. The programs stay self-contained (the runtime is linked in).
set(CMAKE_C_COMPILER ${TESSAK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSAK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSAK_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TESSAK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# A self-contained program: no MinGW runtime DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Programs of this build run on Linux under Wine (Debian's wine32), in a Wine prefix of the
# build's own; the X display comes from the caller (`make test` starts a private one).
set(TESSAK_WINE env WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEARCH=win32 WINEDEBUG=-all
    "WINEDLLOVERRIDES=mscoree,mshtml=" wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSAK_WINE})
