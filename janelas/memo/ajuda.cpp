/*
 * Holds the game's rules and keyboard help as constant tables and turns them into the blocks of a
 * text page. The tables keep the English source strings, marked for translation, and teclas and
 * regras hand them out in that form. blocos translates them when it is called and lays them out as
 * headings, paragraphs and key rows. The order of the tables is therefore the order on the page,
 * and a change to either one reaches every user of these functions.
 */
#include "janelas/memo/ajuda.h"

#include <QCoreApplication>

namespace ajuda {
namespace {

// Grouped by the window (or the part of it) the keys work in, in the order a player meets
// them. Translators keep each key in its brackets: it is drawn as a key cap.
constexpr Tecla tabela[] = {
    {QT_TRANSLATE_NOOP("Ajuda", "board"), QT_TRANSLATE_NOOP("Ajuda", "[Arrow keys]"),
     QT_TRANSLATE_NOOP("Ajuda", "move the ring one card (a card already taken off keeps its place); against the edge a screen reader hears \"Edge\"")},
    {QT_TRANSLATE_NOOP("Ajuda", "board"), QT_TRANSLATE_NOOP("Ajuda", "[Space] or [Enter]"),
     QT_TRANSLATE_NOOP("Ajuda", "turn the card under the ring, as a click does")},
    {QT_TRANSLATE_NOOP("Ajuda", "tool image"), QT_TRANSLATE_NOOP("Ajuda", "[Space] or [Enter]"),
     QT_TRANSLATE_NOOP("Ajuda", "press it")},
    {QT_TRANSLATE_NOOP("Ajuda", "tool image"), QT_TRANSLATE_NOOP("Ajuda", "[Left], [Right], [Down]"),
     QT_TRANSLATE_NOOP("Ajuda", "the next image along the row, or down to the board; against the end a screen reader hears \"Edge\"")},
    {QT_TRANSLATE_NOOP("Ajuda", "main window"), QT_TRANSLATE_NOOP("Ajuda", "[Tab], [Shift]+[Tab]"),
     QT_TRANSLATE_NOOP("Ajuda", "go round NEW, the mode image, THEME, TOP10, ?, EXIT, the logo and the board")},
    {QT_TRANSLATE_NOOP("Ajuda", "main window"), QT_TRANSLATE_NOOP("Ajuda", "[Ctrl]+[N]"),
     QT_TRANSLATE_NOOP("Ajuda", "new game")},
    {QT_TRANSLATE_NOOP("Ajuda", "main window"), QT_TRANSLATE_NOOP("Ajuda", "[Ctrl]+[Q]"),
     QT_TRANSLATE_NOOP("Ajuda", "exit")},
    {QT_TRANSLATE_NOOP("Ajuda", "main window"), QT_TRANSLATE_NOOP("Ajuda", "[F1]"),
     QT_TRANSLATE_NOOP("Ajuda", "the page \"Keys and help\": the rules and every key")},
    {QT_TRANSLATE_NOOP("Ajuda", "main window"), QT_TRANSLATE_NOOP("Ajuda", "[S]"),
     QT_TRANSLATE_NOOP("Ajuda", "say the scores: pairs flipped and time, or both players' points and whose turn it is (for screen readers)")},
    {QT_TRANSLATE_NOOP("Ajuda", "main window"), QT_TRANSLATE_NOOP("Ajuda", "[M]"),
     QT_TRANSLATE_NOOP("Ajuda", "sound off or on (kept for the next time)")},
    {QT_TRANSLATE_NOOP("Ajuda", "main window"), QT_TRANSLATE_NOOP("Ajuda", "[Pause] or [F3]"),
     QT_TRANSLATE_NOOP("Ajuda", "pause a one-player game: the clock stops and the board is covered; any key or click goes on")},
    {QT_TRANSLATE_NOOP("Ajuda", "main window"), QT_TRANSLATE_NOOP("Ajuda", "[Menu] or [Shift]+[F10]"),
     QT_TRANSLATE_NOOP("Ajuda", "the menu of every action (so does a right click)")},
    {QT_TRANSLATE_NOOP("Ajuda", "theme picker"), QT_TRANSLATE_NOOP("Ajuda", "[Ctrl]+[Tab], [Ctrl]+[Shift]+[Tab]"),
     QT_TRANSLATE_NOOP("Ajuda", "next or previous theme (so do the arrow keys on the row of tabs, which say \"Edge\" at either end)")},
    {QT_TRANSLATE_NOOP("Ajuda", "theme picker"), QT_TRANSLATE_NOOP("Ajuda", "[Enter]"),
     QT_TRANSLATE_NOOP("Ajuda", "press the button: choose the theme shown")},
    {QT_TRANSLATE_NOOP("Ajuda", "theme picker"), QT_TRANSLATE_NOOP("Ajuda", "[Tab]"),
     QT_TRANSLATE_NOOP("Ajuda", "go to the tabs, the code field and the button")},
    {QT_TRANSLATE_NOOP("Ajuda", "theme picker"), QT_TRANSLATE_NOOP("Ajuda", "[Escape]"),
     QT_TRANSLATE_NOOP("Ajuda", "close it without choosing (a new game is dealt, as with its close box)")},
    {QT_TRANSLATE_NOOP("Ajuda", "result panel"), QT_TRANSLATE_NOOP("Ajuda", "[Tab], then [Space]"),
     QT_TRANSLATE_NOOP("Ajuda", "from your name to Close, and press it (no other key closes the panel)")},
    {QT_TRANSLATE_NOOP("Ajuda", "Top 10 tables"), QT_TRANSLATE_NOOP("Ajuda", "[Up], [Down]"),
     QT_TRANSLATE_NOOP("Ajuda", "move along a table, row by row (they open on the first row of \"Fastest\"); against the end a screen reader hears \"Edge\"")},
    {QT_TRANSLATE_NOOP("Ajuda", "Top 10 tables"), QT_TRANSLATE_NOOP("Ajuda", "[Home], [End]"),
     QT_TRANSLATE_NOOP("Ajuda", "the first or the last row of the table")},
    {QT_TRANSLATE_NOOP("Ajuda", "Top 10 tables"), QT_TRANSLATE_NOOP("Ajuda", "[Tab], [Shift]+[Tab]"),
     QT_TRANSLATE_NOOP("Ajuda", "go to the other table")},
    {QT_TRANSLATE_NOOP("Ajuda", "Top 10 tables"), QT_TRANSLATE_NOOP("Ajuda", "[Escape]"),
     QT_TRANSLATE_NOOP("Ajuda", "close them")},
    {QT_TRANSLATE_NOOP("Ajuda", "About window"), QT_TRANSLATE_NOOP("Ajuda", "[Space], [Enter] or [Escape]"),
     QT_TRANSLATE_NOOP("Ajuda", "close it")},
    {QT_TRANSLATE_NOOP("Ajuda", "Keys and help"), QT_TRANSLATE_NOOP("Ajuda", "[Up], [Down]"),
     QT_TRANSLATE_NOOP("Ajuda", "read the page line by line (Left and Right by letter, with Ctrl by word; Home and End to the ends of the line)")},
    {QT_TRANSLATE_NOOP("Ajuda", "Keys and help"), QT_TRANSLATE_NOOP("Ajuda", "[Escape]"),
     QT_TRANSLATE_NOOP("Ajuda", "close it, back to the game")},
};

// Each entry is one paragraph; the adjacent literals inside an entry are joined by the compiler
// into a single string. The English text is also the key for its translation, so rewording an
// entry leaves it untranslated until the translation files are updated.
constexpr const char *paragrafos[] = {
    QT_TRANSLATE_NOOP("Ajuda",
                      "Fifty-four cards lie face down, 27 pairs. Turn two cards per attempt: a pair "
                      "leaves the board, a miss stays face up until you turn the next card."),
    QT_TRANSLATE_NOOP("Ajuda",
                      "One player: the clock starts with the first card you turn, and every second "
                      "card counts as one pair flipped. A fast game, or one with few pairs flipped, "
                      "enters the Top 10 tables."),
    QT_TRANSLATE_NOOP("Ajuda",
                      "Two players: the lit name shows whose turn it is. A pair found scores for the "
                      "player on turn, who plays again; after a miss the other player takes over."),
    QT_TRANSLATE_NOOP("Ajuda",
                      "The pictures at the top deal a new game, switch between one and two players, "
                      "pick the card pictures, show the Top 10 tables and exit; the logo opens the "
                      "About window. A right click anywhere opens a menu of every action."),
};

// Looks the text up at the moment of the call, so the result follows the translators installed
// then. Where there is no translation, the English source comes back.
QString traduzido(const char *texto)
{
    // contexto has to name the same context the tables are marked with, "Ajuda", or their
    // translations are not found.
    return QCoreApplication::translate(contexto, texto);
}

} // namespace

// A view of the static table, valid for the whole run and with nothing to free. The strings are
// the untranslated source, with the brackets around the key names still in place, so a caller that
// shows them has to translate them itself.
std::span<const Tecla> teclas()
{
    return tabela;
}

// Also a view of static, untranslated strings, in reading order.
std::span<const char *const> regras()
{
    return paragrafos;
}

// Gives the plain form of a key text, for places that draw no key caps: "[Ctrl]+[N]" becomes
// "Ctrl+N" and "[Left], [Right], [Down]" becomes "Left, Right, Down". Every bracket goes, paired
// or not.
QString sem_colchetes(QString teclas)
{
    // remove edits the string in place, which is why the parameter is taken by value: the caller's
    // text is left as it was.
    return teclas.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

// Builds a new list on each call, in the language in force then, so a list kept across a change of
// language holds the old texts. With the present tables it has 38 blocks: a title, 4 paragraphs, a
// second title, then 8 group headings spread among 24 key rows.
QList<PaginaTexto::Bloco> blocos()
{
    using Tipo = PaginaTexto::Tipo;
    QList<PaginaTexto::Bloco> b;
    b.append({Tipo::titulo, QCoreApplication::translate("Ajuda", "How to play"), {}});
    for (const char *r : paragrafos)
        b.append({Tipo::paragrafo, traduzido(r), {}});
    b.append({Tipo::titulo, QCoreApplication::translate("Ajuda", "Keys"), {}});
    // Starts empty, so the first row differs from it and opens the first heading.
    QString grupo;
    for (const Tecla &t : tabela) {
        // Each window's keys under its name, as a heading.
        if (QString::fromUtf8(t.onde) != grupo) {
            // The untranslated name is what gets compared, so two windows whose names translate
            // alike still get separate headings. Only neighbouring rows are compared: rows of one
            // window must stay together in the table, or its heading appears twice.
            grupo = QString::fromUtf8(t.onde);
            // The names are written in lower case in the table and get their capital here, after
            // translation: "tool image" becomes "Tool image". The check for an empty string
            // protects the access to the first character.
            QString titulo = traduzido(t.onde);
            if (!titulo.isEmpty())
                titulo[0] = titulo.at(0).toUpper();
            b.append({Tipo::grupo, titulo, {}});
        }
        // The description is the block's main text and the key goes in the last field, which the
        // other kinds of block leave empty. The brackets stay in, since they mark what is drawn as
        // a key cap.
        b.append({Tipo::tecla, traduzido(t.faz), traduzido(t.tecla)});
    }
    return b;
}

} // namespace ajuda
