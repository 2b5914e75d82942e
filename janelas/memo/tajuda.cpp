/*
 * Builds the help dialog once, with a hand-placed layout, and puts the caret and focus back at the
 * top of the text whenever the program shows it, so one instance can be reopened.
 */
#include "janelas/memo/tajuda.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "janelas/memo/ajuda.h"
#include "plataforma/controles/estilo_jogo.h"
#include "plataforma/controles/pagina_texto.h"

#include <QPushButton>
#include <QShowEvent>

TAjuda::TAjuda(QWidget *pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ajuda"));
    setWindowTitle(tr("Keys and help"));
    setFixedSize(600, 480);
    // The game's cream and amber, and its font.
    EstiloJogo::veste(this, true);

    m_texto = new PaginaTexto(this);
    m_texto->setObjectName(QStringLiteral("texto"));
    m_texto->setGeometry(8, 8, 584, 424);
    // Reads the title back, so setWindowTitle must come first.
    acessivel::nomeia(m_texto, windowTitle());
    m_texto->define_blocos(ajuda::blocos());

    m_fechar = new QPushButton(tr("Close"), this);
    m_fechar->setObjectName(QStringLiteral("fechar"));
    // Centred: (600 - 104) / 2 = 248; the text ends at 432, leaving 8 pixels above the button and
    // 8 below.
    m_fechar->setGeometry(248, 440, 104, 32);
    m_fechar->setDefault(true);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(m_texto, m_fechar);
}

void TAjuda::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The window system's own show events, such as a restore after minimising, keep the reader's
    // place.
    if (e->spontaneous())
        return;
    // Each opening starts at the top, in the text: the arrow keys read it from there.
    m_texto->poe_caret(0, 0);
    m_texto->setFocus(Qt::OtherFocusReason);
}
