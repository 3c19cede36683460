# The page build (npm, Vite) into dist/, and the asset table made from it.
set(OSTREV_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
set(OSTREV_ICON_FILE ${PROJECT_SOURCE_DIR}/icons/icon.ico)
set(OSTREV_ASSET_TABLE_CPP ${PROJECT_BINARY_DIR}/generated/asset_table.cpp)

# Several builds of one work tree share dist/: writing and reading it take
# the same lock, so nobody embeds a half-written page.
set(OSTREV_DIST_LOCK "/tmp/ostrev-dist.lock" CACHE STRING "Lock file held while dist/ is written or read")
find_program(OSTREV_FLOCK flock)
set(OSTREV_LOCKED)
if(OSTREV_FLOCK AND OSTREV_DIST_LOCK)
  set(OSTREV_LOCKED ${OSTREV_FLOCK} ${OSTREV_DIST_LOCK})
endif()

if(OSTREV_BUILD_PAGE)
  find_program(OSTREV_NPM npm REQUIRED)
  file(GLOB_RECURSE OSTREV_PAGE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/page/*)
  # The build also writes the generated sound loops.
  file(GLOB OSTREV_SOUND_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sounds/*.ts)
  file(GLOB OSTREV_PAGE_CONFIG CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/*.config.* ${PROJECT_SOURCE_DIR}/package*.json ${PROJECT_SOURCE_DIR}/tsconfig*.json)
  set(OSTREV_PAGE_STAMP ${PROJECT_BINARY_DIR}/generated/page-build.stamp)
  add_custom_command(
    OUTPUT ${OSTREV_PAGE_STAMP}
    COMMAND ${OSTREV_LOCKED} ${OSTREV_NPM} run --silent build
    # Ninja makes the folder of an output itself; Make does not.
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
    COMMAND ${CMAKE_COMMAND} -E touch ${OSTREV_PAGE_STAMP}
    DEPENDS ${OSTREV_PAGE_SOURCES} ${OSTREV_SOUND_SOURCES} ${OSTREV_PAGE_CONFIG}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building the page into dist/"
    VERBATIM)
  add_custom_target(ostrev_page DEPENDS ${OSTREV_PAGE_STAMP})
endif()

if(OSTREV_ASSET_TABLE_GEN)
  set(OSTREV_GENERATOR ${OSTREV_ASSET_TABLE_GEN})
else()
  set(OSTREV_GENERATOR $<TARGET_FILE:ostrev_asset_table_gen>)
endif()

# Runs on every build, since dist/ may change outside this build; the
# generator leaves its output alone when nothing changed.
add_custom_target(ostrev_asset_table_source
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND ${OSTREV_LOCKED} ${OSTREV_GENERATOR}
          --dist ${OSTREV_DIST_DIR} --icon ${OSTREV_ICON_FILE} --out ${OSTREV_ASSET_TABLE_CPP}
  BYPRODUCTS ${OSTREV_ASSET_TABLE_CPP}
  COMMENT "Embedding dist/ and the icon"
  VERBATIM)
if(NOT OSTREV_ASSET_TABLE_GEN)
  add_dependencies(ostrev_asset_table_source ostrev_asset_table_gen)
endif()
if(OSTREV_BUILD_PAGE)
  add_dependencies(ostrev_asset_table_source ostrev_page)
endif()

add_library(ostrev_page_assets STATIC ${OSTREV_ASSET_TABLE_CPP})
add_dependencies(ostrev_page_assets ostrev_asset_table_source)
target_include_directories(ostrev_page_assets PUBLIC ${PROJECT_SOURCE_DIR}/src)
