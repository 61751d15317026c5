#!/usr/bin/env bash
# build.sh NAME [cmake options...]: configures and builds build/NAME.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/configure.sh "$@"
cmake --build "build/$1" -j "$(nproc)"
