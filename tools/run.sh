#!/usr/bin/env bash
# Builds the program alone (with the speech engine component it carries inside) and starts it.
# The test command's build (build/normal) is reused when it exists, else build/release; no test
# or benchmark is built.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
dir=normal
if [ ! -f build/normal/CMakeCache.txt ]; then
  dir=release
  [ -f build/release/CMakeCache.txt ] || tools/configure.sh release -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "build/$dir" --target velarn -j "$(nproc)"
exec "build/$dir/app/velarn" "$@"
