#pragma once
// The application object: title, the executable's path, the media directory,
// the quit request and the last-resort error display.
#include <QApplication>
#include <QString>

class Aplicacao : public QApplication
{
    Q_OBJECT
public:
    Aplicacao(int &argc, char **argv);

    // The running Aplicacao, or nullptr under a plain QApplication (tests).
    static Aplicacao *instancia();

    // The helpers below are static so that windows and tests can use them
    // under any QApplication; `Aplicacao::instancia()->x()` works as well.

    // Full path of the running executable, symbolic links resolved.
    static QString caminho_executavel();
    // Directory of the executable, by the media-directory rule.
    static QString diretorio_midia();
    // Asks the message loop to end. Queued: it takes effect when a loop next
    // runs, not at once. A loop that runs first (a box shown during start-up)
    // ends too, and the request still ends the main loop when exec() starts.
    static void pede_fim();
    // Hides QApplication::exec(): runs the main loop, which ends as soon as
    // it starts when the end was asked for before.
    static int exec();
    // Maps the fonts the windows name ("MS Sans Serif", "Arial Black") to
    // installed faces. The constructor calls it; tests may call it too.
    static void prepara_fontes();

    // Backstop only: handlers run through protege(), so nothing should get here.
    bool notify(QObject *receptor, QEvent *evento) override;
};
