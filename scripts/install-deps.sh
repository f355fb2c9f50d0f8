#!/usr/bin/env bash
# Installs what the client, its tests and its benchmarks need on a Debian machine.
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
packages=(cmake ninja-build g++ pkg-config git perl
          clang libclang-rt-dev locales
          qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-webengine-dev qtkeychain-qt6-dev
          libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-wine fonts-liberation2 xvfb xauth)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run under the Turkish locale that players run.
if ! locale -a 2>/dev/null | grep -qix 'tr_TR.utf8'; then
    $sudo localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi
