#include "janelas/acessiveis.h"

#include "janelas/top10/acessivel_top10.h"
#include "janelas/top10/tfrmtop10.h"
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/acessibilidade/acessivel_na_tela.h"

#include <QAccessible>

namespace {

// The windows' own frames. The main window is a plain widget, which assistive tools would
// take for a filler: it is the game's frame, named by its caption. The theme picker is a
// window rather than a dialog: a screen reader says a dialog's name before every line said in
// it, and the picker says one at every change of theme. The Top 10 window is a dialog whose
// children are its two tables (AcessivelTop10).
QAccessibleInterface *fabrica_janelas(const QString &classe, QObject *o)
{
    if (!o || !o->isWidgetType())
        return nullptr;
    if (classe == QLatin1String("Tmemoria") || classe == QLatin1String("Ttemas"))
        return new AcessivelNaTela(static_cast<QWidget *>(o), QAccessible::Window);
    if (classe == QLatin1String("TfrmTop10"))
        return new AcessivelTop10(static_cast<TfrmTop10 *>(o));
    return nullptr;
}

} // namespace

void acessiveis::instala()
{
    static const bool instaladas = (acessivel::instala(), QAccessible::installFactory(fabrica_janelas), true);
    (void)instaladas;
}
