#!/usr/bin/env bash
# Installs whatever is missing of the named sections of packages.txt: install-packages.sh play check
set -euo pipefail

list="$(dirname "${BASH_SOURCE[0]}")/../packages.txt"
wanted=()
section=
while read -r line; do
    case $line in
        '' | '#'*) ;;
        '['*']') section=${line:1:-1} ;;
        *) if [[ " $* " == *" $section "* ]]; then wanted+=("$line"); fi ;;
    esac
done <"$list"

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. The build needs the equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
        missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Run this as root first: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq >&2 || echo "The package lists could not be refreshed; trying the old ones." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
