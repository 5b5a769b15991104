# What each build needs, and how to make it.
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

host_packages=(
    g++ cmake ninja-build ccache pkgconf openssl zstd
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev
    libcurl4-openssl-dev libssl-dev libzstd-dev nlohmann-json3-dev libexpected-dev libfmt-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
wine_packages=(wine wine64)

# build_preset PRESET [TARGET...]: installs what the preset needs, configures it and builds.
build_preset() {
    local preset=$1 options=() libraries
    shift
    install_packages "${host_packages[@]}"
    if [[ $preset == windows ]]; then
        install_packages "${wine_packages[@]}"
        libraries=$("$root/scripts/windows-libraries")
        options+=("-DCMAKE_PREFIX_PATH=$libraries")
    fi

    say "Building $preset"
    mkdir -p "$root/build"
    logged "$root/build/configure-$preset.log" cmake -S "$root" --preset "$preset" "${options[@]}"
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
