// The words drawn in the pictures (tool images, scoreboard captions, player plates, the
// Top 10 headings, the About picture, the logo's line, the flags' captions), and how each
// is drawn again in another language: the English picture is the model, and only its
// letters change, set in the same font, size, outline and place.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <utility>

namespace letreiros {

// Where a word's ink (outline and shadow included) must stay, in the picture's own units:
// a rectangle, its corners rounded by `raio`, or with `raio` < 0 the ellipse inside it.
struct Sala {
    double x = 0, y = 0, largura = 0, altura = 0;
    double raio = 0;
    QPainterPath caminho() const;
};

enum class Forma {
    contorno,  // outlines in the tool images' <g id="palavra"> and <g id="letras">
    caminho,   // outlines in paths by id (the Top 10 headings), one path per line
    texto,     // <text> elements that show the word
};

// One place of a word: the path ids of its lines ("a" or "a|b") for `caminho`, the x it is
// centred on for `contorno` and `caminho`, and its room.
struct Lugar {
    QString ids;
    double x = 0;
    Sala sala;
};

// Another layout of the picture, for a word the first one has no room for: texts of the
// picture replaced (an ornament that makes way, a sign that widens, the scoreboard's
// smaller letter size) and the room that leaves.
struct Alternativa {
    QList<std::pair<QString, QString>> trocas;
    Sala sala;
};

struct Letreiro {
    QString figura;      // assets/<figura>.svg
    QString ingles;      // the words as the English picture has them; lines split by '\n'
    QString nota;        // the translation's disambiguation, where one English word has two uses
    Forma forma = Forma::texto;
    QString familia, estilo;         // outlines: the font and its style (bold, bold-italic)
    double cap = 0, passo = 0;       // outlines: capital height, pixels between letters
    double base = 0;                 // outlines: baseline of one line
    double base1 = 0, base2 = 0;     // outlines: baselines of two lines
    bool por_letra = false;          // each letter its own colour, as the English has them
    QList<Lugar> lugares;
    QList<Alternativa> alternativas;
    QString grupo;       // items of one group take the same layout, the roomiest any of them needs
};

// Every word drawn in a picture, in the order the pictures are listed.
const QList<Letreiro> &tabela();
// The pictures that carry words, each once.
QStringList figuras();
// The context of the pictures' words in the translations.
inline constexpr const char *contexto = "Letreiros";

// The words of a language, read from its .ts: key (English, disambiguation) -> translation.
using Traducoes = QHash<std::pair<QString, QString>, QString>;
Traducoes le_traducoes(const QString &arquivo_ts, QString *erro = nullptr);
// The words to draw for `l`: its translation, or the English where there is none.
QString palavras(const Letreiro &l, const Traducoes &t);

// A word placed in a picture: the item, the words and the layout (0: the English one,
// 1..: the item's alternatives).
struct Escolha {
    const Letreiro *item = nullptr;
    QString palavras;
    int alternativa = 0;
    bool coube = false;  // whether escolhe() found room for it in that layout
};

// `modelo` (the English SVG) with each chosen item drawn in its words. Empty words leave the
// item's place without letters. An error names what the model no longer has.
QByteArray desenha(const QByteArray &modelo, const QList<Escolha> &escolhas, QString *erro);

// The room of an item in a layout, at every place it has.
QList<Sala> salas(const Escolha &e);

// The pixels where `com` and `sem` differ, drawn at `escala` times their own size: the ink
// of the words one has and the other lacks.
QImage diferenca(const QByteArray &com, const QByteArray &sem, double escala);

// Ink pixels of `diferenca` outside the rooms (scaled as the picture is, with half a pixel
// of antialiasing allowed); their count, and the first one's place in *primeiro.
int fora_das_salas(const QImage &diferenca, const QByteArray &svg, double escala, const QList<Sala> &salas,
                   QPoint *primeiro = nullptr);

// Whether the words of item `i` of `escolhas` stay in their rooms in `modelo` drawn so, at
// scales 1 and 1.75; what lies outside goes to *relatorio.
bool cabe(const QByteArray &modelo, const QList<Escolha> &escolhas, int i, QStringList *relatorio);

// The items of `figura` in the words of `t`, each in the first of its layouts (the English
// one, then its alternatives) where they fit; in the last when none does.
QList<Escolha> escolhe(const QByteArray &modelo, const QString &figura, const Traducoes &t);

struct Desenho {
    QString figura;
    QByteArray svg;  // empty when the model lacks what an item replaces
    bool cabe = true;
    QString erro;
};

// Every picture with words, drawn in the words of `t` from `modelos` (name -> English SVG);
// the items of a group all take the roomiest layout any of them needs.
QList<Desenho> desenha_idioma(const QHash<QString, QByteArray> &modelos, const Traducoes &t, QStringList *relatorio);

} // namespace letreiros
