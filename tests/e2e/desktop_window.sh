#!/bin/sh
# Runs the desktop window under an X server (xvfb-run's) and plays the window manager's part:
# resizes the window to SIZE once it is mapped and prints each title it shows as "title: ...".
# With MOUSE set it plays the real mouse too: each line of MOUSE is "FILE XDOTOOL-ARGS"; once FILE
# exists (the game's script wrote it, `dump FILE`), `xdotool XDOTOOL-ARGS` runs, with WINDOW
# standing for the game's window. Ends with the game's exit status.
# usage: [MOUSE=...] desktop_window.sh WIDTHxHEIGHT GAME [ARGS...]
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
step=1
while kill -0 "$game" 2>/dev/null; do
  title=$(xdotool getwindowname "$win" 2>/dev/null || true)
  if [ -n "$title" ] && [ "$title" != "$last" ]; then
    echo "title: $title"
    last=$title
  fi
  line=$(printf '%s\n' "${MOUSE:-}" | sed -n "${step}p")
  if [ -n "$line" ] && [ -e "${line%% *}" ]; then
    # shellcheck disable=SC2046 # the arguments are words on purpose
    timeout 30 xdotool $(printf '%s\n' "${line#* }" | sed "s/WINDOW/$win/g") ||
      echo "desktop_window: xdotool failed: ${line#* }" >&2
    step=$((step + 1))
  fi
  sleep 0.1
done
wait "$game"
