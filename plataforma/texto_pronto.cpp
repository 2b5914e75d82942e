/*
 * Hands out ready-made images of text while a switch is on, and tells every Rotulo when it goes
 * off.
 */
#include "plataforma/texto_pronto.h"
#include "plataforma/imagens.h"
#include "plataforma/rotulo.h"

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
    // Only scales of exactly 1 and 2 are served: 1.5 gives 0 and so a null image.
    const int d = dpr == 1.0 ? 1 : dpr == 2.0 ? 2 : 0;
    if (!ativo || d == 0 || fonte.pixelSize() <= 0)
        return {};
    QImage img = imagens::imagem_pre(nome(fonte, texto), d);
    if (!img.isNull())
        img.setDevicePixelRatio(d);
    return img;
}

} // namespace texto_pronto
