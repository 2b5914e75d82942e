#include "plataforma/imagens/texto_pronto.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/controles/rotulo.h"

#include <QApplication>

namespace texto_pronto {
namespace {
bool ativo = false;
} // namespace

void liga()
{
    ativo = true;
}

void desliga()
{
    if (!ativo)
        return;
    ativo = false;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *r = qobject_cast<Rotulo *>(w))
            r->solta_texto_pronto();
}

bool ligado()
{
    return ativo;
}

QImage procura(const QFont &fonte, const QString &texto, qreal dpr)
{
    // At other ratios the nearest pre-drawn text is scaled smoothly: the labels take the
    // fonts right after the first frame anyway.
    const int d = dpr <= 1.0 ? 1 : 2;
    if (!ativo || !(dpr > 0) || fonte.pixelSize() <= 0)
        return {};
    QImage img = imagens::imagem_pre(nome(fonte, texto), d);
    if (img.isNull())
        return img;
    if (dpr != d)
        img = img.scaled(qRound(img.width() * dpr / d), qRound(img.height() * dpr / d),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(dpr);
    return img;
}

} // namespace texto_pronto
