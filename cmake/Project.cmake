# Helpers shared by every folder.

# Warnings for the project's own code.
function(shaftalign_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=return-type)
endfunction()

# shaftalign_library(NAME SOURCES ... DEPS ...): one static library per folder.
function(shaftalign_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    shaftalign_warnings(${name})
endfunction()

# shaftalign_test(NAME SOURCES ... DEPS ...): one GoogleTest executable, discovered by CTest.
function(shaftalign_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE testsupport ${ARG_DEPS} GTest::gtest GTest::gmock)
    shaftalign_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
