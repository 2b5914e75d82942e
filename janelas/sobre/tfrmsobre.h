#pragma once
// The About window: the title picture, two short animations with a cue each,
// the "Close" label and the "-" label that asks for the maintenance switch.
#include <QDialog>
#include <QString>

class Animacao;
class Figura;
class QShowEvent;
class Rotulo;
class Temporizador;

class TFrmSobre : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmSobre(QWidget *pai = nullptr);

    Figura *imgmemoria;
    Rotulo *Label5;  // "Close"
    Rotulo *Label1;  // "-": the maintenance switch
    Animacao *Animate1;
    Animacao *Animate2;
    Temporizador *Timer;  // 1000 ms, once per opening

    // Runs once per opening, just after the window is shown. Throws when an
    // animation file cannot be opened (the caller shows the text).
    void FormActivate();
    void TimerTimer();
    void Label5Click();
    void Label1Click();

    // Directory the animation files are taken from. Empty (the default)
    // means the executable's directory. For tests.
    static void define_diretorio_midia(const QString &diretorio);

signals:
    // A click on "-": the switch belongs to the game, whose window sets it.
    void chave_pedida();

protected:
    void showEvent(QShowEvent *e) override;
};

extern TFrmSobre *FrmSobre;
