#include "plataforma/acessibilidade/fronteiras_texto.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace fronteiras_texto {
namespace {

bool quebra_linha(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Where the pieces of `texto` start, in order, with the text's end last: one pass forward,
// which ends at the end whatever the finder says there.
QList<int> cortes(const QString &texto, QAccessible::TextBoundaryType tipo)
{
    const int n = int(texto.size());
    QList<int> c{0};
    switch (tipo) {
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (int i = 0; i < n; ++i)
            if (quebra_linha(texto.at(i)) && i + 1 < n)
                c.append(i + 1);
        break;
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const auto tipo_qt = tipo == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                             : tipo == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                 : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder f(tipo_qt, texto);
        f.toStart();
        for (qsizetype p = f.toNextBoundary(); p > 0 && p < n; p = f.toNextBoundary()) {
            // A word runs from its start to the next word's, the spaces and signs after it
            // included, as AT-SPI has it (a screen reader moving by word counts on it).
            if (tipo == QAccessible::WordBoundary && !(f.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                continue;
            if (int(p) > c.last())
                c.append(int(p));
        }
        break;
    }
    case QAccessible::NoBoundary:
    default:
        break;
    }
    c.append(n);
    return c;
}

// The piece at, before or after `posicao` (already within 0..n) among `pecas`, which follow
// one another from 0 to n (an empty last piece stands at n).
Trecho escolhe(const QList<Trecho> &pecas, int n, int posicao, Onde onde)
{
    qsizetype i = 0;
    while (i + 1 < pecas.size() && pecas.at(i).fim <= posicao)
        ++i;
    switch (onde) {
    case Onde::em:
        return pecas.at(i);
    case Onde::antes:
        return i > 0 ? pecas.at(i - 1) : Trecho{0, 0};
    case Onde::depois:
        return i + 1 < pecas.size() && pecas.at(i + 1).inicio < n ? pecas.at(i + 1) : Trecho{n, n};
    }
    return {};
}

QList<Trecho> entre(const QList<int> &c)
{
    QList<Trecho> pecas;
    for (qsizetype i = 0; i + 1 < c.size(); ++i)
        pecas.append({c.at(i), c.at(i + 1)});
    return pecas;
}

int dentro(int posicao, int n)
{
    if (posicao == -1 || posicao > n)
        return n;
    return std::max(posicao, 0);
}

} // namespace

Trecho trecho(const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, Onde onde)
{
    const int n = int(texto.size());
    if (n == 0)
        return {};
    QList<Trecho> pecas = entre(cortes(texto, tipo));
    const bool linhas = tipo == QAccessible::LineBoundary || tipo == QAccessible::ParagraphBoundary;
    // After a final line break the caret stands on an empty line; at the end of the text no
    // character stands.
    if ((linhas && quebra_linha(texto.back())) || tipo == QAccessible::CharBoundary)
        pecas.append({n, n});
    return escolhe(pecas, n, dentro(posicao, n), onde);
}

Trecho linha(int tamanho, const QList<int> &inicios, int posicao, Onde onde)
{
    if (tamanho <= 0)
        return {};
    QList<int> c{0};
    QList<int> ordem = inicios;
    std::sort(ordem.begin(), ordem.end());
    for (int i : ordem)
        if (i > c.last() && i < tamanho)
            c.append(i);
    c.append(tamanho);
    return escolhe(entre(c), tamanho, dentro(posicao, tamanho), onde);
}

QString responde(const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, Onde onde,
                 int *inicio, int *fim)
{
    const Trecho t = trecho(texto, posicao, tipo, onde);
    if (inicio)
        *inicio = t.inicio;
    if (fim)
        *fim = t.fim;
    return texto.mid(t.inicio, t.fim - t.inicio);
}

} // namespace fronteiras_texto
