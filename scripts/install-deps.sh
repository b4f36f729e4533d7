#!/usr/bin/env bash
# Installs the Debian packages that are missing: with "program", only what
# building and running the program needs; otherwise those and what the
# tests, the benchmarks and the fuzzers need too.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgl1-mesa-dev qt6-translations-l10n
  fonts-liberation2
)
if [ "${1:-all}" != "program" ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    # the sources of the Finnish and Swedish locales the tests run in
    locales
    # a virtual X server for the window tests that need a real one
    xvfb xauth
    # the other program that owns the X clipboard in the paste tests
    libxcb1-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
