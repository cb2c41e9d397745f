#!/usr/bin/env bash
# Installs what is missing, builds Ostrik in build/ and makes the Debian package from it:
# build/package/ostrik_<version>_<arch>.deb, to be installed with
#   sudo apt install ./build/package/ostrik_<version>_<arch>.deb
# The release preset builds with the flags of dpkg-buildflags (resources/debian/buildflags.cmake);
# cpack dates the package's files by the changelog's newest entry, so one tree makes one .deb.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

./scripts/setup.sh
cmake --preset release
cmake --build --preset release --target ostrik ostrik_documents -j "$(nproc)"
rm -f build/package/ostrik_*.deb
cpack --config build/CPackConfig.cmake -B build/package
ls build/package/ostrik_*.deb
