#pragma once
// The Top 10 window: both score tables over the background picture, and the result panel
// that the end of a game fills (winner, score, name entry).
#include "regras/top10/classificacao.h"
#include "regras/top10/recordes.h"

#include <QDialog>
#include <QPointer>
#include <QElapsedTimer>
#include <QSize>
#include <QTimer>
#include <array>
#include <cstdint>
#include <deque>

class AvisoFalado;
class Figura;
class Painel;
class QLineEdit;
class Rotulo;
class TabelaTop10;

// The one in-memory copy of both tables.
extern TRecordes recordes;

class TfrmTop10 : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTop10(QWidget *pai = nullptr);

    // The result line of plplacar; the end of a game sets it before insere_recorde.
    void define_placar(const QString &texto);
    // The end of a game: loads the file, ranks a one-player game, prepares the result panel
    // and sets exibindo_vitoria. A file that cannot be read is reported once, and the game is
    // ranked against the default rows; Close then replaces the file.
    void insere_recorde(const FimDeJogo &fim);
    // Set by the end of a game before the window shows it. While it is set, showing the window
    // reloads nothing: it shows the result panel. The window clears it when it closes with the
    // result done (saved, or a result that saves nothing), so the Top 10 button then shows the
    // tables read from the file; a result whose save failed keeps it, for Close to try again.
    bool exibindo_vitoria() const { return m_exibindo_vitoria; }
    // Maintenance reset of both tables, saved at once (or as soon as another game's save
    // ends); the labels are not refreshed.
    void zera_recordes();
    // Reloads the file and fills the 60 labels.
    void mostra_recordes();
    void liga_rotulos();
    void pega_nome();

    // Handlers (each event reaches them through the error boundary).
    void FormActivate();
    void Image1Click();
    void btncloseClick();

    // Each showing places the window 20, 114 from `origem`'s corner (the main window's client);
    // without one it stays at that screen position.
    void define_origem(QWidget *origem);

    // The result as one text, for screen readers (the panel's own labels, "Gewonnen !" among
    // them, are too short for one to read out); empty while the tables show.
    QString descricao_resultado() const;

    // The window's outer size, frame included, that the result panel and the table view ask for.
    QSize tamanho_externo() const { return m_externo; }
    Classificacao posicoes() const { return m_posicoes; }
    const NomeRecorde &nome_digitado() const { return nome_novo; }
    // Whether a save is waiting for another game's to end.
    bool gravando() const { return !m_fila.empty(); }

    Figura *Image1 = nullptr;
    std::array<Rotulo *, 60> Label{};   // Label[n - 1] is LabelN
    Painel *plmessage = nullptr;
    Painel *plaviso = nullptr;
    Painel *plplacar = nullptr;
    Painel *plyoutop10 = nullptr;
    Painel *plname = nullptr;
    QLineEdit *edname = nullptr;
    Painel *btnclose = nullptr;
    // Over plyoutop10 while the name holds letters the file cannot keep: which letters, and
    // the name as it will be saved.
    Painel *plletras = nullptr;
    Painel *plnaoguardadas = nullptr;
    Painel *plguardado = nullptr;
    // The two tables as lists of rows, for the keyboard and screen readers.
    const std::array<TabelaTop10 *, 2> &listas() const { return m_listas; }
    // What a screen reader is told here ("Edge" at either end of a table, the name's note).
    AvisoFalado *aviso() const { return m_aviso; }

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void cria_tabelas();
    void cria_painel();
    void cria_aviso_letras();
    void cria_listas();
    // The name field's note on letters the file cannot keep, as the player types.
    void ednameChange();
    // A one-player result on the panel, not saved yet.
    bool resultado_por_gravar() const;
    // The panel's texts; `fim` gives the points a screen reader hears in words.
    void aplica_painel(const PainelResultado &p, const FimDeJogo &fim);
    void define_tamanho_externo(QSize externo);
    void ajusta_filhos();
    // The 60 labels from recordes, through rotulos.
    void preenche_rotulos();

    // Saves wait for another game's without holding up the window: each is tried at once and,
    // while the file's lock is taken, again from the event loop, in the order asked.
    enum class Gravacao { fechar, zerar };
    void pede(Gravacao g);
    void tenta_gravacoes();
    bool fecha_agora();
    bool zera_agora();

    bool m_exibindo_vitoria = false;
    std::array<Rotulo *, 61> rotulos{};   // entries 1..60
    std::array<TabelaTop10 *, 2> m_listas{};
    Classificacao m_posicoes;
    // Whether the panel holds a one-player result that was ranked: a two-player panel saves
    // nothing, whatever the mode when its Close is pressed.
    bool m_ranqueou = false;
    // The last ranked game, ranked again at Close if another game saved meanwhile.
    std::int32_t m_pares = 0, m_tempo = 0;
    VistoNoArquivo m_visto;
    std::deque<Gravacao> m_fila;
    QTimer m_vez;
    QElapsedTimer m_desde;   // since the first save of the queue was first tried
    bool m_tentando = false;
    // Closed by the window manager while its save waited for another game's: closes once done.
    bool m_fecha_ao_gravar = false;
    bool m_fechando = false;
    AvisoFalado *m_aviso = nullptr;
    QString m_letras_ditas;   // the letters the last announcement named
    NomeRecorde nome_novo{};
    QSize m_externo;      // invalid until a layout asks for an outer size
    QPointer<QWidget> m_origem;
};

extern TfrmTop10 *frmTop10;
