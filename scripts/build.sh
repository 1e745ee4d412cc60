#!/usr/bin/env bash
# Installs the front-end packages from the lock file and builds everything
# (the interface, the asset table, the program, the server, the tests).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${QUORVANE_BUILD_DIR:-build}

# npm ci only when the lock file changed since the last install.
lock_stamp=ui/node_modules/.quorvane-lock
if [ ! -f "$lock_stamp" ] || ! cmp -s ui/package-lock.json "$lock_stamp"; then
  (cd ui && npm ci --no-audit --no-fund)
  cp ui/package-lock.json "$lock_stamp"
fi

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" -j"$(nproc)"
