// Sound cues: where a bare name is found, what reaches the sound device, and a new cue
// cutting off the last with a short fade. The device is a stand-in that plays in real time
// and keeps a log and the frames written.
#include "plataforma/som/desvanece.h"
#include "plataforma/som/toca_som.h"
#include "plataforma/som/tocador_som.h"
#include "plataforma/sistema/aplicacao.h"
#include "wav_de_teste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What the stand-in device saw, one line per call: "abre 1 8000 8", "termina", "corta",
// "fecha N" (N frames written since it was opened); and the bytes of each opening.
struct Diario
{
    std::mutex trava;
    QStringList linhas;
    std::size_t escritos = 0;
    std::vector<QByteArray> aberturas;
    std::atomic<bool> sem_dispositivo{false};
    std::atomic<std::size_t> retidos{0};  // what the device says it still holds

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
    QByteArray abertura(std::size_t i)
    {
        const std::lock_guard<std::mutex> t(trava);
        return i < aberturas.size() ? aberturas[i] : QByteArray();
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
        bytes_por_quadro = std::size_t(canais) * std::size_t(bits / 8);
        const std::lock_guard<std::mutex> t(diario.trava);
        diario.escritos = 0;
        if (diario.sem_dispositivo)
            return false;
        diario.aberturas.emplace_back();
        return true;
    }
    bool escreve(const std::uint8_t *q, std::size_t n) override
    {
        // As fast as a sound card takes them.
        std::this_thread::sleep_for(std::chrono::microseconds(n * 1000000 / std::size_t(taxa)));
        const std::lock_guard<std::mutex> t(diario.trava);
        diario.escritos += n;
        diario.aberturas.back().append(reinterpret_cast<const char *>(q), qsizetype(n * bytes_por_quadro));
        return true;
    }
    void termina() override { diario.anota(QStringLiteral("termina")); }
    std::size_t pendentes() override { return diario.retidos; }
    void corta() override { diario.anota(QStringLiteral("corta")); }
    void fecha() override { diario.anota(QStringLiteral("fecha %1").arg(diario.quadros())); }

private:
    Diario &diario;
    int taxa = 8000;
    std::size_t bytes_por_quadro = 1;
};

// `quadros` frames of a sine at half of full scale, one period every 100 frames (the
// second channel in opposite phase), starting from silence.
QByteArray wav_tom(int canais, int taxa, int bits, int quadros)
{
    QByteArray a;
    const double escala = bits == 8 ? 127.0 : std::ldexp(1.0, bits - 1) - 1;
    for (int i = 0; i < quadros; ++i)
        for (int c = 0; c < canais; ++c) {
            const double v = (c % 2 ? -0.5 : 0.5) * std::sin(2 * M_PI * i / 100.0);
            const std::int32_t x = std::int32_t(std::lround(v * escala)) + (bits == 8 ? 128 : 0);
            for (int b = 0; b < bits / 8; ++b)
                a.append(char(std::uint32_t(x) >> (8 * b)));
        }
    return wav(canais, taxa, bits, a);
}

// The log with "fecha N" as "fecha".
QStringList sem_numeros(QStringList l)
{
    for (QString &x : l)
        if (x.startsWith("fecha "))
            x = "fecha";
    return l;
}

// Samples (all channels, interleaved) in [-1, 1].
std::vector<double> amostras_de(const QByteArray &b, int bits)
{
    const int bps = bits / 8;
    std::vector<double> a(std::size_t(b.size() / bps));
    const auto *p = reinterpret_cast<const std::uint8_t *>(b.constData());
    for (std::size_t i = 0; i < a.size(); ++i, p += bps) {
        std::uint32_t u = 0;
        for (int k = 0; k < bps; ++k)
            u |= std::uint32_t(p[k]) << (8 * k);
        if (bits == 8)
            a[i] = (double(u) - 128) / 128;
        else
            a[i] = double(std::int32_t(u << (32 - bits)) >> (32 - bits)) / std::ldexp(1.0, bits - 1);
    }
    return a;
}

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
    void nova_deixa_corta_a_anterior_data();
    void nova_deixa_corta_a_anterior();
    void desvanecimento_data();
    void desvanecimento();
    void dispositivo_que_retem_data();
    void dispositivo_que_retem();
    void arquivo_lido_uma_vez();
    void sem_arquivo_tocavel_data();
    void sem_arquivo_tocavel();
    void sem_dispositivo();
    void sem_dispositivo_sem_biblioteca();
    void fim_no_meio_de_uma_deixa();
    void do_diretorio_de_midia();

private:
    QTemporaryDir m_raiz;
    QString m_trabalho, m_midia, m_dir_original;
    std::unique_ptr<Diario> diario;
    int m_tons = 0;  // files are read once per path: each tone gets a name of its own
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
    QVERIFY(grava_arquivo(m_trabalho + "/outro_formato.wav", wav_tom(1, 22050, 16, 2205)));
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

// A cue cut off plays on unchanged up to a fade of 5 to 10 ms that ends in silence, with no
// step larger than the sound's own (a cut dead in the middle of a wave clicks). A new cue
// of the same format follows in the same stream; one of another format gets the device
// opened again for it; the alert and the program's end leave silence.
void tst_toca_som::nova_deixa_corta_a_anterior_data()
{
    QTest::addColumn<int>("canais");
    QTest::addColumn<int>("taxa");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("corte");  // "mesmo", "outro" (format), "alerta", "fim"
    QTest::newRow("16-bit, by a cue of its format") << 1 << 44100 << 16 << "mesmo";
    QTest::newRow("8-bit, by a cue of its format") << 1 << 8000 << 8 << "mesmo";
    QTest::newRow("24-bit stereo, by a cue of another format") << 2 << 48000 << 24 << "outro";
    QTest::newRow("32-bit, by the alert") << 1 << 22050 << 32 << "alerta";
    QTest::newRow("16-bit stereo, by the program's end") << 2 << 44100 << 16 << "fim";
}

void tst_toca_som::nova_deixa_corta_a_anterior()
{
    QFETCH(int, canais);
    QFETCH(int, taxa);
    QFETCH(int, bits);
    QFETCH(QString, corte);
    ++m_tons;
    const QString tom_nome = QStringLiteral("tom%1.wav").arg(m_tons), novo_nome = QStringLiteral("novo%1.wav").arg(m_tons);
    const QByteArray tom = wav_tom(canais, taxa, bits, 3 * taxa);
    const QByteArray novo = corte == "outro" ? wav_tom(1, 8000, 8, 800) : wav_tom(canais, taxa, bits, taxa / 10);
    QVERIFY(grava_arquivo(m_trabalho + "/" + tom_nome, tom));
    QVERIFY(grava_arquivo(m_trabalho + "/" + novo_nome, novo));

    toca_som(tom_nome.toStdString());
    QTRY_VERIFY(diario->quadros() > std::size_t(taxa) / 5);
    if (corte == "fim")
        define_saida_som({});  // ends the player, as the program's exit does
    else
        toca_som(corte == "alerta" ? "tst_toca_som_nenhum.wav" : novo_nome.toStdString());

    QTRY_VERIFY_WITH_TIMEOUT(diario->copia().filter(QRegularExpression("^fecha ")).size() > 0, 10000);

    // The first stream: the old cue, and the new one after it when it follows there.
    std::vector<double> ouvido = amostras_de(diario->abertura(0), bits);
    const std::vector<double> original = amostras_de(tom.mid(44), bits);
    const std::vector<double> seguinte = amostras_de(novo.mid(44), bits);
    const bool segue = ouvido.size() > seguinte.size()
                       && std::equal(seguinte.begin(), seguinte.end(), ouvido.end() - long(seguinte.size()));
    if (segue)
        ouvido.resize(ouvido.size() - seguinte.size());
    QVERIFY(ouvido.size() % std::size_t(canais) == 0 && ouvido.size() < original.size());

    const std::size_t c = std::size_t(canais);
    std::size_t k = 0;  // first sample changed
    while (k < ouvido.size() && ouvido[k] == original[k])
        ++k;
    const std::size_t esvai = ouvido.size() / c - k / c;
    QVERIFY2(esvai >= std::size_t(taxa) * 5 / 1000 && esvai <= std::size_t(taxa) * 10 / 1000 + 1,
             qPrintable(QStringLiteral("a fade of %1 frames at %2 Hz").arg(esvai).arg(taxa)));
    double passo = 0;
    for (std::size_t i = k / c * c; i < ouvido.size(); ++i) {
        QVERIFY2(std::abs(ouvido[i]) <= std::abs(original[i]) && ouvido[i] * original[i] >= 0, qPrintable(QString::number(i)));
        const double depois = i + c < ouvido.size() ? ouvido[i + c] : 0.0;  // silence after the last frame
        passo = std::max(passo, std::abs(depois - ouvido[i]));
    }
    for (std::size_t i = ouvido.size() - c; i < ouvido.size(); ++i)
        QCOMPARE(ouvido[i], 0.0);
    // The tone's own largest step is 0.031.
    QVERIFY2(passo <= 0.05, qPrintable(QString::number(passo)));

    const QString abre = QStringLiteral("abre %1 %2 %3").arg(canais).arg(taxa).arg(bits);
    QStringList esperado = {abre, "termina", "fecha"};
    if (corte == "mesmo")
        esperado = QStringList{abre, "termina", "termina", "fecha"};
    else if (corte == "outro")
        esperado << QStringList{"abre 1 8000 8", "termina", "fecha"};
    QTRY_COMPARE_WITH_TIMEOUT(sem_numeros(diario->copia()), esperado, 10000);
    QCOMPARE(segue, corte == "mesmo");
    if (corte == "outro")
        QCOMPARE(diario->abertura(1), novo.mid(44));
}

// The fade alone: every format, the extremes of each, a cue ending before the fade does.
void tst_toca_som::desvanecimento_data()
{
    QTest::addColumn<int>("canais");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("amostras");
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("pedidos");
    QTest::addColumn<int>("quadros");  // frames given back
    const QByteArray oito("\x00\xff\x80\x01\xfe\x00\xff\x7f", 8);
    const QByteArray dezesseis("\x00\x80\xff\x7f\x00\x80\xff\x7f\x34\x12\xcb\xed", 12);
    const QByteArray vinte_e_quatro("\x00\x00\x80\xff\xff\x7f\x00\x00\x80\xff\xff\x7f\x10\x20\x30\xff\xff\xff", 18);
    const QByteArray trinta_e_dois("\x00\x00\x00\x80\xff\xff\xff\x7f\x00\x00\x00\x80\xff\xff\xff\x7f", 16);
    QTest::newRow("8-bit, to the middle value") << 1 << 8 << oito << 0 << 8 << 8;
    QTest::newRow("16-bit, extremes") << 1 << 16 << dezesseis << 0 << 6 << 6;
    QTest::newRow("24-bit stereo, extremes") << 2 << 24 << vinte_e_quatro << 0 << 3 << 3;
    QTest::newRow("32-bit, extremes") << 1 << 32 << trinta_e_dois << 0 << 4 << 4;
    QTest::newRow("fewer frames left than asked") << 1 << 16 << dezesseis << 4 << 10 << 2;
    QTest::newRow("from the last frame") << 1 << 8 << oito << 7 << 5 << 1;
    QTest::newRow("past the end") << 1 << 8 << oito << 9 << 5 << 0;
}

void tst_toca_som::desvanecimento()
{
    QFETCH(int, canais);
    QFETCH(int, bits);
    QFETCH(QByteArray, amostras);
    QFETCH(int, de);
    QFETCH(int, pedidos);
    QFETCH(int, quadros);
    SomWav som;
    som.canais = canais;
    som.taxa = 8000;
    som.bits = bits;
    som.amostras.assign(amostras.begin(), amostras.end());
    const std::vector<std::uint8_t> r = desvanece(som, std::size_t(de), std::size_t(pedidos));
    const std::size_t bpq = som.bytes_por_quadro();
    QCOMPARE(r.size(), std::size_t(quadros) * bpq);
    if (quadros == 0)
        return;
    const QByteArray feito(reinterpret_cast<const char *>(r.data()), qsizetype(r.size()));
    const std::vector<double> antes = amostras_de(amostras.mid(de * int(bpq), quadros * int(bpq)), bits);
    const std::vector<double> depois = amostras_de(feito, bits);
    double ganho_anterior = 1;
    for (std::size_t i = 0; i < depois.size(); ++i) {
        // Never beyond the sample, never across zero, and the gain only falls.
        QVERIFY2(std::abs(depois[i]) <= std::abs(antes[i]) && depois[i] * antes[i] >= 0, qPrintable(QString::number(i)));
        if (std::abs(antes[i]) > 0.1) {
            const double ganho = depois[i] / antes[i];
            QVERIFY2(ganho <= ganho_anterior + 0.01, qPrintable(QString::number(i)));
            ganho_anterior = ganho;
        }
    }
    for (std::size_t i = depois.size() - std::size_t(canais); i < depois.size(); ++i)
        QCOMPARE(depois[i], 0.0);
    if (quadros > 1)
        QVERIFY(depois.front() != 0.0 || antes.front() == 0.0);  // the start is kept
}

// A cue of another format waits until what the device holds has played out, so nothing
// audible is dropped; a device that never says it is empty is cut after a while, and the
// next cue still plays.
void tst_toca_som::dispositivo_que_retem_data()
{
    QTest::addColumn<bool>("esvazia");
    QTest::newRow("the device empties") << true;
    QTest::newRow("the device never says it is empty") << false;
}

void tst_toca_som::dispositivo_que_retem()
{
    QFETCH(bool, esvazia);
    diario->retidos = 8000;  // a second at 8 kHz
    toca_som("longo.wav");
    QTRY_VERIFY(diario->quadros() > 0);
    toca_som("outro_formato.wav");
    QTRY_COMPARE(diario->copia(), QStringList({"abre 1 8000 8", "termina"}));
    QTest::qWait(200);
    QCOMPARE(diario->copia().size(), 2);  // still waiting for what the device holds
    QStringList esperado = {"abre 1 8000 8", "termina", "fecha", "abre 1 22050 16", "termina", "fecha"};
    if (esvazia)
        diario->retidos = 0;
    else
        esperado = QStringList{"abre 1 8000 8", "termina", "corta", "fecha", "abre 1 22050 16", "termina", "corta", "fecha"};
    QTRY_COMPARE_WITH_TIMEOUT(sem_numeros(diario->copia()), esperado, 10000);
    QCOMPARE(diario->copia().last(), QStringLiteral("fecha 2205"));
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
    // The same format: it follows its own fade in the same stream.
    const std::size_t antes = diario->quadros();
    QTRY_COMPARE(diario->copia(), QStringList({"abre 1 8000 8", "termina"}));
    QTRY_VERIFY(diario->quadros() > antes + 800);
    QCOMPARE(diario->copia().size(), 2);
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
    QCOMPARE(diario->copia().at(1), QStringLiteral("termina"));  // after its fade
    QVERIFY(diario->copia().at(2).startsWith("fecha "));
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
    // A pause long beside how late a busy machine runs the player's thread.
    constexpr qint64 pausa_ms = 1000;
    TocadorSom t([&d] { return std::make_unique<SaidaDeTeste>(d); }, std::chrono::milliseconds(pausa_ms));
    QElapsedTimer antes_da_falha;
    antes_da_falha.start();
    t.toca(som);
    QTRY_COMPARE(d.copia().size(), 1);
    t.toca(som);
    QTest::qWait(50);
    QCOMPARE(d.copia().size(), 1);
    // Past the pause, which the failure started.
    QTRY_VERIFY_WITH_TIMEOUT(antes_da_falha.hasExpired(pausa_ms), 2 * pausa_ms);
    d.sem_dispositivo = false;
    t.toca(som);
    QTRY_COMPARE(d.copia(), QStringList({"abre 1 8000 8", "abre 1 8000 8", "termina", "fecha 800"}));
}

// With the real output and no sound device, ALSA's library is loaded for each try and let go
// once the try has failed: nothing of it stays mapped while the game runs silent.
void tst_toca_som::sem_dispositivo_sem_biblioteca()
{
    if (cria_saida_alsa()->abre(1, 8000, 8))
        QSKIP("this machine has a sound device");
    QVERIFY(!alsa_carregada());
    toca_som("vira.wav");  // read through the stand-in device
    const std::shared_ptr<const SomWav> som = som_carregado(m_trabalho + "/vira.wav");
    QVERIFY(som);
    const int antes = alsa_cargas();
    TocadorSom t(cria_saida_alsa, std::chrono::milliseconds(200));
    t.toca(som);
    QTRY_VERIFY(alsa_cargas() > antes);
    QTRY_VERIFY(!alsa_carregada());
    QFile mapas(QStringLiteral("/proc/self/maps"));
    QVERIFY(mapas.open(QIODevice::ReadOnly));
    const QByteArray m = mapas.readAll();
    // A plugin ALSA loaded for the try (a sound server's) keeps the library it links.
    if (!m.contains("libasound_module"))
        QVERIFY2(!m.contains("libasound.so"), "ALSA's library is still mapped");
    // The next try, after the pause, loads it again.
    QTest::qWait(250);
    t.toca(som);
    QTRY_VERIFY(alsa_cargas() > antes + 1);
    QTRY_VERIFY(!alsa_carregada());
}

// Ending the program in the middle of a ten-second cue does not wait for it (only for its fade).
void tst_toca_som::fim_no_meio_de_uma_deixa()
{
    toca_som("longo.wav");
    QTRY_VERIFY(diario->quadros() > 0);
    QElapsedTimer t;
    t.start();
    define_saida_som({});  // ends the player, as the program's exit does
    QVERIFY2(t.elapsed() < 5000, "the player waited for the cue to end");
    const QStringList l = diario->copia();
    QCOMPARE(l.size(), 3);
    QCOMPARE(l.value(1), QStringLiteral("termina"));
    QVERIFY(l.value(2).startsWith("fecha "));
    QVERIFY(l.value(2).section(' ', 1).toInt() < 80000);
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
