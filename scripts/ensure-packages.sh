#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
# What every build needs (libpng-dev for the tests, zlib1g-dev and console-data, its font, for the
# converter), and whatever the caller names: the tests name the programs they check with.
wanted=(cmake ninja-build g++ pkg-config libgtest-dev libvterm-dev libicu-dev libpng-dev zlib1g-dev console-data "$@")
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
