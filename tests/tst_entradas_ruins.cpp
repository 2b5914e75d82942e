// Files and typed text the game did not make: score files of any length and content, name slots of
// any bytes, names outside Windows-1252, malformed numbers, and AVI files that are empty, cut,
// huge or of the wrong kind. Each gives a clear error or a sound value; nothing crashes or is lost.
#include "fixture_avi.h"
#include "regras/conversao.h"
#include "plataforma/imagens/leitor_avi.h"
#include "regras/top10/nome.h"
#include "regras/top10/recordes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Feeds bad and borderline input to the score table, name, number and AVI readers and checks the
// value returned or the exception raised. Where a slot has a _data partner, Qt Test runs that
// first to fill a table of rows, then runs the slot once a row, and QFETCH picks the columns by
// name. The file tests write their bytes into one shared temporary directory and hand the path to
// the reader. Names are judged by erro_de_texto, where an empty result means no fault. The
// declaration here lets std::string be a column type.
Q_DECLARE_METATYPE(std::string)

namespace {

// A file that cannot be opened reads as empty, so callers that depend on its content must check
// the size.
QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncating matters because rows reuse the same path: a 1-byte row after a longer one must not
// keep the old tail. The file is closed on return, so the reader under test sees the complete
// content.
bool escreve(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The same seed gives the same bytes on each run, so a failing row can be repeated.
QByteArray aleatorios(qsizetype n, quint32 semente)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator g(semente);
    g.fillRange(reinterpret_cast<quint32 *>(b.data()), n / 4);
    // fillRange writes whole 32-bit words, so up to three bytes remain. For n = 529 it fills 132
    // words, 528 bytes, and this loop sets byte 528.
    for (qsizetype i = n / 4 * 4; i < n; ++i)
        b[i] = char(g.generate());
    return b;
}

// A name as a table shows it: valid UTF-8, no control character, at most one character a byte.
QString erro_de_texto(const std::string &utf8, std::size_t bytes_no_slot)
{
    const QString texto = QString::fromStdString(utf8);
    // Decoding replaces malformed sequences with U+FFFD, so encoding again gives different bytes.
    // A U+FFFD that was really in the name survives the round trip and is accepted.
    if (texto.toStdString() != utf8)
        return "not valid UTF-8";
    // QString counts UTF-16 units, so a character past U+FFFF would count as two here.
    if (std::size_t(texto.size()) > bytes_no_slot)
        return QString("%1 characters from %2 bytes").arg(texto.size()).arg(bytes_no_slot);
    // Other_Control covers U+0000 to U+001F and U+007F to U+009F. Format characters such as the
    // soft hyphen belong to another category and pass.
    for (QChar c : texto)
        if (c.category() == QChar::Other_Control)
            return QString("control character U+%1").arg(c.unicode(), 4, 16, QChar('0'));
    return {};
}

QString meu_diretorio()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

// Qt Test runs the slots in the order declared, and they share dir. arquivo_de_recordes requires
// its score file to be the only file there, so it has to stay ahead of the AVI tests, which leave
// ruim.avi and grande.avi behind.
class tst_entradas_ruins : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void arquivo_de_recordes_data();
    void arquivo_de_recordes();
    void slot_de_cada_byte();
    void slots_de_nome_data();
    void slots_de_nome();
    void nomes_fora_do_cp1252_data();
    void nomes_fora_do_cp1252();
    void numeros_digitados_data();
    void numeros_digitados();
    void avi_no_disco_data();
    void avi_no_disco();
    void avi_de_50_mb_valido();
};

void tst_entradas_ruins::arquivo_de_recordes_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    // The rows sit around the 528-byte limit: exactly at it, one byte over, and well short of it.
    QTest::newRow("528 random bytes") << aleatorios(528, 1);
    QTest::newRow("529 bytes") << QByteArray(529, '\x22');
    QTest::newRow("529 random bytes") << aleatorios(529, 2);
    QTest::newRow("100 random bytes") << aleatorios(100, 3);
    QTest::newRow("1 byte") << QByteArray(1, '\xff');
    QTest::newRow("10 MB random") << aleatorios(10 << 20, 4);
    QTest::newRow("528 bytes 0xFF") << QByteArray(528, '\xff');
}

// A full-length file loads as its first 528 bytes, whatever they are, and saves back as exactly
// them; a short one raises error 100 and stays on disk as it was.
void tst_entradas_ruins::arquivo_de_recordes()
{
    QFETCH(QByteArray, conteudo);
    const QString caminho = dir.filePath("top10.dat");
    QVERIFY(escreve(caminho, conteudo));
    TRecordes r;
    // The table starts with known content, so anything the load fails to overwrite can show up as
    // a difference in the comparison with the file's bytes.
    preenche_padrao(r);
    try {
        le_recordes(r, caminho.toStdString());
        QVERIFY2(conteudo.size() >= 528, "a short file loaded without an error");
    } catch (const ErroES &e) {
        QVERIFY2(conteudo.size() < 528, e.what());
        QCOMPARE(e.numero, 100);
        QCOMPARE(std::string(e.what()), std::string("Read beyond end of file"));
        QCOMPARE(le(caminho), conteudo);
        // The checks below need 528 bytes of content, so a short file ends here.
        return;
    }
    const BytesRecordes bytes = serializa(r);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()), 528), conteudo.left(528));
    // Any bytes may now be in the name slots, so both groups of names must still give text that
    // can be shown.
    for (const auto *nomes : {&r.nomes_rapido, &r.nomes_pares})
        for (const NomeRecorde &n : *nomes)
            QCOMPARE(erro_de_texto(texto_nome(n), n.size()), QString());
    grava_recordes(r, caminho.toStdString());
    // The 529-byte and 10 MB files shrink to 528 bytes: the save replaces the file and keeps none
    // of the old tail.
    QCOMPARE(le(caminho), conteudo.left(528));
    // The save leaves no temporary file behind.
    QCOMPARE(QFileInfo(caminho).dir().entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(caminho).fileName()});
}

// Every byte value in a slot shows as one printable character: itself where Windows-1252 and
// Latin-1 agree, a character past U+00FF in 0x80..0x9F, and U+FFFD for controls and the five
// unassigned codes.
void tst_entradas_ruins::slot_de_cada_byte()
{
    const QString substituto(QChar(0xFFFD));
    // Zero is left out because a NUL ends the name instead of showing as a character.
    for (int b = 1; b < 256; ++b) {
        NomeRecorde slot{};
        // The slot is full and has no NUL, so texto_nome must stop at the slot's end by itself.
        slot.fill(std::uint8_t(b));
        const std::string utf8 = texto_nome(slot);
        const QString byte = QString("byte 0x%1").arg(b, 2, 16, QChar('0'));
        QVERIFY2(erro_de_texto(utf8, 16).isEmpty(), qPrintable(byte + ": " + erro_de_texto(utf8, 16)));
        const QString texto = QString::fromStdString(utf8);
        QVERIFY2(texto == texto.left(1).repeated(16), qPrintable(byte));
        const QChar c = texto.at(0);
        const bool controle = b < 0x20 || b == 0x7F;
        // These five lie inside 0x80..0x9F, so they must be tested before that range, whose branch
        // refuses U+FFFD. For example 0x80 gives the euro sign, U+20AC, while 0x81 gives U+FFFD
        // and 0xE9 stays U+00E9.
        const bool nao_atribuido = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (controle || nao_atribuido)
            QVERIFY2(texto.left(1) == substituto, qPrintable(byte));
        else if (b >= 0x80 && b < 0xA0)
            QVERIFY2(c.unicode() > 0xFF && c.unicode() != 0xFFFD, qPrintable(byte));
        else
            QVERIFY2(c.unicode() == b, qPrintable(byte));
    }
}

void tst_entradas_ruins::slots_de_nome_data()
{
    QTest::addColumn<std::string>("slot");
    QTest::addColumn<QString>("texto");
    const QChar f(0xFFFD);
    QTest::newRow("C0 controls, no NUL")
        << std::string("\x01\x02\x07\x08\x09\x0a\x0b\x0c\x0d\x1b\x1f\x7f\x0a\x0d\x09\x08") << QString(16, f);
    QTest::newRow("unassigned codes") << std::string("\x81\x8d\x8f\x90\x9d\x81\x8d\x8f\x90\x9d\x81\x8d\x8f\x90\x9d\x81")
                                      << QString(16, f);
    // The explicit length keeps the NUL inside the string: ten bytes to show, the NUL, and one z
    // that must not appear. The literal is split because a hex escape would otherwise swallow the
    // B or C after it as further digits.
    QTest::newRow("mixed with letters") << std::string("A\x0d\x0a" "B\x81" "C\x1b[2J\0zz", 12)
                                        << QString("A") + f + f + "B" + f + "C" + f + "[2J";
    QTest::newRow("soft hyphen and no-break space stay Latin-1") << std::string("\xad\xa0x\0", 4) << QString("\u00ad\u00a0x");
}

void tst_entradas_ruins::slots_de_nome()
{
    QFETCH(std::string, slot);
    QFETCH(QString, texto);
    NomeRecorde n{};
    // Shorter rows leave zeros from the initialiser behind them, which end the name; longer ones
    // would be cut at the slot's size.
    std::copy_n(slot.begin(), std::min(slot.size(), n.size()), n.begin());
    QCOMPARE(QString::fromStdString(texto_nome(n)), texto);
}

void tst_entradas_ruins::nomes_fora_do_cp1252_data()
{
    QTest::addColumn<std::string>("digitado");
    QTest::addColumn<std::string>("slot");  // the 16 bytes kept
    // Pads an expected name to the full slot; s must not exceed 16 bytes, or the subtraction wraps
    // round. The expected names start with a blank, which pega_nome puts before the typed text.
    const auto com_nuls = [](const std::string &s) { return s + std::string(16 - s.size(), '\0'); };
    // What the code page lacks and has no near letter for is left out, never a '?'; the slot
    // still ends at the first NUL only.
    QTest::newRow("combining accent left alone") << std::string("e\xCC\x81") << com_nuls(" e");
    QTest::newRow("bidi and joiner marks") << std::string("\xE2\x80\x8F" "Al\xE2\x80\x8D") << com_nuls(" Al");
    QTest::newRow("byte order mark") << std::string("\xEF\xBB\xBF" "Ana") << com_nuls(" Ana");
    QTest::newRow("C1 control typed") << std::string("x\xC2\x85y") << com_nuls(" xy");
    QTest::newRow("accents and an emoji") << std::string("Zo\xC3\xAB\xF0\x9F\x98\x80\xC3\x91") << com_nuls(" Zo\xEB\xD1");
    // The 20 dropped characters take 60 bytes of input but must not use up the limit of 13, so Ana
    // is still kept.
    QTest::newRow("20 CJK characters, then Latin letters kept up to 13")
        << [] { std::string s; for (int i = 0; i < 20; ++i) s += "\xE6\x9D\xB1"; return s + "Ana"; }()
        << com_nuls(" Ana");
    // Each letter is two bytes of UTF-8 and becomes a plain L. Counting input bytes would stop
    // after six letters; counting letters keeps 13, which with the blank fill 14 bytes and leave
    // two NULs.
    QTest::newRow("20 Polish letters cut at 13, not at 13 bytes")
        << [] { std::string s; for (int i = 0; i < 20; ++i) s += "\xC5\x81"; return s; }()
        << com_nuls(" " + std::string(13, 'L'));
    // These bytes would decode to U+D800, which UTF-8 does not allow; the next row would give
    // U+110000, one past the last code point.
    QTest::newRow("lone surrogate") << std::string("a\xED\xA0\x80" "b") << com_nuls(" ab");
    QTest::newRow("past U+10FFFF") << std::string("a\xF4\x90\x80\x80" "b") << com_nuls(" ab");
    // Decoded loosely, C0 80 would be a NUL and end the name at Al, losing the x.
    QTest::newRow("overlong NUL inside") << std::string("Al\xC0\x80x") << com_nuls(" Alx");
    QTest::newRow("overlong slash") << std::string("\xC0\xAF") << com_nuls(" ");
    QTest::newRow("overlong 3-byte") << std::string("\xE0\x80\xAF") << com_nuls(" ");
    QTest::newRow("stray continuation bytes") << std::string("\x80\xBF" "a") << com_nuls(" a");
    // The first byte announces three but only two are there, so the decoder must not read past the
    // end of the text.
    QTest::newRow("cut 3-byte sequence at the end") << std::string("ab\xE2\x82") << com_nuls(" ab");
}

void tst_entradas_ruins::nomes_fora_do_cp1252()
{
    QFETCH(std::string, digitado);
    QFETCH(std::string, slot);
    const NomeRecorde n = pega_nome(digitado);
    // All 16 bytes are compared, so stray bytes after the name would fail too.
    QCOMPARE(std::string(n.begin(), n.end()), slot);
    QCOMPARE(erro_de_texto(texto_nome(n), 16), QString());
}

void tst_entradas_ruins::numeros_digitados_data()
{
    QTest::addColumn<std::string>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<int>("valor");
    // Written as a subtraction because 2147483648 does not fit in an int.
    const int minimo = int(-2147483647 - 1);
    QTest::newRow("minus zero") << std::string("-0") << true << 0;
    QTest::newRow("blanks, plus, zeros") << std::string("   +000") << true << 0;
    // Leading zeros must not count towards overflow, so the number of digits alone cannot decide
    // it.
    QTest::newRow("long leading zeros") << std::string("0000000000000000002147483647") << true << 2147483647;
    QTest::newRow("hex with leading zeros") << std::string("$000000000000FF") << true << 255;
    // Hex digits give the 32-bit pattern, so the top bit makes the value negative. Decimal text
    // has no such reading.
    QTest::newRow("hex smallest") << std::string("$80000000") << true << minimo;
    QTest::newRow("hex largest") << std::string("$7fffffff") << true << 2147483647;
    // This is 2 to the power 32, which would wrap to 0 in 32 bits; it must be refused, not
    // returned as 0.
    QTest::newRow("4294967296") << std::string("4294967296") << false << 0;
    QTest::newRow("nine hex digits") << std::string("$FFFFFFFFF") << false << 0;
    QTest::newRow("sign after $") << std::string("$-1") << false << 0;
    QTest::newRow("blank after $") << std::string("$ 1") << false << 0;
    QTest::newRow("plus before $") << std::string("+$1") << false << 0;
    QTest::newRow("two dollars") << std::string("$$1") << false << 0;
    QTest::newRow("blank after sign") << std::string("- 1") << false << 0;
    QTest::newRow("blank inside") << std::string("1 2") << false << 0;
    QTest::newRow("plus minus") << std::string("+-1") << false << 0;
    QTest::newRow("thousands comma") << std::string("1,000") << false << 0;
    QTest::newRow("decimal point") << std::string("1.0") << false << 0;
    QTest::newRow("exponent") << std::string("1e3") << false << 0;
    QTest::newRow("C hex") << std::string("0x10") << false << 0;
    QTest::newRow("no-break space") << std::string("\xC2\xA0" "5") << false << 0;
    QTest::newRow("full-width digits") << std::string("\xEF\xBC\x91\xEF\xBC\x92") << false << 0;
    QTest::newRow("Arabic-Indic digit") << std::string("\xD9\xA3") << false << 0;
    QTest::newRow("new line before") << std::string("\n5") << false << 0;
    QTest::newRow("new line after") << std::string("5\n") << false << 0;
    QTest::newRow("100000 digits") << std::string(100000, '7') << false << 0;
    // The counterpart of the row above: 100001 hex digits are valid because the value is only 1.
    QTest::newRow("100000 hex zeros then 1") << "$" + std::string(100000, '0') + "1" << true << 1;
}

void tst_entradas_ruins::numeros_digitados()
{
    QFETCH(std::string, texto);
    QFETCH(bool, valido);
    QFETCH(int, valor);
    try {
        const std::int32_t v = converte_inteiro(texto);
        QVERIFY2(valido, "accepted");
        QCOMPARE(v, valor);
    } catch (const ErroConversao &e) {
        QVERIFY2(!valido, e.what());
        // The message quotes the typed text whole and unchanged, line breaks and the 100000-digit
        // row included.
        QCOMPARE(std::string(e.what()), "'" + texto + "' is not a valid integer value");
    }
}

void tst_entradas_ruins::avi_no_disco_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("falta");
    const QByteArray ficha = le(meu_diretorio() + "/ficha.avi");
    const QByteArray som = le(meu_diretorio() + "/acertou.wav");
    // If either file were missing, the cuts below would all be empty and test nothing, so the row
    // table is given up here.
    QVERIFY(ficha.size() > 1000 && som.size() > 1000);
    QTest::newRow("empty") << QByteArray() << "too short";
    QTest::newRow("11 bytes") << ficha.left(11) << "too short";
    // Twelve bytes are enough to be recognised as a RIFF AVI, but the size in that header promises
    // more data than follows. One byte less, as in the row above, is too short to judge.
    QTest::newRow("header only") << ficha.left(12) << "truncated";
    QTest::newRow("half of ficha.avi") << ficha.left(ficha.size() / 2) << "truncated";
    QTest::newRow("ficha.avi less its last byte") << ficha.left(ficha.size() - 1) << "truncated";
    QTest::newRow("a WAV") << som << "not a RIFF AVI";
    QTest::newRow("50 MB of zeros") << QByteArray(50 << 20, '\0') << "not a RIFF AVI";
    QTest::newRow("50 MB random") << aleatorios(50 << 20, 5) << "not a RIFF AVI";
}

void tst_entradas_ruins::avi_no_disco()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, falta);
    const QString caminho = dir.filePath("ruim.avi");
    QVERIFY(escreve(caminho, conteudo));
    try {
        le_avi(caminho.toStdString());
        QFAIL("no error");
    } catch (const ErroAvi &e) {
        const QString texto = QString::fromUtf8(e.what());
        // The message must name the file as well as the reason.
        QVERIFY2(texto.contains(caminho) && texto.contains(falta), qPrintable(texto));
    }
}

// Size alone is no fault: a well-formed 50 MB file (its bulk one JUNK chunk) plays.
void tst_entradas_ruins::avi_de_50_mb_valido()
{
    fixture_avi::Avi a;
    a.quadros = {fixture_avi::dib({0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff, 0xff000000, 0xffffff00}, 3, 2, 24, false)};
    std::string bytes = a.bytes();
    fixture_avi::Bytes junk;
    junk.bloco("JUNK", std::string(50 << 20, 'j'));
    // Offset 12 is just after the RIFF header and its form type, so the chunk comes before the
    // film's own lists and the reader has to step over it.
    bytes.insert(12, junk.d);
    // The RIFF size leaves out the first 8 bytes and must be recomputed after the insertion, or it
    // would still give the small file's length. It is stored at offset 4, low byte first:
    // 0x01020304 is written as 04 03 02 01.
    const auto riff = std::uint32_t(bytes.size() - 8);
    for (int i = 0; i < 4; ++i)
        bytes[std::size_t(4 + i)] = char(riff >> (8 * i));
    const QString caminho = dir.filePath("grande.avi");
    QVERIFY(escreve(caminho, QByteArray(bytes.data(), qsizetype(bytes.size()))));
    const FilmeAvi f = le_avi(caminho.toStdString());
    QCOMPARE(f.quadros.size(), std::size_t(1));
    // The first and last of the six pixels show that the frame was found beyond the large chunk
    // and kept its pixel order.
    QCOMPARE(f.quadros[0][0], 0xffff0000u);
    QCOMPARE(f.quadros[0][5], 0xffffff00u);
}

// Creates the application object before running the slots; meu_diretorio needs it to find the
// media files.
QTEST_MAIN(tst_entradas_ruins)
#include "tst_entradas_ruins.moc"
