# The asset tests compare the embedded table with the page build it came from.
target_compile_definitions(ostrev_host_tests PRIVATE OSTREV_DIST_DIR="${OSTREV_DIST_DIR}")
