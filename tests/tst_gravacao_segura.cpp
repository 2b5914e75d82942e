// Saving the scores survives the game being killed at any moment: top10.dat always holds a whole
// record, the one before the save or the one being saved, never a mix or a cut.
#include "top10/recordes.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <unistd.h>

namespace {

QByteArray como_bytes(const TRecordes &r)
{
    const BytesRecordes b = serializa(r);
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

// Two records that differ in every table.
TRecordes registro(int semente)
{
    TRecordes r;
    preenche_padrao(r);
    for (int i = 1; i <= 10; ++i) {
        r.nomes_rapido[i][1] = std::uint8_t('A' + semente);
        r.nomes_pares[i][2] = std::uint8_t('a' + semente);
        r.tempo_rapido[i] = 100 * i + semente;
        r.pares_pares[i] = 10 * i + semente;
    }
    return r;
}

} // namespace

class tst_gravacao_segura : public QObject {
    Q_OBJECT
private slots:
    void morte_durante_a_gravacao();
    void diretorio_imutavel_como_root();
};

void tst_gravacao_segura::morte_durante_a_gravacao()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string d = dir.path().toStdString();
    const std::string arquivo = d + "/top10.dat";
    const TRecordes a = registro(1), b = registro(2);
    grava_recordes(a, d + "/a.dat");
    grava_recordes(b, d + "/b.dat");
    TRecordes inicial;
    zera_recordes(inicial, arquivo);
    const QByteArray bytes_inicial = como_bytes(inicial), bytes_a = como_bytes(a), bytes_b = como_bytes(b);
    QVERIFY(bytes_a != bytes_b && bytes_a != bytes_inicial && bytes_b != bytes_inicial);

    const QString filho = QCoreApplication::applicationDirPath() + "/grava_sem_parar";
    QVERIFY2(QFile::exists(filho), qPrintable(filho));
    const quint32 semente = QRandomGenerator::global()->generate();
    QRandomGenerator acaso(semente);
    int vistos_a = 0, vistos_b = 0;
    constexpr int mortes = 250;
    for (int k = 0; k < mortes; ++k) {
        QProcess p;
        p.start(filho, {dir.path()});
        QVERIFY2(p.waitForReadyRead(20000), qPrintable(p.readAllStandardError()));
        // Anywhere from before the first save to a few saves later.
        QThread::usleep(acaso.bounded(4000));
        p.kill();
        QVERIFY(p.waitForFinished(20000));
        QVERIFY2(p.exitStatus() == QProcess::CrashExit,
                 qPrintable("the child stopped by itself: " + p.readAllStandardError()));

        QFile f(dir.filePath("top10.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray agora = f.readAll();
        const QString onde = QString("kill %1, seed %2").arg(k).arg(semente);
        QVERIFY2(agora.size() == 528, qPrintable(onde + QString(": %1 bytes").arg(agora.size())));
        QVERIFY2(agora == bytes_inicial || agora == bytes_a || agora == bytes_b,
                 qPrintable(onde + ": the file holds none of the records"));
        vistos_a += agora == bytes_a;
        vistos_b += agora == bytes_b;
        TRecordes lido;
        le_recordes(lido, arquivo);
    }
    // The kills must have landed while saves were going on, or the test proved nothing.
    QVERIFY2(vistos_a > 0 && vistos_b > 0,
             qPrintable(QString("record A seen %1 times, B %2 times").arg(vistos_a).arg(vistos_b)));
    qInfo("%d kills: record A left %d times, record B %d times", mortes, vistos_a, vistos_b);
}

// Root writes through permission bits, so tst_recordes's read-only directory check skips under root;
// an immutable directory refuses root too.
void tst_gravacao_segura::diretorio_imutavel_como_root()
{
    if (::geteuid() != 0)
        QSKIP("as a normal user tst_recordes checks a read-only directory");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string arquivo = (dir.path() + "/top10.dat").toStdString();
    TRecordes antigo;
    zera_recordes(antigo, arquivo);
    const QByteArray bytes_antigos = como_bytes(antigo);

    struct Imutavel {
        QString d;
        bool ligado = false;
        ~Imutavel()
        {
            if (ligado)
                QProcess::execute("chattr", {"-i", d});
        }
    } imutavel{dir.path()};
    if (QProcess::execute("chattr", {"+i", dir.path()}) != 0)
        QSKIP("this file system or container cannot make a directory immutable");
    imutavel.ligado = true;

    try {
        grava_recordes(registro(1), arquivo);
        QFAIL("saved into an immutable directory");
    } catch (const ErroES &e) {
        QCOMPARE(e.numero, 5);
        QCOMPARE(std::string(e.what()), std::string("File access denied"));
    }
    QFile f(dir.filePath("top10.dat"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes_antigos);
    // The scores still load afterwards.
    TRecordes lido = registro(2);
    le_recordes(lido, arquivo);
    QCOMPARE(como_bytes(lido), bytes_antigos);
}

QTEST_MAIN(tst_gravacao_segura)
#include "tst_gravacao_segura.moc"
