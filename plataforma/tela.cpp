#include "plataforma/tela.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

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
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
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
    return true;
}

void pronta()
{
    construindo = false;
}

} // namespace tela
