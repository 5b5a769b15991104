# The libraries under the same target names in both builds. The Windows build finds its static
# ones in the folder that scripts/windows-libraries prints.
if(WIN32)
    if(NOT CMAKE_PREFIX_PATH)
        message(FATAL_ERROR "Pass -DCMAKE_PREFIX_PATH=\"$(scripts/windows-libraries)\".")
    endif()
    list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
    set(OPENSSL_USE_STATIC_LIBS ON)
endif()

find_package(Threads REQUIRED)
find_package(OpenSSL 3.0 REQUIRED)
find_package(CURL REQUIRED)

find_library(ZSTD_LIBRARY zstd REQUIRED)
add_library(zstd::zstd INTERFACE IMPORTED)
target_link_libraries(zstd::zstd INTERFACE ${ZSTD_LIBRARY})

if(WIN32)
    # Also brings zstd.h and the header-only libraries into reach.
    include_directories(SYSTEM ${CMAKE_PREFIX_PATH}/include)
    add_library(fmt::fmt INTERFACE IMPORTED)
    target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
    target_compile_definitions(CURL::libcurl INTERFACE CURL_STATICLIB)
    target_link_libraries(CURL::libcurl INTERFACE ws2_32 crypt32 bcrypt)
else()
    find_package(fmt REQUIRED)
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)

if(TORVYN_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
