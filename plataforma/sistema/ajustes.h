#pragma once
// What the game keeps between runs, in $XDG_CONFIG_HOME/twinfold/ (by default
// ~/.config/twinfold/): the sound switch, who plays as player 2 and the folder of the
// player's own pictures. The mode, the theme and the maintenance switch are never kept. A
// file that is missing, unreadable or damaged means the defaults (sound on, a person as
// player 2, no folder), and nobody is told.
#include "regras/adversario.h"

#include <QString>
#include <optional>

namespace ajustes {

// The settings file: <XDG_CONFIG_HOME or ~/.config>/twinfold/twinfold.conf. A relative or
// empty XDG_CONFIG_HOME is ignored, as the base directory rules say.
QString arquivo();

// Whether the file says the sound is on; true unless it plainly says "sound=off".
bool le_som_ligado(const QString &arquivo);

// Player 2: a person (none) or the computer at a level, as the file says ("player2=easy",
// "fair" or "sharp"); anything else is a person.
std::optional<Nivel> le_computador(const QString &arquivo);

// The folder of the player's own pictures the file names: an absolute path, or empty (none,
// or a damaged file).
QString le_pasta_fotos(const QString &arquivo);

// Each writes its own setting and keeps the others as the file has them, making the folders
// (private to the user) as needed; the file is replaced whole, so a save cut short leaves the
// old one. False when it could not be saved.
bool grava_som_ligado(const QString &arquivo, bool ligado);
bool grava_computador(const QString &arquivo, std::optional<Nivel> nivel);
bool grava_pasta_fotos(const QString &arquivo, const QString &pasta);

} // namespace ajustes
