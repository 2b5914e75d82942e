#pragma once
// AVI animation player. Setting the file opens and decodes it at once and
// shows its first frame; the control sizes itself to the frame and draws it
// centred. Transparent mode draws the first frame's top-left colour as
// transparent, so the parent shows through. Past ratio 1 the frames come from
// the finer files beside the file (plataforma/desenho/quadros_finos.h) where they are
// there and match it, so a screen gets frames of its own resolution.
#include <QList>
#include <memory>
#include <QPixmap>
#include <QImage>
#include <QTimer>
#include <QWidget>

class Animacao : public QWidget
{
    Q_OBJECT
public:
    explicit Animacao(QWidget *pai = nullptr);

    // Full path. The same name again does nothing. Throws ErroAvi for a bad
    // file; the player then keeps what it had.
    void define_arquivo(const QString &caminho);
    const QString &arquivo() const { return m_arquivo; }

    // Plays frames de..ate (counted from 1, clamped to the file) `vezes`
    // times (0: until stopped) at the file's rate. Returns at once; the last
    // frame played stays on show.
    void toca(int de, int ate, int vezes);
    void para();
    bool tocando() const { return m_timer.isActive(); }
    int quadro_atual() const { return m_quadro + 1; }  // from 1; 0 with no file
    int quadros() const;
    QSize tamanho_quadro() const;

    void define_transparente(bool transparente);
    bool transparente() const { return m_transparente; }

    // Key colour drawn transparent (0xAARRGGBB, opaque), valid once a file is set.
    QRgb cor_fundo() const;
    // The frame as drawn for a pixel ratio (0: this control's screen), transparency
    // applied (for tests and snapshots).
    QImage imagem_atual(qreal dpr = 0) const;
    // How many times the frames' own size the file is that the frames for `dpr` are
    // drawn from: 1 for the file itself, 2 or 4 for a finer one.
    int escala_fonte(qreal dpr) const;

    // A file's decoded frames, shared by the players showing it.
    struct Filme;

signals:
    // A frame was put on show (counted from 1).
    void mostrou(int quadro);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void avanca();
    const QList<QPixmap> &pixmaps(qreal dpr) const;
    void mostra(int indice);

    QString m_arquivo;
    std::shared_ptr<Filme> m_filme;  // shared by the players of the same file; null with no file
    QTimer m_timer;
    int m_quadro = -1;
    int m_de = 0, m_ate = 0, m_restam = 0;
    bool m_transparente = false;
};
