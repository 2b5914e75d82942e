// Sound cues: where a bare name is found, what reaches the sound device, and a new cue
// cutting off the last. The device is a stand-in that plays in real time and keeps a log.
#include "media/toca_som.h"
#include "media/tocador_som.h"
#include "plataforma/aplicacao.h"
#include "wav_de_teste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

// What the stand-in device saw, one line per call: "abre 1 8000 8", "termina", "corta",
// "fecha N" (N frames written since it was opened).
struct Diario
{
    std::mutex trava;
    QStringList linhas;
    std::size_t escritos = 0;
    std::atomic<bool> sem_dispositivo{false};

    void anota(const QString &l)
    {
        const std::lock_guard<std::mutex> t(trava);
        linhas << l;
    }
    QStringList copia()
    {
        const std::lock_guard<std::mutex> t(trava);
        return linhas;
    }
    std::size_t quadros()
    {
        const std::lock_guard<std::mutex> t(trava);
        return escritos;
    }
};

class SaidaDeTeste final : public SaidaSom
{
public:
    explicit SaidaDeTeste(Diario &d) : diario(d) {}
    bool abre(int canais, int taxa_, int bits) override
    {
        diario.anota(QStringLiteral("abre %1 %2 %3").arg(canais).arg(taxa_).arg(bits));
        taxa = taxa_;
        const std::lock_guard<std::mutex> t(diario.trava);
        diario.escritos = 0;
        return !diario.sem_dispositivo;
    }
    bool escreve(const std::uint8_t *, std::size_t n) override
    {
        // As fast as a sound card takes them.
        std::this_thread::sleep_for(std::chrono::microseconds(n * 1000000 / std::size_t(taxa)));
        const std::lock_guard<std::mutex> t(diario.trava);
        diario.escritos += n;
        return true;
    }
    void termina() override { diario.anota(QStringLiteral("termina")); }
    std::size_t pendentes() override { return 0; }
    void corta() override { diario.anota(QStringLiteral("corta")); }
    void fecha() override { diario.anota(QStringLiteral("fecha %1").arg(diario.quadros())); }

private:
    Diario &diario;
    int taxa = 8000;
};

} // namespace

class tst_toca_som : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void resolve_data();
    void resolve();
    void deixa_inteira();
    void nova_deixa_corta_a_anterior();
    void arquivo_lido_uma_vez();
    void sem_arquivo_tocavel_data();
    void sem_arquivo_tocavel();
    void sem_dispositivo();
    void fim_no_meio_de_uma_deixa();
    void do_diretorio_de_midia();

private:
    QTemporaryDir m_raiz;
    QString m_trabalho, m_midia, m_dir_original;
    std::unique_ptr<Diario> diario;
};

void tst_toca_som::initTestCase()
{
    QVERIFY(m_raiz.isValid());
    m_trabalho = m_raiz.filePath("trabalho");
    m_midia = m_raiz.filePath("midia");
    QVERIFY(QDir().mkpath(m_trabalho));
    QVERIFY(QDir().mkpath(m_midia));
    QVERIFY(grava_arquivo(m_trabalho + "/vira.wav", wav_curto(800)));       // 0.1 s
    QVERIFY(grava_arquivo(m_trabalho + "/gongo.wav", wav_curto(16000)));    // 2 s
    QVERIFY(grava_arquivo(m_trabalho + "/longo.wav", wav_curto(80000)));    // 10 s
    QVERIFY(grava_arquivo(m_midia + "/gongo.wav", wav_curto(8000)));
    QVERIFY(grava_arquivo(m_midia + "/palmas.wav", wav_curto(8000)));
    QVERIFY(QDir().mkpath(m_trabalho + "/alarme.wav"));  // a directory, not a sound
    QVERIFY(grava_arquivo(m_midia + "/alarme.wav", wav_curto(8000)));
    QVERIFY(QDir().mkpath(m_trabalho + "/acertou.wav"));
    QVERIFY(QDir().mkpath(m_trabalho + "/tst_toca_som_pasta.wav"));
    QVERIFY(grava_arquivo(m_trabalho + "/cortado.wav", wav_curto(800).left(100)));
    QVERIFY(grava_arquivo(m_trabalho + "/vazio.wav", {}));
    m_dir_original = QDir::currentPath();
}

void tst_toca_som::init()
{
    // A new device (and player) for each test; the last player goes before its log does.
    define_saida_som({});
    diario = std::make_unique<Diario>();
    Diario *d = diario.get();
    define_saida_som([d] { return std::make_unique<SaidaDeTeste>(*d); });
    QVERIFY(QDir::setCurrent(m_trabalho));
}

void tst_toca_som::cleanupTestCase()
{
    define_saida_som({});
    diario.reset();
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

// Every frame reaches the device, in the file's own format; the call itself returns at once.
void tst_toca_som::deixa_inteira()
{
    QElapsedTimer t;
    t.start();
    toca_som("gongo.wav");
    QVERIFY2(t.elapsed() < 1000, "the caller waited for the cue");
    QCOMPARE(som_atual(), m_trabalho + "/gongo.wav");
    QTRY_COMPARE_WITH_TIMEOUT(diario->copia(), QStringList({"abre 1 8000 8", "termina", "fecha 16000"}), 10000);
}

void tst_toca_som::nova_deixa_corta_a_anterior()
{
    toca_som("longo.wav");
    QTRY_VERIFY(diario->quadros() > 0);
    toca_som("vira.wav");
    QCOMPARE(som_atual(), m_trabalho + "/vira.wav");
    QTRY_COMPARE_WITH_TIMEOUT(diario->copia().size(), 6, 10000);
    const QStringList l = diario->copia();
    QCOMPARE(l.mid(0, 2), QStringList({"abre 1 8000 8", "corta"}));
    const int ouvidos = l.at(2).section(' ', 1).toInt();
    QVERIFY2(l.at(2).startsWith("fecha ") && ouvidos > 0 && ouvidos < 80000, qPrintable(l.at(2)));
    QCOMPARE(l.mid(3), QStringList({"abre 1 8000 8", "termina", "fecha 800"}));
}

// The same file again plays the samples read the first time; a cue may cut itself off.
void tst_toca_som::arquivo_lido_uma_vez()
{
    const QString caminho = m_trabalho + "/longo.wav";
    toca_som("longo.wav");
    const std::shared_ptr<const SomWav> primeiro = som_carregado(caminho);
    QVERIFY(primeiro && primeiro->quadros() == 80000);
    QTRY_VERIFY(diario->quadros() > 0);
    toca_som("longo.wav");
    QCOMPARE(som_carregado(caminho), primeiro);
    QTRY_COMPARE(diario->copia().size(), 4);
    QCOMPARE(diario->copia().at(1), QStringLiteral("corta"));
    QCOMPARE(diario->copia().at(3), QStringLiteral("abre 1 8000 8"));
    toca_som("tst_toca_som_nenhum.wav");  // silences it before the next test
}

// Nothing playable by that name: the alert stands in, and it too silences the cue playing.
void tst_toca_som::sem_arquivo_tocavel_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("nowhere") << "tst_toca_som_nenhum.wav";
    QTest::newRow("a directory only") << "tst_toca_som_pasta.wav";
    QTest::newRow("cut short") << "cortado.wav";
    QTest::newRow("empty") << "vazio.wav";
    QTest::newRow("with a directory part") << "../midia/palmas.wav";
}

void tst_toca_som::sem_arquivo_tocavel()
{
    QFETCH(QString, arquivo);
    toca_som("longo.wav");
    QTRY_VERIFY(diario->quadros() > 0);
    toca_som(arquivo.toStdString());
    QCOMPARE(som_atual(), QString());
    QTRY_COMPARE(diario->copia().size(), 3);
    QCOMPARE(diario->copia().at(1), QStringLiteral("corta"));
    QTest::qWait(50);
    QCOMPARE(diario->copia().size(), 3);  // nothing else was opened
    const QString caminho = m_trabalho + "/" + arquivo;
    if (QFileInfo(caminho).isFile())
        QVERIFY(!som_carregado(caminho));
}

// No sound card: cues are silent, and the device is tried again only after a pause, then
// plays as soon as it is there.
void tst_toca_som::sem_dispositivo()
{
    diario->sem_dispositivo = true;
    toca_som("vira.wav");
    QTRY_COMPARE(diario->copia(), QStringList({"abre 1 8000 8"}));
    toca_som("vira.wav");
    QTest::qWait(100);
    QCOMPARE(diario->copia().size(), 1);  // within the pause: not tried again
    QCOMPARE(diario->quadros(), std::size_t(0));

    Diario d;
    d.sem_dispositivo = true;
    const std::shared_ptr<const SomWav> som = som_carregado(m_trabalho + "/vira.wav");
    QVERIFY(som);
    TocadorSom t([&d] { return std::make_unique<SaidaDeTeste>(d); }, std::chrono::milliseconds(300));
    t.toca(som);
    QTRY_COMPARE(d.copia().size(), 1);
    t.toca(som);
    QTest::qWait(50);
    QCOMPARE(d.copia().size(), 1);
    QTest::qWait(300);
    d.sem_dispositivo = false;
    t.toca(som);
    QTRY_COMPARE(d.copia(), QStringList({"abre 1 8000 8", "abre 1 8000 8", "termina", "fecha 800"}));
}

// Ending the program in the middle of a ten-second cue does not wait for it.
void tst_toca_som::fim_no_meio_de_uma_deixa()
{
    toca_som("longo.wav");
    QTRY_VERIFY(diario->quadros() > 0);
    QElapsedTimer t;
    t.start();
    define_saida_som({});  // ends the player, as the program's exit does
    QVERIFY2(t.elapsed() < 5000, "the player waited for the cue to end");
    const QStringList l = diario->copia();
    QCOMPARE(l.value(1), QStringLiteral("corta"));
    QVERIFY(l.value(2).startsWith("fecha "));
}

// From a working directory without the file, the one beside the executable plays.
void tst_toca_som::do_diretorio_de_midia()
{
    const QString nome = "tst_toca_som_midia.wav";
    const QString caminho = QDir(Aplicacao::diretorio_midia()).filePath(nome);
    QVERIFY(grava_arquivo(caminho, wav_curto(400)));
    QVERIFY(QDir::setCurrent(m_midia));
    toca_som(nome.toStdString());
    QFile::remove(caminho);
    QCOMPARE(som_atual(), caminho);
    QTRY_COMPARE(diario->copia(), QStringList({"abre 1 8000 8", "termina", "fecha 400"}));
}

QTEST_MAIN(tst_toca_som)
#include "tst_toca_som.moc"
