#include "janelas/memo/tajuda.h"

#include "janelas/memo/ajuda.h"
#include "plataforma/desenho/fonte.h"

#include <QPushButton>
#include <QTextBrowser>

TAjuda::TAjuda(QWidget *pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ajuda"));
    setWindowTitle(tr("Keys and help"));
    setFixedSize(600, 480);
    setFont(fonte_janela(13));

    m_texto = new QTextBrowser(this);
    m_texto->setObjectName(QStringLiteral("texto"));
    m_texto->setGeometry(8, 8, 584, 424);
    m_texto->setOpenLinks(false);
    m_texto->setHtml(ajuda::pagina());
    m_texto->setAccessibleName(windowTitle());

    m_fechar = new QPushButton(tr("Close"), this);
    m_fechar->setObjectName(QStringLiteral("fechar"));
    m_fechar->setGeometry(248, 440, 104, 32);
    m_fechar->setDefault(true);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::accept);
    m_fechar->setFocus();
}
