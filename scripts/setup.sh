#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Ostrik need. Packages that
# are already installed are left alone; the package lists are refreshed only when something is
# missing. Needs root or sudo only when there is something to install.
set -euo pipefail

packages=(
    build-essential clang cmake ninja-build pkgconf git
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libgl-dev libx11-dev libpng-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool xclip x11-utils imagemagick fonts-dejavu-core
    desktop-file-utils appstream iproute2 util-linux clang-format locales weston qt6-wayland
    openbox wmctrl dbus-daemon inotify-tools at-spi2-core python3-pyatspi
    dpkg-dev file lintian hicolor-icon-theme
)

if ! command -v dpkg-query >/dev/null; then
    echo "setup: this is not a Debian system; install these packages by hand: ${packages[*]}" >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    echo "setup: all ${#packages[@]} packages are installed"
    exit 0
fi

echo "setup: installing ${missing[*]}"
if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup: run as root or install sudo, or install these packages: ${missing[*]}" >&2
    exit 1
fi
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300)
timeout --foreground 900 "${apt[@]}" update
timeout --foreground 3600 "${apt[@]}" install --no-install-recommends "${missing[@]}"
