// Every word drawn in a picture, where it stands and how much room it has. The words are
// translated in the .ts files under "Letreiros"; the build draws each language's pictures
// from the English ones with these recipes (gera_letreiros.cpp).
#include "letreiros.h"

#include <QCoreApplication>

namespace letreiros {
namespace {

// A word with its disambiguation, as lupdate reads it.
struct Palavra {
    const char *texto;
    const char *nota;
};

// The tool images' lettering: DejaVu Sans Condensed Bold outlines, capital height 15, on the
// baseline at window y 66 (each picture's own y below), half a pixel closer than set.
Letreiro ferramenta(const char *figura, Palavra p, double x, double base, Sala sala, bool por_letra = false,
                    QList<Alternativa> alternativas = {})
{
    Letreiro l;
    l.figura = QString::fromLatin1(figura);
    l.ingles = QString::fromUtf8(p.texto);
    l.nota = QString::fromUtf8(p.nota);
    l.forma = Forma::contorno;
    l.familia = QStringLiteral("DejaVu Sans Condensed");
    l.estilo = QStringLiteral("bold");
    l.cap = 15;
    l.passo = -0.5;
    l.base = base;
    l.por_letra = por_letra;
    l.lugares = {{QString(), x, sala}};
    l.alternativas = std::move(alternativas);
    return l;
}

Letreiro texto(const char *figura, Palavra p, Sala sala, QList<Alternativa> alternativas = {})
{
    Letreiro l;
    l.figura = QString::fromLatin1(figura);
    l.ingles = QString::fromUtf8(p.texto);
    l.nota = QString::fromUtf8(p.nota);
    l.forma = Forma::texto;
    l.lugares = {{QString(), 0, sala}};
    l.alternativas = std::move(alternativas);
    return l;
}

// The Top 10 headings: Liberation Sans Bold Italic outlines over both tables, in the
// window's units (the picture is always shown stretched to them).
Letreiro top10(Palavra p, double cap, QList<Lugar> lugares, double base, double base1 = 0, double base2 = 0)
{
    Letreiro l;
    l.figura = QStringLiteral("top10fundo");
    l.ingles = QString::fromUtf8(p.texto);
    l.nota = QString::fromUtf8(p.nota);
    l.forma = Forma::caminho;
    l.familia = QStringLiteral("Liberation Sans");
    l.estilo = QStringLiteral("bold-italic");
    l.cap = cap;
    l.base = base;
    l.base1 = base1;
    l.base2 = base2;
    l.lugares = std::move(lugares);
    return l;
}

// The player plates: a name that has no room at the plates' size takes the size of the
// scoreboard's other caption, PAIRS FLIPPED, on all four plates alike (they lie over each
// other and side by side).
Letreiro placa(const char *figura, Palavra p, Sala sala)
{
    Letreiro l = texto(figura, p, sala, {{{{QStringLiteral("font-size=\"15.5\""), QStringLiteral("font-size=\"13.3\"")}}, sala}});
    l.grupo = QStringLiteral("placas");
    return l;
}

QList<Letreiro> monta()
{
    // Inside the plates, with the air the English names have at their ends.
    const Sala placa1{6.5, 2.5, 93, 24, 3}, placa2{6.5, 2.5, 91, 26, 3};
    QList<Letreiro> t = {
        ferramenta("btnnovo", QT_TRANSLATE_NOOP3("Letreiros", "NEW", "tool image"), 52.5, 71,
                   {6.75, 44.75, 91.5, 35.5, -1}),
        ferramenta("btnarcade", QT_TRANSLATE_NOOP3("Letreiros", "1 PLAYER", "tool image"), 56.5, 83, {0, 65, 113, 23}),
        ferramenta("btnversus", QT_TRANSLATE_NOOP3("Letreiros", "2 PLAYERS", "tool image"), 56.5, 82, {0, 64, 113, 24}),
        ferramenta("btntema", QT_TRANSLATE_NOOP3("Letreiros", "THEME", "tool image"), 52.5, 82, {0, 63, 105, 27}, true),
        // The sign widens, as far as the picture lets it, for a longer word.
        ferramenta("btnsair", QT_TRANSLATE_NOOP3("Letreiros", "EXIT", "tool image"), 52, 86,
                   {17.25, 65.75, 69.5, 25.5, 5.75}, false,
                   {{{{QStringLiteral("<rect x=\"18\" y=\"66.5\" width=\"72\""), QStringLiteral("<rect x=\"6\" y=\"66.5\" width=\"96\"")},
                      {QStringLiteral("<rect x=\"16\" y=\"64.5\" width=\"72\""), QStringLiteral("<rect x=\"4\" y=\"64.5\" width=\"96\"")}},
                     {5.25, 65.75, 93.5, 25.5, 5.75}}}),
        texto("lblpares", QT_TRANSLATE_NOOP3("Letreiros", "PAIRS FLIPPED", "scoreboard"), {0, 0, 122, 26}),
        // The clock before the word makes way for a word too long to stand beside it.
        texto("lbltempo", QT_TRANSLATE_NOOP3("Letreiros", "TIME", "scoreboard"), {21.5, 0, 48.5, 31},
              {{{{QStringLiteral("  <!-- a small clock face before the word -->\n"), QString()},
                 {QStringLiteral("  <circle cx=\"12\" cy=\"16\" r=\"8.5\" fill=\"#FFFFFF\" stroke=\"#3A2A10\" stroke-width=\"2.2\"/>\n"), QString()},
                 {QStringLiteral("  <path d=\"M12 10.5 L12 16 L16 18\" fill=\"none\" stroke=\"#E8301C\" stroke-width=\"1.8\" "
                                 "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"), QString()},
                 {QStringLiteral("x=\"43.8\""), QStringLiteral("x=\"35.8\"")},
                 {QStringLiteral("x=\"43\""), QStringLiteral("x=\"35\"")}},
                {0, 0, 70, 31}}}),
        placa("jog1", QT_TRANSLATE_NOOP3("Letreiros", "PLAYER 1", "scoreboard"), placa1),
        placa("vez1", QT_TRANSLATE_NOOP3("Letreiros", "PLAYER 1", "scoreboard"), placa1),
        placa("jog2", QT_TRANSLATE_NOOP3("Letreiros", "PLAYER 2", "scoreboard"), placa2),
        placa("vez2", QT_TRANSLATE_NOOP3("Letreiros", "PLAYER 2", "scoreboard"), placa2),
        // The computer's plates, in player 2's place, already in smaller letters.
        texto("jogpc", QT_TRANSLATE_NOOP3("Letreiros", "COMPUTER", "scoreboard"), placa2),
        texto("vezpc", QT_TRANSLATE_NOOP3("Letreiros", "COMPUTER", "scoreboard"), placa2),
        texto("logo", QT_TRANSLATE_NOOP3("Letreiros", "PAIRS GAME", "under the logo"), {56, 55.5, 148, 24}),
        top10(QT_TRANSLATE_NOOP3("Letreiros", "FASTEST", "Top 10 title"), 13,
              {{QStringLiteral("letras_titulo_rapido"), 185, {92, 13, 186, 22, 3}}}, 31),
        top10(QT_TRANSLATE_NOOP3("Letreiros", "FEWER PAIRS FILPPED", "Top 10 title"), 13,
              {{QStringLiteral("letras_titulo_pares"), 565, {448, 13, 234, 22, 3}}}, 31),
        top10(QT_TRANSLATE_NOOP3("Letreiros", "NAME", "Top 10 heading"), 11,
              {{QStringLiteral("letras_nome_rapido"), 95.5, {20, 69, 151, 39}},
               {QStringLiteral("letras_nome_pares"), 475.5, {400, 69, 151, 39}}}, 94),
        top10(QT_TRANSLATE_NOOP3("Letreiros", "TIME", "Top 10 heading"), 11,
              {{QStringLiteral("letras_tempo_rapido"), 218, {177, 69, 82, 39}},
               {QStringLiteral("letras_tempo_pares"), 598, {557, 69, 82, 39}}}, 94),
        // Two lines in English; a translation of one line sits on the other headings' baseline.
        top10(QT_TRANSLATE_NOOP3("Letreiros", "PAIRS\nFLIPPED", "Top 10 heading"), 11,
              {{QStringLiteral("letras_pares_rapido|letras_virados_rapido"), 309.5, {268, 69, 83, 39}},
               {QStringLiteral("letras_pares_pares|letras_virados_pares"), 689.5, {648, 69, 83, 39}}},
              94, 85, 102),
    };
    // The About picture's lines, each between the gold rule and the picture's foot.
    const Sala linha1{24, 152, 468, 32}, linha2{24, 184, 468, 24}, linha3{24, 208, 468, 23}, linha4{24, 231, 468, 25};
    t << texto("sobre", QT_TRANSLATE_NOOP3("Letreiros", "Pairs-matching card game", "About picture"), linha1)
      << texto("sobre", QT_TRANSLATE_NOOP3("Letreiros", "by the Twinfold team", "About picture"), linha2)
      << texto("sobre", QT_TRANSLATE_NOOP3("Letreiros", "Version 2.0", "About picture"), linha3)
      << texto("sobre", QT_TRANSLATE_NOOP3("Letreiros", "Free software for Linux", "About picture"), linha4);
    // The flags' captions, on the golden disc below the flag.
    static const Palavra paises[27] = {
        QT_TRANSLATE_NOOP3("Letreiros", "Brazil", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "France", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "USA", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Germany", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Egypt", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Japan", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Nigeria", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Argentina", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Cameroon", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "India", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Netherlands", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Switzerland", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Italy", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Jamaica", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Australia", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Spain", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "S. Korea", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Paraguay", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Israel", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Cuba", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "S. Arabia", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Angola", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Canada", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "Uruguay", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "U.K.", "flag"), QT_TRANSLATE_NOOP3("Letreiros", "China", "flag"),
        QT_TRANSLATE_NOOP3("Letreiros", "Russia", "flag"),
    };
    for (int i = 0; i < 27; ++i)
        t << texto(qPrintable(QStringLiteral("f%1").arg(82 + i)), paises[i], {16, 43.4, 48, 10});
    return t;
}

} // namespace

const QList<Letreiro> &tabela()
{
    static const QList<Letreiro> t = monta();
    return t;
}

} // namespace letreiros
