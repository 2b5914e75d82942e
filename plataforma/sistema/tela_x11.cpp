#include "plataforma/sistema/tela_x11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace tela_x11 {
namespace {

xcb_connection_t *conexao()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t raiz(xcb_connection_t *c)
{
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem ? it.data->root : XCB_NONE;
}

// The window a root property names, or none.
xcb_window_t janela_da_propriedade(xcb_connection_t *c, xcb_window_t w, const char *nome)
{
    xcb_intern_atom_reply_t *atomo =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(nome)), nome), nullptr);
    if (!atomo)
        return XCB_NONE;
    xcb_window_t resultado = XCB_NONE;
    if (atomo->atom != XCB_NONE) {
        xcb_get_property_reply_t *p = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, atomo->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        if (p && p->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(p) >= 4)
            resultado = *static_cast<const xcb_window_t *>(xcb_get_property_value(p));
        std::free(p);
    }
    std::free(atomo);
    return resultado;
}

} // namespace

bool tem_gerenciador()
{
    xcb_connection_t *c = conexao();
    if (!c)
        return false;
    // The manager's check window names itself too; a stale property left by a manager that
    // has gone does not.
    const xcb_window_t marca = janela_da_propriedade(c, raiz(c), "_NET_SUPPORTING_WM_CHECK");
    return marca != XCB_NONE && janela_da_propriedade(c, marca, "_NET_SUPPORTING_WM_CHECK") == marca;
}

void cobre_tela(QWidget *janela, const QColor &fundo)
{
    xcb_connection_t *c = conexao();
    const QScreen *s = janela->screen();
    if (!c || !s)
        return;
    const qreal r = janela->devicePixelRatioF();
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (!it.rem)
        return;
    // The screen's pixels: its logical geometry was rounded once already, so the edges that
    // land within a pixel of the server's screen are the server's screen.
    const QRect g = s->geometry();
    const int folga = int(std::ceil(r));
    const int x = int(std::lround(g.x() * r)), y = int(std::lround(g.y() * r));
    int direita = int(std::lround((g.x() + g.width()) * r));
    int base = int(std::lround((g.y() + g.height()) * r));
    if (std::abs(direita - it.data->width_in_pixels) <= folga)
        direita = it.data->width_in_pixels;
    if (std::abs(base - it.data->height_in_pixels) <= folga)
        base = it.data->height_in_pixels;
    // Where Qt's whole units already land on the screen's pixels, nothing is asked of the
    // server (the usual case: start-up pays nothing for it).
    const QRect nativa(x, y, direita - x, base - y);
    const QRect atual(QPoint(int(std::lround(janela->x() * r)), int(std::lround(janela->y() * r))),
                      QSize(int(std::lround(janela->width() * r)), int(std::lround(janela->height() * r))));
    if (atual == nativa || tem_gerenciador())
        return;
    const xcb_window_t w = xcb_window_t(janela->winId());
    const uint32_t cor = fundo.rgb() & 0xffffff;
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXEL, &cor);
    const uint32_t geometria[] = {uint32_t(nativa.x()), uint32_t(nativa.y()), uint32_t(nativa.width()),
                                  uint32_t(nativa.height())};
    xcb_configure_window(c, w,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         geometria);
    xcb_flush(c);
}

} // namespace tela_x11
