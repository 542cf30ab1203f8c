#!/usr/bin/env bash
# The build refuses a translation that is not finished: the scripts that compile the program's
# .ts and the launcher's .po files fail on a text that is missing, unfinished or fuzzy (naming
# it) and compile a finished one.
#   translations_release_test.sh <cmake> <translations-source-dir> <lupdate> <lrelease> <xgettext> <msgmerge> <msgfmt>
set -euo pipefail

cmake=$1 scripts=$2 lupdate=$3 lrelease=$4 xgettext=$5 msgmerge=$6 msgfmt=$7
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-release.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Code with two texts, and a launcher with two messages.
mkdir -p "$tmp/src"
cat >"$tmp/src/window.cpp" <<'CPP'
#include <QCoreApplication>
QString a() { return QCoreApplication::translate("Window", "New Game"); }
QString b() { return QCoreApplication::translate("Window", "Quit"); }
CPP
cat >"$tmp/launcher.sh" <<'SH'
#!/bin/sh
. gettext.sh
eval_gettext 'cannot make the game folder $game'
eval_gettext 'too many links to the launcher'
SH

ts_message() { # source, translation, [type]
    printf '<message><source>%s</source><translation%s>%s</translation></message>\n' "$1" "${3:+ type=\"$3\"}" "$2"
}
write_ts() {
    { printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n<context><name>Window</name>\n'
      cat
      printf '</context>\n</TS>\n'; } >"$tmp/tessaro_de.ts"
}
release_qt() {
    rm -rf "$tmp/qm" "$tmp/work"
    "$cmake" -DLUPDATE="$lupdate" -DLRELEASE="$lrelease" "-DLUPDATE_OPTIONS=-locations;none;-no-obsolete" \
        -DSOURCES="$tmp/src" -DTS_FILES="$tmp/tessaro_de.ts" -DWORK_DIR="$tmp/work" -DQM_DIR="$tmp/qm" \
        -P "$scripts/release_qt.cmake" >"$tmp/said" 2>&1
}

# case | the .ts holds | compiles
while IFS='|' read -r label messages compiles; do
    printf '%b\n' "$messages" | while IFS=';' read -r source translation type; do
        ts_message "$source" "$translation" "$type"
    done | write_ts
    if release_qt; then
        [[ "$compiles" == yes ]] || fail "$label: compiled"
        [[ -s "$tmp/qm/tessaro_de.qm" ]] || fail "$label: no .qm"
    else
        [[ "$compiles" == no ]] || fail "$label: refused: $(cat "$tmp/said")"
        grep -q 'tessaro_de.ts is not finished' "$tmp/said" && grep -q '^ *Quit$' "$tmp/said" ||
            fail "$label: did not name the text: $(cat "$tmp/said")"
        [[ ! -e "$tmp/qm/tessaro_de.qm" ]] || fail "$label: left a .qm"
    fi
done <<'CASES'
finished|New Game;Neue Partie\nQuit;Beenden|yes
a text the code has is missing|New Game;Neue Partie|no
a text is unfinished|New Game;Neue Partie\nQuit;;unfinished|no
a text is unfinished with a draft|New Game;Neue Partie\nQuit;Beenden;unfinished|no
CASES

# The launcher's catalog: a finished one compiles, an untranslated or fuzzy message fails.
po_header='msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language: de\\n"\n\n'
release_launcher() {
    rm -rf "$tmp/locale" "$tmp/pot"
    "$cmake" -DXGETTEXT="$xgettext" -DMSGMERGE="$msgmerge" -DMSGFMT="$msgfmt" -DLAUNCHER="$tmp/launcher.sh" \
        -DPO_FILES="$tmp/launcher_de.po" -DWORK_DIR="$tmp/pot" -DLOCALE_DIR="$tmp/locale" \
        -P "$scripts/release_launcher.cmake" >"$tmp/said" 2>&1
}
while IFS='|' read -r label second compiles; do
    printf "${po_header}"'#, sh-format\nmsgid "cannot make the game folder $game"\nmsgstr "kann den Spielordner $game nicht anlegen"\n\n%b\n' \
        "$second" >"$tmp/launcher_de.po"
    if release_launcher; then
        [[ "$compiles" == yes ]] || fail "launcher, $label: compiled"
        [[ -s "$tmp/locale/de/LC_MESSAGES/tessaro.mo" ]] || fail "launcher, $label: no .mo"
    else
        [[ "$compiles" == no ]] || fail "launcher, $label: refused: $(cat "$tmp/said")"
        grep -q 'launcher_de.po is not finished' "$tmp/said" || fail "launcher, $label: said $(cat "$tmp/said")"
        [[ ! -e "$tmp/locale/de/LC_MESSAGES/tessaro.mo" ]] || fail "launcher, $label: left a .mo"
    fi
done <<'CASES'
finished|msgid "too many links to the launcher"\nmsgstr "zu viele Links auf den Starter"|yes
a message the launcher has is missing||no
a message is untranslated|msgid "too many links to the launcher"\nmsgstr ""|no
a message is fuzzy|#, fuzzy\nmsgid "too many links to the launcher"\nmsgstr "zu viele Links auf den Starter"|no
CASES
echo PASS
