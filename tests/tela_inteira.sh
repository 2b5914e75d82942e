#!/usr/bin/env bash
# The real game on an X server without a window manager, at screens whose size falls between
# two logical units at the game's factor: the maximised window is exactly the screen, and its
# last column and row are the grey margin, not a black line.
# Usage: tela_inteira.sh GAME
set -u
jogo=${1:?usage: tela_inteira.sh GAME}
for t in Xvfb xwininfo import convert; do
  command -v $t >/dev/null || { echo "skipped: $t is missing"; exit 77; }
done
xvfb=""; app=""
falhas=0
numero=$(mktemp)
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -f "$numero" "$numero.saida"' EXIT
for tela in 3840x2160 1280x1024 1366x768; do
  # The server picks a free display and writes its number once it accepts clients.
  : >"$numero"
  # -noreset: the probe below is the server's first client, and its leaving must not reset
  # the server while the game connects.
  Xvfb -displayfd 3 -noreset -screen 0 ${tela}x24 -nolisten tcp 3>"$numero" >/dev/null 2>&1 & xvfb=$!
  for _ in $(seq 300); do [ -s "$numero" ] && break; sleep 0.1; done
  n=$(tr -d '[:space:]' <"$numero")
  [ -n "$n" ] || { echo "FAIL: Xvfb did not start for $tela"; falhas=$((falhas + 1)); kill $xvfb 2>/dev/null; xvfb=""; continue; }
  for _ in $(seq 300); do DISPLAY=:$n xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=:$n QT_QPA_PLATFORM=xcb "$jogo" >"$numero.saida" 2>&1 & app=$!
  tamanho_janela() {
    DISPLAY=:$n xwininfo -root -tree 2>/dev/null | awk '/Quen417/ {for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) {split($i, a, "+"); print a[1]; exit}}'
  }
  largura=${tela%x*}; altura=${tela#*x}
  # The window shown, sized and painted, and the server's fill of the edge: looked at until
  # they are so (a busy machine takes its time), for a minute at most.
  for _ in $(seq 120); do
    tamanho=$(tamanho_janela)
    coluna=""; linha=""
    if [ "$tamanho" = "$tela" ]; then
      DISPLAY=:$n import -window root /tmp/tela_inteira.$$.png 2>/dev/null
      coluna=$(convert /tmp/tela_inteira.$$.png -crop 1x${altura}+$((largura - 1))+0 +repage -format '%[fx:round(mean*255)]' info: 2>/dev/null)
      linha=$(convert /tmp/tela_inteira.$$.png -crop ${largura}x1+0+$((altura - 1)) +repage -format '%[fx:round(mean*255)]' info: 2>/dev/null)
      rm -f /tmp/tela_inteira.$$.png
      [ "$coluna" = 153 ] && [ "$linha" = 153 ] && break
    fi
    sleep 0.5
  done
  if [ "$tamanho" != "$tela" ]; then
    echo "FAIL: on $tela the window is ${tamanho:-missing}"; cat "$numero.saida"; falhas=$((falhas + 1))
  elif [ "$coluna" != 153 ] || [ "$linha" != 153 ]; then
    echo "FAIL: on $tela the last column is $coluna and the last row $linha, not the grey 153"; falhas=$((falhas + 1))
  else
    echo "PASS: on $tela the window is $tamanho, its edges grey"
  fi
  kill $app 2>/dev/null; wait $app 2>/dev/null; app=""
  kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; xvfb=""
done
[ $falhas = 0 ]
