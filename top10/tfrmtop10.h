#pragma once
// The Top 10 window: both score tables over the background picture, and the result panel
// that the end of a game fills (winner, score, name entry).
#include "memo/jogo.h"
#include "top10/classificacao.h"
#include "top10/recordes.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <cstdint>

class Figura;
class Painel;
class QLineEdit;
class Rotulo;

// The one in-memory copy of both tables.
extern TRecordes recordes;
// Set by the end of a game just before it shows the window; nothing clears it. While it is
// set, showing the window reloads nothing.
extern bool exibindo_vitoria;

class TfrmTop10 : public QDialog
{
    Q_OBJECT
public:
    // Reads modo_arcade, pontos1 and pontos2 of the running game.
    explicit TfrmTop10(const EstadoJogo &estado, QWidget *pai = nullptr);

    // The result line of plplacar; the end of a game sets it before insere_recorde.
    void define_placar(const QString &texto);
    // Loads the file, ranks a one-player game and prepares the result panel. A score-file
    // error propagates: the caller's handler reports it.
    void insere_recorde(std::int32_t pares, std::int32_t tempo);
    // Maintenance reset of both tables, saved at once; the labels are not refreshed.
    void zera_recordes();
    // Reloads the file and fills the 60 labels.
    void mostra_recordes();
    void liga_rotulos();
    void pega_nome();

    // Handlers (each event reaches them through the error boundary).
    void FormActivate();
    void Image1Click();
    void btncloseClick();

    // The window's outer size, frame included, that the result panel and the table view ask for.
    QSize tamanho_externo() const { return m_externo; }
    Classificacao posicoes() const { return m_posicoes; }
    const NomeRecorde &nome_digitado() const { return nome_novo; }
    // Whether a save is waiting for another game's to end.
    bool gravando() const { return false; }

    Figura *Image1 = nullptr;
    std::array<Rotulo *, 60> Label{};   // Label[n - 1] is LabelN
    Painel *plmessage = nullptr;
    Painel *plaviso = nullptr;
    Painel *plplacar = nullptr;
    Painel *plyoutop10 = nullptr;
    Painel *plname = nullptr;
    QLineEdit *edname = nullptr;
    Painel *btnclose = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void cria_tabelas();
    void cria_painel();
    void aplica_painel(const PainelResultado &p);
    void define_tamanho_externo(QSize externo);
    void aplica_tamanho_externo();
    void ajusta_filhos();

    const EstadoJogo &estado;
    std::array<Rotulo *, 61> rotulos{};   // entries 1..60
    Classificacao m_posicoes;
    // The last ranked game, ranked again at Close if another game saved meanwhile.
    std::int32_t m_pares = 0, m_tempo = 0;
    // The file's bytes as this window last loaded or saved them.
    BytesRecordes m_conhecido{};
    NomeRecorde nome_novo{};
    QSize m_externo;      // invalid until a layout asks for an outer size
    QSize m_margens;      // frame size around the client area, once a window manager has told it
};

extern TfrmTop10 *frmTop10;
