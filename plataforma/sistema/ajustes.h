#pragma once
// What the game keeps between runs, in $XDG_CONFIG_HOME/twinfold/ (by default
// ~/.config/twinfold/): the sound switch and the folder of the player's own pictures. The
// mode, the theme and the maintenance switch are never kept. A file that is missing,
// unreadable or damaged means the defaults (sound on, no folder), and nobody is told.
#include <QString>

namespace ajustes {

// The settings file: <XDG_CONFIG_HOME or ~/.config>/twinfold/twinfold.conf. A relative or
// empty XDG_CONFIG_HOME is ignored, as the base directory rules say.
QString arquivo();

// Whether the file says the sound is on; true unless it plainly says "sound=off".
bool le_som_ligado(const QString &arquivo);

// Writes the switch, making the folders (private to the user) as needed; the file is replaced
// whole, so a save cut short leaves the old one. False when it could not be saved.
bool grava_som_ligado(const QString &arquivo, bool ligado);

// The folder of the player's own pictures the file names: an absolute path, or empty (none,
// or a damaged file).
QString le_pasta_fotos(const QString &arquivo);

// Writes the folder, keeping the file's other settings. False when it could not be saved.
bool grava_pasta_fotos(const QString &arquivo, const QString &pasta);

} // namespace ajustes
