# The core tests without Qt, for the Windows cross build run under wine (scripts/windows-core.sh).
# GoogleTest is built from its sources by the same compiler, so it matches the tests' runtime.
set(VELMORA_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${VELMORA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Wine shows the build machine's root as drive Z:, so absolute paths handed to the tests start
# there; the build machine's own runs need none.
set(path_prefix "")
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(path_prefix "Z:")
endif()
set(SAMPLE_DIR ${CMAKE_BINARY_DIR}/sample-data)

add_test(NAME generate_sample_data COMMAND velmora_sampledata ${path_prefix}${SAMPLE_DIR})
set_tests_properties(generate_sample_data PROPERTIES FIXTURES_SETUP sample_data)

file(GLOB CORE_TEST_SOURCES CONFIGURE_DEPENDS core/*.cpp)
add_executable(velmora_core_tests ${CORE_TEST_SOURCES})
target_link_libraries(velmora_core_tests PRIVATE velmora_core gtest_main)
target_compile_definitions(velmora_core_tests PRIVATE
  VELMORA_SAMPLE_DIR="${path_prefix}${SAMPLE_DIR}"
  VELMORA_SAMPLEDATA_TOOL="${path_prefix}$<TARGET_FILE:velmora_sampledata>")
# One run of the whole program: a wine start per test would cost more than the tests.
add_test(NAME velmora_core_tests COMMAND velmora_core_tests --gtest_color=no)
set_tests_properties(velmora_core_tests PROPERTIES FIXTURES_REQUIRED sample_data TIMEOUT 900)
