#pragma once
// The pause of a one-player game whose clock runs: the clock stops where it stood, to the
// millisecond, and a cover hides the board. Any key or click in the window goes on, and is
// taken for that alone, with its release (and a menu it would open); S alone asks for the
// scores and keeps the pause.
#include <QObject>
#include <QPointer>
#include <functional>

class AvisoFalado;
class Painel;
class QWidget;
class Temporizador;

class Pausa : public QObject
{
    Q_OBJECT
public:
    // `janela`: whose keys and clicks it takes; the cover is made on `cliente`, over the
    // board; `um_jogador` says whether the game in play is a one-player game.
    Pausa(QWidget *janela, QWidget *cliente, Temporizador *relogio, AvisoFalado *aviso,
          std::function<bool()> um_jogador);

    bool pode_pausar() const;
    void pausa();
    void retoma();
    bool pausada() const;
    // The game ended under the pause: the cover goes, the clock stays stopped.
    void termina();
    // Covers the board while the game is paused; made at the first pause.
    Painel *cobertura() const { return m_cobertura; }

signals:
    // The board is covered (or shown again): its cards are out of sight.
    void coberta(bool sim);
    // S while paused: the scores are said, the pause stays.
    void placar_pedido();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Running (none), paused, or going on while the key or button that ended the pause is
    // still down.
    enum class Estado { nenhuma, pausada, soltando_tecla, soltando_botao };

    // What the pause lets through: true when `e` is taken.
    bool filtra(QObject *o, QEvent *e);
    // Keeps taking the key or button's release (and its menu) until it comes up.
    void solta(Estado p);

    QWidget *m_janela;
    QWidget *m_cliente;
    Temporizador *m_relogio;
    AvisoFalado *m_aviso;
    std::function<bool()> m_um_jogador;
    Estado m_estado = Estado::nenhuma;
    int m_tecla_retomada = 0;
    int m_resto_ms = 0;  // of the clock's running second, when it was paused
    Painel *m_cobertura = nullptr;
    QPointer<QWidget> m_foco_antes;
};
