#pragma once
// The seven sound cues of the game, synthesised from scratch. Each returns
// raw samples; the caller normalises, fades and writes them.
#include "plataforma/som/tocador_som.h"
#include "sintese_wav.h"

// Seconds: long enough to ring out (a card turned meanwhile cuts it, as any cue does), and a
// new deal is not held up.
constexpr double duracao_gongo = 2.0;
// tramboli.wav always cuts explosao.wav short (the About window's timer fires first), so it
// is heard this long after its animation starts: the file starts that far into it.
constexpr double atraso_tramboli = ms_atraso_corte / 1000.0;
constexpr double duracao_tramboli = 0.8 - atraso_tramboli;  // its animation and a little tail

Amostras som_gongo();      // a new game: a struck gong
Amostras som_vira();       // a card turned: a short swish
Amostras som_acertou();    // a pair found: rising bell chime
Amostras som_palmas();     // a game won: applause
Amostras som_alarme();     // the secret code: two-tone alarm
Amostras som_explosao();   // About window: explosion
Amostras som_tramboli();   // About window: things tumbling down
