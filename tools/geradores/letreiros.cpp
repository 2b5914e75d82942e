/*
 * Replaces the words in SVG pictures with translations and measures whether each one stays inside
 * its allotted area. desenha_idioma drives it: escolhe tries each item's layouts through cabe,
 * groups are then brought to a common layout, and desenha makes the final picture. cabe works on
 * pixels: it renders the picture with and without one word, and the ink that differs must lie
 * within the rooms. The drawing helpers edit one SVG string in place by text matching, so they
 * depend on how the model files are written.
 */
#include "letreiros.h"
#include "contorno.h"

#include <QFile>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtMath>

namespace letreiros {
namespace {

// The ampersand goes first; replaced later, it would escape the ampersands of the entities just
// inserted.
QString escapa(QString s)
{
    s.replace(u'&', QStringLiteral("&amp;"));
    s.replace(u'<', QStringLiteral("&lt;"));
    s.replace(u'>', QStringLiteral("&gt;"));
    return s;
}

// Leaves sx and ancora at their defaults, so x is the centre of the ink and the letters are not
// stretched.
contorno::Estilo estilo(const Letreiro &l, double x, double base)
{
    contorno::Estilo e;
    e.familia = l.familia;
    e.estilo = l.estilo;
    e.cap = l.cap;
    e.passo = l.passo;
    e.x = x;
    e.base = base;
    return e;
}

// The tool images: the word's outlines in <g id="palavra">, shown in <g id="letras"> with a
// colour per part; a word drawn letter by letter takes the model's colours in turn.
bool desenha_contorno(QString &svg, const Letreiro &l, const QString &palavras, QString *erro)
{
    // Both patterns depend on the model's line breaks and on the indentation of the closing tag:
    // the lazy middle group spans lines and ends at the first closing tag indented that way.
    static const QRegularExpression palavra(QStringLiteral("(<g id=\"palavra\">\n)(.*?)(    </g>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression letras(QStringLiteral("(<g id=\"letras\">\n)(.*?)(  </g>)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression uso(QStringLiteral("<use xlink:href=\"#p\\d+\" fill=\"([^\"]*)\"/>"));
    const auto mp = palavra.match(svg);
    const auto ml = letras.match(svg);
    QStringList cores;
    for (auto it = uso.globalMatch(ml.captured(2)); it.hasNext();)
        cores << it.next().captured(1);
    // A failed match captures nothing, so it also leaves the colours empty. Exactly one place is
    // required because only the first one's x is used below.
    if (!mp.hasMatch() || !ml.hasMatch() || cores.isEmpty() || l.lugares.size() != 1) {
        *erro = QStringLiteral("%1: no outlined word to replace").arg(l.figura);
        return false;
    }
    // An empty word gives no parts, so both groups are emptied without setting any font. cabe
    // relies on this to draw the picture without the word.
    QStringList partes;
    if (l.por_letra)
        for (QChar c : palavras)
            partes << QString(c);
    else if (!palavras.isEmpty())
        partes << palavras;
    QString caminhos, usos;
    if (!partes.isEmpty()) {
        const contorno::Resultado r = contorno::contorna(estilo(l, l.lugares[0].x, l.base), partes);
        if (!r.erro.isEmpty()) {
            *erro = r.erro;
            return false;
        }
        for (int i = 0; i < r.caminhos.size(); ++i) {
            caminhos += QStringLiteral("      <path id=\"p%1\" d=\"%2\"/>\n").arg(i).arg(r.caminhos[i]);
            // Colours repeat when there are more letters than colours: with three, the fourth
            // letter (i = 3) takes the first again.
            usos += QStringLiteral("    <use xlink:href=\"#p%1\" fill=\"%2\"/>\n").arg(i).arg(cores[i % cores.size()]);
        }
    }
    // The later match first, so the earlier one's place still holds.
    svg.replace(ml.capturedStart(2), ml.capturedLength(2), usos);
    svg.replace(mp.capturedStart(2), mp.capturedLength(2), caminhos);
    return true;
}

// The Top 10 headings: one path per line, by id; one line sits on the single baseline.
bool desenha_caminho(QString &svg, const Letreiro &l, const QString &palavras, QString *erro)
{
    // Splitting an empty string would give one empty line, so the empty word is made to give none.
    const QStringList linhas = palavras.isEmpty() ? QStringList() : palavras.split(u'\n');
    for (const Lugar &lugar : l.lugares) {
        const QStringList ids = lugar.ids.split(u'|');
        if (linhas.size() > ids.size()) {
            *erro = QStringLiteral("%1: \"%2\" has more lines than %3").arg(l.figura, palavras, lugar.ids);
            return false;
        }
        // Goes through the ids, not the lines, so an id with no line gets an empty path and loses
        // its English outline. One line for two ids fills the first on l.base and blanks the
        // second.
        for (int i = 0; i < ids.size(); ++i) {
            QString d;
            if (i < linhas.size() && !linhas[i].isEmpty()) {
                const double base = linhas.size() == 1 ? l.base : i == 0 ? l.base1 : l.base2;
                const contorno::Resultado r = contorno::contorna(estilo(l, lugar.x, base), {linhas[i]});
                if (!r.erro.isEmpty()) {
                    *erro = r.erro;
                    return false;
                }
                d = r.caminhos.value(0);
            }
            const QRegularExpression re(QStringLiteral("(<path id=\"%1\" d=\")[^\"]*(\")")
                                            .arg(QRegularExpression::escape(ids[i])));
            const auto m = re.match(svg);
            if (!m.hasMatch()) {
                *erro = QStringLiteral("%1: no path %2").arg(l.figura, ids[i]);
                return false;
            }
            svg.replace(m.capturedStart(0), m.capturedLength(0), m.captured(1) + d + m.captured(2));
        }
    }
    return true;
}

// Swaps the whole content of the text element, matched in escaped form up to its closing tag: "A &
// B" is sought as ">A &amp; B</text>". Each element with exactly that content changes.
bool desenha_texto(QString &svg, const Letreiro &l, const QString &palavras, QString *erro)
{
    const QString de = QLatin1Char('>') + escapa(l.ingles) + QStringLiteral("</text>");
    // Checked first because replace does nothing, without any sign, when the text is not there.
    if (!svg.contains(de)) {
        *erro = QStringLiteral("%1: no text \"%2\"").arg(l.figura, l.ingles);
        return false;
    }
    svg.replace(de, QLatin1Char('>') + escapa(palavras) + QStringLiteral("</text>"));
    return true;
}

QSize tamanho_mostrado(const QByteArray &svg)
{
    QSvgRenderer r(svg);
    // The Top 10 picture is drawn in the window's units and always shown stretched to them.
    return r.viewBoxF().size().toSize() != r.defaultSize() && svg.contains("preserveAspectRatio=\"none\"")
               ? r.viewBoxF().size().toSize()
               : r.defaultSize();
}

// Around the picture, so ink that leaves it is seen (the renderer does not clip it).
int margem(double escala)
{
    // Rounded up to whole pixels: 12 at scale 1, 21 at 1.75. desenho adds this margin and
    // fora_das_salas takes it off again, so both must get the same scale.
    return qCeil(12 * escala);
}

// The picture at `escala` times the size it is shown at, on a margin of its own.
QImage desenho(const QByteArray &svg, double escala)
{
    QSvgRenderer r(svg);
    const QSize t = tamanho_mostrado(svg);
    const QSize pixels(qRound(t.width() * escala), qRound(t.height() * escala));
    const int m = margem(escala);
    QImage img(pixels + QSize(2 * m, 2 * m), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    r.render(&p, QRectF(QPointF(m, m), QSizeF(pixels)));
    return img;
}

// Ink that differs by less than this (out of 255) is the same picture.
constexpr int limiar = 8;

} // namespace

// A negative raio makes the room an ellipse filling the rectangle; zero gives square corners.
QPainterPath Sala::caminho() const
{
    QPainterPath p;
    const QRectF r(x, y, largura, altura);
    if (raio < 0)
        p.addEllipse(r);
    else
        p.addRoundedRect(r, raio, raio);
    return p;
}

// A figure may have several rows in the table; it is listed once, at the place of its first row.
QStringList figuras()
{
    QStringList f;
    for (const Letreiro &l : tabela())
        if (!f.contains(l.figura))
            f << l.figura;
    return f;
}

// erro is written only on failure, so callers must pass it in empty. After an XML error the
// entries read so far are still returned, and only erro tells that the file was cut short.
Traducoes le_traducoes(const QString &arquivo_ts, QString *erro)
{
    Traducoes t;
    QFile f(arquivo_ts);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = QStringLiteral("cannot read %1").arg(arquivo_ts);
        return t;
    }
    QXmlStreamReader x(&f);
    QString ctx, fonte, nota;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        // The reader walks the elements in file order, so the context, source and comment must
        // come before the translation they belong to. Each message clears the last two, or one
        // without a comment would inherit its predecessor's.
        if (x.name() == QLatin1String("name"))
            ctx = x.readElementText();
        else if (x.name() == QLatin1String("message"))
            fonte.clear(), nota.clear();
        else if (x.name() == QLatin1String("source"))
            fonte = x.readElementText();
        else if (x.name() == QLatin1String("comment"))
            nota = x.readElementText();
        else if (x.name() == QLatin1String("translation") && ctx == QLatin1String(contexto)) {
            // Taken before readElementText, which moves the reader off the start tag and its
            // attributes. A translation with any type, such as "unfinished", is left out, and
            // palavras then falls back to English.
            const bool pronta = x.attributes().value(QLatin1String("type")).isEmpty();
            const QString traducao = x.readElementText();
            if (pronta && !traducao.isEmpty())
                t.insert({fonte, nota}, traducao);
        }
    }
    if (x.hasError() && erro)
        *erro = QStringLiteral("%1: %2").arg(arquivo_ts, x.errorString());
    return t;
}

// The note is part of the key, so the same English word can be translated differently in different
// places.
QString palavras(const Letreiro &l, const Traducoes &t)
{
    return t.value({l.ingles, l.nota}, l.ingles);
}

// Applies the choices in turn to the same string, so each sees the edits of those before it. The
// first failure stops the work and returns an empty array, never a half-edited picture; erro, if
// given, is overwritten even on success.
QByteArray desenha(const QByteArray &modelo, const QList<Escolha> &escolhas, QString *erro)
{
    QString svg = QString::fromUtf8(modelo);
    QString falha;
    for (const Escolha &e : escolhas) {
        const Letreiro &l = *e.item;
        if (e.alternativa > l.alternativas.size()) {
            falha = QStringLiteral("%1: no layout %2").arg(l.figura).arg(e.alternativa);
            break;
        }
        // Layout 0 is the English one and layout n is alternativas[n - 1]. Its replacements go in
        // before the word is drawn.
        if (e.alternativa > 0)
            for (const auto &[de, para] : l.alternativas[e.alternativa - 1].trocas) {
                if (!svg.contains(de)) {
                    falha = QStringLiteral("%1: no \"%2\" to replace").arg(l.figura, de);
                    break;
                }
                svg.replace(de, para);
            }
        // The break above leaves only the loop over trocas; this one leaves the loop over the
        // choices.
        if (!falha.isEmpty())
            break;
        const bool feito = l.forma == Forma::contorno ? desenha_contorno(svg, l, e.palavras, &falha)
                           : l.forma == Forma::caminho ? desenha_caminho(svg, l, e.palavras, &falha)
                                                       : desenha_texto(svg, l, e.palavras, &falha);
        if (!feito)
            break;
    }
    if (erro)
        *erro = falha;
    return falha.isEmpty() ? svg.toUtf8() : QByteArray();
}

// An alternative layout has a single room; the English layout has one for each place where the
// word stands.
QList<Sala> salas(const Escolha &e)
{
    if (e.alternativa > 0)
        return {e.item->alternativas[e.alternativa - 1].sala};
    QList<Sala> s;
    for (const Lugar &l : e.item->lugares)
        s << l.sala;
    return s;
}

QImage diferenca(const QByteArray &com, const QByteArray &sem, double escala)
{
    const QImage a = desenho(com, escala), b = desenho(sem, escala);
    QImage d(a.size(), QImage::Format_Grayscale8);
    d.fill(0);
    if (a.size() != b.size())
        return d;
    for (int y = 0; y < a.height(); ++y) {
        const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        uchar *ld = d.scanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            // The largest change in any channel counts, alpha included, so black ink on a
            // transparent ground shows up although its colour values stay at zero.
            const int m = std::max({std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                                    std::abs(qBlue(la[x]) - qBlue(lb[x])), std::abs(qAlpha(la[x]) - qAlpha(lb[x]))});
            ld[x] = uchar(m);
        }
    }
    return d;
}

int fora_das_salas(const QImage &diferenca, const QByteArray &svg, double escala, const QList<Sala> &salas,
                   QPoint *primeiro)
{
    QSvgRenderer r(svg);
    const QSizeF vb = r.viewBoxF().size();
    const int m = margem(escala);
    // The rooms as the picture's pixels have them, half a pixel wider for antialiasing.
    QImage mascara(diferenca.size(), QImage::Format_ARGB32_Premultiplied);
    // What stays transparent in this mask is out of bounds.
    mascara.fill(Qt::transparent);
    {
        QPainter p(&mascara);
        p.setRenderHint(QPainter::Antialiasing);
        // Works back from the image to pixels per viewBox unit: 392 pixels wide at scale 1.75,
        // less two margins of 21, leaves 350, which over a viewBox 200 wide is 1.75.
        const double por_unidade_x = (diferenca.width() - 2 * m) / vb.width();
        const double por_unidade_y = (diferenca.height() - 2 * m) / vb.height();
        p.translate(m, m);
        p.scale(por_unidade_x, por_unidade_y);
        const QPointF origem = r.viewBoxF().topLeft();
        p.translate(-origem);
        QPainterPath tudo;
        for (const Sala &s : salas)
            tudo.addPath(s.caminho());
        QPainterPathStroker borda;
        // One pixel expressed in viewBox units. The stroke is centred on the outline, so half of
        // it falls outside; the smaller scale is used so that it is at least a pixel wide on both
        // axes.
        borda.setWidth(1.0 / std::min(por_unidade_x, por_unidade_y));
        p.fillPath(tudo.united(borda.createStroke(tudo)), Qt::black);
    }
    int fora = 0;
    for (int y = 0; y < diferenca.height(); ++y) {
        const uchar *ld = diferenca.constScanLine(y);
        const auto *lm = reinterpret_cast<const QRgb *>(mascara.constScanLine(y));
        // A pixel that the mask covers even in part counts as inside.
        for (int x = 0; x < diferenca.width(); ++x)
            if (ld[x] > limiar && qAlpha(lm[x]) == 0) {
                // The point is in image pixels, margin included, and is left untouched when
                // nothing is outside.
                if (fora++ == 0 && primeiro)
                    *primeiro = QPoint(x, y);
            }
    }
    return fora;
}

bool cabe(const QByteArray &modelo, const QList<Escolha> &escolhas, int i, QStringList *relatorio)
{
    // Only the words of item i are cleared. Its layout and the other items stay as they are, so
    // they cancel out and the difference is this word's ink alone.
    QList<Escolha> vazia = escolhas;
    vazia[i].palavras.clear();
    QString erro;
    const QByteArray com = desenha(modelo, escolhas, &erro), sem = desenha(modelo, vazia, &erro);
    if (com.isEmpty() || sem.isEmpty()) {
        if (relatorio)
            *relatorio << erro;
        return false;
    }
    bool coube = true;
    // Both scales are measured even if the first fails, so the report can name each.
    for (double escala : {1.0, 1.75}) {
        QPoint p;
        const int fora = fora_das_salas(diferenca(com, sem, escala), com, escala, salas(escolhas[i]), &p);
        if (fora > 0) {
            coube = false;
            if (relatorio)
                *relatorio << QStringLiteral("%1 \"%2\": %3 ink pixels outside its room at scale %4, the first at %5,%6")
                                  .arg(escolhas[i].item->figura, escolhas[i].palavras).arg(fora).arg(escala)
                                  .arg(p.x()).arg(p.y());
        }
    }
    return coube;
}

QList<Escolha> escolhe(const QByteArray &modelo, const QString &figura, const Traducoes &t)
{
    QList<Escolha> escolhas;
    // Each choice keeps a pointer to its table row, so the rows must outlive the returned list.
    for (const Letreiro &l : tabela())
        if (l.figura == figura)
            escolhas.append({&l, palavras(l, t), 0});
    // Items are settled in table order: each is measured with the earlier ones in their chosen
    // layouts and the later ones still in layout 0.
    for (int i = 0; i < escolhas.size(); ++i) {
        const int n = int(escolhas[i].item->alternativas.size());
        // Stops at the first layout that fits; if none does, the last one tried stays chosen and
        // coube stays false.
        for (int a = 0; a <= n && !escolhas[i].coube; ++a) {
            escolhas[i].alternativa = a;
            escolhas[i].coube = cabe(modelo, escolhas, i, nullptr);
        }
    }
    return escolhas;
}

// Takes two passes because a group can span figures: the picks of all figures must be known before
// any is drawn. The highest pick wins, so picks of 0 and 2 in one group move both items to layout
// 2, which each must therefore have.
QList<Desenho> desenha_idioma(const QHash<QString, QByteArray> &modelos, const Traducoes &t, QStringList *relatorio)
{
    QList<Desenho> feitos;
    QHash<QString, QList<Escolha>> escolhas;
    QHash<QString, int> grupos;
    for (const QString &f : figuras()) {
        escolhas[f] = escolhe(modelos.value(f), f, t);
        for (const Escolha &e : escolhas[f])
            if (!e.item->grupo.isEmpty())
                grupos[e.item->grupo] = std::max(grupos.value(e.item->grupo), e.alternativa);
    }
    for (const QString &f : figuras()) {
        QList<Escolha> &lista = escolhas[f];
        Desenho d{f, {}, true, {}};
        for (int i = 0; i < lista.size(); ++i) {
            // Measured again where the group moved it to another layout, or to say what failed.
            const int alternativa = lista[i].item->grupo.isEmpty() ? lista[i].alternativa
                                                                   : grupos.value(lista[i].item->grupo);
            // escolhe measures without a report, so trial layouts go unmentioned; only this final
            // measurement adds to relatorio.
            if (alternativa != lista[i].alternativa || !lista[i].coube) {
                lista[i].alternativa = alternativa;
                lista[i].coube = cabe(modelos.value(f), lista, i, relatorio);
            }
            d.cabe = d.cabe && lista[i].coube;
        }
        // Drawn even when a word does not fit. An empty svg means that drawing itself failed, with
        // the reason in d.erro.
        d.svg = desenha(modelos.value(f), lista, &d.erro);
        feitos << d;
    }
    return feitos;
}

} // namespace letreiros
