# Each test program runs in a process-id namespace of its own where the
# machine allows it: the program stops its backup helper by name, and in its
# own namespace a stop reaches only that test's processes, so any two test
# programs can run side by side. Checked once, when the build is configured.
# Where there are no namespaces, the tests that start or stop the helper
# take the resource lock backup_helper and run one after another.
find_program(KZ_UNSHARE unshare)
set(KZ_TEST_NAMESPACE "")
if(KZ_UNSHARE)
    foreach(form "--pid;--fork;--mount-proc" "--user;--map-root-user;--pid;--fork;--mount-proc")
        execute_process(COMMAND ${KZ_UNSHARE} ${form} --kill-child true
            RESULT_VARIABLE kz_unshare_result OUTPUT_QUIET ERROR_QUIET)
        if(kz_unshare_result EQUAL 0)
            # Ending unshare (a time-out) ends the namespace's first process,
            # and with it every process in the namespace.
            set(KZ_TEST_NAMESPACE ${KZ_UNSHARE} ${form} --kill-child)
            break()
        endif()
    endforeach()
endif()
if(KZ_TEST_NAMESPACE)
    list(JOIN KZ_TEST_NAMESPACE " " kz_launcher_text)
    message(STATUS "Tests: each test program runs in its own process-id namespace (${kz_launcher_text})")
else()
    message(STATUS "Tests: no process-id namespaces here; the tests that start or stop the backup "
        "helper run one after another (resource lock backup_helper)")
endif()

# kz_add_test(<name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>] [COST <s>]
#             [LABELS <l...>])
#
# One Qt Test executable per concern. Each test gets a folder of its own, so
# the files a program keeps beside its executable never collide between
# tests run in parallel. Widgets are drawn offscreen. COST, about the seconds
# a program runs, starts the long ones first on a build that has not run its
# tests yet (ctest learns the costs itself after a run).
function(kz_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT;COST" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${name}
        AUTOMOC ON AUTORCC ON AUTOUIC ON)
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    target_compile_definitions(${name} PRIVATE
        KZ_BIN_DIR="${KZ_BIN_DIR}"
        KZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(KZ_TEST_NAMESPACE)
        # kztestinit is the namespace's first process: it reaps the orphans
        # and hands back the test's status.
        add_test(NAME ${name}
            COMMAND ${KZ_TEST_NAMESPACE} $<TARGET_FILE:kztestinit> $<TARGET_FILE:${name}>)
        add_dependencies(${name} kztestinit)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    # A test function (all its rows) may take as long as the whole program:
    # the road tests' functions outlast QtTest's own 300 s limit on a busy
    # machine.
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;QTEST_FUNCTION_TIMEOUT=${T_TIMEOUT}000")
    if(T_COST)
        set_tests_properties(${name} PROPERTIES COST ${T_COST})
    endif()
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()

# kz_test_stops_backup_helper(<tests...>)
#
# The tests that start or stop the backup helper. In their own namespaces
# they run side by side; without namespaces one test's stop by name would
# stop another's helper, so they take turns.
function(kz_test_stops_backup_helper)
    if(NOT KZ_TEST_NAMESPACE)
        set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK backup_helper)
    endif()
endfunction()
