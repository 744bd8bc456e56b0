# Helpers shared by every folder.

# Warnings for the project's own code.
function(shaftalign_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=return-type)
endfunction()

# shaftalign_library(NAME SOURCES ... DEPS ...): one static library per folder.
function(shaftalign_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    # moc's step only re-runs for the headers it saw last time; a header added
    # since (a re-glob re-runs this configure) would be missed. Forget the step's
    # stamp so it runs again after every configure.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    shaftalign_warnings(${name})
endfunction()

# shaftalign_test(NAME SOURCES ... DEPS ...): one GoogleTest executable, discovered by CTest.
# KEYRING: each test runs inside its own D-Bus session with an unlocked keyring, so the
# credential store it uses is the real secret service (tests/support/with-keyring.sh).
function(shaftalign_test name)
    cmake_parse_arguments(ARG "KEYRING" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE testsupport ${ARG_DEPS} GTest::gtest GTest::gmock)
    shaftalign_warnings(${name})
    if(ARG_KEYRING)
        set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
            ${PROJECT_SOURCE_DIR}/tests/support/with-keyring.sh)
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# shaftalign_folder_library(NAME DEPS ...): a static library of every source in
# the calling folder (and its sub-folders), so adding a file needs no list edit.
function(shaftalign_folder_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        # A folder with nothing built yet still links as a dependency.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    shaftalign_library(${name} SOURCES ${sources} ${headers} DEPS ${ARG_DEPS})
endfunction()

# shaftalign_folder_test(NAME DEPS ...): one test executable of every source in
# the calling test folder.
function(shaftalign_folder_test name)
    cmake_parse_arguments(ARG "KEYRING" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(keyring)
    if(ARG_KEYRING)
        set(keyring KEYRING)
    endif()
    if(sources)
        shaftalign_test(${name} ${keyring} SOURCES ${sources} DEPS ${ARG_DEPS})
    endif()
endfunction()
