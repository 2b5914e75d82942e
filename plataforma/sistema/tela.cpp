#include "plataforma/sistema/tela.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace tela {
namespace {

QtMessageHandler anterior = nullptr;
bool construindo = false;  // the application object is being built

void avisa_e_sai()
{
    std::fprintf(stderr, "%s\n", sem_tela);
    std::fflush(stderr);
    // Qt is half built at this point: leave without running its destructors.
    std::_Exit(1);
}

// Qt's platform chatter (the display it could not reach, the GNOME session it ignores,
// the positions a Wayland compositor decides) is not the player's business; a fatal
// platform error means no display answered.
void filtra(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (tipo == QtFatalMsg) {
        if (texto.contains(QLatin1String("platform plugin")))
            avisa_e_sai();
    } else {
        // While the platform starts, its messages say which display it tried and why it
        // failed, under any category; a display that does not answer ends in the fatal
        // message above.
        const QByteArray categoria = contexto.category ? QByteArray(contexto.category) : QByteArray();
        if (construindo || categoria.startsWith("qt.qpa"))
            return;
    }
    if (anterior)
        anterior(tipo, contexto, texto);
}

// The X server's screen, asked before Qt connects; nothing when no server answers.
std::optional<QSize> tamanho_da_tela_x11()
{
    int numero = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &numero);
    std::optional<QSize> tamanho;
    if (!xcb_connection_has_error(c)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < numero && it.rem; ++i)
            xcb_screen_next(&it);
        if (it.rem)
            tamanho = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    }
    xcb_disconnect(c);
    return tamanho;
}

bool tem_plugin_wayland()
{
    QStringList pastas = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    pastas << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &p : std::as_const(pastas))
        if (QFile::exists(p + QLatin1String("/platforms/libqwayland-generic.so")))
            return true;
    return false;
}

} // namespace

bool prepara()
{
    construindo = true;
    anterior = qInstallMessageHandler(filtra);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
        if (wayland && tem_plugin_wayland())
            qputenv("QT_QPA_PLATFORM", x11 ? "wayland;xcb" : "wayland");
        else if (x11)
            qputenv("QT_QPA_PLATFORM", "xcb");
        else {
            std::fprintf(stderr, "%s\n", sem_tela);
            return false;
        }
    }
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        const std::optional<QSize> raiz = tamanho_da_tela_x11();
        if (!raiz) {
            std::fprintf(stderr, "%s\n", sem_tela);
            return false;
        }
        if (!usa_memoria_compartilhada(*raiz))
            qputenv("QT_XCB_NO_MITSHM", "1");
    }
    return true;
}

bool usa_memoria_compartilhada(QSize tela)
{
    return qint64(tela.width()) * tela.height() > pixels_memoria_compartilhada;
}

void pronta()
{
    construindo = false;
}

} // namespace tela
