// Playing without a mouse and by ear: the focus on the board and the tool images, the play
// keys, and what assistive tools are told (the names of the cards and scoreboards, and a
// line for each event of the game).
#include "memo/tmemoria.h"

#include "plataforma/anel_foco.h"
#include "plataforma/aviso_falado.h"
#include "plataforma/figura.h"
#include "plataforma/protege.h"
#include "plataforma/rotulo.h"
#include "plataforma/tabuleiro.h"
#include "temas/catalogo.h"
#include "temas/ttemas.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

constexpr int colunas_tabuleiro = 9;

// The main window is a plain widget, which assistive tools would take for a filler: it is the
// game's frame, named by its caption.
QAccessibleInterface *fabrica_janela(const QString &classe, QObject *o)
{
    if (classe == QLatin1String("Tmemoria") && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(o), QAccessible::Window);
    return nullptr;
}

void nomeia(QWidget *w, const QString &nome)
{
    // Renaming tells assistive tools; a name that stays is not news.
    if (w->accessibleName() != nome)
        w->setAccessibleName(nome);
}

} // namespace

void Tmemoria::monta_teclado()
{
    static const bool fabrica = (QAccessible::installFactory(fabrica_janela), true);
    (void)fabrica;
    fundo->define_celulas(QList<QWidget *>(fichas.begin(), fichas.end()), colunas_tabuleiro);
    fundo->setAccessibleName(QStringLiteral("Board"));
    fundo->setAccessibleDescription(
        QStringLiteral("Arrow keys move between the cards; Space or Enter turns the card over."));
    connect(fundo, &Tabuleiro::acionada, this, [this](int celula) { protege([&] { fichaTecla(celula); }); });

    // Tab goes round in the order the eye reads the window: the tool images left to right
    // (the mode image is one of two, only one shown), then the board.
    const QWidget *ordem[] = {btnnovo, btnarcade, btnversus, btntema, btntop10, btnhelp, btnsair, btnsobre, fundo};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(const_cast<QWidget *>(ordem[i - 1]), const_cast<QWidget *>(ordem[i]));

    aviso = new AvisoFalado(cliente);
    aviso->setObjectName(QStringLiteral("aviso"));
    anel = new AnelFoco(this);
}

void Tmemoria::fichaTecla(int celula)
{
    // What a click in the middle of the cell does. A card under an animation or taken off the
    // board takes no click there: the overlay or the board does, and nothing happens.
    if (fundo->alcanca(celula))
        matriz.at(celula)->clica();
}

bool Tmemoria::tecla_de_jogo(QKeyEvent *e)
{
    void (Tmemoria::*atalho)() = nullptr;
    const QKeyCombination k = e->keyCombination();
    if (k == QKeyCombination(Qt::ControlModifier, Qt::Key_N))
        atalho = &Tmemoria::btnnovoClick;
    else if (k == QKeyCombination(Qt::ControlModifier, Qt::Key_Q))
        atalho = &Tmemoria::btnsairClick;
    else if (k == QKeyCombination(Qt::NoModifier, Qt::Key_F1))
        atalho = &Tmemoria::btnhelpClick;
    if (atalho) {
        e->accept();
        // A shortcut held down deals or asks once.
        if (!e->isAutoRepeat())
            protege([&] { (this->*atalho)(); });
        return true;
    }
    switch (e->key()) {
    // Moving and pressing keys that no control took (a tool image has no use for arrows).
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        e->accept();
        return true;
    default:
        return false;
    }
}

// --- Names ------------------------------------------------------------------------

QString Tmemoria::nome_face(int celula) const
{
    return QString::fromUtf8(nome_falado(slot_face(tema, jogo.estado.cartas[std::size_t(celula)])));
}

QString Tmemoria::nome_carta(int celula) const
{
    // Place first, so moving along a row reads like one.
    QString estado;
    if (removida[std::size_t(celula)])
        estado = QStringLiteral("removed");
    else if (jogo.para_cima(celula))
        estado = nome_face(celula);
    else
        estado = QStringLiteral("face down");
    return QStringLiteral("Row %1, column %2, %3")
        .arg(celula / colunas_tabuleiro + 1)
        .arg(celula % colunas_tabuleiro + 1)
        .arg(estado);
}

void Tmemoria::nomeia_cartas()
{
    for (int c = 0; c < int(matriz.size()); ++c)
        nomeia(matriz.at(c), nome_carta(c));
}

void Tmemoria::nomeia_placares()
{
    if (jogo.estado.modo_arcade) {
        nomeia(placar1ouARC, QStringLiteral("Pairs flipped: ") + placar1ouARC->texto());
        nomeia(placar2outempo, QStringLiteral("Time: ") + placar2outempo->texto());
        return;
    }
    const QString vez = QStringLiteral(", to play");
    nomeia(placar1ouARC, QStringLiteral("Player 1: ") + placar1ouARC->texto() + (vez1->isHidden() ? QString() : vez));
    nomeia(placar2outempo, QStringLiteral("Player 2: ") + placar2outempo->texto() + (vez2->isHidden() ? QString() : vez));
}

// --- Events of the game -----------------------------------------------------------------

void Tmemoria::anuncia(Lance lance)
{
    const EstadoJogo &e = jogo.estado;
    nomeia_cartas();
    nomeia_placares();
    QString linha;
    switch (lance) {
    case Lance::novo_jogo:
        // Every deal starts the keyboard player on the first card.
        fundo->define_celula_foco(0);
        fundo->setFocus(Qt::OtherFocusReason);
        linha = e.modo_arcade ? QStringLiteral("New game, one player.")
                              : QStringLiteral("New game, two players. Player 1 to play.");
        break;
    case Lance::virada:
        return;  // the card's own name says what it shows
    case Lance::par:
        linha = QStringLiteral("Pair found: %1.").arg(nome_face(e.primeira));
        if (e.modo_arcade)
            linha += QStringLiteral(" %1 of %2 pairs.").arg(e.acertos).arg(total_pares);
        else
            linha += QStringLiteral(" Player %1 has %2 and plays again.")
                         .arg(e.vez)
                         .arg(e.vez == 1 ? e.pontos1 : e.pontos2);
        break;
    case Lance::erro:
        linha = QStringLiteral("No pair: %1 and %2.").arg(nome_face(e.primeira), nome_face(e.segunda));
        if (!e.modo_arcade)
            linha += QStringLiteral(" Player %1 to play.").arg(e.vez);
        break;
    case Lance::fim:
        if (e.modo_arcade) {
            linha = QStringLiteral("All pairs found. %1.").arg(QString::fromStdString(jogo.texto_vitoria()));
        } else {
            // The result panel's rule: player 2 unless player 1 has more.
            const bool um = e.pontos1 > e.pontos2;
            linha = QStringLiteral("All pairs found. Player %1 won, %2 to %3.")
                        .arg(um ? 1 : 2)
                        .arg(um ? e.pontos1 : e.pontos2)
                        .arg(um ? e.pontos2 : e.pontos1);
        }
        break;
    }
    aviso->anuncia(linha);
}
