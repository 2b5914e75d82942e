// The window's own life: start-up after the first frame, the other windows made when first
// needed, and its size and place (maximised, restored, centred).
#include "janelas/memo/tmemoria.h"

#include "plataforma/som/toca_som.h"
#include "janelas/memo/mesa.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/sistema/tela_x11.h"
#include "plataforma/imagens/texto_pronto.h"
#include "janelas/sobre/tfrmsobre.h"
#include "janelas/temas/ttemas.h"
#include "janelas/top10/tfrmtop10.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <malloc.h>

// --- Start-up -------------------------------------------------------------------------
// The constructor deals the first game and draws what the first frame shows; everything else
// waits until that frame is painted, then runs as these steps, each in its own turn of the
// event loop so that input that came meanwhile goes first.

struct Tmemoria::PassoPartida {
    int espera_ms;  // after the step before it (the first: after the first frame is painted)
    void (Tmemoria::*passo)();
};

const QList<Tmemoria::PassoPartida> &Tmemoria::partida_passos()
{
    static const QList<PassoPartida> passos = {
        // The deal's gong starts with the frame: starting the player and the sound device
        // before it would have held the window up.
        {0, &Tmemoria::toca_som_adiado},
        // The display server still has the frame to put on the screen, the more the larger
        // the window: reading the fonts and the icon give it a moment first.
        {50, &Tmemoria::prepara_icone},
        // Pictures the first frame showed scaled from a pre-render are drawn sharp, one per
        // turn of the loop.
        {0, &Tmemoria::afia_figuras},
        // The theme picker is made and readied, so its first opening is as quick as the next
        // (its faces are read when the player heads for it: prepara_faces_temas).
        {0, &Tmemoria::prepara_temas},
        // At rest: the pictures read from the program are drawn or copied, and its pages go;
        // so does what start-up freed.
        {0, &Tmemoria::em_repouso},
    };
    return passos;
}

void Tmemoria::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    if (!m_primeiro_quadro)
        return;
    m_primeiro_quadro = false;
    partida_segue(0);
}

void Tmemoria::partida_segue(int passo)
{
    if (passo >= partida_passos().size())
        return;
    QTimer::singleShot(partida_passos().at(passo).espera_ms, this, [this, passo] {
        // The next step is queued first: a step that goes on in later turns (afia_figuras)
        // shares the loop with it instead of holding it back.
        partida_segue(passo + 1);
        (this->*partida_passos().at(passo).passo)();
    });
}

void Tmemoria::toca_som_adiado()
{
    if (!m_som_adiado.empty())
        ::toca_som(std::exchange(m_som_adiado, std::string()));
}

void Tmemoria::prepara_icone()
{
    texto_pronto::desliga();
    protege([this] {
        // The sizes pre-rendered at build time: no SVG drawn. Larger ones come from the
        // installed theme icon (the desktop file name).
        QIcon icone;
        for (int lado : {16, 32, 48, 64})
            icone.addPixmap(imagens::figura(QStringLiteral("icone"), QSize(lado, lado)));
        setWindowIcon(icone);
    });
}

void Tmemoria::afia_figuras()
{
    if (m_provisorias.isEmpty())
        return;
    const Provisoria p = m_provisorias.takeFirst();
    protege([&] {
        const QPixmap antiga = p.figura->figura();
        p.figura->define_figura(imagens::figura(p.nome, p.tamanho, devicePixelRatioF()));
        if (p.figura == m_fundo->padrao())
            m_fundo->troca_verso(antiga);
    });
    // One picture per turn of the loop, so input is never kept waiting.
    QTimer::singleShot(0, this, [this] { afia_figuras(); });
}

void Tmemoria::prepara_temas()
{
    protege([this] { janela_temas().prepara(); });
    // Already on its way there (see below).
    if (m_btntema->underMouse() || m_btntema->hasFocus())
        prepara_faces_temas();
}

bool Tmemoria::eventFilter(QObject *o, QEvent *e)
{
    // Heading for THEME readies the picker's faces; a control hidden at start gets its
    // picture as it is first shown (poe_figura_quando_mostrada).
    if (o == m_btntema && (e->type() == QEvent::Enter || e->type() == QEvent::FocusIn))
        prepara_faces_temas();
    if (e->type() == QEvent::Show && !m_adiadas.isEmpty())
        mostra_adiada(o);
    return QWidget::eventFilter(o, e);
}

// The pointer over THEME, the focus on it or the menu open: the picker may be next, and its
// faces are read now, in the moment before the click (held at rest, they would cost more
// memory than the rest of the picker). Not before start-up has made the picker: the pointer
// may lie over THEME as the window first shows.
void Tmemoria::prepara_faces_temas()
{
    if (temas && m_temas_feita)
        protege([this] { janela_temas().prepara_faces(); });
}

void Tmemoria::em_repouso()
{
    // After the sharpening of afia_figuras, which goes on one picture per turn of the loop.
    if (!m_provisorias.isEmpty()) {
        QTimer::singleShot(0, this, [this] { em_repouso(); });
        return;
    }
    imagens::solta_paginas();
    // Start-up's passing buffers (unpacking, scaling, the sound library's configuration) are
    // free but would keep their pages in the heap's middle.
    malloc_trim(0);
}

// --- The other windows ---------------------------------------------------------------

namespace {

// `liga` wires the window to this one the first time it is asked for, whoever made it.
template<class Janela, class Cria, class Liga>
Janela &janela(Janela *&global, bool &feita, const char *nome, Cria cria, Liga liga)
{
    const bool primeira = !feita;
    if (!global && !feita)
        global = cria();
    feita = true;
    if (!global)
        throw std::logic_error(std::string("The window ") + nome + " was not created");
    if (primeira)
        liga(*global);
    return *global;
}

void nada(const QObject &) {}

} // namespace

Ttemas &Tmemoria::janela_temas()
{
    return janela(temas, m_temas_feita, "temas", [this] { return new Ttemas(this); }, nada);
}

TFrmSobre &Tmemoria::janela_sobre()
{
    // The maintenance switch is the game's: the About window only asks for it.
    return janela(FrmSobre, m_sobre_feita, "FrmSobre", [this] { return new TFrmSobre(this); }, [this](TFrmSobre &s) {
        connect(&s, &TFrmSobre::chave_pedida, this, [this] { m_jogo.estado.chave_manutencao = true; });
    });
}

TfrmTop10 &Tmemoria::janela_top10()
{
    return janela(frmTop10, m_top10_feita, "frmTop10", [this] {
        auto *t = new TfrmTop10(this);
        t->define_origem(m_cliente);
        return t;
    }, nada);
}

// --- Size and place ---------------------------------------------------------------------

void Tmemoria::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates antes = static_cast<QWindowStateChangeEvent *>(e)->oldState();
    ajusta_tamanho_janela();
    // Restored from maximised: centred on the screen with its frame on it, not where the
    // window manager kept the maximised window's corner.
    if ((antes & Qt::WindowMaximized) && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        QTimer::singleShot(0, this, [this] { centra_na_tela(); });
}

void Tmemoria::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    m_cliente->move(std::max(0, (width() - m_cliente->width()) / 2), std::max(0, (height() - m_cliente->height()) / 2));
}

void Tmemoria::mostra_maximizada()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Without a window manager nobody maximises on X11: take the screen ourselves. A Wayland
    // compositor always decides the size, and a client that sets another one is cut off.
    if (const QScreen *tela = screen(); tela && QGuiApplication::platformName() != QLatin1String("wayland"))
        setGeometry(tela->availableGeometry());
    show();
    // There, whole logical units miss the screen's pixels at a fractional scale.
    tela_x11::cobre_tela(this, palette().color(QPalette::Window));
}

void Tmemoria::centra_na_tela()
{
    const QScreen *tela = screen();
    if (!tela || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The frame's size once a window manager has given it one; none before.
    const QSize moldura = frameGeometry().size() - geometry().size();
    QRect r(QPoint(), QSize(largura_cliente, altura_cliente) + moldura);
    r.moveCenter(tela->availableGeometry().center());
    r.moveTop(std::max(r.top(), tela->availableGeometry().top()));
    move(r.topLeft());  // the frame's corner
}

void Tmemoria::ajusta_tamanho_janela()
{
    // Maximised, the window fills the screen and the area round the client stays grey;
    // otherwise it keeps the client size and the player cannot resize it.
    // No minimum when maximised: the screen's size is the screen's, and a Wayland
    // compositor ends a client that asks for more.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(largura_cliente, altura_cliente);
    }
}
