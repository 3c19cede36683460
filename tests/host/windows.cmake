# The Win32 foreground-window query, the backup writer and the program's
# Windows metadata: cross-built with MinGW-w64 and run under Wine.
get_target_property(OSTREV_JSON_INCLUDE_DIR nlohmann_json::nlohmann_json
                    INTERFACE_INCLUDE_DIRECTORIES)
list(GET OSTREV_JSON_INCLUDE_DIR 0 OSTREV_JSON_INCLUDE_DIR)
get_filename_component(OSTREV_REPO_DIR ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
add_test(NAME host_windows_foreground_wine
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/windows/run_wine_check.py
    ${OSTREV_REPO_DIR} ${CMAKE_CURRENT_BINARY_DIR}/windows-check ${OSTREV_JSON_INCLUDE_DIR})
# Alone, so that a loaded machine does not slow Wine's first boot; 77 is the
# runner's "Wine cannot start here" code.
set_tests_properties(host_windows_foreground_wine PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE
                     SKIP_RETURN_CODE 77)
