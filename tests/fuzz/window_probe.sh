#!/bin/sh
# Runs the sanitized binary in a window on a fresh Xvfb. A busy machine now and then fails to
# hand the new server over in time (the game then says it cannot open a window); only that is
# tried again, so a sanitizer report or any other failure fails the probe at once.
#   window_probe.sh XVFB_RUN BINARY ARGS...
xvfb_run=$1
shift
for try in 1 2 3; do
  out=$("$xvfb_run" -a "$@" 2>&1)
  status=$?
  printf '%s\n' "$out"
  case "$out" in
    *"cannot open a window"*) echo "window probe: no display on try $try, trying again" >&2; sleep 1 ;;
    *) exit "$status" ;;
  esac
done
exit 1
