// The real game started with no display to show on: one line that says so and status 1,
// never Qt's abort and its advice to reinstall.
#include "plataforma/sistema/tela.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

// Runs the twinfold program found beside the test binary as a child process, once per data row,
// and checks how it ends and what it prints. The row's variables are laid over a cleaned copy of
// the test's own environment.
class tst_tela : public QObject
{
    Q_OBJECT

private slots:
    void sem_tela_data()
    {
        QTest::addColumn<QStringList>("variaveis");  // NAME=value; everything else unset
        QTest::newRow("nothing named") << QStringList();
        QTest::newRow("X display that does not answer") << QStringList{"DISPLAY=:4711"};
        QTest::newRow("Wayland display that does not answer")
            << QStringList{"WAYLAND_DISPLAY=twinfold-nobody-here", "XDG_RUNTIME_DIR=" + QDir::tempPath()};
        QTest::newRow("X11 asked for, no display") << QStringList{"QT_QPA_PLATFORM=xcb"};
        QTest::newRow("both named, neither answers")
            << QStringList{"DISPLAY=:4711", "WAYLAND_DISPLAY=twinfold-nobody-here", "XDG_RUNTIME_DIR=" + QDir::tempPath()};
    }
    void sem_tela()
    {
        QFETCH(QStringList, variaveis);
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        // Drops the developer's own session settings, or a working display would let the game
        // open. Other variables, XDG_RUNTIME_DIR included, are inherited unless a row replaces
        // them.
        for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            amb.remove(QString::fromLatin1(v));
        // Splits at the first '=' only: "DISPLAY=:4711" gives DISPLAY and ":4711".
        for (const QString &v : std::as_const(variaveis))
            amb.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
        QProcess jogo;
        jogo.setProcessEnvironment(amb);
        jogo.start(QCoreApplication::applicationDirPath() + QStringLiteral("/twinfold"), {});
        QVERIFY(jogo.waitForStarted());
        QVERIFY(jogo.waitForFinished(20000));
        // Comes before the exit code, which means nothing after a crash; an abort fails here.
        QCOMPARE(jogo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(jogo.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(jogo.readAllStandardError()), QString::fromLatin1(tela::sem_tela) + u'\n');
        QCOMPARE(jogo.readAllStandardOutput(), QByteArray());
    }
};

// Needs no display itself, so the test can run where none exists.
QTEST_GUILESS_MAIN(tst_tela)
#include "tst_tela.moc"
