# Drops files on a window for the host integration tests.
if(NOT WIN32)
  find_package(X11 REQUIRED)
  add_executable(xdnd_drop ${CMAKE_CURRENT_LIST_DIR}/xdnd_drop.cpp)
  target_link_libraries(xdnd_drop PRIVATE X11::X11)
endif()
