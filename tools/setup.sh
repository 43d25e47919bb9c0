# shellcheck shell=bash
# What run.sh and test.sh share. Source it from the project's root.

build_packages=(
    g++ cmake make pkg-config fonts-dejavu-core
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

# Installs those of the build's packages, and of the ones given, that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "${build_packages[@]}" "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Install these Debian packages' counterparts," \
            "then build with CMake: ${missing[*]}" >&2
        exit 1
    fi
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    cmake -S . -B "$1" --log-level=WARNING "${@:3}"
    cmake --build "$1" --target "$2" --parallel "$(nproc)"
}
