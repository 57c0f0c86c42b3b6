#!/usr/bin/env bash
# Builds the Debian package from a clean build folder (build-package/) and checks
# it with lintian: scripts/package.sh [MAINTAINER]. The .deb is left in
# build-package/. The maintainer defaults to the project's neutral address.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh dpkg-dev lintian
folder=build-package
rm -rf "$folder"
maintainer=()
[ $# -gt 0 ] && maintainer=(-DPCS_PACKAGE_MAINTAINER="$1")
# The change log's date is the last commit's, so the same tree gives the same package.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
# Built as Debian's own tools build a CMake package: the flags of dpkg-buildflags
# (-O2, the hardening), the build type None, which adds none of its own, and the
# multiarch library folder (the converter module's).
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
export CXXFLAGS LDFLAGS
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_LIBDIR="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" -DPCS_BUILD_TESTS=OFF "${maintainer[@]}" >/dev/null
cmake --build "$folder"
(cd "$folder" && cpack -G DEB)
deb=$(ls "$folder"/*.deb)
echo "== $deb"
dpkg-deb --info "$deb"
echo "== lintian"
lintian --info "$deb" || true  # the report is the result; errors are counted below
if lintian "$deb" | grep -q '^E:'; then
  echo "lintian found errors" >&2
  exit 1
fi
