#include "animacao.h"

#include "leitor_avi.h"
#include "protege.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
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
    QList<QImage> imagens;
    int intervalo_ms = 1;
    QRgb cor_fundo = 0;         // the first frame's top-left colour
    // As drawn, by transparency and device pixel ratio, each set made when first drawn.
    QHash<QPair<bool, qreal>, QList<QPixmap>> pixmaps;
};

namespace {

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
        f->imagens.reserve(qsizetype(filme.quadros.size()));
        for (const auto &q : filme.quadros) {
            QImage img(filme.largura, filme.altura, QImage::Format_ARGB32);
            uchar *destino = img.bits();
            for (int y = 0; y < filme.altura; ++y)
                std::copy_n(q.data() + std::size_t(y) * filme.largura, filme.largura,
                            reinterpret_cast<uint32_t *>(destino + qsizetype(y) * img.bytesPerLine()));
            f->imagens.append(img);
        }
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

QImage Animacao::imagem_atual() const
{
    return m_quadro < 0 ? QImage() : pixmaps().at(m_quadro).toImage();
}

// The frames as this player draws them, shared with the other players of the file; made
// the first time they are drawn (the card overlays stay hidden through start-up). Past a
// ratio of 1 they are scaled smoothly to the screen's pixels, never pixel-doubled.
const QList<QPixmap> &Animacao::pixmaps() const
{
    const qreal dpr = devicePixelRatioF();
    QList<QPixmap> &feitos = m_filme->pixmaps[qMakePair(m_transparente, dpr)];
    if (!feitos.isEmpty())
        return feitos;
    for (const QImage &img : std::as_const(m_filme->imagens)) {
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
        if (dpr != 1.0) {
            pronta = pronta.scaled(qRound(img.width() * dpr), qRound(img.height() * dpr),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            pronta.setDevicePixelRatio(dpr);
        }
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
    const QPixmap &px = pixmaps().at(m_quadro);
    const QSize tamanho = m_filme->imagens.at(m_quadro).size();
    const QRect alvo(QPoint((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2), tamanho);
    if (!m_transparente && alvo != rect())
        p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawPixmap(alvo.topLeft(), px);
}
