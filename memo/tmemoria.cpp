#include "memo/tmemoria.h"

#include "media/midia.h"
#include "media/toca_som.h"
#include "plataforma/anel_foco.h"
#include "plataforma/animacao.h"
#include "plataforma/aplicacao.h"
#include "plataforma/aviso_falado.h"
#include "plataforma/caixas.h"
#include "plataforma/figura.h"
#include "plataforma/imagens.h"
#include "plataforma/leitor_avi.h"
#include "plataforma/painel.h"
#include "plataforma/protege.h"
#include "plataforma/rotulo.h"
#include "plataforma/tabuleiro.h"
#include "plataforma/temporizador.h"
#include "plataforma/texto_pronto.h"
#include "sobre/tfrmsobre.h"
#include "temas/catalogo.h"
#include "temas/ttemas.h"
#include "top10/tfrmtop10.h"
#include "plataforma/fonte.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QKeyEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <utility>

Tmemoria *memoria = nullptr;

namespace {

const QColor cinza(153, 153, 153);
const QColor amarelo_claro(255, 255, 204);
const QColor marrom(128, 0, 0);

// Pictures on the window itself, in window coordinates. Those with a handler
// are tool images; the rest are the scoreboard captions and turn pictures.
struct FiguraJanela {
    Figura *Tmemoria::*membro;
    const char *nome;
    int esquerda, topo;
    const char *figura;
    const char *dica;
    void (Tmemoria::*clique)();
    bool visivel;
    const char *nome_falado;  // what assistive tools call it: a tool image by its action
};

const FiguraJanela figuras_janela[] = {
    {&Tmemoria::btnnovo, "btnnovo", 2, -5, "btnnovo",
     "Starts a new game without prompting.", &Tmemoria::btnnovoClick, true, "New game"},
    {&Tmemoria::btnarcade, "btnarcade", 106, -17, "btnarcade",
     "Swap the game mode for 2 players without prompting.", &Tmemoria::btnarcadeClick, true,
     "Two players"},
    {&Tmemoria::btnversus, "btnversus", 107, -16, "btnversus",
     "Swap the game mode for 1 player without prompting.", &Tmemoria::btnarcadeClick, false,
     "One player"},
    {&Tmemoria::btntema, "btntema", 221, -16, "btntema",
     "Change current theme. Try it !", &Tmemoria::btntemaClick, true, "Choose a theme"},
    {&Tmemoria::btntop10, "btntop10", 326, -19, "btntop10",
     "See the best players of Twinfold 2", &Tmemoria::btntop10Click, true, "Top 10"},
    {&Tmemoria::btnhelp, "btnhelp", 426, -21, "btnhelp",
     "Help file. Not avaliable yiet.", &Tmemoria::btnhelpClick, true, "Help"},
    {&Tmemoria::btnsair, "btnsair", 492, -20, "btnsair",
     "Exit the game without prompting.", &Tmemoria::btnsairClick, true, "Exit"},
    {&Tmemoria::btnsobre, "btnsobre", 592, 1, "logo",
     "About Twinfold 2: email, homepage, etc", &Tmemoria::btnsobreClick, true,
     "About Twinfold 2"},
    {&Tmemoria::lblpares, "lblpares", 16, 539, "lblpares", nullptr, nullptr, true, "Pairs flipped"},
    {&Tmemoria::lbltempo, "lbltempo", 616, 539, "lbltempo", nullptr, nullptr, true, "Time"},
    {&Tmemoria::jog1, "jog1", 18, 535, "jog1", nullptr, nullptr, false, "Player 1"},
    {&Tmemoria::jog2, "jog2", 586, 537, "jog2", nullptr, nullptr, false, "Player 2"},
    {&Tmemoria::vez1, "vez1", 17, 534, "vez1", nullptr, nullptr, false, "Player 1's turn"},
    {&Tmemoria::vez2, "vez2", 586, 538, "vez2", nullptr, nullptr, false, "Player 2's turn"},
};

// How long the work the first frame does not need waits after it (see depois_do_primeiro_quadro).
constexpr int pausa_depois_do_quadro_ms = 50;

// The logo is drawn at 206 x 80 and shown squeezed into this.
const QSize tamanho_btnsobre(202, 74);

// Overlays on the board panel, in panel coordinates, in painting order.
struct Sobreposicao {
    Animacao *Tmemoria::*membro;
    const char *nome;
    int esquerda, topo;
};
const Sobreposicao sobreposicoes[] = {
    {&Tmemoria::anim, "anim", 8, 8},
    {&Tmemoria::anim2, "anim2", 96, 8},
    {&Tmemoria::anim1, "anim1", 160, 8},
};

// Cells: 9 columns of 80 pixels, 6 rows of 72, from 8,8 inside the panel.
constexpr int colunas = 9;
QPoint posicao_celula(int celula)
{
    return QPoint(8 + 80 * (celula % colunas), 8 + 72 * (celula / colunas));
}

[[noreturn]] void janela_ausente(const char *nome)
{
    throw std::logic_error(std::string("The window ") + nome + " was not created");
}

} // namespace

Tmemoria::Tmemoria(QWidget *pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint),
      jogo(*this)
{
    setObjectName(QStringLiteral("memoria"));
    setWindowTitle(QStringLiteral("Twinfold  2 - Quen417 -tramboli-"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, cinza);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(fonte_janela(11));
    // The board or a tool image holds the focus; keys they leave come up to the window.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(largura_cliente, altura_cliente);
    // Every control sits on the client area; a maximised window centres it.
    cliente = new QWidget(this);
    cliente->setObjectName(QStringLiteral("cliente"));
    cliente->setFixedSize(largura_cliente, altura_cliente);

    monta_ferramentas();
    monta_placares();
    monta_tabuleiro();
    monta_temporizadores();
    monta_teclado();

    // Later siblings paint over earlier ones and take the click where they overlap.
    for (QWidget *w : std::initializer_list<QWidget *>{
             btnversus, btnarcade, btnnovo, btntema, btntop10, btnsair, btnsobre, placar1ouARC,
             lblpares, lbltempo, placar2outempo, jog1, jog2, vez1, vez2, btnhelp, fundo})
        w->raise();

    protege([this] { FormCreate(); });
}

Tmemoria::~Tmemoria()
{
    if (memoria == this)
        memoria = nullptr;
}

QList<std::pair<QString, QSize>> Tmemoria::figuras_iniciais()
{
    QList<std::pair<QString, QSize>> lista{{QStringLiteral("verso"), QSize()}};
    for (const FiguraJanela &d : figuras_janela)
        lista.append({QString::fromLatin1(d.figura),
                      d.membro == &Tmemoria::btnsobre ? tamanho_btnsobre : QSize()});
    return lista;
}

QPixmap Tmemoria::figura(const QString &nome, QSize tamanho) const
{
    return imagens::figura(nome, tamanho, devicePixelRatioF());
}

void Tmemoria::poe_figura(Figura *f, const QString &nome, QSize tamanho)
{
    // Past ratio 2 drawing every picture from its SVG would hold the first frame up: it
    // shows scaled pre-renders, made sharp right after it (afia_figuras).
    bool exata = true;
    f->define_figura(imagens::figura_rapida(nome, tamanho, devicePixelRatioF(), &exata));
    if (!exata)
        provisorias.append({f, nome, tamanho});
}

void Tmemoria::afia_figuras()
{
    if (provisorias.isEmpty())
        return;
    const Provisoria p = provisorias.takeFirst();
    protege([&] {
        const QPixmap antiga = p.figura->figura();
        const QPixmap nova = imagens::figura(p.nome, p.tamanho, devicePixelRatioF());
        p.figura->define_figura(nova);
        // The cards showing the back hold a copy of it.
        if (p.figura == padrao)
            for (Figura *c : fichas)
                if (c->figura().cacheKey() == antiga.cacheKey())
                    c->define_figura(nova);
    });
    // One picture per turn of the loop, so input is never kept waiting.
    QTimer::singleShot(0, this, [this] { afia_figuras(); });
}

void Tmemoria::monta_ferramentas()
{
    for (const FiguraJanela &d : figuras_janela) {
        auto *f = new Figura(cliente);
        this->*d.membro = f;
        f->setObjectName(QString::fromLatin1(d.nome));
        f->move(d.esquerda, d.topo);
        f->setVisible(d.visivel);
        f->setAccessibleName(QString::fromUtf8(d.nome_falado));
        if (d.dica)
            f->define_dica(QString::fromUtf8(d.dica));
        if (d.clique) {
            f->define_botao(true);
            f->define_acionamento(Acionamento::espaco_e_enter);
            liga(f, &Figura::clicado, this, [this, acao = d.clique] { (this->*acao)(); });
        }
    }
    // Pictures are drawn now; a missing one is reported and the window goes on without it.
    protege([this] {
        for (const FiguraJanela &d : figuras_janela)
            if (d.membro != &Tmemoria::btnsobre)
                poe_figura(this->*d.membro, QString::fromLatin1(d.figura));
    });
    btnsobre->define_esticada(true);
    btnsobre->resize(tamanho_btnsobre);
    protege([this] { poe_figura(btnsobre, QStringLiteral("logo"), tamanho_btnsobre); });
}

void Tmemoria::monta_placares()
{
    const QFont fonte = fonte_janela(32, true);
    const struct {
        Rotulo *Tmemoria::*membro;
        const char *nome;
        int esquerda, topo;
        const char *texto;
    } rotulos[] = {
        {&Tmemoria::placar1ouARC, "placar1ouARC", 138, 532, "0"},
        {&Tmemoria::placar2outempo, "placar2outempo", 698, 537, "0:00"},
    };
    for (const auto &d : rotulos) {
        auto *r = new Rotulo(cliente);
        this->*d.membro = r;
        r->setObjectName(QString::fromLatin1(d.nome));
        r->setFont(fonte);
        r->define_cor(marrom);
        r->move(d.esquerda, d.topo);
        r->define_texto(QString::fromLatin1(d.texto));
    }
}

void Tmemoria::monta_tabuleiro()
{
    fundo = new Tabuleiro(cliente);
    fundo->setObjectName(QStringLiteral("fundo"));
    fundo->setGeometry(33, 80, 737, 449);
    fundo->define_cor(amarelo_claro);
    fundo->define_bisel(true);

    for (int c = 0; c < total_celulas; ++c) {
        auto *f = new Figura(fundo);
        fichas[std::size_t(c)] = f;
        f->setObjectName(QStringLiteral("ficha%1").arg(c + 1, 2, 10, QLatin1Char('0')));
        f->setGeometry(QRect(posicao_celula(c), QSize(81, 70)));
        f->define_botao(true);
        liga(f, &Figura::clicado, this, [this, f] { fichaClick(f); });
    }

    padrao = new Figura(fundo);
    padrao->setObjectName(QStringLiteral("padrao"));
    padrao->setGeometry(48, 120, 81, 70);
    padrao->hide();
    protege([this] { poe_figura(padrao, QStringLiteral("verso")); });

    // Created after the cards, so they are drawn above them.
    for (const Sobreposicao &d : sobreposicoes) {
        auto *a = new Animacao(fundo);
        this->*d.membro = a;
        a->setObjectName(QString::fromLatin1(d.nome));
        a->setGeometry(d.esquerda, d.topo, 57, 70);
        a->define_transparente(true);
        a->hide();
    }
}

void Tmemoria::monta_temporizadores()
{
    const struct {
        Temporizador *Tmemoria::*membro;
        const char *nome;
        int intervalo;
        void (Tmemoria::*acao)();
    } tabela[] = {
        {&Tmemoria::animtimer, "animtimer", 150, &Tmemoria::animtimerTimer},
        {&Tmemoria::desviratimer, "desviratimer", 150, &Tmemoria::desviratimerTimer},
        {&Tmemoria::relogio, "relogio", 1000, &Tmemoria::relogioTimer},
    };
    for (const auto &d : tabela) {
        auto *t = new Temporizador(this);
        this->*d.membro = t;
        t->setObjectName(QString::fromLatin1(d.nome));
        t->define_intervalo(d.intervalo);
        t->define_acao([this, acao = d.acao] { (this->*acao)(); });
    }
}

void Tmemoria::FormCreate()
{
    jogo.estado.chave_manutencao = false;
    acerta_caminho();
    jogo.estado.modo_arcade = true;
    criaMatriz();
    jogo.btnnovoClick();
    // After the deal: the deal shows backs only, so no face was needed before.
    tema = tema_padrao;
}

void Tmemoria::criaMatriz()
{
    matriz.clear();
    for (Figura *f : fichas)
        matriz.append(f);
}

void Tmemoria::acerta_caminho()
{
    acerta_caminho(Aplicacao::diretorio_midia());
}

void Tmemoria::acerta_caminho(const QString &diretorio)
{
    const std::string dir = diretorio.toStdString();
    if (primeiro_arquivo_ausente(dir) >= 0) {
        mensagem(QStringLiteral("Missing Files - Reinstall Twinfold"));
        Aplicacao::pede_fim();
        return;
    }
    const QString caminho = QString::fromStdString(caminho_midia(dir, "ficha.avi"));
    try {
        for (Animacao *a : {anim, anim1, anim2})
            a->define_arquivo(caminho);
    } catch (const ErroAvi &e) {
        // A file that is there but unreadable is as good as missing: say why and end,
        // rather than run a board whose cards can never be turned.
        mensagem(QString::fromUtf8(e.what()));
        Aplicacao::pede_fim();
    }
}

void Tmemoria::fichaClick(QObject *sender)
{
    janela_temas();  // the face table comes with the picker
    const qsizetype celula = matriz.indexOf(static_cast<Figura *>(sender));
    if (celula >= 0)
        jogo.vira(int(celula));
}

void Tmemoria::btnnovoClick()
{
    jogo.btnnovoClick();
}

void Tmemoria::btnarcadeClick()
{
    EstadoJogo &e = jogo.estado;
    if (e.modo_arcade) {
        e.modo_arcade = false;
        btnarcade->hide();
        btnversus->show();
        jog1->show();
        jog2->show();
        lbltempo->hide();
        lblpares->hide();
        placar1ouARC->define_texto(QStringLiteral("0"));
        placar1ouARC->move(168, placar1ouARC->y());
        placar2outempo->define_texto(QStringLiteral("0"));
        placar2outempo->move(740, placar2outempo->y());
        vez1->show();
        vez2->hide();
    } else {
        e.modo_arcade = true;
        btnversus->hide();
        btnarcade->show();
        jog1->hide();
        jog2->hide();
        lbltempo->show();
        lblpares->show();
        vez1->hide();
        vez2->hide();
        placar1ouARC->define_texto(QStringLiteral("0"));
        placar1ouARC->move(178, placar1ouARC->y());
        placar2outempo->define_texto(QStringLiteral("0:00"));
        placar2outempo->move(698, placar2outempo->y());
    }
    jogo.btnnovoClick();
}

void Tmemoria::btntemaClick()
{
    janela_temas().exec();
    // However the picker was closed, the board starts again (a new theme needs new faces).
    jogo.btnnovoClick();
}

void Tmemoria::btntop10Click()
{
    janela_top10().exec();
}

void Tmemoria::btnsobreClick()
{
    janela_sobre().exec();
}

void Tmemoria::btnhelpClick()
{
    mensagem(QStringLiteral("Sorry, not avaliable ..."));
}

void Tmemoria::btnsairClick()
{
    close();
}

void Tmemoria::relogioTimer()
{
    jogo.relogioTimer();
}

// --- What the rules ask of the window -----------------------------------------

void Tmemoria::habilita_fichas(bool habilitadas)
{
    for (Figura *f : std::as_const(matriz))
        f->setEnabled(habilitadas);
}

void Tmemoria::mostra_verso(int celula)
{
    matriz.at(celula)->define_figura(padrao->figura());
}

void Tmemoria::mostra_ficha(int celula, bool visivel)
{
    removida[std::size_t(celula)] = !visivel;
    matriz.at(celula)->setVisible(visivel);
}

void Tmemoria::toca_som(const std::string &arquivo)
{
    // A cue asked for before the first frame (the deal's gong) starts with that frame:
    // starting the player and the sound device would hold the window up, and a few
    // milliseconds of sound are not missed. A later cue takes its place, as it would cut
    // it off.
    if (primeiro_quadro) {
        som_adiado = arquivo;
        return;
    }
    ::toca_som(arquivo);
}

bool Tmemoria::relogio_ligado() const
{
    return relogio->ligado();
}

void Tmemoria::liga_relogio(bool ligado)
{
    relogio->define_ligado(ligado);
}

void Tmemoria::escreve_placar1(const std::string &texto)
{
    placar1ouARC->define_texto(QString::fromStdString(texto));
    nomeia_placares();
}

void Tmemoria::escreve_placar2(const std::string &texto)
{
    placar2outempo->define_texto(QString::fromStdString(texto));
    nomeia_placares();
}

void Tmemoria::mostra_vez(bool um, bool dois)
{
    vez1->setVisible(um);
    vez2->setVisible(dois);
    nomeia_placares();
}

void Tmemoria::texto_resultado(const std::string &texto)
{
    janela_top10().define_placar(QString::fromStdString(texto));
}

void Tmemoria::insere_recorde(std::int32_t pares, std::int32_t tempo)
{
    janela_top10().insere_recorde(pares, tempo);
}

void Tmemoria::exibe_vitoria()
{
    TfrmTop10 &top10 = janela_top10();
    exibindo_vitoria = true;
    top10.exec();
}

// --- Window events ----------------------------------------------------------------

void Tmemoria::keyPressEvent(QKeyEvent *e)
{
    // The play keys are taken first: the maintenance test never sees them.
    if (tecla_de_jogo(e))
        return;
    const QString tecla = e->text();
    protege([&] { FormKeyPress(tecla); });
}

void Tmemoria::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    if (!primeiro_quadro)
        return;
    primeiro_quadro = false;
    QTimer::singleShot(0, this, [this] { depois_do_primeiro_quadro(); });
}

void Tmemoria::depois_do_primeiro_quadro()
{
    // What the first frame does not show waits until it is on the screen.
    if (!som_adiado.empty())
        ::toca_som(std::exchange(som_adiado, std::string()));
    // The display server still has the frame to put on the screen, the more the larger the
    // window: reading the fonts and readying the picker give it a moment first.
    QTimer::singleShot(pausa_depois_do_quadro_ms, this, [this] { prepara_o_resto(); });
}

void Tmemoria::prepara_o_resto()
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
    QTimer::singleShot(0, this, [this] { afia_figuras(); });
    // The picker is made and readied in a later turn of the loop (input that came
    // meanwhile goes first), so its first opening is as quick as the next ones.
    QTimer::singleShot(0, this, [this] { protege([this] { janela_temas().prepara_faces(); }); });
}

namespace {

template<class Janela, class Cria>
Janela &janela(Janela *&global, bool &feita, const char *nome, Cria cria)
{
    if (!global && !feita)
        global = cria();
    feita = true;
    if (!global)
        janela_ausente(nome);
    return *global;
}

} // namespace

Ttemas &Tmemoria::janela_temas()
{
    return janela(temas, temas_feita, "temas", [this] { return new Ttemas(this); });
}

TFrmSobre &Tmemoria::janela_sobre()
{
    return janela(FrmSobre, sobre_feita, "FrmSobre", [this] { return new TFrmSobre(jogo.estado, this); });
}

TfrmTop10 &Tmemoria::janela_top10()
{
    return janela(frmTop10, top10_feita, "frmTop10", [this] { return new TfrmTop10(jogo.estado, this); });
}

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
    cliente->move(std::max(0, (width() - cliente->width()) / 2), std::max(0, (height() - cliente->height()) / 2));
}

void Tmemoria::mostra_maximizada()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Without a window manager nobody maximises on X11: take the screen ourselves. A Wayland
    // compositor always decides the size, and a client that sets another one is cut off.
    if (const QScreen *tela = screen(); tela && QGuiApplication::platformName() != QLatin1String("wayland"))
        setGeometry(tela->availableGeometry());
    show();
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
