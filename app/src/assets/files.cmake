# What this layer carries inside the executable.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/asset-packages
                OUTPUT_VARIABLE packages OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/assets/packages/package-lock.json)
set(fonts ${packages}/@expo-google-fonts)

torvyn_embed_files(assets
    BODY_REGULAR_TTF ${fonts}/instrument-sans/400Regular/InstrumentSans_400Regular.ttf
    BODY_MEDIUM_TTF ${fonts}/instrument-sans/500Medium/InstrumentSans_500Medium.ttf
    BODY_SEMIBOLD_TTF ${fonts}/instrument-sans/600SemiBold/InstrumentSans_600SemiBold.ttf
    BODY_BOLD_TTF ${fonts}/instrument-sans/700Bold/InstrumentSans_700Bold.ttf
    MONO_REGULAR_TTF ${fonts}/geist-mono/400Regular/GeistMono_400Regular.ttf
    MONO_MEDIUM_TTF ${fonts}/geist-mono/500Medium/GeistMono_500Medium.ttf
    MONO_SEMIBOLD_TTF ${fonts}/geist-mono/600SemiBold/GeistMono_600SemiBold.ttf
    GAME_REGULAR_TTF ${fonts}/barlow/400Regular/Barlow_400Regular.ttf
    GAME_SEMIBOLD_TTF ${fonts}/barlow/600SemiBold/Barlow_600SemiBold.ttf
    DISPLAY_BOLD_TTF ${fonts}/big-shoulders-display/BigShouldersDisplay_700Bold.ttf
    DISPLAY_EXTRABOLD_TTF ${fonts}/big-shoulders-display/BigShouldersDisplay_800ExtraBold.ttf
    INSCRIPTION_SEMIBOLD_TTF ${fonts}/cinzel/600SemiBold/Cinzel_600SemiBold.ttf

    STUDIO_MARK_SVG assets/svg/studio-mark.svg
    STUDIO_WORDMARK_SVG assets/svg/studio-wordmark.svg
    GAME_SYMBOL_SVG assets/svg/game-symbol.svg
    GAME_WORDMARK_SVG assets/svg/game-wordmark.svg
    DISCORD_LOGO_SVG ${packages}/simple-icons/icons/discord.svg
    YOUTUBE_LOGO_SVG ${packages}/simple-icons/icons/youtube.svg
    TRAY_ICON_PNG assets/icons/tray.png
    WINDOW_ICON_PNG assets/icons/window.png

    CLICK_WAV assets/sounds/click.wav
    NAVIGATE_WAV assets/sounds/navigate.wav
    CONFIRM_WAV assets/sounds/confirm.wav
    BACK_WAV assets/sounds/back.wav
    TOGGLE_ON_WAV assets/sounds/toggle-on.wav
    TOGGLE_OFF_WAV assets/sounds/toggle-off.wav
    ERROR_WAV assets/sounds/error.wav
    SUCCESS_WAV assets/sounds/success.wav
    LAUNCH_WAV assets/sounds/launch.wav

    ART_00 assets/art/00-order.jpg
    ART_01 assets/art/01-vashel.jpg
    ART_02 assets/art/02-empire.jpg
    ART_03 assets/art/03-gate.jpg
    ART_04 assets/art/04-muster.jpg
    ART_05 assets/art/05-march.jpg
    ART_06 assets/art/06-unknown-shore.jpg
    ART_07 assets/art/07-cover.jpg
    ART_08 assets/art/08-next-cover.jpg
    ART_09 assets/art/09-siege-lines.jpg
    ART_10 assets/art/10-ashen-causeway.jpg
    ART_11 assets/art/11-watchfires.jpg
    ART_12 assets/art/12-high-vashel.jpg
    ART_13 assets/art/13-war-council.jpg
    ART_14 assets/art/14-drowned-chapel.jpg
    ART_15 assets/art/15-crimson-citadel.jpg
    ART_16 assets/art/16-winter-pass.jpg
)
