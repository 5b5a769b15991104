# Every folder of the program is a layer: one static library that sees its own headers and those of
# the layers it uses, and no others. So an include that runs the wrong way does not compile.

# The .cpp files below a folder, without those of the other platform.
function(torvyn_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)windows/")
    endif()
    list(TRANSFORM sources PREPEND ${folder}/)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# torvyn_add_layer(<folder> [TARGET <name>] [USES <layer>...] [LIBRARIES <library>...])
#
# The prefix of its includes is the folder's name, and so is the target unless TARGET gives another.
# LIBRARIES stay private.
function(torvyn_add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET" "USES;LIBRARIES")
    cmake_path(GET folder FILENAME prefix)
    set(name ${prefix})
    if(arg_TARGET)
        set(name ${arg_TARGET})
    endif()
    cmake_path(ABSOLUTE_PATH folder)
    torvyn_find_sources(sources ${folder})

    # An include folder that holds nothing but a link to this layer.
    set(include_root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${prefix} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
endfunction()

# torvyn_add_tests(<folder> [USES <layer>...] [RUNS <program>...] [SHARES <resource>...])
#
# Builds the folder's sources into tests/<folder>_tests. RUNS names programs that the tests start.
# SHARES names what the tests use of the whole machine: no two tests that share it run at once.
function(torvyn_add_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;RUNS;SHARES")
    set(target ${folder}_tests)
    torvyn_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})

    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    # Optimising GoogleTest's macros takes longer than running them.
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE ${arg_USES} support)
    if(arg_RUNS)
        add_dependencies(${target} ${arg_RUNS})
    endif()
    add_test(NAME ${folder} COMMAND ${target} --gtest_brief=1)
    # scripts/wine ends the program after this, well before ctest's limit, and whatever Wine leaves
    # half ended in the meantime. The slowest program takes about a minute, and a few beside builds.
    if(CMAKE_CROSSCOMPILING)
        set_tests_properties(${folder} PROPERTIES ENVIRONMENT TORVYN_WINE_TIME_LIMIT=600)
    endif()
    if(arg_SHARES)
        set_tests_properties(${folder} PROPERTIES RESOURCE_LOCK "${arg_SHARES}")
    endif()
endfunction()

# torvyn_add_test_program(<name> USES <layer>...)
#
# Builds programs/<name>.cpp beside the tests that start it.
function(torvyn_add_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name} programs/${name}.cpp)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
