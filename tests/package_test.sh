#!/usr/bin/env bash
# Builds the Debian package with cpack, unpacks it with dpkg -x into a throw-away root, and
# checks that it holds exactly the files of `cmake --install` (and its copyright and changelog),
# that it depends on the package of every library its programs load, and that its launcher,
# in the player's language, starts the packaged game in a temporary XDG_DATA_HOME.
#   package_test.sh <build-dir> <cmake> <cpack>
set -euo pipefail

build=$1 cmake=$2 cpack=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-package.XXXXXX")
game_pid=
cleanup() {
    if [[ -n "$game_pid" ]]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && "$cpack" -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log" >&2
    fail "cpack -G DEB failed"
}
debs=("$tmp"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made not one package: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[[ "${deb##*/}" == "tessaro_${version}_amd64.deb" ]] || fail "the package is named ${deb##*/}"
[[ "$(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Architecture)" == "tessaro amd64" ]] ||
    fail "package $(dpkg-deb -f "$deb" Package) for $(dpkg-deb -f "$deb" Architecture)"

root="$tmp/root"
dpkg -x "$deb" "$root"

# The same files, links and modes as an install under the same prefix; the package adds only
# the documents a Debian package carries.
DESTDIR="$tmp/stage" "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 || {
    cat "$tmp/install.log" >&2
    fail "cmake --install failed"
}
entries() {
    (cd "$1" && find . -mindepth 1 -not -type d -printf '%P %y %m\n' | LC_ALL=C sort)
}
doc=usr/share/doc/tessaro
diff <(entries "$tmp/stage") <(entries "$root" | grep -v -e "^$doc/copyright " -e "^$doc/changelog.Debian.gz ") ||
    fail "the package's files differ from cmake --install's (< install, > package)"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/$doc/copyright" ||
    fail "no machine-readable copyright file"
newest=$(gzip -dc "$root/$doc/changelog.Debian.gz" | head -n 1)
[[ "$newest" == "tessaro ($version) "* ]] || fail "the changelog begins with '$newest', the package is $version"

# Every library an ELF file of the package needs, the sound back end's included, comes from a
# package that it depends on.
read -r -a depends <<<"$(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g')"
elves=0
while IFS= read -r -d '' file; do
    [[ "$(head -c 4 -- "$file" | tr -d '\0')" == $'\x7fELF' ]] || continue
    elves=$((elves + 1))
    for soname in $(readelf -d -- "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
        owners=$(dpkg -S "x86_64-linux-gnu/$soname" 2>/dev/null | sed -n 's/^\([^:]*\):amd64: .*/\1/p' | sort -u)
        [[ -n "$owners" ]] || fail "${file#"$root"/} needs $soname, which no installed package holds"
        found=
        for owner in $owners; do
            for d in "${depends[@]}"; do [[ "$d" == "$owner" ]] && found=1; done
        done
        [[ -n "$found" ]] || fail "${file#"$root"/} needs $soname from $owners; Depends: ${depends[*]}"
    done
done < <(find "$root" -type f -print0)
[[ $elves -ge 2 ]] || fail "$elves ELF files in the package, fewer than the program and its sound back end"

# The launcher's messages come from the package's catalogs: a message table per language for
# the missing home, under locales made for the test alone.
if localedef -i de_DE -f UTF-8 "$tmp/locale/de_DE.UTF-8" >/dev/null 2>&1 &&
    localedef -i fr_FR -f UTF-8 "$tmp/locale/fr_FR.UTF-8" >/dev/null 2>&1; then
    while IFS='|' read -r lang said; do
        if env -u HOME -u XDG_DATA_HOME -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="$tmp/locale" LANG="$lang" \
            "$root/usr/games/tessaro" >"$tmp/said" 2>&1; then
            fail "the launcher started without a home"
        fi
        [[ "$(cat "$tmp/said")" == "tessaro: $said" ]] || fail "under $lang the launcher said: $(cat "$tmp/said")"
    done <<'EOF_SAID'
de_DE.UTF-8|weder XDG_DATA_HOME noch HOME ist gesetzt
fr_FR.UTF-8|ni XDG_DATA_HOME ni HOME n’est défini
C|neither XDG_DATA_HOME nor HOME is set
EOF_SAID
else
    echo "note: no locale sources (Debian's locales); the launcher's languages are not tried"
fi

# The packaged launcher gives a new player a game folder and starts the packaged program, which
# reads the player's language from the package's data folder.
export QT_QPA_PLATFORM=offscreen
export PULSE_SERVER=unix:/nonexistent/tessaro-no-audio-server
export XDG_RUNTIME_DIR="$tmp/runtime" XDG_DATA_HOME="$tmp/data" HOME="$tmp/home"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME"
unset LC_ALL LC_MESSAGES LANGUAGE
program="$root/usr/libexec/tessaro/tessaro"
qm="$root/usr/share/tessaro/translations/tessaro_fr.qm"
(cd "$tmp" && LANG=fr_FR.UTF-8 exec "$root/usr/games/tessaro") >"$tmp/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 1 200); do
    [[ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" == "$program" ]] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
[[ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" == "$program" ]] || {
    cat "$tmp/game.log" >&2
    fail "the launcher did not start the packaged program"
}
[[ "$(readlink "/proc/$game_pid/cwd")" == "$XDG_DATA_HOME/tessaro" ]] || fail "the game runs in $(readlink "/proc/$game_pid/cwd")"
# Every packaged picture and sound is linked at its place (the marked ones in marks/); the
# program's translations are read where they are installed. Beside the links, only folders.
data="$root/usr/share/tessaro"
linked=0
while IFS= read -r -d '' f; do
    name=${f#"$data"/}
    [[ "$(readlink -- "$XDG_DATA_HOME/tessaro/$name")" == "$f" ]] || fail "no link to the packaged $name"
    linked=$((linked + 1))
done < <(find "$data" -path "$data/translations" -prune -o -type f -print0)
[[ $linked -gt 0 && $(find "$XDG_DATA_HOME/tessaro" -mindepth 1 ! -type d | wc -l) -eq $linked ]] ||
    fail "the game folder holds more than the $linked links"

# Still running a second later, then ended by us: SIGTERM, not a crash, ends it.
sleep 1
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[[ $status -eq 143 ]] || { cat "$tmp/game.log" >&2; fail "the game ended with status $status before it was asked to"; }
! grep -q '^tessaro: ' "$tmp/game.log" || fail "the launcher complained: $(cat "$tmp/game.log")"

# It took its French translation from the package without a word: a damaged copy in its place
# is named as refused.
printf 'damaged' | dd of="$qm" bs=1 seek=100 conv=notrunc status=none
(cd "$tmp" && LANG=fr_FR.UTF-8 exec "$root/usr/games/tessaro") >"$tmp/game.log" 2>&1 &
game_pid=$!
refusal="tessaro: cannot use translation $qm: not the file this program was built with"
for _ in $(seq 1 200); do
    grep -qF "$refusal" "$tmp/game.log" && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -TERM "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=
grep -qF "$refusal" "$tmp/game.log" || {
    cat "$tmp/game.log" >&2
    fail "the program did not read its French translation from the package"
}
echo "PASS: $deb"
