#include "plataforma/sistema/escala.h"

#include <QGuiApplication>
#include <QScreen>
#include <dlfcn.h>
#include <cmath>

namespace escala {
namespace {
qreal em_vigor = 1.0;

// Qt's own global factor from the environment, as Qt reads it.
qreal fator_do_usuario()
{
    bool ok = false;
    const qreal f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}
} // namespace

qreal fator_para(QSizeF disponivel, QSize cliente, QSize reserva)
{
    const qreal largura = (disponivel.width() - reserva.width()) / cliente.width();
    const qreal altura = (disponivel.height() - reserva.height()) / cliente.height();
    const qreal cabe = std::min(largura, altura);
    // A tiny epsilon keeps an exact fit from rounding one step down.
    const qreal oitavos = std::floor(cabe * 8 + 1e-9);
    return std::max<qreal>(1, oitavos) / 8;
}

qreal fator_para_tela(QSizeF disponivel, qreal razao, QSize cliente, QSize reserva)
{
    if (!(razao > 0))
        razao = 1;
    return fator_para(disponivel * razao, cliente, reserva) / razao;
}

std::optional<qreal> fator_pedido(const QByteArray &valor)
{
    bool ok = false;
    const double f = valor.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(f) || f < 0.25 || f > 8)
        return std::nullopt;
    return f;
}

void aplica(const QScreen *tela, QSize cliente)
{
    qreal f = 1.0;
    if (const auto pedido = fator_pedido(qgetenv("TWINFOLD_SCALE")))
        f = *pedido;
    else if (tela)
        f = fator_para_tela(tela->availableGeometry().size(), tela->devicePixelRatio(), cliente,
                            QGuiApplication::platformName() == QLatin1String("wayland") ? moldura_e_painel : moldura);
    // Qt sets its global factor from QT_SCALE_FACTOR when it starts; setting it again once
    // the screens are known is a function of Qt's that its public headers do not declare. It
    // is looked up by name: a Qt without it runs the game at its own pixel sizes.
    using DefineFator = void (*)(double);
    const auto define = reinterpret_cast<DefineFator>(dlsym(RTLD_DEFAULT, "_ZN15QHighDpiScaling15setGlobalFactorEd"));
    if (!define)
        return;
    em_vigor = f;
    define(fator_do_usuario() * f);
}

qreal fator()
{
    return em_vigor;
}

qreal fator_qt()
{
    return em_vigor * fator_do_usuario();
}

} // namespace escala
