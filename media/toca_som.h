#pragma once
// Sound cues. A cue is a bare WAV file name, looked up in the working
// directory first and then in the media directory; when neither holds it the
// desktop's alert sounds instead. A new cue stops the one still playing;
// cues never queue or mix and never block. Each file is loaded once.
#include <QString>
#include <string>

class QSoundEffect;

void toca_som(const std::string &arquivo);

// Full path the bare name resolves to: dir_trabalho/arquivo when that is a
// regular file, else dir_midia/arquivo when that is, else empty. Names with
// a directory part are refused (empty): a cue is always a bare name.
QString resolve_som(const QString &arquivo, const QString &dir_trabalho, const QString &dir_midia);

// The player's own state, for tests: the full path of the cue started last
// (empty after an alert), and the loaded effect of a full path (nullptr until
// that file is first played). A cue cut off by a newer one is stopped, so its
// effect's isPlaying() is false even where no audio device exists.
QString som_atual();
const QSoundEffect *efeito_som(const QString &caminho);
