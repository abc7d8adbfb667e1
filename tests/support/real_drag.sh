#!/usr/bin/env bash
# Runs the real-mouse drag test on an X server of its own (Xvfb), the mouse moved by
# xdotool. Without xvfb-run or xdotool the test is skipped, except under CI=true.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  if [ "${CI:-}" = true ]; then
    echo "xvfb-run and xdotool are needed (./scripts/setup screens)" >&2
    exit 1
  fi
  echo "skipped: xvfb-run or xdotool missing (./scripts/setup screens installs them)"
  exit 77
fi
KD_TEST_PLATFORM=xcb QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1920x1080x24" "$1"
