#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -eu
packages=(cmake ninja-build g++ pkg-config make clang-format
          libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libcpp-httplib-dev
          libssl-dev libpng-dev zlib1g-dev python3
          clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "    sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
