#pragma once
// The four windows as the program makes them, in a temporary working directory of their
// own (where top10.dat goes), the main window shown; all undone on destruction.
#include "memo/tmemoria.h"
#include "sobre/tfrmsobre.h"
#include "temas/ttemas.h"
#include "top10/tfrmtop10.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class JanelasDeTeste {
public:
    JanelasDeTeste() : dir_original(QDir::currentPath())
    {
        QDir::setCurrent(trabalho.path());
        memoria = new Tmemoria;
        FrmSobre = new TFrmSobre(memoria->jogo.estado, memoria);
        temas = new Ttemas(memoria);
        frmTop10 = new TfrmTop10(memoria->jogo.estado, memoria);
        memoria->show();
    }
    ~JanelasDeTeste()
    {
        delete memoria;  // the other windows are its children
        memoria = nullptr;
        FrmSobre = nullptr;
        temas = nullptr;
        frmTop10 = nullptr;
        exibindo_vitoria = false;
        tema = 0;
        QDir::setCurrent(dir_original);
    }
    // For QVERIFY in the test's init().
    bool pronta() const
    {
        return trabalho.isValid() && QDir::currentPath() == QDir(trabalho.path()).canonicalPath()
               && QTest::qWaitForWindowExposed(memoria);
    }
    QString diretorio() const { return trabalho.path(); }

private:
    QTemporaryDir trabalho;
    QString dir_original;
};
