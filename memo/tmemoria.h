#pragma once
// The main window: tool images, the board with its 54 cards, the scoreboards,
// the flip animations, the clock and the maintenance keys. The rules live in
// Jogo; this window only shows what they ask for.
#include "memo/jogo.h"
#include "memo/vista_memoria.h"
#include "plataforma/tabuleiro.h"  // fundo, used as the Painel it is

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <utility>

class AnelFoco;
class Animacao;
class AvisoFalado;
class Figura;
class Painel;
class Rotulo;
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

    Jogo jogo;

    // The client area (largura_cliente x altura_cliente) that holds every control below:
    // at the window's top-left when restored, centred when the window is maximised.
    QWidget *cliente = nullptr;

    // Tool images (window coordinates).
    Figura *btnnovo = nullptr;
    Figura *btnarcade = nullptr;
    Figura *btnversus = nullptr;
    Figura *btntema = nullptr;
    Figura *btntop10 = nullptr;
    Figura *btnhelp = nullptr;
    Figura *btnsair = nullptr;
    Figura *btnsobre = nullptr;

    // Scoreboards and turn pictures.
    Figura *lblpares = nullptr;
    Rotulo *placar1ouARC = nullptr;
    Figura *lbltempo = nullptr;
    Rotulo *placar2outempo = nullptr;
    Figura *jog1 = nullptr;
    Figura *jog2 = nullptr;
    Figura *vez1 = nullptr;
    Figura *vez2 = nullptr;

    // The board and what lies on it (panel coordinates). The board holds the keyboard focus
    // on one of its cells; Tab goes round it and the tool images.
    Tabuleiro *fundo = nullptr;
    std::array<Figura *, total_celulas> fichas{};  // ficha01 .. ficha54
    Figura *padrao = nullptr;                      // holds the card back; never shown
    Animacao *anim = nullptr;                      // flip
    Animacao *anim2 = nullptr;                     // turn-back, second card
    Animacao *anim1 = nullptr;                     // turn-back, first card

    // What a screen reader is told of the game's events, and the keyboard's focus ring.
    AvisoFalado *aviso = nullptr;
    AnelFoco *anel = nullptr;

    Temporizador *animtimer = nullptr;
    Temporizador *desviratimer = nullptr;
    Temporizador *relogio = nullptr;

    // Card image of each cell, filled by criaMatriz.
    QList<Figura *> matriz;

    // Normal start: maximised, the area past the client size grey.
    void mostra_maximizada();
    // The other three windows, each made once, when first needed: the theme picker right
    // after this window's first frame (it fills the face table, and its faces are drawn
    // ahead) or by an earlier click; the About and Top 10 windows when first used. Start-up
    // shows the board without waiting for any of them. A window made by the caller counts.
    Ttemas &janela_temas();
    TFrmSobre &janela_sobre();
    TfrmTop10 &janela_top10();

    void FormCreate();
    void criaMatriz();
    // Tests the media files beside the executable (or in `diretorio`) and gives
    // the flip overlays their file; on a fault, tells the player and asks to end.
    void acerta_caminho();
    void acerta_caminho(const QString &diretorio);

    void fichaClick(QObject *sender);
    void btnnovoClick();
    void btnarcadeClick();
    void btntemaClick();
    void btntop10Click();
    void btnsobreClick();
    void btnhelpClick();
    void btnsairClick();
    void FormKeyPress(const QString &tecla);
    // Space or Enter on the board's focused cell: what a click on that cell's place does.
    void fichaTecla(int celula);

    void animtimerTimer();
    void desviratimerTimer();
    void relogioTimer();

    // VistaJogo
    void anuncia(Lance lance) override;
    void habilita_fichas(bool habilitadas) override;
    void mostra_verso(int celula) override;
    void mostra_ficha(int celula, bool visivel) override;
    void mostra_anim(int celula) override;
    void desvira(int a, int b) override;
    void encerra_animacoes() override;
    void toca_som(const std::string &arquivo) override;
    bool relogio_ligado() const override;
    void liga_relogio(bool ligado) override;
    void mostra_vez(bool um, bool dois) override;
    void texto_resultado(const std::string &texto) override;
    void insere_recorde(std::int32_t pares, std::int32_t tempo) override;
    void exibe_vitoria() override;

protected:
    void escreve_placar1(const std::string &texto) override;
    void escreve_placar2(const std::string &texto) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void monta_ferramentas();
    void monta_placares();
    void monta_tabuleiro();
    void monta_temporizadores();
    void monta_teclado();
    // The play keys (shortcuts, and keys no control took): true when `e` was one.
    bool tecla_de_jogo(QKeyEvent *e);
    // Accessible names that follow the game: the cards and the scoreboards.
    void nomeia_cartas();
    void nomeia_placares();
    QString nome_carta(int celula) const;
    QString nome_face(int celula) const;
    QPixmap figura(const QString &nome, QSize tamanho = QSize()) const;
    void poe_figura(Figura *f, const QString &nome, QSize tamanho = QSize());
    void afia_figuras();
    QPixmap face(int celula) const;
    void coloca(Animacao *a, int celula);
    void ajusta_tamanho_janela();
    void centra_na_tela();
    void depois_do_primeiro_quadro();
    void prepara_o_resto();

    // Cells the rules took off the board (a match); a flip ended early must not
    // bring them back.
    std::array<bool, total_celulas> removida{};
    bool primeiro_quadro = true;
    // Pictures the first frame showed scaled from a pre-render, drawn sharp after it.
    struct Provisoria {
        Figura *figura;
        QString nome;
        QSize tamanho;
    };
    QList<Provisoria> provisorias;
    std::string som_adiado;  // cue waiting for the first frame
    bool temas_feita = false, sobre_feita = false, top10_feita = false;
};

extern Tmemoria *memoria;
