#include "acessivel.h"

#include "acessivel_aviso.h"
#include "acessivel_figura.h"
#include "acessivel_tabuleiro.h"
#include "acessivel_texto.h"
#include "aviso_falado.h"
#include "figura.h"
#include "rotulo.h"
#include "tabuleiro.h"

namespace {

// Asked with the class names of an object from the most derived up, so a Tabuleiro is
// answered as such before its Painel base is asked for.
QAccessibleInterface *fabrica(const QString &classe, QObject *o)
{
    if (!o || !o->isWidgetType())
        return nullptr;
    if (classe == QLatin1String("Figura"))
        return new AcessivelFigura(static_cast<Figura *>(o));
    if (classe == QLatin1String("Tabuleiro"))
        return new AcessivelTabuleiro(static_cast<Tabuleiro *>(o));
    if (classe == QLatin1String("Painel"))
        return new AcessivelTexto<Painel>(static_cast<Painel *>(o));
    if (classe == QLatin1String("Rotulo"))
        return new AcessivelTexto<Rotulo>(static_cast<Rotulo *>(o));
    if (classe == QLatin1String("AvisoFalado"))
        return new AcessivelAviso(static_cast<AvisoFalado *>(o));
    return nullptr;
}

} // namespace

void acessivel::instala()
{
    static const bool instalada = (QAccessible::installFactory(fabrica), true);
    (void)instalada;
}

void acessivel::avisa(QObject *o, QAccessible::Event evento)
{
    // Nobody listening: nothing is made (an interface would be built for the object).
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent e(o, evento);
    QAccessible::updateAccessibility(&e);
}

QStringList acessivel::teclas(Acionamento a)
{
    switch (a) {
    case Acionamento::espaco:
        return {QStringLiteral("Space")};
    case Acionamento::espaco_e_enter:
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    case Acionamento::nenhum:
        break;
    }
    return {};
}

void acessivel::clica_depois(QObject *alvo, std::function<void()> clique)
{
    QMetaObject::invokeMethod(alvo, std::move(clique), Qt::QueuedConnection);
}
