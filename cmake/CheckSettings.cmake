# Refuses a malformed build setting. scripts/release also runs this alone, before it builds.
function(torvyn_require_match setting pattern expectation)
    if(NOT "${${setting}}" MATCHES "${pattern}")
        message(FATAL_ERROR "${setting} must be ${expectation}, not \"${${setting}}\".")
    endif()
endfunction()

set(https_host "^https://[A-Za-z0-9.-]+(:[0-9]+)?")
set(url_character "[^\"\\ ]")
torvyn_require_match(TORVYN_GAME_SITE "${https_host}/$" "an https root that ends in a slash")
torvyn_require_match(TORVYN_STUDIO_SITE "${https_host}(/${url_character}*)?/$"
                     "an https address that ends in a slash")
torvyn_require_match(TORVYN_CHAT_URL "${https_host}(/${url_character}*)?$" "an https address")
torvyn_require_match(TORVYN_VIDEO_URL "${https_host}(/${url_character}*)?$" "an https address")
string(REPEAT "[A-Za-z0-9+/]" 42 base64_digits)
torvyn_require_match(TORVYN_SIGNING_PUBLIC_KEY "^${base64_digits}[AEIMQUYcgkosw048]=$"
                     "32 bytes in Base64")
