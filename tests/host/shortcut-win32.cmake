# The Windows shortcut service is built only by the Windows build; compiling it
# here with MinGW-w64 keeps it from breaking unseen on Linux.
find_program(OSTREV_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
if(OSTREV_MINGW_CXX)
  add_test(NAME host_shortcut_win32_compiles
    COMMAND ${OSTREV_MINGW_CXX} -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wconversion
      -Wno-sign-conversion -Werror -I${PROJECT_SOURCE_DIR}/src
      -c ${PROJECT_SOURCE_DIR}/src/platform/windows/global_shortcut_win32.cpp
      -o ${CMAKE_CURRENT_BINARY_DIR}/global_shortcut_win32.obj)
  set_tests_properties(host_shortcut_win32_compiles PROPERTIES TIMEOUT 120)
endif()
