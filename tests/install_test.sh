#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays a user with a temporary home.
#   install_test.sh layout|first_run|first_game|upgrade|moved <build-dir> <cmake>
# Exits 77 (skipped) when first_game finds no X server tools.
set -euo pipefail

case_name=$1 build=$2 cmake=$3
app=io.github.tessaro.Tessaro

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-install.XXXXXX")
tmp=$(cd -P "$tmp" && pwd)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case_name): $*" >&2
    exit 1
}

# Spaces, quotes, glob characters and a dollar sign catch any unquoted expansion on the way.
prefix="$tmp/pre fix [1]*'\"\$HOME"
install_game() {
    "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
        cat "$tmp/install.log" >&2
        fail "cmake --install failed"
    }
}
install_game
data="$prefix/share/tessaro"
program="$prefix/libexec/tessaro/tessaro"

export QT_QPA_PLATFORM=offscreen
export PULSE_SERVER=unix:/nonexistent/tessaro-no-audio-server
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_DATA_HOME
export HOME="$tmp/home"
mkdir -p "$HOME"

# Starts the launcher in the background and waits until it has become the program.
# Usage: start_game <working-dir> <command...>; leaves the process id in game_pid.
start_game() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@") >"$tmp/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    local i
    for i in $(seq 1 150); do
        if [[ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" == "$program" ]]; then
            return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$tmp/game.log" >&2
    fail "the launcher did not start the installed program: $*"
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    local p rest=()
    for p in "${pids[@]}"; do [[ "$p" == "$game_pid" ]] || rest+=("$p"); done
    pids=("${rest[@]}")
}

# Every installed data file has its link in the game folder (the marked pictures in its folder
# marks/), by its absolute installed path. Names listed after the folder are the user's own
# ("f4.bmp", "marks/f4.bmp") and must not be links into the installation; neither may the
# installed picture drawn at twice the size of a picture of the user's own, nor the marked
# twins of a picture of the user's own.
expect_links() {
    local game=$1 f name text own
    shift
    for f in "$data"/* "$data"/marks/*; do
        [[ -f "$f" ]] || continue # translations/ is the program's, read where it is installed
        name=${f#"$data"/}
        for own in "$@"; do
            if [[ "$name" == "$own" || "$name" == "${own%.bmp}@2x.bmp" ||
                ( "$own" != marks/* && ( "$name" == "marks/$own" || "$name" == "marks/${own%.bmp}@2x.bmp" ) ) ]]; then
                if [[ -L "$game/$name" && "$(readlink -- "$game/$name")" == "$data"/* ]]; then
                    fail "'$name' links into the installation beside the user's own '$own'"
                fi
                continue 2
            fi
        done
        [[ -L "$game/$name" ]] || fail "no link for '$name' in $game"
        text=$(readlink -- "$game/$name")
        [[ "$text" == "$data/$name" ]] || fail "'$name' links to '$text'"
    done
}

expect_bestscores_only_at() {
    local found
    found=$(find "$tmp" -name bestscores -print)
    [[ "$found" == "$*" ]] || fail "bestscores expected at '$*', found: '$found'"
}

# Inode, size, time and link text: any change to an entry shows.
fingerprint() {
    stat -c '%i %s %Y %N' -- "$@"
}

case $case_name in
layout)
    [[ -x "$prefix/bin/tessaro" ]] || fail "no launcher in bin"
    [[ -x "$program" ]] || fail "no program in libexec/tessaro"
    # The program loads its sound back end from its own folder.
    nm -D --defined-only "$(dirname "$program")/tessaro-sound.so" | grep -q ' T tessaro_open_sound_output$' \
        || fail "no sound back end beside the program"

    # The data folder holds exactly the game folder's bitmaps and sounds, the files the launcher
    # links, and folders as the game folder has them, the program's translations among them.
    diff <(cd "$build/game" && ls -1 -- *.bmp *.wav | LC_ALL=C sort) <(cd "$data" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort) ||
        fail "installed data differs from the game folder"
    for dir in "$data"/*/; do
        dir=${dir%/}
        diff -r "$build/game/${dir##*/}" "$dir" || fail "installed ${dir##*/}/ differs from the game folder's"
    done
    [[ -f "$data/translations/tessaro_de.qm" && -f "$data/translations/tessaro_fr.qm" ]] || fail "a translation is missing"
    [[ $(cd "$data" && ls -1 -- *.bmp | grep -vc '@2x\.bmp$') -eq 181 ]] || fail "not 181 bitmaps"
    # Each beside the same picture drawn at twice the size.
    for f in "$data"/*.bmp; do
        case $f in *@2x.bmp) continue ;; esac
        [[ -f "${f%.bmp}@2x.bmp" ]] || fail "no ${f##*/} at twice the size"
    done
    [[ $(cd "$data" && ls -1 -- *@2x.bmp | wc -l) -eq 181 ]] || fail "not 181 bitmaps at twice the size"
    [[ -f "$data/Seetch.wav" && -f "$data/shufll.wav" ]] || fail "a wave file is missing"

    # Every icon the generator drew, under its theme size and the application's name.
    icons=0
    for icon in "$build"/icons/tessaro-*.png; do
        n=${icon##*/tessaro-}
        n=${n%.png}
        installed="$prefix/share/icons/hicolor/${n}x${n}/apps/$app.png"
        cmp -s "$icon" "$installed" || fail "icon $n missing or different at $installed"
        read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$installed")
        [[ "$w" == "$n" && "$h" == "$n" ]] || fail "icon $n is ${w}x$h"
        icons=$((icons + 1))
    done
    [[ $icons -ge 4 ]] || fail "only $icons icon sizes"

    desktop="$prefix/share/applications/$app.desktop"
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [[ -z "$out" ]] || fail "desktop-file-validate: $out"
    grep -qx 'Exec=tessaro' "$desktop" || fail "Exec does not name the launcher"
    grep -qx "Icon=$app" "$desktop" || fail "Icon does not name the installed icons"
    grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "Categories"
    grep -q '^Keywords=.' "$desktop" || fail "no Keywords"
    # Checks the metainfo and that its launchable names the installed desktop entry.
    appstreamcli validate-tree --no-net "$prefix" >"$tmp/validate.log" 2>&1 || {
        cat "$tmp/validate.log" >&2
        fail "appstreamcli validate-tree"
    }

    [[ -f "$prefix/share/man/man6/tessaro.6.gz" ]] || fail "no manual page"

    # Packagers stage into DESTDIR with the final prefix; under /usr the launcher is among the games.
    DESTDIR="$tmp/stage" "$cmake" --install "$build" --prefix /usr >"$tmp/stage.log" 2>&1 || fail "staged install"
    [[ -x "$tmp/stage/usr/games/tessaro" && ! -e "$tmp/stage/usr/bin" && -f "$tmp/stage/usr/share/tessaro/Seetch.wav" &&
        -x "$tmp/stage/usr/libexec/tessaro/tessaro" ]] || fail "staged install is incomplete"
    ;;

first_run)
    mkdir -p "$tmp/links"
    ln -s "../${prefix##*/}/bin/tessaro" "$tmp/links/chain"
    ln -s chain "$tmp/links/play"

    # label | XDG_DATA_HOME ("-" unset) | HOME | how the launcher is called | expected game folder
    while IFS='|' read -r label xdg home how expected; do
        [[ -n "$label" ]] || continue
        mkdir -p "$home"
        if [[ "$xdg" == - ]]; then unset XDG_DATA_HOME; else export XDG_DATA_HOME="$xdg"; fi
        export HOME="$home"
        case $how in
        absolute) start_game "$tmp" "$prefix/bin/tessaro" ;;
        path) start_game "$tmp" env PATH="$prefix/bin:$PATH" tessaro ;;
        links) start_game "$tmp/links" ./play ;;
        esac
        [[ "$(readlink "/proc/$game_pid/cwd")" == "$expected" ]] || fail "$label: runs in $(readlink "/proc/$game_pid/cwd")"
        expect_links "$expected"
        # A link for each picture and sound, and the marks/ folder; translations/ stays installed.
        [[ $(ls -1A "$expected" | wc -l) -eq $(find "$data" -mindepth 1 -maxdepth 1 ! -name translations | wc -l) ]] ||
            fail "$label: extra entries in $expected"
        stop_game
    done <<EOF
XDG_DATA_HOME with a space, absolute launcher path|$tmp/data home|$tmp/home|absolute|$tmp/data home/tessaro
XDG_DATA_HOME unset, launcher found on PATH|-|$tmp/home a|path|$tmp/home a/.local/share/tessaro
relative XDG_DATA_HOME ignored, launcher through two relative links|rel|$tmp/home b|links|$tmp/home b/.local/share/tessaro
EOF
    [[ ! -e "$tmp/links/rel" ]] || fail "a relative XDG_DATA_HOME was used"
    # The welcome window was never passed, so no best-times file yet.
    expect_bestscores_only_at ""

    # A launcher away from its installation, or a user without a home, stops with a message.
    cp "$prefix/bin/tessaro" "$tmp/stray"
    unset XDG_DATA_HOME
    export HOME="$tmp/home c"
    if "$tmp/stray" >"$tmp/err" 2>&1; then fail "a stray launcher started"; fi
    grep -q 'data folder is missing' "$tmp/err" || fail "stray launcher said: $(cat "$tmp/err")"
    [[ ! -e "$HOME" ]] || fail "a stray launcher made a game folder"
    if env -u HOME -u XDG_DATA_HOME "$prefix/bin/tessaro" >"$tmp/err" 2>&1; then fail "started without a home"; fi
    grep -q 'neither XDG_DATA_HOME nor HOME' "$tmp/err" || fail "without a home it said: $(cat "$tmp/err")"
    ;;

first_game)
    for tool in Xvfb xdotool xprop; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$tmp/display" 2>"$tmp/xvfb.log" &
    pids+=($!)
    for _ in $(seq 1 100); do
        [[ -s "$tmp/display" ]] && break
        sleep 0.1
    done
    [[ -s "$tmp/display" ]] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$tmp/display")" QT_QPA_PLATFORM=xcb
    export XDG_DATA_HOME="$tmp/data home"
    game="$XDG_DATA_HOME/tessaro"

    start_game "$tmp" "$prefix/bin/tessaro"
    welcome=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tessaro$' | head -n 1) || true
    [[ -n "$welcome" ]] || fail "no welcome window"
    # Desktops match the window to its entry by this class.
    class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app.desktop")
    wm_class=$(xprop -id "$welcome" WM_CLASS)
    [[ "$wm_class" == *"\"$class\""* ]] || fail "window class is $wm_class, the desktop entry says $class"
    expect_links "$game"
    expect_bestscores_only_at ""

    # "Press to continue" spans twips 7560,7560 to 9495,7815 of the welcome window.
    xdotool mousemove --window "$welcome" 568 512 click 1
    for _ in $(seq 1 200); do
        [[ -e "$game/bestscores" ]] && break
        sleep 0.1
    done
    expect_bestscores_only_at "$game/bestscores"
    [[ $(stat -c %s "$game/bestscores") -eq 260 ]] || fail "bestscores is not 260 bytes"
    [[ ! -L "$game/bestscores" ]] || fail "bestscores is a link"
    stop_game
    ;;

upgrade)
    export XDG_DATA_HOME="$tmp/data home"
    game="$XDG_DATA_HOME/tessaro"
    mkdir -p "$game" "$tmp/elsewhere"
    names=()
    for f in "$data"/*.bmp; do
        case $f in *@2x.bmp) ;; *) names+=("${f##*/}") ;; esac
    done
    own=${names[0]} foreign=${names[1]} misdirected=${names[2]} target=${names[3]} removed=${names[4]}
    later=${names[5]} both=${names[6]}
    both2x=${both%.bmp}@2x.bmp
    # A marked picture of one's own, and a plain one of one's own that has a marked twin.
    own_marked=marks/f2.bmp own_plain=f5.bmp

    # A user who has played: best times, own files, own replacement picture, links of every kind.
    head -c 260 /dev/urandom >"$game/bestscores"
    cp "$game/bestscores" "$tmp/bestscores.before"
    echo notes >"$game/notes.txt"
    echo mine >"$game/$own"
    echo mine >"$game/$both"
    echo "mine, for screens with more pixels" >"$game/$both2x"
    ln -s "$tmp/elsewhere/$foreign" "$game/$foreign"
    ln -s "$data/$target" "$game/$misdirected"
    ln -s "$data/$target" "$game/alias.bmp"
    ln -s "$data/old.bmp" "$game/old.bmp"
    ln -s "$data/../gone.bmp" "$game/escape.bmp"
    mkdir "$game/marks"
    echo mine >"$game/$own_marked"
    echo mine >"$game/$own_plain"
    ln -s "$data/marks/old.bmp" "$game/marks/old.bmp"
    kept=(bestscores notes.txt "$own" "$foreign" "$both" "$both2x" alias.bmp escape.bmp "$own_marked" "$own_plain")
    fingerprint "${kept[@]/#/$game/}" >"$tmp/kept.before"

    expect_kept() {
        fingerprint "${kept[@]/#/$game/}" | diff "$tmp/kept.before" - || fail "$1: the user's own entries changed"
        cmp "$tmp/bestscores.before" "$game/bestscores" || fail "$1: bestscores changed"
        expect_bestscores_only_at "$game/bestscores"
    }

    start_game "$tmp" "$prefix/bin/tessaro"
    stop_game
    expect_links "$game" "$own" "$foreign" "$both" "$own_marked" "$own_plain"
    [[ ! -e "$game/${own%.bmp}@2x.bmp" ]] || fail "the installed $own at twice the size came beside the user's own"
    [[ ! -L "$game/old.bmp" && ! -L "$game/marks/old.bmp" ]] || fail "a stale link into the installation was kept"
    [[ ! -e "$game/marks/$own_plain" && ! -e "$game/marks/f2@2x.bmp" ]] ||
        fail "an installed marked picture came beside the user's own"
    [[ -L "$game/f2.bmp" ]] || fail "the plain picture under a marked one of the user's own is not linked"
    expect_kept "first run"
    fingerprint "$game/$target" >"$tmp/link.before"

    # A picture of one's own put in after the game has linked the installed one at both sizes
    # takes the place of both; taken out again, the installed one comes back at both.
    [[ -L "$game/${later%.bmp}@2x.bmp" ]] || fail "no link for $later at twice the size"
    rm -- "$game/$later"
    echo mine >"$game/$later"
    start_game "$tmp" "$prefix/bin/tessaro"
    stop_game
    expect_links "$game" "$own" "$foreign" "$both" "$own_marked" "$own_plain" "$later"
    [[ ! -e "$game/${later%.bmp}@2x.bmp" && ! -L "$game/${later%.bmp}@2x.bmp" ]] ||
        fail "the installed $later at twice the size stayed beside the user's own"
    rm -- "$game/$later"
    start_game "$tmp" "$prefix/bin/tessaro"
    stop_game
    expect_links "$game" "$own" "$foreign" "$both" "$own_marked" "$own_plain"

    # A newer installation drops one file and brings others, names that trip careless scripts among them.
    rm -- "$data/$removed"
    added=("extra one.bmp" "-lead.wav" $'new\nline.bmp' "*.bmp")
    for name in "${added[@]}"; do cp "$data/$target" "$data/$name"; done
    cp "$data/$target" "$data/.hidden.bmp"
    start_game "$tmp" "$prefix/bin/tessaro"
    stop_game
    expect_links "$game" "$own" "$foreign" "$both" "$own_marked" "$own_plain"
    [[ ! -e "$game/$removed" && ! -L "$game/$removed" ]] || fail "the link to a removed file stayed"
    [[ ! -e "$game/.hidden.bmp" ]] || fail "a hidden file was linked"
    fingerprint "$game/$target" | diff "$tmp/link.before" - || fail "an unchanged link was remade"
    expect_kept "changed installation"

    # Installing again brings the dropped file back; the launcher links it again.
    install_game
    start_game "$tmp" "$prefix/bin/tessaro"
    stop_game
    expect_links "$game" "$own" "$foreign" "$both" "$own_marked" "$own_plain"
    [[ -L "$game/$removed" ]] || fail "the reinstalled file has no link"
    expect_kept "reinstall"
    ;;

moved)
    export XDG_DATA_HOME="$tmp/data home"
    game="$XDG_DATA_HOME/tessaro"
    start_game "$tmp" "$prefix/bin/tessaro"
    stop_game
    expect_links "$game"
    names=()
    for f in "$data"/*.bmp; do
        case $f in *@2x.bmp) ;; *) names+=("${f##*/}") ;; esac
    done
    own=${names[0]} foreign=${names[1]}
    rm -- "$game/$own" && echo mine >"$game/$own"
    ln -sfn "$tmp/elsewhere/$foreign" "$game/$foreign"
    kept=("$own" "$foreign")
    fingerprint "${kept[@]/#/$game/}" >"$tmp/kept.before"

    # The game moves: its first prefix goes, leaving every link dangling, and it is installed
    # under another one. Links made by hand into a third install of the game count as well.
    old_data=$data
    rm -rf -- "$prefix"
    prefix="$tmp/moved prefix"
    data="$prefix/share/tessaro"
    program="$prefix/libexec/tessaro/tessaro"
    install_game
    ln -sfn "/opt/another install/share/tessaro/${names[2]}" "$game/${names[2]}"
    ln -s "/opt/another install/share/tessaro/gone.bmp" "$game/gone.bmp"
    start_game "$tmp" "$prefix/bin/tessaro"
    stop_game
    expect_links "$game" "$own" "$foreign"
    [[ ! -L "$game/gone.bmp" ]] || fail "a dangling link into another install was kept"
    fingerprint "${kept[@]/#/$game/}" | diff "$tmp/kept.before" - || fail "the player's own entries changed"
    for entry in "$game"/* "$game"/marks/*; do
        [[ ! -L "$entry" || "$(readlink -- "$entry")" != "$old_data"/* ]] || fail "'$entry' still links into the removed install"
    done
    ! grep -q '^tessaro: ' "$tmp/game.log" || fail "the launcher complained: $(cat "$tmp/game.log")"

    # A game folder that cannot be changed: the launcher says once which links are stale.
    stuck="$tmp/stuck home/tessaro"
    mkdir -p "$stuck"
    if mount -t tmpfs -o size=1m tmpfs "$stuck" 2>/dev/null; then
        trap 'umount -l "$stuck" 2>/dev/null || true; cleanup' EXIT
        for name in "${names[@]:0:3}"; do ln -s "$old_data/$name" "$stuck/$name"; done
        echo mine >"$stuck/${names[3]}"
        mount -o remount,ro "$stuck" || fail "cannot make the game folder read-only"
        XDG_DATA_HOME="$tmp/stuck home" start_game "$tmp" "$prefix/bin/tessaro"
        stop_game
        grep '^tessaro: ' "$tmp/game.log" >"$tmp/said" || true
        [[ $(wc -l <"$tmp/said") -eq 1 ]] || fail "the launcher said: $(cat "$tmp/said")"
        for name in "${names[@]:0:3}"; do
            [[ $(grep -o -F -- " $name" "$tmp/said" | wc -l) -eq 1 ]] || fail "'$name' is not named once: $(cat "$tmp/said")"
        done
        ! grep -q -F -- "${names[3]}" "$tmp/said" || fail "the player's own file was named: $(cat "$tmp/said")"
    else
        echo "note: cannot mount a tmpfs here; the read-only game folder is not tried"
    fi
    ;;

*)
    fail "unknown case"
    ;;
esac
echo "PASS ($case_name)"
