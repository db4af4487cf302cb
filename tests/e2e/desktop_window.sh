#!/bin/sh
# Runs the desktop window under an X server (xvfb-run's) and plays the window manager's part:
# resizes the window to SIZE once it is mapped and prints each title it shows as "title: ...".
# Ends with the game's exit status.
# usage: desktop_window.sh WIDTHxHEIGHT GAME [ARGS...]
set -u
size=$1
shift
"$@" &
game=$!
win=$(timeout 120 xdotool search --sync --name '^Vexorial$' | head -n 1)
if [ -z "$win" ]; then
  echo "desktop_window: no window appeared" >&2
  kill "$game" 2>/dev/null
  wait "$game"
  exit 1
fi
timeout 30 xdotool windowsize --sync "$win" "${size%x*}" "${size#*x}" || echo "desktop_window: resize failed" >&2
last=""
while kill -0 "$game" 2>/dev/null; do
  title=$(xdotool getwindowname "$win" 2>/dev/null || true)
  if [ -n "$title" ] && [ "$title" != "$last" ]; then
    echo "title: $title"
    last=$title
  fi
  sleep 0.1
done
wait "$game"
