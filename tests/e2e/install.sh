#!/usr/bin/env bash
# The Debian package: cpack builds it from the build tree, the same bytes twice, and lintian
# finds nothing in it, nor a hardening tag when pedantic;
# apt-get installs it, its desktop entry, metadata, manual page and icons pass the desktop's
# validators, and the installed program starts under Xvfb with a fresh HOME and keeps its files
# in the per-user data folder, with the shipped help file copied there; then the package is
# removed. Needs root; skipped (77) otherwise, in a sanitizer build, or when a pastoro package
# is installed already.
# Usage: install.sh PASTORO BUILD_DIR
PASTORO=$1
BUILD=$2
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"

skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
sanitized "$PASTORO" && skip "the package is checked in the normal build"
dpkg-query -W -f='${Status}' pastoro 2>/dev/null | grep -q 'install ok installed' &&
  skip "a pastoro package is installed on this machine; not touching it"

work=$(mktemp -d)
installed=0
finish() {
  [ "$installed" -eq 1 ] && apt-get remove -y -qq pastoro >/dev/null 2>&1
  rm -rf "$work"
  e2e_cleanup
}
trap finish EXIT

# Built under a group-writable umask, as many desktops set: the package's folders stay 0755.
(umask 0002 && cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
  fail "cpack: $(tail -20 "$work/cpack.log")"
deb=$(ls "$work"/pastoro_*.deb) || fail "no package built"
pass "cpack built $(basename "$deb")"

# A second run from the same build gives the same bytes: every time stamp is the last commit's.
mkdir "$work/again"
(umask 0002 && cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$work/again" >"$work/cpack2.log" 2>&1) ||
  fail "second cpack: $(tail -20 "$work/cpack2.log")"
again=$(ls "$work"/again/pastoro_*.deb) || fail "no package built the second time"
first_sum=$(sha256sum <"$deb")
[ "$first_sum" = "$(sha256sum <"$again")" ] ||
  fail "two package builds differ: $(cmp "$deb" "$again" 2>&1 | head -n1)"
pass "two package builds have one checksum: ${first_sum%% *}"

# Warnings count as faults too; the package's own overrides (each with its reason) apply.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v 'running with root privileges' "$work/lintian.log")"
pass "lintian finds no error or warning"

# The pedantic run: the binary is hardened as dpkg-buildflags asks and stripped as dh_strip does.
lintian --pedantic "$deb" >"$work/pedantic.log" 2>&1 || true
tags=$(grep -E 'hardening-|binary-has-unneeded-section' "$work/pedantic.log" || true)
[ -z "$tags" ] || fail "lintian --pedantic: $tags"
pass "lintian --pedantic finds no hardening or unneeded-section tag"

# Recommends (xdg-utils, cups-client) would need the network where they are missing.
(cd "$work" && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "./$(basename "$deb")" >"$work/apt.log" 2>&1) || fail "apt-get install: $(tail -20 "$work/apt.log")"
installed=1
id=io.github.pastoro.Pastoro
desktop=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
page=/usr/share/man/man1/pastoro.1.gz
for file in /usr/bin/pastoro "$desktop" "$metainfo" "$page" /usr/share/pastoro/Pastoro.hel \
  /usr/share/icons/hicolor/scalable/apps/pastoro.svg \
  /usr/share/doc/pastoro/copyright /usr/share/doc/pastoro/changelog.gz \
  /usr/share/pastoro/translations/pastoro_de.qm /usr/share/pastoro/translations/pastoro_fr.qm; do
  [ -f "$file" ] || fail "$file was not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/pastoro.png
  file "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size," ||
    fail "$icon is not a $size px PNG: $(file "$icon")"
done
pass "the package installs the program, desktop entry, metadata, manual page, icons, help file, translations"
said=$(LC_ALL= LANG=de_DE.UTF-8 /usr/bin/pastoro --home "$work" --show 2>&1 >/dev/null || true)
case "$said" in
  *"läuft keine Kopie"*) pass "the installed program finds its translations" ;;
  *) fail "under LANG=de_DE.UTF-8 the installed program said '$said'" ;;
esac

out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
out=$(man --warnings -l "$page" 2>&1 >/dev/null) && [ -z "$out" ] || fail "man -l $page: $out"
[ "$(man -w pastoro)" = "$page" ] || fail "man pastoro does not find $page"
bash "$here/../packaging/manpage-options.sh" /usr/bin/pastoro "$page" || fail "options differ"
pass "the desktop entry, the metadata and the manual page pass their checks"

fresh="$E2E_HOME/home"
mkdir -p "$fresh"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$fresh" /usr/bin/pastoro \
  >"$E2E_HOME/stdout.log" 2>"$E2E_HOME/stderr.log" &
PASTORO_PID=$!
E2E_PIDS+=("$PASTORO_PID")
win=$(window_of "$PASTORO_PID") || fail "the installed program shows no window: $(cat "$E2E_HOME/stderr.log")"
wait_title "$win" "Pastoro 2.10" || fail "title"
data="$fresh/.local/share/pastoro"
[ -f "$data/Pastoro.fil" ] || fail "no Pastoro.fil in $data: $(find "$fresh" /usr/bin -newer "$deb" -name 'Pastoro*')"
[ ! -e /usr/bin/Pastoro.fil ] || fail "the installed copy wrote into /usr/bin"
cmp -s /usr/share/pastoro/Pastoro.hel "$data/Pastoro.hel" || fail "the shipped help file was not copied to $data"
[ -w "$data/Pastoro.hel" ] || fail "the user's help file is not writable"
pass "the installed program keeps its settings and help file in $data"

xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key e
wait_gone "$PASTORO_PID" 10 || fail "File Exit did not end the installed program"

apt-get remove -y -qq pastoro >"$work/remove.log" 2>&1 || fail "apt-get remove: $(tail -20 "$work/remove.log")"
installed=0
[ ! -e /usr/bin/pastoro ] || fail "/usr/bin/pastoro is still there after removal"
[ -f "$data/Pastoro.fil" ] || fail "removing the package took the user's settings"
pass "the package is removed and the user's files stay"
