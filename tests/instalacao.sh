#!/usr/bin/env bash
# The installed game: install tree layout, a stripped executable, the manual pages (found by
# man, free of formatter warnings), desktop entry and metainfo validators, the .deb, its
# fields and its Installed-Size, and the installed game started through its symlink from
# elsewhere, shown and quit.
# Usage: instalacao.sh SOURCE_DIR BUILD_DIR   (exit 77: skipped)
set -euo pipefail
fonte=$1
build=$2
# A sanitizer build is not what players install.
if grep -q 'fsanitize' "$build/CMakeCache.txt"; then
    echo "skipped: sanitizer build"
    exit 77
fi
tmp=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
id=io.github.twinfold.Twinfold
falhas=0
falha() { echo "FAIL: $*"; falhas=$((falhas + 1)); }

verifica_arvore() {   # PREFIX COMMANDS_DIR (bin, or games under /usr)
    local p=$1 c=$2
    [ -L "$p/$c/twinfold" ] || falha "$c/twinfold is not a symlink"
    [ "$(readlink "$p/$c/twinfold")" = "../lib/twinfold/twinfold" ] || falha "$c/twinfold points elsewhere"
    local outro=bin
    [ "$c" = bin ] && outro=games
    [ ! -e "$p/$outro" ] || falha "commands in $outro/ as well as $c/"
    [ -x "$p/lib/twinfold/twinfold" ] || falha "no executable in lib/twinfold"
    # Stripped: no symbol table, no debug information.
    if readelf -S -W "$p/lib/twinfold/twinfold" | grep -qE '\.symtab|\.debug_'; then
        falha "installed executable is not stripped"
    fi
    # Under /usr the copyright file names Debian's one copy of the GPL instead.
    if [ "$c" = games ]; then
        [ ! -e "$p/share/doc/twinfold/LICENSE" ] || falha "a second copy of the licence text under /usr"
        grep -qF /usr/share/common-licenses/GPL-3 "$p/share/doc/twinfold/copyright" \
            || falha "copyright file does not name the licence text"
    else
        cmp -s "$p/share/doc/twinfold/LICENSE" "$fonte/LICENSE" || falha "licence text missing"
    fi
    cmp -s "$p/share/doc/twinfold/copyright" "$fonte/dist/copyright" || falha "copyright file missing"
    zcat "$p/share/doc/twinfold/changelog.gz" 2>/dev/null | cmp -s - "$fonte/dist/changelog" \
        || falha "changelog.gz missing or not the changelog"
    [ -x "$p/$c/twinfold-desktop" ] || falha "no desktop wrapper"
    verifica_manuais "$p" "$c"
    for m in ficha.avi quen417peq.avi tramboli.avi explosao.wav vira.wav acertou.wav \
             tramboli.wav palmas.wav alarme.wav gongo.wav; do
        [ -s "$p/lib/twinfold/$m" ] || falha "media file $m missing"
    done
    # The animations drawn finer, for screens past ratio 1.
    for m in ficha quen417peq tramboli; do
        for e in 2 4; do
            [ -s "$p/lib/twinfold/$m@${e}x.avi" ] || falha "media file $m@${e}x.avi missing"
        done
    done
    [ -f "$p/share/applications/$id.desktop" ] || falha "desktop entry missing"
    [ -f "$p/share/metainfo/$id.metainfo.xml" ] || falha "metainfo missing"
    [ -f "$p/share/icons/hicolor/scalable/apps/$id.svg" ] || falha "scalable icon missing"
    for lado in 16 24 32 48 64 128 256; do
        local png="$p/share/icons/hicolor/${lado}x${lado}/apps/$id.png"
        [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${lado}x${lado}" ] || falha "icon $lado wrong or missing"
    done
}

# The manual pages: section 6, compressed, found by man through the commands' folder on PATH
# (as after an install to ~/.local or from the package), rendered without a formatter warning.
verifica_manuais() {   # PREFIX COMMANDS_DIR
    local p=$1 c=$2 m
    for m in twinfold twinfold-desktop; do
        local pagina="$p/share/man/man6/$m.6.gz"
        gzip -t "$pagina" 2>/dev/null || { falha "manual page $m.6.gz missing or damaged"; continue; }
        local achada
        achada=$(env -u MANPATH PATH="$p/$c:/usr/bin:/bin" man -w 6 "$m" 2>/dev/null || true)
        [ "$achada" = "$pagina" ] || falha "man 6 $m finds '$achada', not $pagina"
        local avisos
        avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)
        [ -z "$avisos" ] || falha "manual page $m: $avisos"
        LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$pagina" 2>/dev/null | grep -q "^NAME" || falha "manual page $m has no NAME"
    done
    # What the manual promises a player to find there.
    local texto
    texto=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$p/share/man/man6/twinfold.6.gz" 2>/dev/null)
    for w in LANGUAGE XDG_CONFIG_HOME TWINFOLD_SCALE top10.dat twinfold.conf "HOW TO PLAY" KEYS FILES ENVIRONMENT; do
        grep -qF "$w" <<<"$texto" || falha "manual page twinfold does not mention $w"
    done
}

# Starts the game from another directory on a private X server, waits for its main window,
# checks that no missing-files box came up, clicks EXIT and expects a clean end.
joga_e_sai() {   # LAUNCHER
    local lancador=$1 cwd="$tmp/outro_dir"
    mkdir -p "$cwd"
    local n=$((200 + RANDOM % 50))
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
    # The server accepting clients, for half a minute at most.
    for _ in $(seq 300); do DISPLAY=":$n" xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
    local escala=1.5
    (cd "$cwd" && DISPLAY=":$n" QT_QPA_PLATFORM=xcb TWINFOLD_SCALE=$escala exec "$lancador") >"$tmp/saida" 2>&1 & local jogo=$!
    local janela
    janela=$(DISPLAY=":$n" timeout 60 xdotool search --sync --name "^Twinfold  2 - Quen417 -tramboli-$" | head -n 1) \
        || { falha "$lancador: no main window"; kill "$jogo" 2>/dev/null; kill "$xvfb"; xvfb=""; return; }
    # Maximised with no window manager, it covers the screen: then EXIT is where it is looked
    # for (for a minute at most).
    local geometria ponto
    for _ in $(seq 600); do
        geometria=$(DISPLAY=":$n" xdotool getwindowgeometry --shell "$janela" 2>/dev/null || true)
        grep -qx 'WIDTH=1280' <<<"$geometria" && grep -qx 'HEIGHT=1024' <<<"$geometria" && break
        sleep 0.1
    done
    kill -0 "$jogo" 2>/dev/null || falha "$lancador: ended on its own (media not found?)"
    local classe
    classe=$(DISPLAY=":$n" xprop -id "$janela" WM_CLASS 2>/dev/null || true)
    case "$classe" in *'"Twinfold"'*) ;; *) falha "WM_CLASS is $classe, the desktop entry expects Twinfold";; esac
    # EXIT sits at 492,-20 (106 x 102) in the 792 x 582 client, scaled by the game factor
    # (pinned here) and centred in the maximised window.
    ponto=$(awk -v s="$escala" -F= '$1=="WIDTH"{w=$2} $1=="HEIGHT"{h=$2}
        END{printf "%d %d", (w-792*s)/2+545*s, (h-582*s)/2+40*s}' <<<"$geometria")
    DISPLAY=":$n" xdotool mousemove --window "$janela" $ponto click 1
    local fim=0
    timeout 60 tail --pid="$jogo" -f /dev/null || { falha "$lancador: did not end after EXIT"; kill "$jogo"; }
    wait "$jogo" || fim=$?
    [ "$fim" -eq 0 ] || falha "$lancador: exit status $fim"
    kill "$xvfb" 2>/dev/null; xvfb=""
}

echo "== install tree"
cmake --install "$build" --strip --prefix "$tmp/p" >/dev/null
verifica_arvore "$tmp/p" bin
desktop-file-validate "$tmp/p/share/applications/$id.desktop" || falha "desktop-file-validate"
appstreamcli validate --no-net "$tmp/p/share/metainfo/$id.metainfo.xml" || falha "appstreamcli validate"
joga_e_sai "$tmp/p/bin/twinfold"

echo "== .deb"
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >/dev/null)
deb=$(ls "$tmp"/deb/twinfold_*.deb)
# Depends: what the game needs to start; Recommends: what it uses when present.
for f in Depends Recommends; do
    dpkg-deb -f "$deb" "$f" | tr -d ' ' | tr ',' '\n' | sed 's/(.*//' >"$tmp/$f"
done
for d in libqt6widgets6 libqt6svg6 fonts-liberation2 fonts-dejavu-core; do
    grep -qxF "$d" "$tmp/Depends" || falha ".deb does not depend on $d"
done
for r in libasound2 qt6-wayland; do
    grep -qxF "$r" "$tmp/Recommends" || falha ".deb does not recommend $r"
    if grep -qxF "$r" "$tmp/Depends"; then falha ".deb depends on $r, which the game only uses when present"; fi
done
# The extended description: its own text under the summary, each line one space in.
dpkg-deb -f "$deb" Description >"$tmp/descricao"
[ "$(wc -l <"$tmp/descricao")" -ge 2 ] || falha ".deb has no extended description"
[ "$(sed -n '2s/^ //p' "$tmp/descricao")" != "$(head -n 1 "$tmp/descricao")" ] \
    || falha ".deb description repeats its summary"
if grep -q '^  ' "$tmp/descricao"; then falha ".deb description has a line indented twice"; fi
dpkg-deb -c "$deb" >"$tmp/conteudo"
grep -q './usr/lib/twinfold/ficha.avi' "$tmp/conteudo" || falha ".deb lacks the media files"
dpkg -x "$deb" "$tmp/raiz"
verifica_arvore "$tmp/raiz/usr" games
# The package's history starts at the version it installs.
versao=$(dpkg-deb -f "$deb" Version)
zcat "$tmp/raiz/usr/share/doc/twinfold/changelog.gz" >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version 2>/dev/null)" = "$versao" ] \
    || falha "the changelog's latest entry is not version $versao"
# Installed-Size is what the files take, each counted once (the link to the program as a link).
declarado=$(dpkg-deb -f "$deb" Installed-Size)
medido=$(du -sk --apparent-size "$tmp/raiz" | cut -f1)
awk -v d="$declarado" -v m="$medido" 'BEGIN { exit !(d >= m * 0.99 && d <= m * 1.01) }' \
    || falha "Installed-Size is $declarado KiB, the files take $medido KiB"
echo "Installed-Size $declarado KiB, files $medido KiB (du --apparent-size)"
joga_e_sai "$tmp/raiz/usr/games/twinfold"

if [ "$falhas" -ne 0 ]; then
    echo "$falhas check(s) failed"
    exit 1
fi
echo "install checks passed"
