#!/usr/bin/env bash
# Installs the system packages the build needs (Debian), only those that are missing.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libtinyxml2-dev libminizip-dev zlib1g-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
