# What each build needs, and how to make it.
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

host_packages=(
    g++ cmake ninja-build ccache pkgconf openssl zstd curl
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev
    libcurl4-openssl-dev libssl-dev libzstd-dev nlohmann-json3-dev libexpected-dev libfmt-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev
)
wine_packages=(wine wine64)
desktop_packages=(python3 xvfb openbox trayer xdotool x11-utils imagemagick)

# configure_preset PRESET FOLDER [OPTION...]: installs what the preset needs and configures FOLDER.
configure_preset() {
    local preset=$1 folder=$2 options=("${@:3}") libraries
    install_packages "${host_packages[@]}"
    if [[ $preset == windows ]]; then
        libraries=$("$root/scripts/windows-libraries")
        options+=("-DCMAKE_PREFIX_PATH=$libraries")
    fi
    mkdir -p "$folder"
    logged "$folder/configure.log" cmake -S "$root" -B "$folder" --preset "$preset" "${options[@]}"
}

# build_preset PRESET [TARGET...]: builds in the preset's own folder.
build_preset() {
    local preset=$1
    shift
    configure_preset "$preset" "$root/build/$preset"
    say "Building $preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
