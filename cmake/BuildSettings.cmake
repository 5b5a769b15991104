# The hosts, the signing key and the trusted authority. They reach the code through
# build_settings.cpp alone, and nothing changes them at run time. The defaults are those of the
# local studio, with keys that are made on this machine.
set(TORVYN_GAME_SITE https://localhost:28443/
    CACHE STRING "The https root of the game's site, which is also the account service's host")
set(TORVYN_STUDIO_SITE https://localhost:28443/studio/
    CACHE STRING "The https root of the studio's site")
set(TORVYN_CHAT_URL https://localhost:28443/chat/ CACHE STRING "The chat community's invite link")
set(TORVYN_VIDEO_URL https://localhost:28443/video/ CACHE STRING "The video channel")

set(TORVYN_DEVELOPMENT_KEYS ${PROJECT_SOURCE_DIR}/build/keys)
if(TORVYN_BUILD_TESTS OR NOT DEFINED TORVYN_SIGNING_PUBLIC_KEY OR NOT DEFINED TORVYN_CA_FILE)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/development-keys
                            ${TORVYN_DEVELOPMENT_KEYS}
                    OUTPUT_VARIABLE development_public_key OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
set(TORVYN_SIGNING_PUBLIC_KEY "${development_public_key}"
    CACHE STRING "The Ed25519 key that manifests and launcher builds are signed for, in Base64")
set(TORVYN_CA_FILE ${TORVYN_DEVELOPMENT_KEYS}/authority.pem
    CACHE FILEPATH "Development only: the one authority to trust, in place of the system's")

include(CheckSettings)

string(REGEX REPLACE "^https://([^:/]+).*" "\\1" TORVYN_GAME_HOST ${TORVYN_GAME_SITE})
set(TORVYN_CA_PEM "")
if(TORVYN_CA_FILE)
    file(READ ${TORVYN_CA_FILE} TORVYN_CA_PEM)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TORVYN_CA_FILE})
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.cpp.in build_settings.cpp @ONLY)
