#include "janelas/sobre/tfrmsobre.h"

#include "regras/midia/midia.h"
#include "plataforma/som/toca_som.h"
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/controles/anel_foco.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/sistema/temporizador.h"
#include "plataforma/desenho/fonte.h"

#include <QPointer>
#include <QScreen>
#include <QShowEvent>

TFrmSobre *FrmSobre = nullptr;

namespace {

QString &diretorio_teste()
{
    static QString d;
    return d;
}

// Rebuilt at every activation, so the window always plays what lies beside
// the executable now.
QString caminho_animacao(const char *arquivo)
{
    const QString dir = diretorio_teste().isEmpty() ? Aplicacao::diretorio_midia()
                                                    : diretorio_teste();
    return QString::fromStdString(caminho_midia(dir.toStdString(), arquivo));
}

} // namespace

TFrmSobre::TFrmSobre(QWidget *pai)
    : QDialog(pai)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("About quen417 Twinfold"));
    setFixedSize(545, 314);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
    setAutoFillBackground(true);
    // What the title picture says, for a screen reader to read as the window opens.
    acessivel::descreve(
        this, tr("Twinfold 2. Pairs-matching card game, by the Twinfold team. Version 2.0. Free software for Linux."));

    // Its picture is loaded at the first showing, at the screen's pixel ratio.
    imgmemoria = new Figura(this);
    imgmemoria->setGeometry(14, 8, 516, 272);
    acessivel::nomeia(imgmemoria, tr("Twinfold 2, pairs-matching card game, by the Twinfold team"));

    Label5 = new Rotulo(this);
    Label5->setFont(fonte_janela(19, true));
    Label5->define_cor(QColor(0x80, 0x80, 0x00));
    Label5->define_transparente(true);
    Label5->define_texto(tr("Close"));
    Label5->move(248, 280);
    // The one control the keyboard reaches; the ring goes round the word, clear of its letters.
    Label5->define_acionamento(Acionamento::espaco_e_enter);
    AnelFoco::define_margem(Label5, AnelFoco::espessura);
    liga(Label5, &Rotulo::clicado, this, [this] { Label5Click(); });

    Label1 = new Rotulo(this);
    Label1->setFont(fonte_janela(32, false));
    Label1->define_cor(QColor(0x80, 0x00, 0x00));
    Label1->define_texto(QStringLiteral("-"));
    Label1->move(528, 272);
    // Mouse only: no key and no assistive tool reaches the maintenance switch, nor lists it.
    liga(Label1, &Rotulo::clicado, this, [this] { Label1Click(); });
    acessivel::fora_da_arvore(Label1);

    // Over the empty upper left part of the picture, drawn opaquely.
    Animate1 = new Animacao(this);
    Animate1->setGeometry(56, 24, 133, 70);
    acessivel::nomeia(Animate1, tr("quen417, bursting out of an explosion"));
    Animate2 = new Animacao(this);
    Animate2->setGeometry(56, 96, 133, 29);
    acessivel::nomeia(Animate2, tr("tramboli, tumbling down"));
    Animate2->hide();

    Timer = new Temporizador(this);
    Timer->define_intervalo(1000);
    Timer->define_acao([this] { TimerTimer(); });

    new AnelFoco(this);
}

void TFrmSobre::define_diretorio_midia(const QString &diretorio)
{
    diretorio_teste() = diretorio;
}

void TFrmSobre::FormActivate()
{
    Animate1->define_arquivo(caminho_animacao("quen417peq.avi"));
    Animate2->define_arquivo(caminho_animacao("tramboli.avi"));
    Animate2->hide();
    Animate1->toca(1, 9, 1);
    toca_som("explosao.wav");
    Timer->define_ligado(true);
}

void TFrmSobre::TimerTimer()
{
    Timer->define_ligado(false);
    toca_som("tramboli.wav");
    Animate2->show();
    Animate2->toca(1, 5, 1);
}

void TFrmSobre::Label5Click()
{
    close();
}

void TFrmSobre::Label1Click()
{
    toca_som("vira.wav");
    emit chave_pedida();
}

void TFrmSobre::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;  // back from minimised: not an opening
    protege([this] {
        if (const QScreen *tela = screen()) {
            const QRect area = tela->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        imgmemoria->define_figura(imagens::figura(QStringLiteral("sobre"), QSize(),
                                                  devicePixelRatioF()));
    });
    // Activation follows the showing, so an error box opens over the window.
    QPointer<TFrmSobre> eu(this);
    QMetaObject::invokeMethod(
        this,
        [eu] {
            if (eu && eu->isVisible())
                protege([&] { eu->FormActivate(); });
        },
        Qt::QueuedConnection);
}
