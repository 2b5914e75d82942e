// Sound cues: where a bare name is found, and a new cue cutting off the last.
// No audio device is needed; the player's own state is observed.
#include "media/toca_som.h"
#include "plataforma/aplicacao.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

namespace {

// A tenth of a second of 8-bit mono silence.
void grava_wav(const QString &caminho)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    auto u32 = [&](quint32 v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](quint16 v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    const quint32 n = 800;
    f.write("RIFF");
    u32(36 + n);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    f.write("data");
    u32(n);
    f.write(QByteArray(int(n), char(0x80)));
}

} // namespace

class tst_toca_som : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void resolve_data();
    void resolve();
    void nova_deixa_corta_a_anterior();
    void sem_arquivo_em_lugar_nenhum();
    void do_diretorio_de_midia();

private:
    QTemporaryDir m_raiz;
    QString m_trabalho, m_midia, m_dir_original;
};

void tst_toca_som::initTestCase()
{
    QVERIFY(m_raiz.isValid());
    m_trabalho = m_raiz.filePath("trabalho");
    m_midia = m_raiz.filePath("midia");
    QVERIFY(QDir().mkpath(m_trabalho));
    QVERIFY(QDir().mkpath(m_midia));
    grava_wav(m_trabalho + "/vira.wav");
    grava_wav(m_trabalho + "/gongo.wav");
    grava_wav(m_midia + "/gongo.wav");
    grava_wav(m_midia + "/palmas.wav");
    QVERIFY(QDir().mkpath(m_trabalho + "/alarme.wav"));  // a directory, not a sound
    grava_wav(m_midia + "/alarme.wav");
    QVERIFY(QDir().mkpath(m_trabalho + "/acertou.wav"));
    m_dir_original = QDir::currentPath();
}

void tst_toca_som::cleanupTestCase()
{
    QDir::setCurrent(m_dir_original);
}

void tst_toca_som::resolve_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("esperado");  // "T/..." working dir, "M/..." media dir
    QTest::newRow("only in the working directory") << "vira.wav" << "T/vira.wav";
    QTest::newRow("in both: working directory first") << "gongo.wav" << "T/gongo.wav";
    QTest::newRow("only in the media directory") << "palmas.wav" << "M/palmas.wav";
    QTest::newRow("a directory is skipped") << "alarme.wav" << "M/alarme.wav";
    QTest::newRow("directory only: nothing") << "acertou.wav" << "";
    QTest::newRow("nowhere") << "explosao.wav" << "";
    QTest::newRow("name with a directory refused") << "../midia/palmas.wav" << "";
    QTest::newRow("absolute name refused") << (m_midia + "/palmas.wav") << "";
    QTest::newRow("empty name") << "" << "";
}

void tst_toca_som::resolve()
{
    QFETCH(QString, arquivo);
    QFETCH(QString, esperado);
    esperado.replace(QRegularExpression("^T"), m_trabalho).replace(QRegularExpression("^M"), m_midia);
    QCOMPARE(resolve_som(arquivo, m_trabalho, m_midia), esperado);
}

void tst_toca_som::nova_deixa_corta_a_anterior()
{
    QVERIFY(QDir::setCurrent(m_trabalho));
    const QString vira = m_trabalho + "/vira.wav", gongo = m_trabalho + "/gongo.wav";

    toca_som("vira.wav");
    QCOMPARE(som_atual(), vira);
    const QSoundEffect *e_vira = efeito_som(vira);
    QVERIFY(e_vira);
    QCOMPARE(e_vira->source(), QUrl::fromLocalFile(vira));
    QVERIFY(e_vira->isPlaying());

    toca_som("gongo.wav");
    QCOMPARE(som_atual(), gongo);
    QVERIFY(!e_vira->isPlaying());
    const QSoundEffect *e_gongo = efeito_som(gongo);
    QVERIFY(e_gongo && e_gongo->isPlaying());

    // The same file again reuses the effect loaded the first time.
    toca_som("vira.wav");
    QCOMPARE(efeito_som(vira), e_vira);
    QVERIFY(e_vira->isPlaying());
    QVERIFY(!e_gongo->isPlaying());

    // A cue cutting itself off starts again.
    toca_som("vira.wav");
    QVERIFY(e_vira->isPlaying());
}

void tst_toca_som::sem_arquivo_em_lugar_nenhum()
{
    QVERIFY(QDir::setCurrent(m_trabalho));
    toca_som("vira.wav");
    const QSoundEffect *e = efeito_som(m_trabalho + "/vira.wav");
    QVERIFY(e && e->isPlaying());
    // The alert stands in, and it too cuts off the cue playing.
    toca_som("tst_toca_som_nenhum.wav");
    QCOMPARE(som_atual(), QString());
    QVERIFY(!e->isPlaying());
}

// From a working directory without the file, the one beside the executable plays.
void tst_toca_som::do_diretorio_de_midia()
{
    const QString nome = "tst_toca_som_midia.wav";
    const QString caminho = QDir(Aplicacao::diretorio_midia()).filePath(nome);
    grava_wav(caminho);
    QVERIFY(QDir::setCurrent(m_midia));
    toca_som(nome.toStdString());
    QFile::remove(caminho);
    QCOMPARE(som_atual(), caminho);
    QVERIFY(efeito_som(caminho) && efeito_som(caminho)->isPlaying());
}

QTEST_MAIN(tst_toca_som)
#include "tst_toca_som.moc"
