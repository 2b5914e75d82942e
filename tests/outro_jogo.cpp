// Another game in the same folder, for the tests that need two real processes: a one-player
// game ends with a result, its Top 10 window opens on the result panel, the player types a
// name and presses Close, as in the game.
// Usage: outro_jogo DIR PARES TEMPO NOME [--espera] [--fechas N] [--janela]
//   --espera    after "pronto", waits for a line on standard input before pressing Close (and
//               before each press again)
//   --fechas N  presses Close again while the panel stays (a save that failed), N times at most
//   --janela    presses nothing: the window stays until it is closed (by a window manager), then
//               prints "fechada", and "tabelas" if its result was saved
// Prints each message box's text as "caixa: TEXT", "esperando" when Close waits for another
// game's save, and "tabelas" once the window shows the tables.
#include "regras/jogo.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/painel.h"
#include "janelas/top10/tfrmtop10.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

void diz(const QString &linha)
{
    std::fputs((linha + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5)
        return 2;
    bool espera = false, janela_so = false;
    int fechas = 1;
    for (int i = 5; i < argc; ++i) {
        if (std::strcmp(argv[i], "--espera") == 0)
            espera = true;
        else if (std::strcmp(argv[i], "--janela") == 0)
            janela_so = true;
        else if (std::strcmp(argv[i], "--fechas") == 0 && i + 1 < argc)
            fechas = std::atoi(argv[++i]);
        else
            return 2;
    }
    // Offscreen unless a display platform is asked for (a screenshot under Xvfb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes would bury what the game says.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &texto) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::fputs((texto + '\n').toLocal8Bit().constData(), stderr);
    });
    QApplication app(argc, argv);
    Aplicacao::prepara_fontes();
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    responde_caixas([](const PedidoCaixa &p) -> std::optional<QString> {
        diz("caixa: " + p.texto);
        return std::nullopt;
    });

    TfrmTop10 janela;
    frmTop10 = &janela;
    const int pares = std::atoi(argv[2]), tempo = std::atoi(argv[3]);
    try {
        janela.insere_recorde({.pares = pares, .tempo = tempo});
    } catch (const std::exception &e) {
        diz(QStringLiteral("caixa: ") + QString::fromUtf8(e.what()));
        return 3;
    }
    janela.show();
    janela.edname->setText(QString::fromUtf8(argv[4]));
    diz(QStringLiteral("pronto"));
    if (janela_so) {
        // A save that waits for another game's keeps the window open until it is done.
        QObject::connect(&janela, &QDialog::finished, &app, [&] {
            diz(QStringLiteral("fechada"));
            if (janela.plmessage->isHidden())
                diz(QStringLiteral("tabelas"));
            app.quit();
        });
        app.exec();
        frmTop10 = nullptr;
        return 0;
    }
    for (int vez = 0; vez < fechas; ++vez) {
        char linha[16];
        if (espera && !std::fgets(linha, sizeof linha, stdin))
            return 2;
        QTest::mouseClick(janela.btnclose, Qt::LeftButton);
        if (janela.gravando())
            diz(QStringLiteral("esperando"));
        while (janela.gravando())
            QTest::qWait(10);
        if (janela.plmessage->isHidden()) {
            diz(QStringLiteral("tabelas"));
            break;
        }
    }
    frmTop10 = nullptr;
    return 0;
}
