#pragma once
// The player's language. English is the game's own; the translations built into the program
// (":/i18n/twinfold_<language>.qm") are chosen from the system's settings, in the order
// gettext reads them: LANGUAGE (a list, "fr:de"), then LC_ALL, LC_MESSAGES and LANG.
#include <QString>
#include <QStringList>

namespace idioma {

// The languages shipped, as their files name them ("de", "pt_BR", ...), sorted.
QStringList disponiveis();

// The languages the system asks for, most wanted first, as written there ("de_DE.UTF-8").
QStringList pedidos();

// The shipped language to use for `pedidos`: the first one shipped, as asked or by its
// language alone ("pt" and "pt_PT" take "pt_BR", "de_AT" takes "de"). English, "C" or
// "POSIX" met first, or nothing shipped, means English: an empty result.
QString escolhe(const QStringList &pedidos, const QStringList &disponiveis);

// Installs the translation of `codigo` ("de"; empty: English) for the windows, Qt's own
// buttons and the rules' texts, replacing one installed before. False when it is not shipped.
bool instala(const QString &codigo);

// The language installed now; empty for English.
QString atual();

} // namespace idioma
