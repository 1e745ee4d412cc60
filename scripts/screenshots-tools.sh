#!/usr/bin/env bash
# Screenshots of the file-transfer, address-book and settings screens, taken at
# 1000 x 680 in the real application window under Xvfb, for checking by eye.
# Writes artifacts/screenshots/<screen>.png.
#
# Usage: scripts/screenshots-tools.sh [BUILD_DIR]
#   BUILD_DIR defaults to build-screens; the window harness is built there
#   (configured on first use) unless QUORVANE_HARNESS names a built one.
#   SHOTS="files settings-about" limits the run to the named screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-screens}
out_dir=artifacts/screenshots
harness=${QUORVANE_HARNESS:-$build_dir/tests/host/quorvane_window_harness}

if [ -z "${QUORVANE_HARNESS:-}" ]; then
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_BUILD_BENCH=OFF
  fi
  cmake --build "$build_dir" --target quorvane_window_harness -j2
fi

mkdir -p "$out_dir"
scripts_dir=$(mktemp -d)
trap 'rm -rf "$scripts_dir"' EXIT

# Helpers shared by every page script: move the router, click by visible text,
# type into a controlled field, and let the fade-in animations finish.
read -r -d '' prelude <<'JS' || true
// Waits on animation frames, not timers: under Xvfb a snapshot taken after a
// timer-only wait can show a frame from before the last change.
const settle = async (ms = 1200) => {
  const start = performance.now();
  let frames = 0;
  while (performance.now() - start < ms || frames < 10) {
    await new Promise((done) => requestAnimationFrame(() => done()));
    frames += 1;
  }
};
const go = async (path) => { history.pushState(null, '', path); await settle(); };
const byText = (selector, text) => {
  const found = [...document.querySelectorAll(selector)].find((el) => el.textContent.trim() === text);
  if (!found) throw new Error(`no ${selector} reading ${text}`);
  return found;
};
const click = async (selector, text) => { byText(selector, text).click(); await settle(); };
const clickLabel = async (label) => { document.querySelector(`[aria-label="${label}"]`).click(); await settle(); };
const type = async (selector, value) => {
  const field = document.querySelector(selector);
  field.value = value;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  await settle();
};
JS

shoot() {
  local name=$1 body=$2
  if [ -n "${SHOTS:-}" ] && [[ " $SHOTS " != *" $name "* ]]; then return; fi
  printf '%s\n%s\nreturn location.pathname;\n' "$prelude" "$body" > "$scripts_dir/$name.js"
  echo "== $name"
  xvfb-run -a -s '-screen 0 1280x800x24' \
    "$harness" --screenshot "$out_dir/$name.png" "$scripts_dir/$name.js"
}

shoot files "await go('/files');"
shoot files-selected "await go('/files');
await clickLabel('Documents');
await clickLabel('report.pdf');
await clickLabel('server.log');"
shoot address-book "await go('/address-book');"
shoot address-book-grid "await go('/address-book');
await clickLabel('격자 보기');"
shoot address-book-filtered "await go('/address-book');
await type('input[placeholder=\"이름 또는 ID로 검색...\"]', 'server');
await click('button', '서버');"
shoot settings-general "await go('/settings');"
shoot settings-display "await go('/settings');
await click('[role=tab]', '디스플레이');"
shoot settings-security "await go('/settings');
await click('[role=tab]', '보안');"
shoot settings-security-unattended "await go('/settings');
await click('[role=tab]', '보안');
await clickLabel('무인 접속 허용');
await type('input[placeholder=\"비밀번호 입력\"]', 'sample-pass');"
shoot settings-network "await go('/settings');
await click('[role=tab]', '네트워크');"
shoot settings-about "await go('/settings');
await click('[role=tab]', '정보');"

echo "Screenshots in $out_dir"
