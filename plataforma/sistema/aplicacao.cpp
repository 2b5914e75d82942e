#include "plataforma/sistema/aplicacao.h"

#include "plataforma/controles/caixas.h"
#include "plataforma/controles/estilo_jogo.h"
#include "plataforma/desenho/fonte.h"
#include "regras/midia/midia.h"

#include <QFileInfo>
#include <QFont>
#include <exception>

Aplicacao::Aplicacao(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The name only: a display name would be appended to every window caption on X11,
    // and the captions must read exactly as given. Boxes set "Twinfold" themselves.
    setApplicationName(QStringLiteral("Twinfold"));
    prepara_fontes();
    // Qt's own controls (the picker's, the boxes') drawn in the game's look.
    setStyle(new EstiloJogo);
}

Aplicacao *Aplicacao::instancia()
{
    return qobject_cast<Aplicacao *>(QCoreApplication::instance());
}

QString Aplicacao::caminho_executavel()
{
    const QString caminho = QCoreApplication::applicationFilePath();
    const QString real = QFileInfo(caminho).canonicalFilePath();
    return real.isEmpty() ? caminho : real;
}

QString Aplicacao::diretorio_midia()
{
    const std::string dir = ::diretorio_midia(caminho_executavel().toStdString());
    return QString::fromStdString(dir);
}

namespace {
bool fim_pedido = false;

void posta_fim()
{
    // exit() only stops loops that are running; posting it makes it wait
    // for the loop that runs next.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
} // namespace

void Aplicacao::pede_fim()
{
    fim_pedido = true;
    posta_fim();
}

int Aplicacao::exec()
{
    // A nested loop before this one may have taken the posted request, and
    // exec() forgets an earlier exit(): post it again for this loop.
    if (fim_pedido)
        posta_fim();
    return QApplication::exec();
}

void Aplicacao::prepara_fontes()
{
    prepara_substituicoes();
}

bool Aplicacao::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception &e) {
        try {
            mensagem(QString::fromUtf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
    }
    return false;
}
