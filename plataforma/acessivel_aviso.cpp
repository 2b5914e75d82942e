/*
 * Answers the name query with the last announced line, read from the widget each time; other
 * queries go to QAccessibleWidget.
 */
#include "acessivel_aviso.h"

#include "aviso_falado.h"

AcessivelAviso::AcessivelAviso(AvisoFalado *aviso)
    : QAccessibleWidget(aviso, QAccessible::Notification)
{
}

QString AcessivelAviso::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<const AvisoFalado *>(object())->texto();
    return QAccessibleWidget::text(t);
}
