#include "plataforma/controles/tabuleiro.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/controles/anel_foco.h"

#include <QKeyEvent>

Tabuleiro::Tabuleiro(QWidget *pai)
    : Painel(pai)
{
    setFocusPolicy(Qt::TabFocus);
    // A screen reader drops the focus it was told of when a newer one follows at once (keys
    // held or pressed quickly), and keeps the card left as its focus meanwhile: a renaming
    // told then is its focus's, on which it fails. Told once the keys rest, it is not.
    m_nomes_pendentes.setSingleShot(true);
    m_nomes_pendentes.setInterval(400);
    connect(&m_nomes_pendentes, &QTimer::timeout, this, &Tabuleiro::avisa_nomes_pendentes);
}

void Tabuleiro::define_celulas(const QList<QWidget *> &celulas, int colunas)
{
    m_celulas = celulas;
    m_colunas = std::max(1, colunas);
    m_foco = 0;
    AnelFoco::atualiza(this);
}

void Tabuleiro::define_celula_foco(int celula)
{
    if (celula < 0 || celula >= m_celulas.size() || celula == m_foco)
        return;
    m_foco = celula;
    AnelFoco::atualiza(this);
    if (hasFocus())
        avisa_foco();
    // After the new cell is the focus, and once the keys rest: a renaming of the one left is
    // then no longer read out.
    m_nomes_pendentes.start();
}

QRect Tabuleiro::area_foco() const
{
    // A hidden cell keeps its geometry: the ring shows its empty place.
    return m_celulas.isEmpty() ? QRect() : m_celulas.at(m_foco)->geometry();
}

bool Tabuleiro::alcanca(int celula) const
{
    if (celula < 0 || celula >= m_celulas.size())
        return false;
    const QWidget *w = m_celulas.at(celula);
    return childAt(w->geometry().center()) == w;
}

void Tabuleiro::aciona(int celula)
{
    if (celula >= 0 && celula < m_celulas.size())
        emit acionada(celula);
}

Tabuleiro *Tabuleiro::de_celula(const QWidget *w)
{
    auto *t = w ? qobject_cast<Tabuleiro *>(w->parentWidget()) : nullptr;
    return t && t->celulas().contains(const_cast<QWidget *>(w)) ? t : nullptr;
}

bool Tabuleiro::celula_focada(const QWidget *w)
{
    const Tabuleiro *t = de_celula(w);
    return t && t->hasFocus() && t->celulas().at(t->celula_foco()) == w;
}

void Tabuleiro::define_coberto(bool coberto)
{
    if (m_coberto == coberto)
        return;
    m_coberto = coberto;
    // Flat review and the like walk the tree again: the cells leave it, or come back.
    acessivel::avisa(this, QAccessible::ObjectReorder);
}

void Tabuleiro::avisa_nomes_pendentes()
{
    for (QWidget *c : std::as_const(m_celulas))
        if (auto *a = qobject_cast<Acionavel *>(c); a && !celula_focada(a))
            a->avisa_nome_pendente();
}

void Tabuleiro::avisa_foco()
{
    // The board holds the focus, but what a player needs to hear is the cell.
    m_foco_a_dizer = false;
    if (!m_celulas.isEmpty())
        acessivel::avisa(m_celulas.at(m_foco), QAccessible::Focus);
}

void Tabuleiro::focusInEvent(QFocusEvent *e)
{
    Painel::focusInEvent(e);
    // Qt tells assistive tools that the board took the focus once this returns; the cell is
    // told after that, so that it is what a screen reader takes for the focus. A key that
    // moves the focus before the queue runs (a busy machine) has said the cell already.
    m_foco_a_dizer = true;
    QMetaObject::invokeMethod(
        this, [this] {
            if (hasFocus() && m_foco_a_dizer)
                avisa_foco();
        },
        Qt::QueuedConnection);
}

void Tabuleiro::focusOutEvent(QFocusEvent *e)
{
    Painel::focusOutEvent(e);
    // From the loop, once Qt has told of the new focus.
    if (auto *a = m_celulas.isEmpty() ? nullptr : qobject_cast<Acionavel *>(m_celulas.at(m_foco)))
        QMetaObject::invokeMethod(a, [a] { a->avisa_nome_pendente(); }, Qt::QueuedConnection);
}

void Tabuleiro::keyPressEvent(QKeyEvent *e)
{
    if (m_celulas.isEmpty() || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        Painel::keyPressEvent(e);
        return;
    }
    const int linhas = int((m_celulas.size() + m_colunas - 1) / m_colunas);
    int coluna = m_foco % m_colunas, linha = m_foco / m_colunas;
    switch (e->key()) {
    case Qt::Key_Left:
        coluna = std::max(0, coluna - 1);
        break;
    case Qt::Key_Right:
        coluna = std::min(m_colunas - 1, coluna + 1);
        break;
    case Qt::Key_Up:
        linha = std::max(0, linha - 1);
        break;
    case Qt::Key_Down:
        linha = std::min(linhas - 1, linha + 1);
        break;
    case Qt::Key_Home:
        (m_colunas > 1 ? coluna : linha) = 0;
        break;
    case Qt::Key_End:
        if (m_colunas > 1)
            coluna = m_colunas - 1;
        else
            linha = linhas - 1;
        break;
    default:
        if (tecla_aciona(e, Acionamento::espaco_e_enter)) {
            e->accept();
            if (!e->isAutoRepeat())
                aciona(m_foco);
            return;
        }
        Painel::keyPressEvent(e);
        return;
    }
    e->accept();
    const int celula = std::min(int(m_celulas.size()) - 1, linha * m_colunas + coluna);
    // Against the edge, on an axis with somewhere to go, and once for a key held down.
    const bool salto = e->key() == Qt::Key_Home || e->key() == Qt::Key_End;
    const bool horizontal = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || (salto && m_colunas > 1);
    if (celula == m_foco && (horizontal ? m_colunas : linhas) > 1 && !e->isAutoRepeat())
        emit borda();
    define_celula_foco(celula);
}
