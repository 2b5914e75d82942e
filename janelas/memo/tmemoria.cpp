#include "janelas/memo/tmemoria.h"

#include "regras/midia/midia.h"
#include "plataforma/som/toca_som.h"
#include "janelas/memo/mesa.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/desenho/fonte.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/imagens/leitor_avi.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/sistema/temporizador.h"
#include "regras/temas/catalogo.h"
#include "janelas/memo/computador.h"
#include "janelas/memo/menu_jogo.h"
#include "janelas/memo/pausa.h"
#include "janelas/memo/tajuda.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/sistema/ajustes.h"
#include "janelas/sobre/tfrmsobre.h"
#include "janelas/temas/ttemas.h"
#include "janelas/top10/tfrmtop10.h"

Tmemoria *memoria = nullptr;

namespace {

const QColor cinza(153, 153, 153);
const QColor marrom(128, 0, 0);

// The logo is drawn at 206 x 80 and shown squeezed into this.
const QSize tamanho_btnsobre(202, 74);

} // namespace

// Pictures on the window itself, in window coordinates. Those with a handler
// are tool images; the rest are the scoreboard captions and turn pictures.
struct Tmemoria::FiguraJanela {
    Figura *Tmemoria::*membro;
    const char *nome;
    int esquerda, topo;
    const char *figura;
    const char *dica;
    void (Tmemoria::*clique)();
    bool visivel;
    const char *nome_falado;  // what assistive tools call it: a tool image by its action
};

const QList<Tmemoria::FiguraJanela> &Tmemoria::figuras_janela()
{
    // Hints and spoken names are translated where they are set.
    static const QList<FiguraJanela> tabela = {
        {&Tmemoria::m_btnnovo, "btnnovo", 2, -5, "btnnovo",
         QT_TRANSLATE_NOOP("Tmemoria", "Starts a new game without prompting."), &Tmemoria::btnnovoClick, true,
         QT_TRANSLATE_NOOP("Tmemoria", "New game")},
        {&Tmemoria::m_btnarcade, "btnarcade", 106, -17, "btnarcade",
         QT_TRANSLATE_NOOP("Tmemoria", "Swap the game mode for 2 players without prompting."),
         &Tmemoria::btnarcadeClick, true, QT_TRANSLATE_NOOP("Tmemoria", "Two players")},
        {&Tmemoria::m_btnversus, "btnversus", 107, -16, "btnversus",
         QT_TRANSLATE_NOOP("Tmemoria", "Swap the game mode for 1 player without prompting."),
         &Tmemoria::btnarcadeClick, false, QT_TRANSLATE_NOOP("Tmemoria", "One player")},
        {&Tmemoria::m_btntema, "btntema", 221, -16, "btntema",
         QT_TRANSLATE_NOOP("Tmemoria", "Change current theme. Try it !"), &Tmemoria::btntemaClick, true,
         QT_TRANSLATE_NOOP("Tmemoria", "Choose a theme")},
        {&Tmemoria::m_btntop10, "btntop10", 326, -19, "btntop10",
         QT_TRANSLATE_NOOP("Tmemoria", "See the best players of Twinfold 2"), &Tmemoria::btntop10Click, true,
         QT_TRANSLATE_NOOP("Tmemoria", "Top 10")},
        {&Tmemoria::m_btnhelp, "btnhelp", 426, -21, "btnhelp",
         QT_TRANSLATE_NOOP("Tmemoria", "Help file. Not avaliable yiet."), &Tmemoria::btnhelpClick, true,
         QT_TRANSLATE_NOOP("Tmemoria", "Help")},
        {&Tmemoria::m_btnsair, "btnsair", 492, -20, "btnsair",
         QT_TRANSLATE_NOOP("Tmemoria", "Exit the game without prompting."), &Tmemoria::btnsairClick, true,
         QT_TRANSLATE_NOOP("Tmemoria", "Exit")},
        {&Tmemoria::m_btnsobre, "btnsobre", 592, 1, "logo",
         QT_TRANSLATE_NOOP("Tmemoria", "About Twinfold 2: email, homepage, etc"), &Tmemoria::btnsobreClick, true,
         QT_TRANSLATE_NOOP("Tmemoria", "About Twinfold 2")},
        {&Tmemoria::m_lblpares, "lblpares", 16, 539, "lblpares", nullptr, nullptr, true,
         QT_TRANSLATE_NOOP("Tmemoria", "Pairs flipped")},
        {&Tmemoria::m_lbltempo, "lbltempo", 616, 539, "lbltempo", nullptr, nullptr, true,
         QT_TRANSLATE_NOOP("Tmemoria", "Time")},
        {&Tmemoria::m_jog1, "jog1", 18, 535, "jog1", nullptr, nullptr, false, QT_TRANSLATE_NOOP("Tmemoria", "Player 1")},
        {&Tmemoria::m_jog2, "jog2", 586, 537, "jog2", nullptr, nullptr, false, QT_TRANSLATE_NOOP("Tmemoria", "Player 2")},
        {&Tmemoria::m_vez1, "vez1", 17, 534, "vez1", nullptr, nullptr, false,
         QT_TRANSLATE_NOOP("Tmemoria", "Player 1's turn")},
        {&Tmemoria::m_vez2, "vez2", 586, 538, "vez2", nullptr, nullptr, false,
         QT_TRANSLATE_NOOP("Tmemoria", "Player 2's turn")},
    };
    return tabela;
}

Tmemoria::Tmemoria(QWidget *pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint),
      m_jogo(*this)
{
    setObjectName(QStringLiteral("memoria"));
    setWindowTitle(tr("Twinfold  2 - Quen417 -tramboli-"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, cinza);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(fonte_janela(11));
    // The board or a tool image holds the focus; keys they leave come up to the window.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(largura_cliente, altura_cliente);
    // Every control sits on the client area; a maximised window centres it.
    m_cliente = new QWidget(this);
    m_cliente->setObjectName(QStringLiteral("cliente"));
    m_cliente->setFixedSize(largura_cliente, altura_cliente);

    monta_ferramentas();
    // Heading for THEME readies the picker's faces (eventFilter).
    m_btntema->installEventFilter(this);
    monta_placares();
    m_fundo = new Mesa(m_jogo, m_cliente);
    protege([this] { poe_figura(m_fundo->padrao(), QStringLiteral("verso")); });
    m_relogio = new Temporizador(this);
    m_relogio->setObjectName(QStringLiteral("relogio"));
    m_relogio->define_intervalo(1000);
    m_relogio->define_acao([this] { relogioTimer(); });
    monta_teclado();
    m_pausa = new Pausa(this, m_cliente, m_relogio, m_aviso, [this] { return m_jogo.estado.modo_arcade; });
    connect(m_pausa, &Pausa::coberta, m_fundo, &Tabuleiro::define_coberto);
    connect(m_pausa, &Pausa::placar_pedido, this, [this] { diz_placar(); });
    m_menu = new MenuJogo(*this);
    m_computador = new Computador(m_jogo, this);
    // The remembered player 2 applies when the player switches to two players.
    m_computador->define_nivel(ajustes::le_computador(ajustes::arquivo()));

    // Later siblings paint over earlier ones and take the click where they overlap.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_btnversus, m_btnarcade, m_btnnovo, m_btntema, m_btntop10, m_btnsair, m_btnsobre,
             m_placar1ouARC, m_lblpares, m_lbltempo, m_placar2outempo, m_jog1, m_jog2, m_vez1,
             m_vez2, m_btnhelp, m_fundo})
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
    for (const FiguraJanela &d : figuras_janela())
        lista.append({QString::fromLatin1(d.figura),
                      d.membro == &Tmemoria::m_btnsobre ? tamanho_btnsobre : QSize()});
    return lista;
}

// A tool image hidden now (in one-player mode the two players' names and turns, the other
// mode's image) gets its picture when it is next shown: until then the picture would only
// take memory. It has its size meanwhile; a picture set while it waits replaces the one
// waiting.
void Tmemoria::poe_figura_quando_mostrada(Figura *f, const QString &nome)
{
    m_adiadas.removeIf([f](const Provisoria &p) { return p.figura == f; });
    if (f->isVisibleTo(f->parentWidget())) {
        f->removeEventFilter(this);
        f->define_figura(imagens::figura(nome, QSize(), devicePixelRatioF()));
        return;
    }
    f->define_figura(QPixmap());
    f->resize(imagens::tamanho_natural(nome));
    m_adiadas.append({f, nome, QSize()});
    f->installEventFilter(this);
}

void Tmemoria::poe_figura(Figura *f, const QString &nome, QSize tamanho)
{
    // Past ratio 2 drawing every picture from its SVG would hold the first frame up: it
    // shows scaled pre-renders, made sharp right after it (afia_figuras).
    bool exata = true;
    f->define_figura(imagens::figura_rapida(nome, tamanho, devicePixelRatioF(), &exata));
    if (!exata)
        m_provisorias.append({f, nome, tamanho});
}

void Tmemoria::mostra_adiada(QObject *o)
{
    for (qsizetype i = 0; i < m_adiadas.size(); ++i) {
        const Provisoria p = m_adiadas.at(i);
        if (p.figura != o)
            continue;
        m_adiadas.removeAt(i);
        p.figura->removeEventFilter(this);
        protege([&] { p.figura->define_figura(imagens::figura(p.nome, p.tamanho, devicePixelRatioF())); });
        return;
    }
}

void Tmemoria::monta_ferramentas()
{
    for (const FiguraJanela &d : figuras_janela()) {
        auto *f = new Figura(m_cliente);
        this->*d.membro = f;
        f->setObjectName(QString::fromLatin1(d.nome));
        f->move(d.esquerda, d.topo);
        f->setVisible(d.visivel);
        f->setAccessibleName(tr(d.nome_falado));
        if (d.dica)
            f->define_dica(tr(d.dica));
        if (d.clique) {
            f->define_botao(true);
            f->define_acionamento(Acionamento::espaco_e_enter);
            liga(f, &Figura::clicado, this, [this, acao = d.clique] { (this->*acao)(); });
        }
    }
    // Pictures are drawn now; a missing one is reported and the window goes on without it.
    protege([this] {
        for (const FiguraJanela &d : figuras_janela()) {
            if (d.membro == &Tmemoria::m_btnsobre)
                continue;
            if (d.visivel)
                poe_figura(this->*d.membro, QString::fromLatin1(d.figura));
            else
                poe_figura_quando_mostrada(this->*d.membro, QString::fromLatin1(d.figura));
        }
    });
    m_btnsobre->define_esticada(true);
    m_btnsobre->resize(tamanho_btnsobre);
    protege([this] { poe_figura(m_btnsobre, QStringLiteral("logo"), tamanho_btnsobre); });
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
        {&Tmemoria::m_placar1ouARC, "placar1ouARC", 138, 532, "0"},
        {&Tmemoria::m_placar2outempo, "placar2outempo", 698, 537, "0:00"},
    };
    for (const auto &d : rotulos) {
        auto *r = new Rotulo(m_cliente);
        this->*d.membro = r;
        r->setObjectName(QString::fromLatin1(d.nome));
        r->setFont(fonte);
        r->define_cor(marrom);
        r->move(d.esquerda, d.topo);
        r->define_texto(QString::fromLatin1(d.texto));
    }
}

void Tmemoria::FormCreate()
{
    m_jogo.estado.chave_manutencao = false;
    acerta_caminho();
    m_jogo.estado.modo_arcade = true;
    m_fundo->criaMatriz();
    m_jogo.btnnovoClick();
    // After the deal: the deal shows backs only, so no face was needed before.
    tema = tema_padrao;
}

void Tmemoria::acerta_caminho()
{
    acerta_caminho(Aplicacao::diretorio_midia());
}

void Tmemoria::acerta_caminho(const QString &diretorio)
{
    const std::string dir = diretorio.toStdString();
    if (primeiro_arquivo_ausente(dir) >= 0) {
        mensagem(tr("Missing Files - Reinstall Twinfold"));
        Aplicacao::pede_fim();
        return;
    }
    try {
        m_fundo->define_arquivo_animacao(QString::fromStdString(caminho_midia(dir, "ficha.avi")));
    } catch (const ErroAvi &e) {
        // A file that is there but unreadable is as good as missing: say why and end,
        // rather than run a board whose cards can never be turned.
        mensagem(QString::fromUtf8(e.what()));
        Aplicacao::pede_fim();
    }
}

void Tmemoria::btnnovoClick()
{
    m_jogo.btnnovoClick();
}

void Tmemoria::btnarcadeClick()
{
    EstadoJogo &e = m_jogo.estado;
    e.modo_arcade = !e.modo_arcade;
    const bool um = e.modo_arcade;
    // The mode image going away first: holding the focus, it hands it on as before.
    (um ? m_btnversus : m_btnarcade)->hide();
    (um ? m_btnarcade : m_btnversus)->show();
    // Player 2's plates hidden while their pictures are chosen: they get the right one as
    // they show, and none is drawn for a plate about to go.
    m_jog2->hide();
    m_vez2->hide();
    mostra_jogador2();
    for (Figura *f : {m_jog1, m_jog2})
        f->setVisible(!um);
    for (Figura *f : {m_lbltempo, m_lblpares})
        f->setVisible(um);
    m_vez1->setVisible(!um);
    m_placar1ouARC->define_texto(QStringLiteral("0"));
    m_placar1ouARC->move(um ? 178 : 168, m_placar1ouARC->y());
    m_placar2outempo->define_texto(um ? QStringLiteral("0:00") : QStringLiteral("0"));
    m_placar2outempo->move(um ? 698 : 740, m_placar2outempo->y());
    m_jogo.btnnovoClick();
}

void Tmemoria::btntemaClick()
{
    Ttemas &t = janela_temas();
    // The theme chosen is said before the deal that follows (a close without choosing keeps
    // the theme, and says nothing of it).
    if (t.exec() == QDialog::Accepted)
        m_aviso->anuncia(tr("Theme: %1.").arg(Ttemas::nome_tema(tema)));
    // However the picker was closed, the board starts again (a new theme needs new faces).
    m_jogo.btnnovoClick();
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
    mensagem(tr("Sorry, not avaliable ..."));
}

void Tmemoria::btnsairClick()
{
    close();
}

void Tmemoria::relogioTimer()
{
    m_jogo.relogioTimer();
}

// --- What the rules ask of the window -----------------------------------------

VistaFichas &Tmemoria::fichas()
{
    return *m_fundo;
}

void Tmemoria::toca_som(const std::string &arquivo)
{
    // A cue asked for before the first frame (the deal's gong) starts with that frame:
    // starting the player and the sound device would hold the window up, and a few
    // milliseconds of sound are not missed. A later cue takes its place, as it would cut
    // it off.
    if (m_primeiro_quadro) {
        m_som_adiado = arquivo;
        return;
    }
    ::toca_som(arquivo);
}

bool Tmemoria::relogio_ligado() const
{
    // A paused clock still counts the game's time.
    return m_relogio->ligado() || pausada();
}

void Tmemoria::liga_relogio(bool ligado)
{
    if (pausada()) {
        if (ligado)
            return;
        m_pausa->termina();  // the game ended under the pause: the clock stays stopped
    }
    m_relogio->define_ligado(ligado);
}

void Tmemoria::escreve_placar1(const std::string &texto)
{
    m_placar1ouARC->define_texto(QString::fromStdString(texto));
}

void Tmemoria::escreve_placar2(const std::string &texto)
{
    m_placar2outempo->define_texto(QString::fromStdString(texto));
}

void Tmemoria::mostra_vez(bool um, bool dois)
{
    m_vez1->setVisible(um);
    m_vez2->setVisible(dois);
}

void Tmemoria::texto_resultado(const std::string &texto)
{
    janela_top10().define_placar(QString::fromStdString(texto));
}

void Tmemoria::insere_recorde(std::int32_t pares, std::int32_t tempo)
{
    const EstadoJogo &e = m_jogo.estado;
    janela_top10().insere_recorde({e.modo_arcade, pares, tempo, e.pontos1, e.pontos2, m_computador->em_jogo()});
}

void Tmemoria::exibe_vitoria()
{
    janela_top10().exec();
}

// --- The sound switch and the page of keys -------------------------------------------

void Tmemoria::troca_som()
{
    const bool ligado = !som_ligado();
    define_som_ligado(ligado);
    // Kept for the next run; a file that cannot be written leaves the switch as it is now.
    ajustes::grava_som_ligado(ajustes::arquivo(), ligado);
    m_aviso->anuncia(ligado ? tr("Sound on") : tr("Sound off"));
}

void Tmemoria::mostra_ajuda()
{
    if (!m_ajuda)
        m_ajuda = new TAjuda(this);
    m_ajuda->exec();
}

void Tmemoria::abre_menu(QPoint global, bool pelo_teclado)
{
    m_menu->abre(global, pelo_teclado);
}

QMenu *Tmemoria::menu() const
{
    return m_menu->menu();
}

bool Tmemoria::pode_pausar() const
{
    return m_pausa->pode_pausar();
}

void Tmemoria::pausa()
{
    m_pausa->pausa();
}

void Tmemoria::retoma()
{
    m_pausa->retoma();
}

bool Tmemoria::pausada() const
{
    return m_pausa->pausada();
}

Painel *Tmemoria::cobertura() const
{
    return m_pausa->cobertura();
}

void Tmemoria::escolhe_jogador2(std::optional<Nivel> nivel)
{
    m_computador->define_nivel(nivel);
    // Kept for the next run; a file that cannot be written changes nothing now.
    ajustes::grava_computador(ajustes::arquivo(), nivel);
    if (m_jogo.estado.modo_arcade) {
        btnarcadeClick();
        return;
    }
    mostra_jogador2();
    m_jogo.btnnovoClick();
}

void Tmemoria::mostra_jogador2()
{
    const bool pc = m_computador->nivel().has_value();
    // A sharper picture still waiting for them would bring player 2's back.
    m_provisorias.removeIf([this](const Provisoria &p) { return p.figura == m_jog2 || p.figura == m_vez2; });
    protege([&] {
        for (auto [f, nome] : {std::pair{m_jog2, pc ? "jogpc" : "jog2"}, std::pair{m_vez2, pc ? "vezpc" : "vez2"}})
            poe_figura_quando_mostrada(f, QString::fromLatin1(nome));
    });
    m_jog2->setAccessibleName(pc ? tr("Computer") : tr("Player 2"));
    m_vez2->setAccessibleName(pc ? tr("Computer's turn") : tr("Player 2's turn"));
}
