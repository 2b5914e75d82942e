// The real game under a headless Wayland compositor (weston): it chooses Wayland by itself,
// its first frame reaches the compositor, a card turns through input and EXIT ends it with
// status 0 and nothing on the terminal. tests/observador_wayland.cpp plays inside the game.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifndef OBSERVADOR_WAYLAND
#error "OBSERVADOR_WAYLAND must name the observer library"
#endif

class tst_wayland : public QObject
{
    Q_OBJECT

    QTemporaryDir execucao;  // the compositor's runtime directory
    QProcess weston;
    const QString soquete = QStringLiteral("twinfold-teste-%1").arg(QCoreApplication::applicationPid());

    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        for (const char *v : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_SCALE_FACTOR"})
            amb.remove(QString::fromLatin1(v));
        amb.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
        amb.insert(QStringLiteral("WAYLAND_DISPLAY"), soquete);
        return amb;
    }

    // The compositor's picture of the whole output, as weston-screenshooter saves it.
    QImage tela()
    {
        QProcess foto;
        foto.setProcessEnvironment(ambiente());
        foto.setWorkingDirectory(execucao.path());
        foto.start(QStringLiteral("weston-screenshooter"), {});
        if (!foto.waitForFinished(10000) || foto.exitCode() != 0)
            return {};
        const QStringList feitas = QDir(execucao.path()).entryList({QStringLiteral("wayland-screenshot*.png")}, QDir::Files, QDir::Time);
        if (feitas.isEmpty())
            return {};
        QImage img(QDir(execucao.path()).filePath(feitas.first()));
        QFile::remove(QDir(execucao.path()).filePath(feitas.first()));
        return img;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QSKIP("weston is not installed (scripts/test installs it)");
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
        if (!QFile::exists(plugin))
            QSKIP("Qt's Wayland plugin is not installed (qt6-wayland)");
        QVERIFY(execucao.isValid());
        QFile::setPermissions(execucao.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        weston.setProcessEnvironment(ambiente());
        weston.setProcessChannelMode(QProcess::MergedChannels);
        // Pixman draws the output, so its screenshot shows what the game sent.
        weston.start(QStringLiteral("weston"),
                     {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                      QStringLiteral("--socket=") + soquete, QStringLiteral("--idle-time=0"),
                      QStringLiteral("--width=1280"), QStringLiteral("--height=800"), QStringLiteral("--debug")});
        QVERIFY(weston.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(execucao.path()).filePath(soquete)), 10000);
    }

    void cleanupTestCase()
    {
        if (weston.state() != QProcess::NotRunning) {
            weston.terminate();
            if (!weston.waitForFinished(5000))
                weston.kill();
        }
    }

    void joga_no_wayland()
    {
        const QString sinal = QDir(execucao.path()).filePath(QStringLiteral("continua"));
        QProcessEnvironment amb = ambiente();
        amb.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(OBSERVADOR_WAYLAND));
        amb.insert(QStringLiteral("TWINFOLD_SINAL"), sinal);
        // In the sanitizer build the observer comes before the sanitizer runtime.
        const QString asan = amb.value(QStringLiteral("ASAN_OPTIONS"));
        amb.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
        QTemporaryDir trabalho;
        QProcess jogo;
        jogo.setProcessEnvironment(amb);
        jogo.setWorkingDirectory(trabalho.path());
        jogo.start(QCoreApplication::applicationDirPath() + QStringLiteral("/twinfold"), {});
        QVERIFY(jogo.waitForStarted());

        QByteArray saida;
        auto espera_linha = [&](const QByteArray &linha) {
            QElapsedTimer t;
            t.start();
            while (!saida.contains(linha + '\n') && t.elapsed() < 30000 && jogo.state() == QProcess::Running) {
                jogo.waitForReadyRead(100);
                saida += jogo.readAllStandardOutput();
            }
            return saida.contains(linha + '\n');
        };
        QVERIFY2(espera_linha("quadro"), saida + jogo.readAllStandardError());
        QVERIFY2(saida.contains("plataforma: wayland\n"), saida);

        // The first frame reached the compositor: the board's pale yellow covers a good part
        // of the output (the compositor may show it a moment after the game has drawn it).
        auto quadro_na_tela = [this] {
            const QImage foto = tela();
            int amarelo = 0;
            for (int y = 0; y < foto.height(); y += 4)
                for (int x = 0; x < foto.width(); x += 4)
                    amarelo += foto.pixel(x, y) == qRgb(255, 255, 204);
            return !foto.isNull() && amarelo > foto.width() * foto.height() / 16 / 10;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(quadro_na_tela(), "no board on the compositor's output", 10000);

        QFile(sinal).open(QIODevice::WriteOnly);
        QVERIFY2(espera_linha("fim"), saida + jogo.readAllStandardError());
        QVERIFY2(saida.contains("virou\n"), saida);
        QVERIFY(jogo.waitForFinished(20000));
        QCOMPARE(jogo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(jogo.exitCode(), 0);
        // Nothing on the terminal: no warning of the platform, nothing logged.
        QCOMPARE(jogo.readAllStandardError(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(tst_wayland)
#include "tst_wayland.moc"
