#!/usr/bin/env bash
# Builds the Debian package from this build tree, installs it on the machine, plays a minute
# with the installed binary from a folder outside the checkout, checks its picture and scene
# dump, then purges the package and checks that none of its files is left. Whatever happens
# midway, a package this test installed is purged on the way out.
#   package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build="$2"
name=fish-carousel

if [ "$(id -u)" -ne 0 ] && [ "${CI:-}" != "true" ]; then
  echo "SKIP: installs a package system-wide; run as root or with CI=true"
  exit 77
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
  echo "SKIP: a $name package is already installed here; this test leaves it alone"
  exit 77
fi

work="$(mktemp -d)"
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then $sudo dpkg --purge "$name" >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

deb="$("$source_dir/scripts/package" --from "$build" --out "$work" | tail -n 1)"
[ -f "$deb" ] || { echo "FAIL: scripts/package made no package"; exit 1; }
case "$(basename "$deb")" in
  "${name}_$("$build/platform/desktop/$name" --version | awk '{print $NF}')_$(dpkg --print-architecture).deb") ;;
  *) fail "the package is called $(basename "$deb")" ;;
esac
files="$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's/^\.//')"

installed=1
$sudo dpkg -i "$deb" >/dev/null
[ "$(command -v "$name")" = "/usr/bin/$name" ] || fail "$name is not /usr/bin/$name on the PATH"

# From a folder of its own, with a home of its own: the installed binary finds its assets by
# itself and keeps its setting in that home.
run="$work/run"
mkdir -p "$run/home"
status=0
(cd "$run" && env -u FC_ASSETS -u XDG_CONFIG_HOME HOME="$run/home" "$name" --headless --autoplay --seconds 60 \
  --screenshot 60:shot.png --dump 60:dump.json >"$run/out.txt" 2>"$run/err.txt") || status=$?
[ "$status" -eq 0 ] || fail "the installed run ended with status $status: $(cat "$run/err.txt")"
[ ! -s "$run/out.txt" ] && [ ! -s "$run/err.txt" ] || fail "the run was not quiet: $(cat "$run/out.txt" "$run/err.txt")"
[ "$(identify -format '%wx%h' "$run/shot.png" 2>/dev/null)" = "720x1280" ] || fail "no 720x1280 picture at 60 s"
[ -f "$run/home/.config/$name/settings.json" ] || fail "the setting is not in the home's preference folder"

# Dump field (jq) | value after a minute of autoplay from the start.
checks=(
  ".time|60"
  ".window|[720,1280]"
  ".audio.music|\"bgsound.mp3\""
  ".globals.SoundOn|true"
  "[.audio.log[] | select(.[1] == \"play_effect\" and .[2] == \"CatchFish.mp3\")] | length > 0|true"
  ".scene.children[0].class != \"SampleScene\"|true"
)
for row in "${checks[@]}"; do
  query="${row%|*}" want="${row##*|}"
  got="$(jq -c "$query" "$run/dump.json" 2>/dev/null || echo "unreadable")"
  [ "$got" = "$want" ] || fail "dump $query is $got, wanted $want"
done

$sudo dpkg --purge "$name" >/dev/null
installed=0
dpkg -s "$name" >/dev/null 2>&1 && fail "$name is still known to dpkg"
while IFS= read -r path; do
  [ -n "$path" ] || continue
  [ ! -e "$path" ] || fail "left behind: $path"
done <<<"$files"
[ ! -e "/usr/share/$name" ] || fail "left behind: /usr/share/$name"

[ "$failures" -eq 0 ] || exit 1
echo "package: installed, played a minute from $run, purged without a trace"
