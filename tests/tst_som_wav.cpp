// Reading a cue's samples: every WAV layout the player takes, every way a file can fail
// to be one, and every truncation of a good file.
#include "regras/midia/som_wav.h"
#include "wav_de_teste.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An empty QByteArray still gives a non-null pointer here, so the "empty" row tests a length of 0.
// The null pointer has its own check in cada_corte_recusado().
std::optional<SomWav> decodifica(const QByteArray &b)
{
    return decodifica_wav(reinterpret_cast<const std::uint8_t *>(b.constData()), std::size_t(b.size()));
}

QByteArray amostras(int bytes)
{
    QByteArray a;
    // 7 and 256 share no factor, so the bytes (3, 10, 17, ...) do not repeat within 256. A read
    // that starts at the wrong offset therefore compares unequal.
    for (int i = 0; i < bytes; ++i)
        a.append(char((i * 7 + 3) & 0xff));
    return a;
}

// The bytes of `b` from `pos` on replaced by `por`.
QByteArray troca(QByteArray b, int pos, const QByteArray &por)
{
    // As many bytes go out as come in, so later offsets hold as long as `por` fits inside `b`.
    b.replace(pos, por.size(), por);
    return b;
}

} // namespace

class tst_som_wav : public QObject
{
    Q_OBJECT
private slots:
    void aceitos_data();
    void aceitos();
    void recusados_data();
    void recusados();
    void cada_corte_recusado();
    void arquivos();
};

void tst_som_wav::aceitos_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<int>("canais");
    QTest::addColumn<int>("taxa");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("esperadas");

    // 48 bytes make whole frames in the five plain layouts below, for example 8 frames of 6 bytes
    // in 24-bit stereo.
    const QByteArray a = amostras(48);
    QTest::newRow("8-bit mono") << wav(1, 8000, 8, a) << 1 << 8000 << 8 << a;
    QTest::newRow("16-bit mono 44.1 kHz") << wav(1, 44100, 16, a) << 1 << 44100 << 16 << a;
    QTest::newRow("16-bit stereo") << wav(2, 22050, 16, a) << 2 << 22050 << 16 << a;
    QTest::newRow("24-bit stereo") << wav(2, 48000, 24, a) << 2 << 48000 << 24 << a;
    QTest::newRow("32-bit mono") << wav(1, 96000, 32, a) << 1 << 96000 << 32 << a;
    QTest::newRow("odd chunk padded before the samples")
        << wav(1, 8000, 8, a, pedaco_wav("LIST", "abc")) << 1 << 8000 << 8 << a;
    QTest::newRow("bytes after the samples ignored")
        << wav(1, 8000, 8, a, {}, pedaco_wav("JUNK", QByteArray(100, 'x')) + "garbage") << 1 << 8000 << 8 << a;
    // A frame here is 2 channels of 2 bytes. The 51 bytes hold 12 frames and 3 bytes over, so 48
    // are expected back.
    QTest::newRow("a broken frame at the end is dropped")
        << wav(2, 8000, 16, a + "xyz") << 2 << 8000 << 16 << a;
    // 49 bytes get a pad byte from the builder, and chopped(1) takes it off again, leaving the
    // file to end on "z".
    QTest::newRow("odd-length samples, unpadded, at the very end")
        << wav(1, 8000, 8, a + "z").chopped(1) << 1 << 8000 << 8 << a + "z";
    QTest::newRow("RIFF size field wrong")
        << troca(wav(1, 8000, 8, a), 4, QByteArray("\xff\xff\xff\x7f", 4)) << 1 << 8000 << 8 << a;
    // With 18 bytes instead of 16, "data" is found only by stepping over the chunk's stated size.
    QByteArray fmt_longo = formato_wav(1, 8000, 8) + QByteArray(2, '\0');
    QByteArray longo("WAVE");
    longo += pedaco_wav("fmt ", fmt_longo) + pedaco_wav("data", a);
    QTest::newRow("format chunk with extra bytes")
        << QByteArray("RIFF") + QByteArray(4, '\0') + longo << 1 << 8000 << 8 << a;
}

void tst_som_wav::aceitos()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(int, canais);
    QFETCH(int, taxa);
    QFETCH(int, bits);
    QFETCH(QByteArray, esperadas);
    const std::optional<SomWav> s = decodifica(arquivo);
    // QVERIFY returns from the test on failure, so the dereferences below need a value here.
    QVERIFY(s);
    QCOMPARE(s->canais, canais);
    QCOMPARE(s->taxa, taxa);
    QCOMPARE(s->bits, bits);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(s->amostras.data()), qsizetype(s->amostras.size())),
             esperadas);
    QCOMPARE(s->quadros(), std::size_t(esperadas.size()) / std::size_t(canais * bits / 8));
}

void tst_som_wav::recusados_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    const QByteArray a = amostras(40);
    const QByteArray bom = wav(1, 8000, 8, a);
    // Wraps a format chunk in an otherwise good file, so that only the format can cause the
    // refusal. The zero RIFF size is no cause: an accepted row above has it too.
    const auto so_fmt = [&](const QByteArray &fmt) {
        QByteArray b("RIFF");
        poe32(b, 0);
        return b + "WAVE" + pedaco_wav("fmt ", fmt) + pedaco_wav("data", a);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << troca(bom, 0, "RIFX");
    QTest::newRow("not WAVE") << troca(bom, 8, "AVI ");
    QTest::newRow("header only") << bom.left(12);
    QTest::newRow("no format chunk") << QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE" + pedaco_wav("data", a);
    QTest::newRow("no data chunk") << QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE"
                                           + pedaco_wav("fmt ", formato_wav(1, 8000, 8));
    // The first 14 bytes stop just before the bits-per-sample field.
    QTest::newRow("format chunk too short") << so_fmt(formato_wav(1, 8000, 8).left(14));
    QTest::newRow("float samples") << so_fmt(formato_wav(1, 8000, 32, 3));
    QTest::newRow("extensible format") << so_fmt(formato_wav(1, 8000, 16, 0xfffe));
    QTest::newRow("ADPCM") << so_fmt(formato_wav(1, 8000, 4, 2));
    QTest::newRow("no channel") << so_fmt(formato_wav(0, 8000, 8));
    QTest::newRow("nine channels") << so_fmt(formato_wav(9, 8000, 8));
    QTest::newRow("12-bit samples") << so_fmt(formato_wav(1, 8000, 12));
    QTest::newRow("rate 0") << so_fmt(formato_wav(1, 0, 8));
    QTest::newRow("rate 4 GHz") << so_fmt(formato_wav(1, -1, 8));
    QByteArray alinhamento = formato_wav(2, 8000, 16);
    // Byte 12 is the low byte of the block size. 16-bit stereo needs 4 there, so 3 contradicts the
    // other fields.
    alinhamento[12] = 3;
    QTest::newRow("block size not a frame") << so_fmt(alinhamento);
    QTest::newRow("no samples") << wav(1, 8000, 8, QByteArray());
    QTest::newRow("less than one frame") << wav(2, 8000, 16, "abc");
    QByteArray enorme = bom;
    // The size becomes 0xfffffff0, little-endian. Added in 32 bits to the samples' offset, 44, it
    // would wrap to 28 and seem to fit.
    enorme.replace(enorme.indexOf("data") + 4, 4, QByteArray("\xf0\xff\xff\xff", 4));
    QTest::newRow("data chunk longer than the file") << enorme;
    QByteArray fmt_enorme = bom;
    // Offset 16 is the size of the first chunk. 0xffffffff is odd, so rounding it up to even in 32
    // bits would give 0.
    fmt_enorme.replace(16, 4, QByteArray("\xff\xff\xff\xff", 4));
    QTest::newRow("format chunk longer than the file") << fmt_enorme;
}

void tst_som_wav::recusados()
{
    QFETCH(QByteArray, arquivo);
    QVERIFY(!decodifica(arquivo));
}

// Cut anywhere before its last byte, a file is no cue.
void tst_som_wav::cada_corte_recusado()
{
    // The samples come last and have an even length. With an odd one, the cut that removes only
    // the pad byte would be accepted, as a row in aceitos_data() shows.
    const QByteArray bom = wav(1, 8000, 16, amostras(64), pedaco_wav("LIST", "info"));
    // The whole file must pass first, or the refusals below would prove nothing about the cuts.
    QVERIFY(decodifica(bom));
    for (int n = 0; n < bom.size(); ++n)
        if (decodifica(bom.left(n)))
            QFAIL(qPrintable(QStringLiteral("accepted when cut to %1 bytes").arg(n)));
    QVERIFY(!decodifica_wav(nullptr, 100));
}

void tst_som_wav::arquivos()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray a = amostras(80);
    QVERIFY(grava_arquivo(dir.filePath("bom.wav"), wav(1, 8000, 8, a)));
    const std::optional<SomWav> s = le_wav(dir.filePath("bom.wav").toStdString());
    QVERIFY(s && s->quadros() == 80);

    QVERIFY(!le_wav(dir.filePath("nenhum.wav").toStdString()));
    // A directory with a cue's name exists as a path but has no samples to read.
    QVERIFY(QDir(dir.path()).mkdir("pasta.wav"));
    QVERIFY(!le_wav(dir.filePath("pasta.wav").toStdString()));
    QVERIFY(grava_arquivo(dir.filePath("vazio.wav"), {}));
    QVERIFY(!le_wav(dir.filePath("vazio.wav").toStdString()));

    // Over the limit: refused without being read (sparse, so it costs no disk).
    QFile grande(dir.filePath("grande.wav"));
    QVERIFY(grande.open(QIODevice::WriteOnly));
    QVERIFY(grande.write(wav(1, 8000, 8, a)) > 0);
    // The start of the file is still a good WAV, so its size alone can cause the refusal.
    QVERIFY(grande.resize(qint64(limites_wav::arquivo_maximo) + 1));
    // Closing writes out what QFile still buffers before le_wav() opens the path for itself.
    grande.close();
    QVERIFY(!le_wav(grande.fileName().toStdString()));
    // At the limit, the trailing bytes are ignored.
    QVERIFY(QFile::resize(grande.fileName(), qint64(limites_wav::arquivo_maximo)));
    // The limit itself is allowed. The data chunk's own size bounds the samples, so 80 bytes of
    // 8-bit mono still give 80 frames.
    const std::optional<SomWav> g = le_wav(grande.fileName().toStdString());
    QVERIFY(g && g->quadros() == 80);
}

QTEST_GUILESS_MAIN(tst_som_wav)
#include "tst_som_wav.moc"
