#pragma once
// The seven sound cues of the game, synthesised from scratch. Each returns
// raw samples; the caller normalises, fades and writes them.
#include "sintese_wav.h"

constexpr double duracao_gongo = 2.8;      // seconds: long enough to ring out
constexpr double duracao_tramboli = 0.8;   // seconds: its animation and a little tail

Amostras som_gongo();      // a new game: a struck gong
Amostras som_vira();       // a card turned: a short swish
Amostras som_acertou();    // a pair found: rising bell chime
Amostras som_palmas();     // a game won: applause
Amostras som_alarme();     // the secret code: two-tone alarm
Amostras som_explosao();   // About window: explosion
Amostras som_tramboli();   // About window: things tumbling down
