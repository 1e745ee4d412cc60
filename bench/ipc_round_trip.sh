#!/usr/bin/env bash
# IPC round trip from the page: 10,000 awaited calls of get_device_info against
# the same number of calls of the harness's test command "echo" (a handler that
# only answers). Prints median and 99th percentile of each and their ratio.
# Usage: bench/ipc_round_trip.sh [BUILD_DIR]   (needs an X display; wraps itself in xvfb-run otherwise)
set -euo pipefail
build_dir=${1:-build}
harness="$build_dir/tests/host/quorvane_window_harness"
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run -a "$0" "$@"; fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

measure() {  # command name, extra harness options
  cat >"$scratch/bench.js" <<JS
const call = () => window.webkit.messageHandlers.quorvane.postMessage({ cmd: '$1', payload: {} });
for (let i = 0; i < 500; i++) await call();
const times = [];
const began = performance.now();
for (let i = 0; i < 10000; i++) {
  const start = performance.now();
  await call();
  times.push(performance.now() - start);
}
const total = performance.now() - began;
times.sort((a, b) => a - b);
// The page clock is coarse (whole milliseconds here), so the mean over all calls is given too.
return { median_ms: times[4999], p99_ms: times[9899], mean_ms: total / 10000 };
JS
  "$harness" --timeout 300 $2 "$scratch/bench.js" | grep '"result"'
}

device=$(measure get_device_info "")
noop=$(measure echo "--dispatcher echo")
node -e '
const d = JSON.parse(process.argv[1]).result, n = JSON.parse(process.argv[2]).result;
const line = (name, r) => `${name} median ${r.median_ms.toFixed(3)} ms, p99 ${r.p99_ms.toFixed(3)} ms, mean ${r.mean_ms.toFixed(3)} ms`;
console.log(line("get_device_info:", d));
console.log(line("echo handler:   ", n));
console.log(`ratio: median ${(d.median_ms / n.median_ms).toFixed(2)}, p99 ${(d.p99_ms / n.p99_ms).toFixed(2)}, mean ${(d.mean_ms / n.mean_ms).toFixed(2)}`);
' "$device" "$noop"
