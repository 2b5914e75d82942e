/*
 * Lets the player pick a picture folder and shows how reading it goes. The sheet keeps little
 * itself: the pictures, the folder and the state live in the single FotosProprias, whose signals
 * bring the labels and the preview row up to date. A folder comes from the chooser or, on first
 * showing, from the settings file. The picker calls usa() before it takes this theme, and listens
 * to mudou_estado to announce the state line.
 */
#include "janelas/temas/aba_fotos.h"

#include "plataforma/controles/figura.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/desenho/fonte.h"
#include "plataforma/imagens/fotos_proprias.h"
#include "plataforma/sistema/ajustes.h"
#include "plataforma/sistema/protege.h"
#include "regras/temas/catalogo.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

AbaFotos::AbaFotos(QWidget *pai)
    : QWidget(pai)
{
    titulo = new Rotulo(this);
    titulo->setFont(fonte_janela(19, true));
    titulo->define_cor(Qt::red);
    titulo->define_transparente(true);
    titulo->define_texto(tr("Your pictures"));
    titulo->move(112, 32);

    btnpasta = new QPushButton(tr("Choose a folder…"), this);
    // Inside a dialog a push button is auto-default, so Enter with the focus here would open the
    // chooser instead of pressing the picker's own button.
    btnpasta->setAutoDefault(false);
    btnpasta->setFont(fonte_janela(13, false));
    btnpasta->setGeometry(8, 96, 260, 34);
    btnpasta->setToolTip(tr("Deal the pictures of a folder of yours: a fresh 27 each game."));

    lblpasta = new QLabel(this);
    lblpasta->setFont(fonte_janela(11, false));
    lblpasta->setGeometry(8, 140, 536, 22);
    // A folder name may hold characters that QLabel would otherwise take for rich text.
    lblpasta->setTextFormat(Qt::PlainText);
    lblestado = new QLabel(this);
    lblestado->setFont(fonte_janela(11, false));
    lblestado->setGeometry(8, 166, 536, 44);
    lblestado->setTextFormat(Qt::PlainText);
    lblestado->setWordWrap(true);

    constexpr int colunas[] = {8, 96, 184, 272, 360, 456};
    for (std::size_t i = 0; i < primeiras.size(); ++i) {
        primeiras[i] = new Figura(this);
        primeiras[i]->setGeometry(colunas[i], 248, 80, 70);
    }

    liga(btnpasta, &QPushButton::clicked, this, [this] {
        const QString pasta = QFileDialog::getExistingDirectory(
            this, tr("Choose a folder of pictures"),
            FotosProprias::instancia().pasta().isEmpty() ? QDir::homePath() : FotosProprias::instancia().pasta());
        // A cancelled chooser returns an empty string, which leaves the present folder as it is.
        if (!pasta.isEmpty())
            escolhe_pasta(pasta);
    });
    FotosProprias &fotos = FotosProprias::instancia();
    liga(&fotos, &FotosProprias::mudou, this, [this] { mostra(); });
    // Progress rewrites only the label and does not emit mudou_estado, so the picker does not
    // announce each count.
    connect(&fotos, &FotosProprias::progresso, this, [this](int vistos) {
        m_vistos = vistos;
        protege([this] { lblestado->setText(estado()); });
    });
    mostra();
}

void AbaFotos::escolhe_pasta(const QString &pasta)
{
    // Set here too, so that a later showing does not read the remembered folder over this choice.
    m_lida = true;
    m_vistos = 0;
    // Not being able to remember it only costs choosing it again next time.
    ajustes::grava_pasta_fotos(ajustes::arquivo(), pasta);
    FotosProprias::instancia().le_pasta(pasta, devicePixelRatioF());
    emit mudou_estado(estado());
}

void AbaFotos::le_lembrada()
{
    if (m_lida)
        return;
    // Set before the checks: the settings file is consulted at most once, even when it holds no
    // folder.
    m_lida = true;
    FotosProprias &fotos = FotosProprias::instancia();
    // Any other state means that a folder was already given to the shared reader, and it is not
    // started again.
    if (fotos.estado() != FotosProprias::Estado::sem_pasta)
        return;
    const QString pasta = ajustes::le_pasta_fotos(ajustes::arquivo());
    if (!pasta.isEmpty())
        fotos.le_pasta(pasta, devicePixelRatioF());
}

QString AbaFotos::estado() const
{
    const FotosProprias &fotos = FotosProprias::instancia();
    switch (fotos.estado()) {
    case FotosProprias::Estado::sem_pasta:
        return tr("No folder chosen yet.");
    case FotosProprias::Estado::lendo:
        return tr("Reading the folder… %1 files looked at.").arg(m_vistos);
    case FotosProprias::Estado::pronta:
        return tr("%1 pictures found: each game deals %2 of them.").arg(fotos.achadas()).arg(faces_por_tema);
    case FotosProprias::Estado::poucas:
        return tr("Found %1 pictures in this folder; a game needs %2.").arg(fotos.achadas()).arg(faces_por_tema);
    case FotosProprias::Estado::perdida:
        // Leaves the switch for the line below it, which also gives the function a return on every
        // path.
        break;
    }
    return tr("This folder cannot be read.");
}

bool AbaFotos::usa(QString *porque)
{
    FotosProprias &fotos = FotosProprias::instancia();
    // A set waiting goes in; with none waiting, the set already in the theme's slots does.
    if (fotos.usa_rodada()
        || (fotos.estado() == FotosProprias::Estado::pronta && !figuras()[std::size_t(tema_proprio)].empty()))
        return true;
    // With a ready folder but no set made yet, the state line would say all is well, so another
    // sentence is given.
    if (porque)
        *porque = fotos.estado() == FotosProprias::Estado::pronta ? tr("Still making the cards…") : estado();
    return false;
}

void AbaFotos::mostra()
{
    const FotosProprias &fotos = FotosProprias::instancia();
    lblpasta->setText(fotos.pasta().isEmpty() ? QString()
                      : fontMetrics().elidedText(QDir::toNativeSeparators(fotos.pasta()), Qt::ElideMiddle,
                                                 lblpasta->width()));
    lblestado->setText(estado());
    for (std::size_t i = 0; i < primeiras.size(); ++i) {
        // With four first pictures, controls 0 to 3 show them and 4 and 5 are hidden, so none
        // keeps a picture from an earlier folder.
        if (qsizetype(i) < fotos.primeiras().size()) {
            QPixmap p = QPixmap::fromImage(fotos.primeiras()[qsizetype(i)]);
            primeiras[i]->define_figura(p);
            primeiras[i]->show();
        } else {
            primeiras[i]->hide();
        }
    }
    emit mudou_estado(estado());
}

void AbaFotos::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    protege([this] { le_lembrada(); });
}
