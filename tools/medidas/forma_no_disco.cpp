#include "forma_no_disco.h"

#include "plataforma/desenho/desenho_svg.h"
#include "visoes.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <vector>

namespace {

// How far from the shape's edge its ground must stand off its colour, in px at 1x: a
// thinner band reads as a line round the shape, not as what it lies on.
constexpr double largura_fundo = 4.0;

// The face without its figure (`so` empty), or the figure's one element `so` alone with
// the definitions it may use, nothing else drawn.
QByteArray filtra(const QByteArray &svg, QStringView so, bool *achou)
{
    QXmlStreamReader r(svg);
    QByteArray saida;
    QXmlStreamWriter w(&saida);
    int nivel = 0, nivel_figura = -1;
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::Invalid)
            return {};
        if (r.isStartElement()) {
            ++nivel;
            const QStringView id = r.attributes().value(QLatin1String("id"));
            bool pula;
            if (so.isEmpty())
                pula = id == u"figura";
            else if (nivel == 2)
                pula = id != u"figura" && r.name() != u"defs";
            else
                pula = nivel_figura >= 0 && nivel == nivel_figura + 1 && id != so;
            if (id == (so.isEmpty() ? u"figura" : so))
                *achou = true;
            if (pula) {
                r.skipCurrentElement();
                --nivel;
                continue;
            }
            if (id == u"figura")
                nivel_figura = nivel;
        } else if (r.isEndElement()) {
            if (nivel == nivel_figura)
                nivel_figura = -1;
            --nivel;
        }
        w.writeCurrentToken(r);
    }
    return saida;
}

QImage desenha(const QByteArray &svg, const QColor &fundo)
{
    QSvgRenderer leitor(svg);
    if (!leitor.isValid() || leitor.defaultSize().isEmpty())
        return {};
    const QImage img = desenha_svg(leitor, leitor.defaultSize());
    QImage sobre(img.size(), QImage::Format_ARGB32);
    sobre.fill(fundo);
    QPainter p(&sobre);
    p.drawImage(0, 0, img);
    return sobre;
}

// One element alone: where it covers at least half a pixel, and its colour (the one
// its fully covered pixels show most).
struct Mascara {
    int w = 0, h = 0;
    std::vector<bool> dentro;
    QRgb cor = 0;
};

std::optional<Mascara> mascara(const QByteArray &svg, QStringView id)
{
    bool achou = false;
    const QByteArray so = filtra(svg, id, &achou);
    if (!achou)
        return std::nullopt;
    const QImage img = desenha(so, Qt::transparent);
    if (img.isNull())
        return std::nullopt;
    Mascara m{img.width(), img.height(), {}, 0};
    QHash<QRgb, int> contagem;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const QRgb px = img.pixel(x, y);
            m.dentro.push_back(qAlpha(px) >= 128);
            if (qAlpha(px) == 255)
                ++contagem[px];
        }
    int mais = 0;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > mais) {
            mais = it.value();
            m.cor = it.key();
        }
    if (mais == 0)
        return std::nullopt;
    return m;
}

// Distance from each pixel centre to the nearest pixel where `alvo` holds (looked for
// within 6 px; farther counts as far).
std::vector<double> distancia(const std::vector<bool> &alvo, int w, int h)
{
    constexpr int raio = 6;
    std::vector<double> d(alvo.size(), 1e9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dy = -raio; dy <= raio; ++dy)
                for (int dx = -raio; dx <= raio; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx >= 0 && qy >= 0 && qx < w && qy < h && alvo[size_t(qy * w + qx)])
                        d[size_t(y * w + x)] = std::min(d[size_t(y * w + x)], std::hypot(dx, dy));
                }
    return d;
}

// Mean difference, per vision, between one colour and the pixels of `img` picked by `onde`.
std::optional<std::array<double, 4>> media(QRgb cor, const QImage &img, const std::vector<bool> &onde)
{
    std::array<double, 4> soma{};
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!onde[size_t(y * img.width() + x)])
                continue;
            ++n;
            for (size_t v = 0; v < visoes::todas.size(); ++v)
                soma[v] += cor_lab::diferenca(visoes::lab(cor, v), visoes::lab(img.pixel(x, y), v));
        }
    if (n == 0)
        return std::nullopt;
    for (double &s : soma)
        s /= n;
    return soma;
}

} // namespace

std::optional<FormaNoDisco> mede_forma_no_disco(const QByteArray &svg, QColor mesa)
{
    bool tem_figura = false;
    const QImage face = desenha(svg, mesa);
    const QImage nua = desenha(filtra(svg, {}, &tem_figura), mesa);
    const auto forma = mascara(svg, u"forma");
    if (face.isNull() || nua.isNull() || !tem_figura || !forma || forma->w != face.width()
        || forma->h != face.height())
        return std::nullopt;
    const int w = face.width(), h = face.height();
    const size_t n = size_t(w * h);

    FormaNoDisco r;
    // Pixels from a to b px outside a mask; only the disc's when asked.
    const auto anel = [&](const std::vector<double> &d, double a, double b, bool so_disco) {
        std::vector<bool> sel(n);
        for (size_t i = 0; i < n; ++i)
            sel[i] = d[i] > a && d[i] <= b
                     && (!so_disco || nua.pixel(int(i) % w, int(i) / w) != mesa.rgba());
        return sel;
    };
    // Past the outline (0.9 px out, plus its soft edge), one pixel at a time up to the
    // width a ground needs: the weakest of these rings is what the shape stands on.
    const std::vector<double> ate_forma = distancia(forma->dentro, w, h);
    r.forma_fundo.fill(1e9);
    for (double a = 1.5; a < largura_fundo; a += 1.0) {
        const auto fundo = media(forma->cor, face, anel(ate_forma, a, std::min(a + 1.0, largura_fundo), false));
        if (!fundo)
            return std::nullopt;
        for (size_t v = 0; v < fundo->size(); ++v)
            r.forma_fundo[v] = std::min(r.forma_fundo[v], (*fundo)[v]);
    }
    // The bare disc under the shape's colour, away from the outline.
    std::vector<bool> fora(n);
    for (size_t i = 0; i < n; ++i)
        fora[i] = !forma->dentro[i];
    const std::vector<double> ate_fora = distancia(fora, w, h);
    std::vector<bool> miolo(n);
    for (size_t i = 0; i < n; ++i)
        miolo[i] = ate_fora[i] > 2.0;
    const auto disco = media(forma->cor, nua, miolo);
    if (!disco)
        return std::nullopt;
    r.forma_disco = *disco;
    if (auto placa = mascara(svg, u"placa")) {
        // A plate drawn as a wide stroke round the shape covers the shape's middle too.
        for (size_t i = 0; i < n; ++i)
            placa->dentro[i] = placa->dentro[i] || forma->dentro[i];
        const auto pd = media(placa->cor, face,
                              anel(distancia(placa->dentro, w, h), 1.5, 4.0, true));
        if (!pd)
            return std::nullopt;
        r.tem_placa = true;
        r.placa_disco = *pd;
    }
    return r;
}
