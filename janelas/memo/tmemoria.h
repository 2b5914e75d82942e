#pragma once
// The main window: the tool images, the scoreboards, the clock and the maintenance keys around
// the board (Mesa, `fundo`). The rules live in Jogo; this window only shows what they ask for,
// and passes the card half of it on to the board.
#include "regras/adversario.h"
#include "regras/jogo.h"
#include "janelas/memo/vista_memoria.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

class AnelFoco;
class AvisoFalado;
class Figura;
class Computador;
class Mesa;
class MenuJogo;
class Painel;
class Pausa;
class QMenu;
class Rotulo;
class TAjuda;
class TFrmSobre;
class Temporizador;
class TfrmTop10;
class Ttemas;

class Tmemoria : public QWidget, public VistaMemoria
{
    Q_OBJECT
public:
    // Size of the client area every control is placed in.
    static constexpr int largura_cliente = 792;
    static constexpr int altura_cliente = 582;

    explicit Tmemoria(QWidget *pai = nullptr);  // runs FormCreate
    // The pictures its construction draws (name, and the size when stretched): the
    // build stores them raw at ratio 1 (assets/CMakeLists.txt).
    static QList<std::pair<QString, QSize>> figuras_iniciais();
    ~Tmemoria() override;

    // Normal start: maximised, the area past the client size grey.
    void mostra_maximizada();

    Jogo &jogo() { return m_jogo; }
    const Jogo &jogo() const { return m_jogo; }

    // The client area (largura_cliente x altura_cliente) that holds every control below:
    // at the window's top-left when restored, centred when the window is maximised.
    QWidget *cliente() const { return m_cliente; }
    // The board and what lies on it.
    Mesa *fundo() const { return m_fundo; }
    // Tool images.
    Figura *btnnovo() const { return m_btnnovo; }
    Figura *btnarcade() const { return m_btnarcade; }
    Figura *btnversus() const { return m_btnversus; }
    Figura *btntema() const { return m_btntema; }
    Figura *btntop10() const { return m_btntop10; }
    Figura *btnhelp() const { return m_btnhelp; }
    Figura *btnsair() const { return m_btnsair; }
    Figura *btnsobre() const { return m_btnsobre; }
    // Scoreboards and turn pictures.
    Figura *lblpares() const { return m_lblpares; }
    Rotulo *placar1ouARC() const { return m_placar1ouARC; }
    Figura *lbltempo() const { return m_lbltempo; }
    Rotulo *placar2outempo() const { return m_placar2outempo; }
    Figura *jog1() const { return m_jog1; }
    Figura *jog2() const { return m_jog2; }
    Figura *vez1() const { return m_vez1; }
    Figura *vez2() const { return m_vez2; }
    Temporizador *relogio() const { return m_relogio; }
    // What a screen reader is told of the game's events, and the keyboard's focus ring.
    AvisoFalado *aviso() const { return m_aviso; }
    AnelFoco *anel() const { return m_anel; }

    // The other three windows, each made once, when first needed: the theme picker right
    // after this window's first frame (its faces are drawn ahead) or by an earlier click;
    // the About and Top 10 windows when first used. Start-up shows the board without
    // waiting for any of them. A window made by the caller counts.
    Ttemas &janela_temas();
    TFrmSobre &janela_sobre();
    TfrmTop10 &janela_top10();

    // Tests the media files beside the executable (or in `diretorio`) and gives
    // the flip overlays their file; on a fault, tells the player and asks to end.
    void acerta_caminho();
    void acerta_caminho(const QString &diretorio);

    void btnnovoClick();
    void btnarcadeClick();
    void btntemaClick();
    void btntop10Click();
    void btnsobreClick();
    void btnhelpClick();
    void btnsairClick();
    void FormKeyPress(const QString &tecla);
    void relogioTimer();

    // Beside the tool images, for players who look for them as in other desktop games.
    // The sound switch (M, the menu): all cues off or on; the choice is kept for the next run.
    void troca_som();
    // The pause of a one-player game whose clock runs (Pause, F3, the menu): the clock stops
    // where it stood and the board is covered; any key or click goes on.
    bool pode_pausar() const;
    void pausa();
    void retoma();
    bool pausada() const;
    // Covers the board while the game is paused; made at the first pause.
    Painel *cobertura() const;
    // The menu of every action (a right click anywhere, the Menu key, Shift+F10), opened at a
    // point of the screen; made when first opened. Opened by a key, its first item is chosen.
    void abre_menu(QPoint global, bool pelo_teclado = false);
    void abre_menu_no_foco();
    QMenu *menu() const;
    // Player 2: a person (none) or the computer at a level. Choosing switches to two players
    // and deals; the choice is kept for the next run.
    void escolhe_jogador2(std::optional<Nivel> nivel);
    Computador *computador() const { return m_computador; }
    // A level as the game says it ("easy").
    static QString nome_nivel(Nivel n);
    // The player heads for the theme picker (the pointer over THEME, the focus on it, the
    // menu open): its faces are read now, before the click.
    void prepara_faces_temas();
    // The page of the rules and the keys.
    void mostra_ajuda();
    TAjuda *janela_ajuda() const { return m_ajuda; }

protected:
    // VistaJogo; the cards are the board's.
    VistaFichas &fichas() override;
    void anuncia(Lance lance) override;
    void toca_som(const std::string &arquivo) override;
    bool relogio_ligado() const override;
    void liga_relogio(bool ligado) override;
    void mostra_vez(bool um, bool dois) override;
    void texto_resultado(const std::string &texto) override;
    void insere_recorde(std::int32_t pares, std::int32_t tempo) override;
    void exibe_vitoria() override;
    void escreve_placar1(const std::string &texto) override;
    void escreve_placar2(const std::string &texto) override;

    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    struct FiguraJanela;
    struct PassoPartida;
    static const QList<FiguraJanela> &figuras_janela();

    void FormCreate();
    void monta_ferramentas();
    void monta_placares();
    void monta_teclado();
    // The play keys (shortcuts, and keys no control took): true when `e` was one.
    bool tecla_de_jogo(QKeyEvent *e);
    // A maintenance input box's answer as a number; throws ErroConversao.
    static std::int32_t pergunta_inteiro(const char *prompt);
    // Where the keyboard's menu opens: at the control with the focus (on the board, its card).
    QPoint ponto_do_foco() const;
    // An arrow key on a tool image: along the row of images, or down to the board.
    void seta_nas_ferramentas(int tecla);
    // Says the scores, the time or whose turn it is (the S key).
    void diz_placar();
    // What a screen reader is told of the game when the computer plays player 2.
    QString linha_contra_computador(Lance lance) const;
    void poe_figura(Figura *f, const QString &nome, QSize tamanho = QSize());
    // Player 2's plates name the computer when it plays.
    void mostra_jogador2();
    void ajusta_tamanho_janela();
    void centra_na_tela();

    // Start-up after the first frame, step by step (partida_passos lists them).
    static const QList<PassoPartida> &partida_passos();
    void partida_segue(int passo);
    void toca_som_adiado();
    void prepara_icone();
    void afia_figuras();
    void prepara_temas();
    void em_repouso();

    Jogo m_jogo;
    QWidget *m_cliente = nullptr;
    Mesa *m_fundo = nullptr;
    Figura *m_btnnovo = nullptr;
    Figura *m_btnarcade = nullptr;
    Figura *m_btnversus = nullptr;
    Figura *m_btntema = nullptr;
    Figura *m_btntop10 = nullptr;
    Figura *m_btnhelp = nullptr;
    Figura *m_btnsair = nullptr;
    Figura *m_btnsobre = nullptr;
    Figura *m_lblpares = nullptr;
    Rotulo *m_placar1ouARC = nullptr;
    Figura *m_lbltempo = nullptr;
    Rotulo *m_placar2outempo = nullptr;
    Figura *m_jog1 = nullptr;
    Figura *m_jog2 = nullptr;
    Figura *m_vez1 = nullptr;
    Figura *m_vez2 = nullptr;
    Temporizador *m_relogio = nullptr;
    AvisoFalado *m_aviso = nullptr;
    AnelFoco *m_anel = nullptr;

    bool m_primeiro_quadro = true;
    // Pictures the first frame showed scaled from a pre-render, drawn sharp after it.
    struct Provisoria {
        Figura *figura;
        QString nome;
        QSize tamanho;
    };
    QList<Provisoria> m_provisorias;
    // Pictures of controls hidden at start (the other mode's), set when first shown.
    QList<Provisoria> m_adiadas;
    void poe_figura_quando_mostrada(Figura *f, const QString &nome);
    void mostra_adiada(QObject *o);
    std::string m_som_adiado;  // cue waiting for the first frame
    bool m_temas_feita = false, m_sobre_feita = false, m_top10_feita = false;

    MenuJogo *m_menu = nullptr;
    TAjuda *m_ajuda = nullptr;
    Pausa *m_pausa = nullptr;
    Computador *m_computador = nullptr;
};

extern Tmemoria *memoria;
