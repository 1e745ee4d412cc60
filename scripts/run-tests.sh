#!/usr/bin/env bash
# Runs every suite against an already built tree; expects a display (see ./test).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${QUORVANE_BUILD_DIR:-build}
export QUORVANE_BUILD_DIR=$build_dir
mkdir -p artifacts

status=0
echo "== native and server tests (ctest)"
ctest --test-dir "$build_dir" --output-on-failure -j2 || status=1
echo "== interface tests (vitest)"
(cd ui && npx vitest run) || status=1
echo "== browser tests (chromium)"
(cd ui && npx vitest run --config vitest.e2e.config.ts) || status=1
exit $status
