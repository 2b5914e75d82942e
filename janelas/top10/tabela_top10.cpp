#include "janelas/top10/tabela_top10.h"
#include "plataforma/acessibilidade/acessivel.h"
#include "janelas/top10/tfrmtop10.h"

#include "plataforma/controles/acionavel.h"
#include "plataforma/controles/rotulo.h"

#include <QEvent>

namespace {
// Rows are 20 pixels apart from the top of the figures, and their letters reach 4 pixels into
// the next: the ring round one goes between its neighbours' letters. A row reaches from a
// little left of the names to past the pairs.
constexpr int passo_linha = 20;
constexpr int altura_linha = 24;
constexpr int antes_nome = 6;
constexpr int largura_pares = 56;
} // namespace

TabelaTop10::TabelaTop10(QWidget *janela, QWidget *painel, const QString &nome,
                         const std::array<std::array<Rotulo *, 10>, 3> &rotulos, bool primeira)
    : Tabuleiro(janela), m_rotulos(rotulos), m_painel(painel), m_primeira(primeira)
{
    define_cor(Qt::transparent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    define_papel(QAccessible::List);
    acessivel::nomeia(this, nome);

    // Placed by the first row's labels: the figures stand higher than the names.
    const int esquerda = m_rotulos[0][0]->x() - antes_nome;
    const int topo = std::min(m_rotulos[0][0]->y(), m_rotulos[1][0]->y());
    const int largura = m_rotulos[2][0]->x() + largura_pares - esquerda;
    setGeometry(esquerda, topo, largura, passo_linha * 9 + altura_linha);
    QList<QWidget *> celulas;
    for (int r = 0; r < 10; ++r) {
        auto *l = new Acionavel(this);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setGeometry(0, passo_linha * r, largura, altura_linha);
        m_linhas[std::size_t(r)] = l;
        celulas.append(l);
    }
    define_celulas(celulas, 1);
    atualiza();
    m_painel->installEventFilter(this);
    janela->installEventFilter(this);
}

void TabelaTop10::atualiza()
{
    for (int r = 0; r < 10; ++r) {
        const QString nome = m_rotulos[0][std::size_t(r)]->texto().trimmed();
        const QString tempo = m_rotulos[1][std::size_t(r)]->texto();
        const QString pares = m_rotulos[2][std::size_t(r)]->texto();
        m_linhas[std::size_t(r)]->define_nome_falado(
            tempo.isEmpty() && pares.isEmpty()
                ? TfrmTop10::tr("%1: empty").arg(r + 1)
                : TfrmTop10::tr("%1: %2, %3, %4 pairs flipped").arg(r + 1).arg(nome, tempo, pares));
    }
}

void TabelaTop10::entra()
{
    show();
    if (m_primeira && window()->isVisible()) {
        define_celula_foco(0);
        setFocus(Qt::OtherFocusReason);
    }
}

bool TabelaTop10::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_painel) {
        if (e->type() == QEvent::Show)
            hide();
        else if (e->type() == QEvent::Hide && window()->isVisible())
            entra();
    } else if (o == window() && e->type() == QEvent::Show && m_painel->isHidden()) {
        entra();
    }
    return Tabuleiro::eventFilter(o, e);
}
