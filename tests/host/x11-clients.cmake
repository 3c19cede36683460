# Helper programs of the foreground-window integration tests.
if(NOT WIN32)
  find_package(X11 REQUIRED)
  add_executable(x11_test_client ${CMAKE_CURRENT_LIST_DIR}/x11_test_client.cpp)
  target_link_libraries(x11_test_client PRIVATE X11::X11)
  add_executable(foreground_query_driver ${CMAKE_CURRENT_LIST_DIR}/foreground_query_driver.cpp)
  target_link_libraries(foreground_query_driver PRIVATE ostrev_core)
endif()
