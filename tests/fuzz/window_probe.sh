#!/bin/sh
# Runs the sanitized binary in a window on a fresh Xvfb. A busy machine now and then hands the
# new server over before it answers (the game then says it cannot open a window): the binary
# starts only once the display answers, and only that failure is tried again, so a sanitizer
# report or any other failure fails the probe at once.
#   window_probe.sh XVFB_RUN BINARY ARGS...
xvfb_run=$1
shift
for try in 1 2 3 4 5; do
  out=$("$xvfb_run" -a sh -c '
    if command -v xdpyinfo >/dev/null 2>&1; then
      waited=0
      until xdpyinfo >/dev/null 2>&1; do
        waited=$((waited + 1))
        if [ "$waited" -ge 100 ]; then echo "window probe: the display did not answer in 20 s" >&2; break; fi
        sleep 0.2
      done
    fi
    exec "$@"' window-probe "$@" 2>&1)
  status=$?
  printf '%s\n' "$out"
  case "$out" in
    *"cannot open a window"*) echo "window probe: no display on try $try, trying again" >&2; sleep 2 ;;
    *) exit "$status" ;;
  esac
done
exit 1
