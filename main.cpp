// Twinfold 2: the application, its four windows and the message loop.
#include "memo/tmemoria.h"
#include "plataforma/aplicacao.h"
#include "sobre/tfrmsobre.h"
#include "temas/ttemas.h"
#include "top10/tfrmtop10.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.twinfold.Twinfold"));

    // The main window first: its creation deals the first game before the others exist.
    memoria = new Tmemoria;
    FrmSobre = new TFrmSobre(memoria->jogo.estado, memoria);
    temas = new Ttemas(memoria);
    frmTop10 = new TfrmTop10(memoria->jogo.estado, memoria);

    memoria->mostra_maximizada();
    const int resultado = app.exec();

    // The other windows are the main window's children and go with it.
    delete memoria;
    return resultado;
}
