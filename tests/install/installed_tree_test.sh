#!/usr/bin/env bash
# Installs the build tree into a scratch folder under the /usr prefix and checks what the desktop
# reads there: every file in its place, the menu entry and the metainfo valid without a single
# warning, the icons the size their folder says, the screenshots the metainfo names present,
# and the manual page listing every flag of --help.
#   installed_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"

expected=(
  bin/fish-carousel
  "share/fish-carousel/assets/Arial Bold.ttf"
  "share/fish-carousel/assets/Arial Bold.LICENSE.txt"
  share/fish-carousel/assets/Lodding.png
  share/fish-carousel/assets/bgsound.mp3
  share/fish-carousel/assets/icon-128.png
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man6/fish-carousel.6
)
for size in 48 64 128 256 512; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for path in "${expected[@]}"; do
  [ -f "$usr/$path" ] || fail "not installed: /usr/$path"
done
[ -x "$usr/bin/fish-carousel" ] || fail "/usr/bin/fish-carousel is not executable"

# The validators' whole output must be their success line: a warning is a failure too.
check_quiet() {
  local what="$1"; shift
  local said status=0
  said="$("$@" 2>&1)" || status=$?
  if [ "$status" -ne 0 ] || { [ -n "$said" ] && [ "$said" != "✔ Validation was successful." ]; }; then
    fail "$what: status $status"
    echo "$said"
  fi
}
check_quiet "desktop-file-validate" desktop-file-validate "$usr/share/applications/$id.desktop"
check_quiet "appstreamcli validate" appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml"

desktop="$usr/share/applications/$id.desktop"
# Key | value the menu needs.
entries=(
  "Exec|fish-carousel"
  "Icon|$id"
  "Categories|Game;KidsGame;"
  "StartupWMClass|$id"
)
for row in "${entries[@]}"; do
  key="${row%%|*}" want="${row#*|}"
  got="$(sed -n "s/^$key=//p" "$desktop")"
  [ "$got" = "$want" ] || fail "desktop entry $key is '$got', wanted '$want'"
done
grep -q '^Keywords=.*fish' "$desktop" || fail "desktop entry has no keywords with fish"

for size in 48 64 128 256 512; do
  got="$(identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png")"
  [ "$got" = "${size}x${size}" ] || fail "hicolor ${size}x${size} icon is $got"
done

# Every screenshot the metainfo names is installed, as the picture it says it is.
metainfo="$usr/share/metainfo/$id.metainfo.xml"
shots="$(grep -o '<image[^<]*</image>' "$metainfo" || true)"
[ -n "$shots" ] || fail "the metainfo names no screenshot"
while IFS= read -r image; do
  [ -n "$image" ] || continue
  file="$(sed 's|.*/\([^/<]*\)</image>|\1|' <<<"$image")"
  size="$(sed 's|.*width="\([0-9]*\)" height="\([0-9]*\)".*|\1x\2|' <<<"$image")"
  shot="$usr/share/fish-carousel/screenshots/$file"
  if [ ! -f "$shot" ]; then fail "screenshot $file is named but not installed"; continue; fi
  got="$(identify -format '%wx%h' "$shot")"
  [ "$got" = "$size" ] || fail "screenshot $file is $got, the metainfo says $size"
  # A screenshot of a real screen has many colours; a blank or missing-asset frame does not.
  colours="$(identify -format '%k' "$shot")"
  [ "$colours" -gt 1000 ] || fail "screenshot $file has only $colours colours"
done <<<"$shots"

# The metainfo's release is the binary's version.
version="$("$usr/bin/fish-carousel" --version | awk '{print $NF}')"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The manual page has every flag --help lists.
man="$(sed 's/\\-/-/g' "$usr/share/man/man6/fish-carousel.6")"
for flag in $("$usr/bin/fish-carousel" --help | grep -o -- '--[a-z]*' | sort -u); do
  grep -qF -- "$flag" <<<"$man" || fail "the manual page lacks $flag"
done

[ "$failures" -eq 0 ] || exit 1
echo "installed tree: all in place"
