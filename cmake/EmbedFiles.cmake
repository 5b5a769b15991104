# torvyn_embed_files(<target> <NAME> <file> [<NAME> <file>]...)
#
# Puts each file's bytes into the target's read-only data. The code reaches them by declaring
# `extern const std::string_view NAME;` in namespace torvyn.
function(torvyn_embed_files target)
    if(WIN32)
        set(section ".rdata,\\\"dr\\\"")
    else()
        set(section ".rodata")
    endif()

    set(definitions "")
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs name path)
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
        file(SIZE ${path} size)
        # The digest makes this source change, and so compile again, whenever the file does.
        file(SHA1 ${path} digest)
        string(APPEND definitions
            "// ${digest}\n"
            "asm(\".section ${section}\\n${name}_BYTES: .incbin \\\"${path}\\\"\\n.text\");\n"
            "extern \"C\" const char ${name}_BYTES[];\n"
            "extern constinit const std::string_view ${name}{${name}_BYTES, ${size}};\n\n")
    endwhile()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_files.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY
         CONTENT "#include <string_view>\n\nnamespace torvyn {\n\n${definitions}}\n")
    target_sources(${target} PRIVATE ${source})
endfunction()
