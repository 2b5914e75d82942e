#include "plataforma/imagens/animacao.h"

#include "plataforma/imagens/leitor_avi.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/desenho/quadros_finos.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <system_error>

Animacao::Animacao(QWidget *pai)
    : QWidget(pai)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { protege([this] { avanca(); }); });
}

// A file's frames, decoded once and shared by every player showing it (the three card
// overlays play the same file): as decoded, and as drawn with and without the key colour.
struct Animacao::Filme
{
    QString caminho;
    QList<QImage> imagens;
    int intervalo_ms = 1;
    QRgb cor_fundo = 0;         // the first frame's top-left colour
    // The finer files: whether each is there and holds the same film (absent: not looked
    // at yet), and the frames of one read and not yet drawn.
    QHash<int, bool> fino_valido;
    QHash<int, QList<QImage>> fino_lido;
    // As drawn, by transparency and device pixel ratio, each set made when first drawn.
    QHash<QPair<bool, qreal>, QList<QPixmap>> pixmaps;
};

namespace {

QList<QImage> imagens_de(const FilmeAvi &filme)
{
    QList<QImage> imagens;
    imagens.reserve(qsizetype(filme.quadros.size()));
    for (const auto &q : filme.quadros) {
        QImage img(filme.largura, filme.altura, QImage::Format_ARGB32);
        uchar *destino = img.bits();
        for (int y = 0; y < filme.altura; ++y)
            std::copy_n(q.data() + std::size_t(y) * filme.largura, filme.largura,
                        reinterpret_cast<uint32_t *>(destino + qsizetype(y) * img.bytesPerLine()));
        imagens.append(img);
    }
    return imagens;
}

// The frames of the film's finer file at `escala`, or none where that file is missing,
// unreadable or not the same film: as many frames, exactly `escala` times the size, the
// same key colour. The film's own frames, scaled, do then; the game never needs it.
QList<QImage> le_fino(const Animacao::Filme &f, int escala)
{
    const QString caminho = quadros_finos::arquivo(f.caminho, escala);
    if (!QFileInfo::exists(caminho))
        return {};
    try {
        const FilmeAvi fino = le_avi(QFile::encodeName(caminho).toStdString());
        if (qsizetype(fino.quadros.size()) != f.imagens.size()
            || QSize(fino.largura, fino.altura) != f.imagens.first().size() * escala
            || (fino.quadros.front().front() & 0xffffffu) != (f.cor_fundo & 0xffffffu))
            return {};
        return imagens_de(fino);
    } catch (const std::exception &) {
        return {};
    }
}

// Whether the finer file at `escala` can be drawn from; read the first time it is asked.
bool tem_fino(Animacao::Filme &f, int escala)
{
    const auto visto = f.fino_valido.constFind(escala);
    if (visto != f.fino_valido.cend())
        return *visto;
    QList<QImage> lidos = le_fino(f, escala);
    const bool valido = !lidos.isEmpty();
    f.fino_valido.insert(escala, valido);
    if (valido)
        f.fino_lido.insert(escala, std::move(lidos));
    return valido;
}

// The scale to draw from for `dpr`: the least one at or above it, so frames are only ever
// scaled down, which keeps their edges; past the finest, the finest.
int escolhe_escala(Animacao::Filme &f, qreal dpr)
{
    constexpr qreal folga = 1e-3;  // a ratio of 2 from rounding stays 2
    const int escalas[] = {1, quadros_finos::escalas[0], quadros_finos::escalas[1]};
    for (int e : escalas)
        if (e >= dpr - folga && (e == 1 || tem_fino(f, e)))
            return e;
    for (auto e = std::rbegin(escalas); e != std::rend(escalas); ++e)
        if (*e == 1 || tem_fino(f, *e))
            return *e;
    return 1;
}

// Films in use, by path and the file's size and time, so an edited file is read again.
QHash<QString, std::weak_ptr<Animacao::Filme>> &filmes()
{
    static QHash<QString, std::weak_ptr<Animacao::Filme>> f;
    return f;
}

QString chave_filme(const QString &caminho)
{
    const QFileInfo info(caminho);
    // The file's own time, not a local date: converting one reads the time zone database.
    std::error_code erro;
    const auto quando = std::filesystem::last_write_time(QFile::encodeName(caminho).toStdString(), erro);
    return QStringLiteral("%1|%2|%3")
        .arg(info.absoluteFilePath())
        .arg(info.size())
        .arg(erro ? 0 : qint64(quando.time_since_epoch().count()));
}

} // namespace

void Animacao::define_arquivo(const QString &caminho)
{
    if (caminho == m_arquivo && m_filme)
        return;
    const QString chave = chave_filme(caminho);
    std::shared_ptr<Filme> f = filmes().value(chave).lock();
    if (!f) {
        const FilmeAvi filme = le_avi(QFile::encodeName(caminho).toStdString());
        f = std::make_shared<Filme>();
        f->caminho = caminho;
        f->imagens = imagens_de(filme);
        // Rate of the file; at least 1 ms so a zero rate cannot spin.
        f->intervalo_ms = std::max(1, (filme.microssegundos_por_quadro + 500) / 1000);
        f->cor_fundo = f->imagens.first().pixel(0, 0);
        filmes().insert(chave, f);
    }

    m_timer.stop();
    m_arquivo = caminho;
    m_filme = f;
    m_timer.setInterval(f->intervalo_ms);
    resize(f->imagens.first().size());
    mostra(0);
}

int Animacao::quadros() const
{
    return m_filme ? int(m_filme->imagens.size()) : 0;
}

QSize Animacao::tamanho_quadro() const
{
    return m_filme ? m_filme->imagens.first().size() : QSize();
}

QRgb Animacao::cor_fundo() const
{
    return m_filme ? m_filme->cor_fundo : 0;
}

void Animacao::define_transparente(bool transparente)
{
    if (transparente == m_transparente)
        return;
    m_transparente = transparente;
    update();
}

QImage Animacao::imagem_atual(qreal dpr) const
{
    return m_quadro < 0 ? QImage() : pixmaps(dpr > 0 ? dpr : devicePixelRatioF()).at(m_quadro).toImage();
}

int Animacao::escala_fonte(qreal dpr) const
{
    return m_filme ? escolhe_escala(*m_filme, dpr) : 1;
}

// The frames as this player draws them, shared with the other players of the file; made
// the first time they are drawn (the card overlays stay hidden through start-up). Past a
// ratio of 1 they come from the finer file that needs no scaling up, scaled smoothly to
// the screen's pixels; without one, from the film's own frames.
const QList<QPixmap> &Animacao::pixmaps(qreal dpr) const
{
    QList<QPixmap> &feitos = m_filme->pixmaps[qMakePair(m_transparente, dpr)];
    if (!feitos.isEmpty())
        return feitos;
    int escala = escolhe_escala(*m_filme, dpr);
    if (escala != 1 && !m_filme->fino_lido.contains(escala)) {
        // Read before and let go once drawn: read again for another ratio.
        QList<QImage> lidos = le_fino(*m_filme, escala);
        if (lidos.isEmpty())
            escala = 1;  // gone or changed since
        else
            m_filme->fino_lido.insert(escala, std::move(lidos));
    }
    const QList<QImage> fonte = escala == 1 ? m_filme->imagens : m_filme->fino_lido.take(escala);
    const QSize tamanho = m_filme->imagens.first().size();
    for (const QImage &img : fonte) {
        // Drawn as the screen wants it (premultiplied), the key colour made clear before
        // any scaling, so the edges blend into the panel and not into the key.
        QImage pronta = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (m_transparente) {
            const QRgb chave = qPremultiply(m_filme->cor_fundo);
            uchar *bits = pronta.bits();
            for (int y = 0; y < pronta.height(); ++y) {
                auto *linha = reinterpret_cast<QRgb *>(bits + qsizetype(y) * pronta.bytesPerLine());
                std::replace(linha, linha + pronta.width(), chave, QRgb(0));
            }
        }
        const QSize pixels(qRound(tamanho.width() * dpr), qRound(tamanho.height() * dpr));
        if (pixels != pronta.size())
            pronta = pronta.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pronta.setDevicePixelRatio(dpr);
        feitos.append(QPixmap::fromImage(std::move(pronta), Qt::NoOpaqueDetection));
    }
    return feitos;
}

void Animacao::toca(int de, int ate, int vezes)
{
    m_timer.stop();
    if (!m_filme)
        return;
    m_de = std::clamp(de, 1, quadros()) - 1;
    m_ate = std::clamp(ate, 1, quadros()) - 1;
    if (m_de > m_ate)
        return;
    m_restam = vezes <= 0 ? -1 : vezes - 1;
    mostra(m_de);
    if (m_de == m_ate && m_restam == 0)
        return;  // a single frame once: already on show
    m_timer.start();
}

void Animacao::para()
{
    m_timer.stop();
}

void Animacao::avanca()
{
    if (m_quadro < m_ate) {
        mostra(m_quadro + 1);
    } else if (m_restam != 0) {
        if (m_restam > 0)
            --m_restam;
        mostra(m_de);
    }
    if (m_quadro == m_ate && m_restam == 0)
        m_timer.stop();
}

void Animacao::mostra(int indice)
{
    m_quadro = indice;
    update();
    emit mostrou(indice + 1);
}

void Animacao::paintEvent(QPaintEvent *)
{
    if (m_quadro < 0)
        return;
    QPainter p(this);
    // The pixels of what is painted on: the window's, or a grab's or snapshot's own.
    const QPaintDevice *destino = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const QPixmap &px = pixmaps(destino ? destino->devicePixelRatioF() : devicePixelRatioF()).at(m_quadro);
    const QSize tamanho = m_filme->imagens.at(m_quadro).size();
    const QRect alvo(QPoint((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2), tamanho);
    if (!m_transparente && alvo != rect())
        p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawPixmap(alvo.topLeft(), px);
}
