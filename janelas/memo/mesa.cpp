#include "janelas/memo/mesa.h"

#include "plataforma/imagens/animacao.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/sistema/temporizador.h"
#include "regras/temas/catalogo.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

const QColor amarelo_claro(255, 255, 204);

// Cells: 9 columns of 80 pixels, 6 rows of 72, from 8,8 inside the panel; a card is 81 x 70.
constexpr int colunas_mesa = 9;
QRect retangulo_celula(int celula)
{
    return QRect(8 + 80 * (celula % colunas_mesa), 8 + 72 * (celula / colunas_mesa), 81, 70);
}

// Overlays in painting order, made after the cards so they are drawn above them. The overlay
// is narrower than the card and sits recuo_anim in from its left edge.
struct Sobreposicao {
    Animacao *Mesa::*membro;
    const char *nome;
    int esquerda, topo;
};
constexpr QSize tamanho_anim(57, 70);
constexpr int recuo_anim = 8;
// Frames of ficha.avi that make one turn of a card.
constexpr int primeiro_quadro_anim = 1;
constexpr int ultimo_quadro_anim = 4;
// Both the flip and the turn-back last this long.
constexpr int duracao_anim_ms = 150;

} // namespace

const QRect Mesa::geometria(33, 80, 737, 449);

Mesa::Mesa(Jogo &jogo, QWidget *pai)
    : Tabuleiro(pai),
      m_jogo(jogo)
{
    setObjectName(QStringLiteral("fundo"));
    setGeometry(geometria);
    define_cor(amarelo_claro);
    define_bisel(true);

    for (int c = 0; c < total_celulas; ++c) {
        auto *f = new Figura(this);
        m_fichas[std::size_t(c)] = f;
        f->setObjectName(QStringLiteral("ficha%1").arg(c + 1, 2, 10, QLatin1Char('0')));
        f->setGeometry(retangulo_celula(c));
        f->define_botao(true);
        liga(f, &Figura::clicado, this, [this, f] { fichaClick(f); });
    }

    m_padrao = new Figura(this);
    m_padrao->setObjectName(QStringLiteral("padrao"));
    m_padrao->setGeometry(48, 120, 81, 70);
    m_padrao->hide();

    static const Sobreposicao sobreposicoes[] = {
        {&Mesa::m_anim, "anim", 8, 8},
        {&Mesa::m_anim2, "anim2", 96, 8},
        {&Mesa::m_anim1, "anim1", 160, 8},
    };
    for (const Sobreposicao &d : sobreposicoes) {
        auto *a = new Animacao(this);
        this->*d.membro = a;
        a->setObjectName(QString::fromLatin1(d.nome));
        a->setGeometry(QRect(QPoint(d.esquerda, d.topo), tamanho_anim));
        a->define_transparente(true);
        a->hide();
    }

    static const struct {
        Temporizador *Mesa::*membro;
        const char *nome;
        void (Mesa::*acao)();
    } temporizadores[] = {
        {&Mesa::m_animtimer, "animtimer", &Mesa::animtimerTimer},
        {&Mesa::m_desviratimer, "desviratimer", &Mesa::desviratimerTimer},
    };
    for (const auto &d : temporizadores) {
        auto *t = new Temporizador(this);
        this->*d.membro = t;
        t->setObjectName(QString::fromLatin1(d.nome));
        t->define_intervalo(duracao_anim_ms);
        t->define_acao([this, acao = d.acao] { (this->*acao)(); });
    }

    // The keyboard: the cards are the cells of the grid.
    define_celulas(QList<QWidget *>(m_fichas.begin(), m_fichas.end()), colunas_mesa);
    setAccessibleName(tr("Board"));
    setAccessibleDescription(tr("Arrow keys move between the cards; Space or Enter turns the card over."));
    connect(this, &Tabuleiro::acionada, this, [this](int celula) { protege([&] { fichaTecla(celula); }); });
}

void Mesa::criaMatriz()
{
    m_matriz = QList<Figura *>(m_fichas.begin(), m_fichas.end());
}

void Mesa::define_arquivo_animacao(const QString &caminho)
{
    for (Animacao *a : {m_anim, m_anim1, m_anim2})
        a->define_arquivo(caminho);
}

void Mesa::troca_verso(const QPixmap &antiga)
{
    for (Figura *c : m_fichas)
        if (c->figura().cacheKey() == antiga.cacheKey())
            c->define_figura(m_padrao->figura());
}

void Mesa::fichaClick(QObject *sender)
{
    const qsizetype celula = m_matriz.indexOf(static_cast<Figura *>(sender));
    if (celula >= 0 && !m_so_computador)
        m_jogo.vira(int(celula));
}

void Mesa::fichaTecla(int celula)
{
    // What a click in the middle of the cell does. A card under an animation or taken off the
    // board takes no click there: the overlay or the board does, and nothing happens.
    if (alcanca(celula))
        m_matriz.at(celula)->clica();
}

// --- Pictures -------------------------------------------------------------------------

QPixmap Mesa::face(int celula) const
{
    const int slot = slot_face(tema, m_jogo.estado.cartas[std::size_t(celula)]);
    return imagens::figura(QString::fromStdString(figuras().at(std::size_t(slot))), QSize(),
                           devicePixelRatioF());
}

void Mesa::habilita_fichas(bool habilitadas)
{
    // A deal disables the cards and enables them again before it returns, and nothing can
    // click them in between. What is still asked for when the loop comes back is applied, to
    // the cards it changes: assistive tools are not sent two changes per card that cancel out
    // (a screen reader drops what follows such a flood, the deal's own line included).
    m_habilitadas = habilitadas;
    if (m_habilitacao_pendente)
        return;
    m_habilitacao_pendente = true;
    QTimer::singleShot(0, this, [this] {
        m_habilitacao_pendente = false;
        for (Figura *f : std::as_const(m_matriz))
            if (f->isEnabled() != m_habilitadas)
                f->setEnabled(m_habilitadas);
    });
}

void Mesa::mostra_verso(int celula)
{
    m_matriz.at(celula)->define_figura(m_padrao->figura());
}

void Mesa::mostra_ficha(int celula, bool visivel)
{
    m_removida[std::size_t(celula)] = !visivel;
    m_matriz.at(celula)->setVisible(visivel);
}

void Mesa::mostra_faces()
{
    for (int c = 0; c < total_celulas; ++c)
        m_matriz.at(c)->define_figura(face(c));
}

void Mesa::esconde_faces()
{
    for (int c = 0; c < total_celulas; ++c)
        mostra_verso(c);
}

// --- The flip of one card and the turn-back of a mismatched pair ----------------------------

void Mesa::coloca(Animacao *a, int celula)
{
    const Figura *f = m_matriz.at(celula);
    a->move(f->x() + recuo_anim, f->y());
    a->show();
    a->toca(primeiro_quadro_anim, ultimo_quadro_anim, 1);
}

void Mesa::mostra_anim(int celula)
{
    // One overlay, one timer: a flip still running ends now, with its own end
    // steps, so its card is never left hidden.
    if (m_animtimer->ligado())
        animtimerTimer();
    ficha_anim = celula;
    coloca(m_anim, celula);
    m_animtimer->define_ligado(true);
    m_matriz.at(celula)->hide();
}

void Mesa::animtimerTimer()
{
    m_animtimer->define_ligado(false);
    m_anim->hide();
    Figura *f = m_matriz.at(ficha_anim);
    // A card the rules took off the board meanwhile stays off, also when this
    // flip is ended early by the next click (which has already set revela again).
    if (m_jogo.estado.revela && !m_removida[std::size_t(ficha_anim)])
        f->show();
    f->define_figura(face(ficha_anim));
}

void Mesa::desvira(int a, int b)
{
    // The miss's second card may still be turning: its flip ends first, with its own end
    // steps, or the next card's flip would end it later and show that card again under the
    // turn-back, where it would take a click or a key meant for after it.
    if (m_animtimer->ligado())
        animtimerTimer();
    if (m_desviratimer->ligado())
        desviratimerTimer();
    desvira1 = a;
    desvira2 = b;
    coloca(m_anim1, a);
    m_matriz.at(a)->hide();
    m_matriz.at(b)->hide();
    coloca(m_anim2, b);
    m_desviratimer->define_ligado(true);
}

void Mesa::desviratimerTimer()
{
    // The card under the flip keeps the face it is being turned to; so does a card of the
    // pair clicked again whose flip a quick next click has already ended (ficha_anim has
    // moved on, but the rules count it face-up). A card of the pair clicked again and
    // matched before this ended has left the board: it stays off.
    for (int c : {desvira1, desvira2}) {
        if (c != ficha_anim && !m_jogo.para_cima(c))
            mostra_verso(c);
        if (!m_removida[std::size_t(c)])
            m_matriz.at(c)->show();
    }
    m_anim1->hide();
    m_anim2->hide();
    m_desviratimer->define_ligado(false);
}

void Mesa::encerra_animacoes()
{
    // The new board must not get a face from a flip of the last one.
    m_animtimer->define_ligado(false);
    m_desviratimer->define_ligado(false);
    for (Animacao *a : {m_anim, m_anim1, m_anim2}) {
        a->para();
        a->hide();
    }
}

// --- Names ------------------------------------------------------------------------------

QString Mesa::face_falada(int celula) const
{
    return QCoreApplication::translate("Faces", ::nome_falado(slot_face(tema, m_jogo.estado.cartas[std::size_t(celula)])));
}

QString Mesa::nome_carta(int celula) const
{
    // Place first, so moving along a row reads like one.
    QString estado;
    if (m_removida[std::size_t(celula)])
        estado = tr("removed");
    else if (m_jogo.para_cima(celula))
        estado = face_falada(celula);
    else
        estado = tr("face down");
    return tr("Row %1, column %2, %3")
        .arg(celula / colunas_mesa + 1)
        .arg(celula % colunas_mesa + 1)
        .arg(estado);
}

QString Mesa::carta_virada(int celula) const
{
    if (hasFocus() && celula_foco() == celula)
        return face_falada(celula);
    return nome_carta(celula);
}

QString Mesa::carta_do_computador(int celula) const
{
    return tr("Computer: row %1, column %2, %3.")
        .arg(celula / colunas_mesa + 1)
        .arg(celula % colunas_mesa + 1)
        .arg(face_falada(celula));
}

void Mesa::nomeia_cartas()
{
    // Renaming tells assistive tools; a name that stays is not news.
    for (int c = 0; c < int(m_matriz.size()); ++c)
        m_matriz.at(c)->define_nome_falado(nome_carta(c));
}

void Mesa::foca_primeira()
{
    define_celula_foco(0);
    setFocus(Qt::OtherFocusReason);
}
