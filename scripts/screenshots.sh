#!/usr/bin/env bash
# Screenshots of the main screens at 1000 x 680 in the real application window,
# written to artifacts/screenshots/<screen>.png for a look by eye.
# Needs a display: run it as `xvfb-run -a scripts/screenshots.sh`.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${QUORVANE_BUILD_DIR:-build}
harness="$build_dir/tests/host/quorvane_window_harness"
out_dir=artifacts/screenshots

if [ ! -x "$harness" ]; then
  echo "missing $harness: build the tree first (scripts/build.sh)" >&2
  exit 1
fi
mkdir -p "$out_dir"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# name|path|extra page script run after the route has settled
shots=(
  "home|/|"
  "viewer|/viewer|"
  "viewer-quality-menu|/viewer|document.querySelector('[data-testid=quality-button]').click();"
  "chat|/chat|"
)

status=0
for shot in "${shots[@]}"; do
  IFS='|' read -r name path extra <<<"$shot"
  script="$scratch/$name.js"
  # The router follows pushState; the pause lets the fade-in animations end.
  cat >"$script" <<JS
history.pushState(null, '', '$path');
await new Promise((settled) => setTimeout(settled, 1500));
$extra
await new Promise((settled) => setTimeout(settled, 500));
await new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted)));
return location.pathname;
JS
  if "$harness" --size 1000x680 --screenshot "$out_dir/$name.png" "$script"; then
    echo "wrote $out_dir/$name.png"
  else
    echo "failed: $name" >&2
    status=1
  fi
done
exit $status
