#!/usr/bin/env bash
# The .deb as a Debian packager's first check sees it: lintian finds no error and no warning.
# Its information and pedantic tags are printed, for the record, and do not fail the test.
# Skipped without lintian, and in a sanitizer build.
# Usage: lintian.sh BUILD_DIR   (exit 77: skipped)
set -euo pipefail
build=$1
if ! command -v lintian >/dev/null; then
    echo "skipped: lintian is not installed (scripts/setup installs it)"
    exit 77
fi
if grep -q 'fsanitize' "$build/CMakeCache.txt"; then
    echo "skipped: sanitizer build"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >/dev/null)
deb=$(ls "$tmp"/deb/twinfold_*.deb)
estado=0
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" | tee "$tmp/tags" || estado=$?
if grep -qE '^[EW]: ' "$tmp/tags" || [ "$estado" -ne 0 ]; then
    echo "FAIL: lintian reports errors or warnings (exit status $estado)"
    exit 1
fi
echo "lintian: no error, no warning ($(grep -cE '^[IP]: ' "$tmp/tags" || true) information and pedantic tags)"
