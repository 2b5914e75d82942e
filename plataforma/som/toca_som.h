#pragma once
// Sound cues. A cue is a bare WAV file name, looked up in the working
// directory first and then in the media directory; when neither holds a
// playable one the desktop's alert sounds instead. A new cue stops the one
// still playing, fading it out in a few milliseconds; cues never queue or mix
// and never block. Each file is read once.
#include "plataforma/som/saida_som.h"
#include "regras/midia/som_wav.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

void toca_som(const std::string &arquivo);

// The player's sound switch, on at start. Off, toca_som plays nothing, not even the alert, and
// starts neither the player nor the sound device; switching off stops the cue playing.
void define_som_ligado(bool ligado);
bool som_ligado();

// Full path the bare name resolves to: dir_trabalho/arquivo when that is a
// regular file, else dir_midia/arquivo when that is, else empty. Names with
// a directory part are refused (empty): a cue is always a bare name.
QString resolve_som(const QString &arquivo, const QString &dir_trabalho, const QString &dir_midia);

// The player's own state, for tests: the full path of the cue started last
// (empty after an alert), and the samples read from a full path (null until
// that file is first played, or when it is not a playable WAV).
QString som_atual();
std::shared_ptr<const SomWav> som_carregado(const QString &caminho);

// Where cues go from now on (the default is the sound card); for tests.
void define_saida_som(std::function<std::unique_ptr<SaidaSom>()> fabrica);
