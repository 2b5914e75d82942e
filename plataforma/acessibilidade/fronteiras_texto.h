#pragma once
// The pieces of a text a screen reader asks for (a character, a word, a sentence, a line, a
// paragraph or the whole), found at, before or after a position, in every text and at every
// position, the end and an empty text included. Qt 6.4's own answer to a word at the end of a
// text never returns; this one always does, and quickly.
//
// A text is cut into pieces that follow one another: characters as the eye sees them (a
// letter and its accents are one), words (each with the spaces and signs that follow it, as
// AT-SPI has them: "ab cd" is "ab " and "cd"), the sentences, and the lines, each ending after
// its line break (a text that ends with one has an empty last line). The position at the end belongs to the last piece, as a caret at the
// end stands on the last word; for characters it stands on nothing (there is no character
// there). Positions outside the text count as its nearest end, -1 as the end.
#include <QAccessible>
#include <QList>
#include <QString>

namespace fronteiras_texto {

struct Trecho {
    int inicio = 0;
    int fim = 0;
    bool operator==(const Trecho &) const = default;
};

enum class Onde { antes, em, depois };

// The piece of kind `tipo` at `posicao` (em), the one before it (antes) or the one after it
// (depois). Where there is none (before the first, after the last), an empty piece at that
// end of the text.
Trecho trecho(const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, Onde onde);

// The same as QAccessibleTextInterface answers it: the piece's text, its start and end.
QString responde(const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, Onde onde,
                 int *inicio, int *fim);

// A line of a text laid out on the screen, whose lines start at `inicios` (after the first,
// which starts at 0): a wrapped paragraph's lines are where it wraps, not its line breaks.
Trecho linha(int tamanho, const QList<int> &inicios, int posicao, Onde onde);

} // namespace fronteiras_texto
