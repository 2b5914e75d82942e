// The AVI reader: every accepted layout decodes to exact pixels, and every
// malformed file gives an error naming the file, never a crash or over-read.
#include "fixture_avi.h"
#include "plataforma/imagens/leitor_avi.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using fixture_avi::Avi;
using fixture_avi::dib;
using Quadros = std::vector<std::vector<uint32_t>>;
// QTest::addColumn and QFETCH carry table values in a QVariant, so the Quadros column needs this
// registration. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Quadros)

namespace {

// Pixels are 0xAARRGGBB with alpha 0xff, and the decoded frames are compared with them bit for
// bit, alpha included.
constexpr uint32_t R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, W = 0xffffffff, K = 0xff000000,
                   Y = 0xffffff00, C = 0xff00ffff;
const std::vector<uint32_t> quadro_a = {R, G, B, W, K, Y};  // 3 x 2, top row first
const std::vector<uint32_t> quadro_b = {Y, K, W, B, G, R};
// Indexes 0 to 5 are K, R, G, B, W, Y as 0x00RRGGBB. The RLE8 bytes and the palette change below
// refer to these positions, so reordering the entries breaks both.
const std::vector<uint32_t> paleta = {0x000000, 0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0xffff00};

// Builds a 3 x 2 file holding quadro_a and then quadro_b. The palette has to be set before the
// frames, because dib receives a.paleta; at 24 and 32 bits it stays empty.
Avi avi_rgb(int bits, bool de_cima)
{
    Avi a;
    a.bits = uint16_t(bits);
    // A negative height marks rows stored top first, a positive one bottom first. It must agree
    // with the de_cima given to dib, or the picture would come out upside down.
    a.altura = de_cima ? -2 : 2;
    if (bits == 8)
        a.paleta = paleta;
    a.quadros = {dib(quadro_a, 3, 2, bits, de_cima, a.paleta), dib(quadro_b, 3, 2, bits, de_cima, a.paleta)};
    return a;
}

// RLE8 over the palette above, bottom line first:
// frame 1 - line 0 an absolute run W K Y (padded), line 1 three one-pixel runs R G B;
// frame 2 - a delta to the top right pixel, which turns white;
// frame 3 - two yellows on line 0 (its third pixel left as it was), three reds on line 1.
Avi avi_rle8()
{
    using namespace std::string_literals;
    Avi a;
    a.bits = 8;
    a.compressao = 1;
    a.paleta = paleta;
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one. In
    // frame 1, 00 03 announces three literal indexes, 04 00 05, and one 00 pads them to an even
    // count; 00 00 ends the line, 01 01 is one pixel of index 1, and 00 01 ends the picture. In
    // frame 2, 00 02 02 01 moves two pixels right and one line up.
    a.quadros = {"\x00\x03\x04\x00\x05\x00"s "\x00\x00"s "\x01\x01\x01\x02\x01\x03"s "\x00\x01"s,
                 "\x00\x02\x02\x01"s "\x01\x04"s "\x00\x01"s,
                 "\x02\x05\x00\x00"s "\x03\x01"s "\x00\x01"s};
    return a;
}

// The length is passed explicitly because the file is full of zero bytes.
QByteArray bytes(const Avi &a)
{
    const std::string s = a.bytes();
    return QByteArray(s.data(), qsizetype(s.size()));
}

FilmeAvi decodifica(const QByteArray &b, const std::string &nome = "teste.avi")
{
    return decodifica_avi(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()), nome);
}

// Offset of the data of the first chunk or list with this id.
qsizetype dados_de(const QByteArray &b, const char *id)
{
    // This is a plain byte search, not a walk through the chunks, so the first match anywhere
    // counts. The 8 skips the id and its 32-bit size, which is why callers reach the size field at
    // the result minus 4.
    const qsizetype p = b.indexOf(QByteArray(id, 4));
    Q_ASSERT(p >= 0);
    return p + 8;
}

void poe_u32(QByteArray &b, qsizetype pos, uint32_t v)
{
    // RIFF numbers are little-endian: 300 is written as 2c 01 00 00.
    for (int i = 0; i < 4; ++i)
        b[pos + i] = char((v >> (8 * i)) & 0xff);
}

void poe_u16(QByteArray &b, qsizetype pos, uint16_t v)
{
    b[pos] = char(v & 0xff);
    b[pos + 1] = char(v >> 8);
}

} // namespace

// Qt Test runs each _data slot before the slot it is named after, then calls that slot once per
// row. The slots without a _data partner run once.
class tst_leitor_avi : public QObject
{
    Q_OBJECT
private slots:
    void decodifica_data();
    void decodifica();
    void malformado_data();
    void malformado();
    void truncado_em_cada_posicao();
    void tamanhos_riff_menores();
    void arquivo_no_disco();
};

void tst_leitor_avi::decodifica_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<Quadros>("esperado");

    // Most rows share this expected result, since the layouts differ only in how the same two
    // pictures are stored.
    const Quadros ab = {quadro_a, quadro_b};
    QTest::newRow("24-bit bottom-up, padded rows") << bytes(avi_rgb(24, false)) << ab;
    QTest::newRow("24-bit top-down") << bytes(avi_rgb(24, true)) << ab;
    QTest::newRow("32-bit bottom-up, unused byte ignored") << bytes(avi_rgb(32, false)) << ab;
    QTest::newRow("32-bit top-down") << bytes(avi_rgb(32, true)) << ab;
    QTest::newRow("8-bit palette bottom-up") << bytes(avi_rgb(8, false)) << ab;
    QTest::newRow("8-bit palette top-down") << bytes(avi_rgb(8, true)) << ab;

    Avi sem_indice = avi_rgb(24, false);
    sem_indice.idx1 = false;
    QTest::newRow("no idx1") << bytes(sem_indice) << ab;

    Avi dc = avi_rgb(24, true);
    dc.sufixo = "dc";
    dc.junk = true;
    dc.rec = true;
    QTest::newRow("##dc in LIST rec with JUNK") << bytes(dc) << ab;

    Avi ffmpeg = avi_rgb(24, true);
    ffmpeg.sufixo = "dc";
    ffmpeg.ffmpeg = true;
    QTest::newRow("as ffmpeg writes raw video") << bytes(ffmpeg) << ab;

    Avi audio = avi_rgb(24, false);
    audio.audio = true;
    QTest::newRow("video as second stream, audio chunks skipped") << bytes(audio) << ab;

    // A 24-bit row of three pixels takes 9 bytes, padded to 12. Here the frame is 18 bytes instead
    // of 24 and must still decode, while the 12-byte frame in malformado_data must not.
    Avi sem_preenchimento = avi_rgb(24, false);
    sem_preenchimento.quadros = {dib(quadro_a, 3, 2, 24, false, {}, false)};
    QTest::newRow("rows left unpadded") << bytes(sem_preenchimento) << Quadros{quadro_a};

    // A chunk of zero length means no change since the previous frame, so two stored pictures
    // yield three frames.
    Avi repete = avi_rgb(24, false);
    repete.quadros.insert(repete.quadros.begin() + 1, std::string());
    QTest::newRow("empty chunk repeats the frame") << bytes(repete) << Quadros{quadro_a, quadro_a, quadro_b};

    QTest::newRow("RLE8 runs, absolute, end of line, delta")
        << bytes(avi_rle8()) << Quadros{quadro_a, {R, G, W, W, K, Y}, {R, R, R, Y, Y, Y}};

    Avi troca = avi_rgb(8, false);
    // Both frames hold identical indexes, so any difference between the decoded frames can come
    // only from the palette change.
    troca.quadros = {troca.quadros[0], troca.quadros[0]};
    // Entry 1 (red) becomes cyan from the second frame on: red, green, blue, flags.
    troca.paletas = {{1, std::string("\x01\x01\x00\x00\x00\xff\xff\x00", 8)}};
    QTest::newRow("8-bit palette change") << bytes(troca) << Quadros{quadro_a, {C, G, B, W, K, Y}};
}

void tst_leitor_avi::decodifica()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(Quadros, esperado);
    // The :: is needed: inside this slot the bare name would find the member decodifica, which
    // takes no arguments.
    const FilmeAvi f = ::decodifica(arquivo);
    QCOMPARE(f.largura, 3);
    QCOMPARE(f.altura, 2);
    QCOMPARE(f.microssegundos_por_quadro, 66666);
    // QCOMPARE leaves the slot on a mismatch, so the loop below can't index past the end of
    // f.quadros. The size check on each frame guards the pixel loop in the same way.
    QCOMPARE(f.quadros.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        QVERIFY2(f.quadros[i].size() == 6, qPrintable(QString("frame %1").arg(i + 1)));
        for (size_t p = 0; p < 6; ++p)
            QVERIFY2(f.quadros[i][p] == esperado[i][p],
                     qPrintable(QString("frame %1 pixel %2: %3, expected %4")
                                    .arg(i + 1).arg(p).arg(f.quadros[i][p], 8, 16).arg(esperado[i][p], 8, 16)));
    }
}

void tst_leitor_avi::malformado_data()
{
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<QString>("falta");  // part of the message that names the fault

    const QByteArray bom = bytes(avi_rgb(24, false));
    const QByteArray bom8 = bytes(avi_rgb(8, false));
    // These offsets hold for bom only; rows that start from another file look theirs up again with
    // dados_de.
    const qsizetype strf = dados_de(bom, "strf"), avih = dados_de(bom, "avih"), strh = dados_de(bom, "strh");
    // Takes the array by value, so each row damages its own copy and bom stays intact for the next
    // one.
    auto muda = [](QByteArray b, auto f) { f(b); return b; };

    QTest::newRow("empty") << QByteArray() << "too short";
    QTest::newRow("RIFX") << muda(bom, [](QByteArray &b) { b.replace(0, 4, "RIFX"); }) << "not a RIFF AVI";
    QTest::newRow("WAVE form") << muda(bom, [](QByteArray &b) { b.replace(8, 4, "WAVE"); }) << "not a RIFF AVI";
    QTest::newRow("RIFF size past the end") << muda(bom, [](QByteArray &b) { poe_u32(b, 4, 0xfffffff0); }) << "truncated";
    // Offsets from strf follow the bitmap header: 0 header size, 4 width, 8 height, 14 bits per
    // pixel, 16 compression, 32 colours used.
    QTest::newRow("width 0") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf + 4, 0); }) << "width";
    QTest::newRow("width 5000") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf + 4, 5000); }) << "width";
    QTest::newRow("negative width") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf + 4, uint32_t(-3)); }) << "width";
    QTest::newRow("height 0") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf + 8, 0); }) << "height";
    QTest::newRow("height -5000") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf + 8, uint32_t(-5000)); }) << "height";
    // -2147483648 has no positive 32-bit counterpart, so negating it before the range check would
    // overflow.
    QTest::newRow("height INT_MIN") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf + 8, 0x80000000u); }) << "height";
    QTest::newRow("16-bit") << muda(bom, [&](QByteArray &b) { poe_u16(b, strf + 14, 16); }) << "bit depth";
    QTest::newRow("4-bit") << muda(bom, [&](QByteArray &b) { poe_u16(b, strf + 14, 4); }) << "bit depth";
    QTest::newRow("XVID compression") << muda(bom, [&](QByteArray &b) { b.replace(strf + 16, 4, "XVID"); }) << "compression 'XVID'";
    QTest::newRow("RLE8 with 24 bits") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf + 16, 1); }) << "RLE8";
    QTest::newRow("RLE8 top-down") << muda(bytes(avi_rle8()), [&](QByteArray &b) { poe_u32(b, dados_de(b, "strf") + 8, uint32_t(-2)); }) << "top-down";
    QTest::newRow("header size 1000") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf, 1000); }) << "header size";
    QTest::newRow("header size 12") << muda(bom, [&](QByteArray &b) { poe_u32(b, strf, 12); }) << "header size";
    QTest::newRow("300 colours") << muda(bom8, [&](QByteArray &b) { poe_u32(b, dados_de(b, "strf") + 32, 300); }) << "palette";
    // 200 is a legal count for 8 bits, but the file was built with a palette of only six colours.
    QTest::newRow("palette cut short") << muda(bom8, [&](QByteArray &b) { poe_u32(b, dados_de(b, "strf") + 32, 200); }) << "palette";
    QTest::newRow("absurd frame count") << muda(bom, [&](QByteArray &b) { poe_u32(b, avih + 16, 0x7fffffff); }) << "frame count";
    QTest::newRow("absurd stream length") << muda(bom, [&](QByteArray &b) { poe_u32(b, strh + 32, 1000000); }) << "stream length";
    // In 32-bit arithmetic, the chunk's offset plus this size would wrap round to a small number
    // and look as if it fitted.
    QTest::newRow("frame chunk size huge") << muda(bom, [&](QByteArray &b) { poe_u32(b, dados_de(b, "00db") - 4, 0xfffffff0); }) << "'00db'";
    // A list's size includes its four-byte type, so 4 is the smallest possible value.
    QTest::newRow("list size under 4") << muda(bom, [&](QByteArray &b) { poe_u32(b, dados_de(b, "LIST") - 4, 2); }) << "too short";
    QTest::newRow("avih too short") << muda(bom, [&](QByteArray &b) { b.replace(avih - 8, 4, "xxxx"); b.insert(avih - 8, QByteArray("avih\x08\0\0\0\0\0\0\0\0\0\0\0", 16)); poe_u32(b, 4, uint32_t(b.size() - 8)); poe_u32(b, 16, uint32_t(dados_de(b, "strl") + 4 - 20)); }) << "avih";
    // Renaming a chunk leaves its size alone, so the rest of the file can still be walked and only
    // this chunk is missing.
    QTest::newRow("no avih") << muda(bom, [&](QByteArray &b) { b.replace(avih - 8, 4, "xxxx"); }) << "avih";
    QTest::newRow("no strf") << muda(bom, [&](QByteArray &b) { b.replace(strf - 8, 4, "xxxx"); }) << "format";
    QTest::newRow("no video stream") << muda(bom, [&](QByteArray &b) { b.replace(strh, 4, "auds"); }) << "no video";
    QTest::newRow("no movi") << muda(bom, [&](QByteArray &b) { b.replace(b.indexOf("movi"), 4, "mova"); }) << "movi";
    // Two replacements for two frames: once the first is renamed, indexOf finds the second. Both
    // then belong to stream 1, which isn't the video stream.
    QTest::newRow("no frames") << muda(bom, [&](QByteArray &b) { b.replace(b.indexOf("00db"), 4, "01db"); b.replace(b.indexOf("00db"), 4, "01db"); }) << "no video frames";
    QTest::newRow("frame half its size") << muda(bom, [&](QByteArray &b) { poe_u32(b, dados_de(b, "00db") - 4, 12); }) << "needs 24";

    // An empty chunk repeats the previous frame, and here there is none to repeat.
    Avi primeiro_vazio = avi_rgb(24, false);
    primeiro_vazio.quadros[0].clear();
    QTest::newRow("first frame empty") << bytes(primeiro_vazio) << "first frame";

    using namespace std::string_literals;
    Avi rle = avi_rle8();
    // 00 05 promises five literal indexes, but only two bytes follow.
    rle.quadros = {"\x00\x05\x01\x02"s};
    QTest::newRow("RLE8 absolute run past the chunk") << bytes(rle) << "run cut short";
    // After one pixel, the delta 00 02 has its horizontal step but no vertical one.
    rle.quadros = {"\x01\x01\x00\x02\x01"s};
    QTest::newRow("RLE8 delta past the chunk") << bytes(rle) << "delta cut short";

    Avi muitos = avi_rgb(24, false);
    muitos.largura = 1;
    muitos.altura = 1;
    muitos.idx1 = false;
    muitos.quadros.assign(10001, std::string());
    // One 24-bit pixel is 3 bytes, padded to 4. The other 10000 frames are empty repeats, so the
    // file stays small.
    muitos.quadros[0] = std::string(4, '\0');
    // The two declared counts are zeroed so that the limit is met while counting the chunks
    // themselves, not by the header checks tested above.
    QTest::newRow("10001 frames") << muda(bytes(muitos), [](QByteArray &b) { poe_u32(b, dados_de(b, "avih") + 16, 0); poe_u32(b, dados_de(b, "strh") + 32, 0); }) << "more than 10000 frames";

    Avi grande = avi_rle8();
    grande.largura = 4096;
    grande.altura = 4096;
    // Two bytes of RLE8 and an empty repeat stand for 2 x 4096 x 4096 = 33554432 pixels. The total
    // has to be limited, since neither the file size nor a single dimension gives it away.
    grande.quadros = {"\x00\x01"s, ""};
    QTest::newRow("too many pixels in all") << bytes(grande) << "too large";

    QByteArray fundo(12, 'R');
    // A RIFF size of 4 covers just the form type, so the file is consistent but has no chunks. The
    // explicit 12 keeps the zero bytes.
    fundo.replace(0, 12, QByteArray("RIFF\x04\0\0\0AVI ", 12));
    QTest::newRow("RIFF holding nothing") << fundo << "avih";
}

void tst_leitor_avi::malformado()
{
    QFETCH(QByteArray, arquivo);
    QFETCH(QString, falta);
    try {
        ::decodifica(arquivo, "/jogo/quebrado.avi");
        // Reached only if decoding returned normally, which for these rows is the failure.
        QFAIL("no error");
    } catch (const ErroAvi &e) {
        const QString texto = QString::fromUtf8(e.what());
        QVERIFY2(texto.contains("/jogo/quebrado.avi"), qPrintable(texto));
        QVERIFY2(texto.contains(falta), qPrintable(texto));
    }
}

// Cutting a good file anywhere leaves a RIFF size past the end.
void tst_leitor_avi::truncado_em_cada_posicao()
{
    for (const Avi &a : {avi_rgb(24, false), avi_rle8(), avi_rgb(8, true)}) {
        const QByteArray bom = bytes(a);
        for (qsizetype n = 0; n < bom.size(); ++n) {
            QByteArray cortado = bom.left(n);
            cortado.squeeze();  // so ASan sees any read past the cut
            try {
                ::decodifica(cortado, "cut.avi");
                QFAIL(qPrintable(QString("no error at %1 bytes").arg(n)));
            } catch (const ErroAvi &e) {
                QVERIFY(QByteArray(e.what()).contains("cut.avi"));
            }
        }
    }
}

// A file cut anywhere whose RIFF size was then fixed up to match: either an
// error, or frames of the right size (a cut at a chunk boundary is a valid,
// shorter file).
void tst_leitor_avi::tamanhos_riff_menores()
{
    for (const Avi &a : {avi_rgb(24, false), avi_rle8(), avi_rgb(8, true)}) {
        const QByteArray bom = bytes(a);
        // Starts at 12 so that the size field at offset 4 and the form type are both present; the
        // smallest size written is 12 - 8 = 4.
        for (qsizetype n = 12; n < bom.size(); ++n) {
            QByteArray cortado = bom.left(n);
            poe_u32(cortado, 4, uint32_t(n - 8));
            cortado.squeeze();
            try {
                const FilmeAvi f = ::decodifica(cortado);
                QVERIFY(!f.quadros.empty() && f.quadros.size() <= a.quadros.size());
                for (const auto &q : f.quadros)
                    QCOMPARE(q.size(), size_t(6));
            } catch (const ErroAvi &) {
            }
        }
    }
}

void tst_leitor_avi::arquivo_no_disco()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString caminho = dir.filePath("ok.avi");
    {
        // The inner scope closes the file, and so flushes it, before le_avi opens it.
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes(avi_rgb(24, true)));
    }
    QCOMPARE(le_avi(caminho.toStdString()).quadros.size(), size_t(2));

    // Returns the error message, or an empty string when the file was read without error, which
    // makes the contains checks below fail.
    auto erro = [](const QString &c) {
        try {
            le_avi(c.toStdString());
        } catch (const ErroAvi &e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    QVERIFY(erro(dir.filePath("nenhum.avi")).contains("nenhum.avi"));
    QVERIFY(erro(dir.path()).contains("not a regular file"));

    const QString grande = dir.filePath("grande.avi");
    {
        QFile f(grande);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused.
        QVERIFY(f.resize(qint64(limites_avi::arquivo_maximo) + 1));  // sparse: nothing is written
    }
    const QString texto = erro(grande);
    QVERIFY2(texto.contains("grande.avi") && texto.contains("64 MB"), qPrintable(texto));
}

// Supplies main. The class is defined in a .cpp file, so the code moc generates for Q_OBJECT has
// to be included after it.
QTEST_MAIN(tst_leitor_avi)
#include "tst_leitor_avi.moc"
