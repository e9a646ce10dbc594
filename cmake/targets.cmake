# Every folder is a static library of its own, named after its path ("support/points" is support_points), so that
# it builds and tests alone. A deliverable is a shared library made of the objects of its folders.

# Sets `out` to the files below `directory` that match the remaining arguments, leaving out the sub-folders that
# have a CMakeLists.txt of their own in `owner`.
function(_vesta_glob out directory owner)
    list(TRANSFORM ARGN PREPEND ${directory}/)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    file(GLOB_RECURSE nested RELATIVE ${owner} ${owner}/*/CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH folder)
        file(GLOB_RECURSE foreign ${directory}/${folder}/*)
        list(REMOVE_ITEM files ${foreign})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# vesta_folder(<deliverable> [QT] [USES <target>...] [TEST_USES <target>...] [TEST_MAIN <target>])
#
# Makes the current folder a library inside <deliverable>, and the sources in its mirror under tests/ the program
# <folder>_tests, with the CTest label <folder>. USES names folders and outside libraries; a folder of another
# deliverable stands for that deliverable. QT runs moc. TEST_MAIN replaces GoogleTest's main().
function(vesta_folder deliverable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "TEST_MAIN" "USES;TEST_USES")
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${path})

    _vesta_glob(sources ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    add_library(${name} STATIC CMakeLists.txt ${sources})
    set_target_properties(${name} PROPERTIES
        LINKER_LANGUAGE CXX AUTOMOC ${arg_QT} VESTA_DELIVERABLE ${deliverable} VESTA_USES "${arg_USES}")
    set_property(GLOBAL APPEND PROPERTY VESTA_FOLDERS ${name})

    if(NOT TARGET ${deliverable})
        add_library(${deliverable} SHARED)
        set_target_properties(${deliverable} PROPERTIES LINKER_LANGUAGE CXX)
        set_property(GLOBAL APPEND PROPERTY VESTA_DELIVERABLES ${deliverable})
    endif()
    target_sources(${deliverable} PRIVATE $<TARGET_OBJECTS:${name}>)

    _vesta_glob(tests ${PROJECT_SOURCE_DIR}/tests/${path} ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(FILTER tests EXCLUDE REGEX "/fixtures/")    # sources there are built by the folder's own rules
    if(VESTA_TESTS AND tests)
        if(NOT arg_TEST_MAIN)
            set(arg_TEST_MAIN GTest::gtest_main)
        endif()
        add_executable(${name}_tests ${tests})
        set_target_properties(${name}_tests PROPERTIES AUTOMOC ${arg_QT})
        target_link_libraries(${name}_tests PRIVATE test_kit ${name} ${arg_TEST_USES} GTest::gmock ${arg_TEST_MAIN})
        add_dependencies(${name}_tests resources)
        # A sanitized build runs several times slower, the thread sanitizer most of all.
        if(VESTA_SANITIZE)
            set(timeout 900)
        else()
            set(timeout 300)
        endif()
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS ${name} TIMEOUT ${timeout})
    endif()
endfunction()

# Links all folders and deliverables. Called last, since a folder may use one that is declared after it.
function(vesta_link_folders)
    get_property(folders GLOBAL PROPERTY VESTA_FOLDERS)
    foreach(folder IN LISTS folders)
        get_target_property(deliverable ${folder} VESTA_DELIVERABLE)
        get_target_property(uses ${folder} VESTA_USES)
        foreach(used IN LISTS uses)
            if(used IN_LIST folders)
                get_target_property(home ${used} VESTA_DELIVERABLE)
                if(home STREQUAL deliverable)
                    target_link_libraries(${folder} PUBLIC ${used})
                    continue()
                endif()
                set(used ${home})
            endif()
            target_link_libraries(${folder} PUBLIC ${used})
            target_link_libraries(${deliverable} PUBLIC ${used})
        endforeach()
    endforeach()
    if(VESTA_TESTS)
        _vesta_include_direction_test(${folders})
    endif()
endfunction()

# Adds the test IncludeDirection, which fails for an include of a folder that the including folder does not use,
# directly or through the folders it uses: so includes point one way, as the links do.
function(_vesta_include_direction_test)
    set(table "")
    foreach(folder IN LISTS ARGN)
        set(reached "")
        get_target_property(pending ${folder} VESTA_USES)
        while(pending)
            list(POP_FRONT pending used)
            if(used IN_LIST ARGN AND NOT used IN_LIST reached)
                list(APPEND reached ${used})
                get_target_property(more ${used} VESTA_USES)
                list(APPEND pending ${more})
            endif()
        endwhile()
        get_target_property(directory ${folder} SOURCE_DIR)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${directory})
        string(APPEND table "set(path_${folder} \"${path}\")\nset(uses_${folder} \"${reached}\")\n")
    endforeach()
    string(APPEND table "set(folders \"${ARGN}\")\n")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/folder_uses.cmake CONTENT "${table}")
    add_test(NAME IncludeDirection COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
        -DTABLE=${PROJECT_BINARY_DIR}/folder_uses.cmake -P ${PROJECT_SOURCE_DIR}/cmake/check_include_direction.cmake)
    set_tests_properties(IncludeDirection PROPERTIES LABELS include_direction)
endfunction()

# vesta_example(<name> <library>...): examples/<name>.cpp becomes example_<name>, which is installed beside the
# application.
function(vesta_example name)
    add_executable(example_${name} ${name}.cpp)
    target_link_libraries(example_${name} PRIVATE ${ARGN})
    add_dependencies(example_${name} resources)
    install(TARGETS example_${name} RUNTIME DESTINATION ${VESTA_INSTALL_PROGRAMS} COMPONENT application)
endfunction()

# vesta_benchmark(<name> <library>...): bench/<name>.cpp becomes bench_<name>, which scripts/bench runs.
function(vesta_benchmark name)
    add_executable(bench_${name} ${name}.cpp)
    target_link_libraries(bench_${name} PRIVATE test_kit ${ARGN})
    add_dependencies(bench_${name} resources)
endfunction()
