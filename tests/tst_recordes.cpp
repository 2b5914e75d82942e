// The score record, its file, the ranking and the stored names.
#include "regras/top10/classificacao.h"
#include "regras/top10/nome.h"
#include "regras/top10/recordes.h"
#include "travado.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Lets QTest keep these types in data columns, where values travel as QVariant between addColumn
// and QFETCH.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Gives the raw bytes with no text conversion. A file that cannot be opened gives an empty vector,
// not an error.
std::vector<std::uint8_t> le_arquivo(const std::string &caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Truncates first, so nothing of a longer earlier file remains. An empty vector still creates the
// file, which the zero-length case relies on.
void escreve_arquivo(const std::string &caminho, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// Copies the bytes as they are, without the leading space and conversion that pega_nome applies.
// "r1" gives 'r', '1' and 14 zeros; a text of 16 bytes or more fills the array and leaves no NUL.
NomeRecorde nome(const char *texto)
{
    NomeRecorde n{};
    for (std::size_t i = 0; texto[i] && i < n.size(); ++i)
        n[i] = std::uint8_t(texto[i]);
    return n;
}

// Fastest-time table with times 100, 200, ... 1000 and attempts 10, 20, ... 100.
TRecordes tabelas_escalonadas()
{
    TRecordes r;
    for (int i = 1; i <= 10; ++i) {
        // Prefix and number tell the table and the original row, so a shifted or misplaced name
        // can be recognised.
        r.nomes_rapido[i] = nome(("r" + std::to_string(i)).c_str());
        r.tempo_rapido[i] = 100 * i;
        // The column that does not rank this table has its own range, 1001 to 1010 here and 5001
        // to 5010 in the other table. Values written to the wrong column would stand out.
        r.pares_rapido[i] = 1000 + i;
        r.nomes_pares[i] = nome(("p" + std::to_string(i)).c_str());
        r.pares_pares[i] = 10 * i;
        r.tempo_pares[i] = 5000 + i;
    }
    // Entry 0 lies outside the ranking, whose rows are 1 to 10. Its odd values let a test see
    // whether inserting or loading touched it.
    r.nomes_rapido[0] = nome("entrada zero");
    r.tempo_rapido[0] = -7;
    return r;
}

} // namespace

// The tests share one temporary directory and one file name, and the directory goes away with the
// object. A test that needs an existing file has to write it itself.
class tst_recordes : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::string caminho() const { return (dir.path() + "/top10.dat").toStdString(); }

private slots:
    // Runs before each data row too, so each starts with no file. The result is ignored because a
    // missing file is normal here.
    void init() { ::unlink(caminho().c_str()); }
    void zera_grava_os_bytes_esperados();
    void zera_preserva_entradas_zero();
    void arquivo_ausente_da_as_linhas_padrao();
    void arquivo_curto_ou_longo_data();
    void arquivo_curto_ou_longo();
    void gravacao_recusada_mantem_o_arquivo_antigo();
    void ordem_do_arquivo_e_mantida();
    void classifica_tempo_data();
    void classifica_tempo();
    void classifica_as_duas_tabelas_independentes();
    void painel_data();
    void painel();
    void pega_nome_data();
    void pega_nome();
    void retentativa_acha_a_propria_linha_data();
    void retentativa_acha_a_propria_linha();
    void nomes_de_outros_alfabetos_data();
    void nomes_de_outros_alfabetos();
    void guarda_nome_copia_ate_o_nul();
    void texto_nome_data();
    void texto_nome();
    void erro_do_sistema_data();
    void erro_do_sistema();
};

// Fixes the layout of the 528 bytes: two tables of 264, each with 11 names of 16 bytes (176) and
// two columns of 11 four-byte integers (44 each). Changing the order or size of a field would make
// existing files unreadable.
void tst_recordes::zera_grava_os_bytes_esperados()
{
    TRecordes r;
    zera_recordes(r, caminho());
    const auto b = le_arquivo(caminho());
    QCOMPARE(b.size(), std::size_t(528));
    const std::vector<std::uint8_t> zanquel = {'Z', 'a', 'n', 'q', 'u', 'e', 'l', 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // 4000 is 0x0FA0, stored with its low byte first.
    const std::vector<std::uint8_t> quatro_mil = {0xA0, 0x0F, 0, 0};
    // Checks one column: entry 0 as `zeros` zero bytes, then ten copies of `item`. For the column
    // at 176, bytes 176 to 179 are zero and the last byte checked is 176 + 4 + 9 * 4 + 3 = 219,
    // just before the next column at 220.
    const auto confere = [&](std::size_t inicio, std::size_t zeros, const std::vector<std::uint8_t> &item) {
        for (std::size_t i = 0; i < zeros; ++i)
            QCOMPARE(int(b[inicio + i]), 0);
        for (std::size_t k = 0; k < 10; ++k)
            for (std::size_t i = 0; i < item.size(); ++i)
                QCOMPARE(int(b[inicio + zeros + k * item.size() + i]), int(item[i]));
    };
    confere(0, 16, zanquel);
    confere(176, 4, quatro_mil);
    confere(220, 4, quatro_mil);
    // The second table repeats the same offsets, moved on by 264.
    confere(264, 16, zanquel);
    confere(440, 4, quatro_mil);
    confere(484, 4, quatro_mil);
}

void tst_recordes::zera_preserva_entradas_zero()
{
    std::vector<std::uint8_t> bytes(528);
    // Gives neighbouring bytes different values and repeats only after 256. Byte 0 is 3 and byte
    // 264 is 1851 mod 256 = 59, so swapping the zero entries of the two tables would be noticed.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i * 7 + 3);
    escreve_arquivo(caminho(), bytes);
    TRecordes r;
    // The load brings the file's zero entries into `r`. zera_recordes replaces rows 1 to 10 and
    // writes entry 0 back as it finds it in memory, so without the load these bytes would be lost.
    le_recordes(r, caminho());
    zera_recordes(r, caminho());
    const auto b = le_arquivo(caminho());
    for (std::size_t inicio : {0u, 264u})
        for (std::size_t i = 0; i < 16; ++i)
            QCOMPARE(b[inicio + i], bytes[inicio + i]);
    for (std::size_t inicio : {176u, 220u, 440u, 484u})
        for (std::size_t i = 0; i < 4; ++i)
            QCOMPARE(b[inicio + i], bytes[inicio + i]);
}

void tst_recordes::arquivo_ausente_da_as_linhas_padrao()
{
    // Starts from other values, so the defaults seen below must come from the load. Unlike
    // zera_recordes, loading a missing file also clears entry 0: -7 becomes 0.
    TRecordes r = tabelas_escalonadas();
    le_recordes(r, caminho());
    // The leading :: is needed because the test class has a slot of the same name, which would
    // hide the free function.
    QCOMPARE(::texto_nome(r.nomes_rapido[1]), std::string("Zanquel"));
    QCOMPARE(r.tempo_rapido[10], 4000);
    QCOMPARE(r.pares_pares[5], 4000);
    QCOMPARE(r.tempo_rapido[0], 0);
    QCOMPARE(int(r.nomes_rapido[0][0]), 0);
    // Loading creates nothing.
    QVERIFY(!QFile::exists(QString::fromStdString(caminho())));
}

// 528 is the exact size of a record, and 527 is the nearest size that must fail. An existing empty
// file is an error, while a missing one gives the defaults.
void tst_recordes::arquivo_curto_ou_longo_data()
{
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<bool>("falha");
    QTest::newRow("vazio") << 0 << true;
    QTest::newRow("527") << 527 << true;
    QTest::newRow("528") << 528 << false;
    QTest::newRow("600") << 600 << false;
}

void tst_recordes::arquivo_curto_ou_longo()
{
    QFETCH(int, tamanho);
    QFETCH(bool, falha);
    std::vector<std::uint8_t> bytes(std::size_t(tamanho), 0x11);
    escreve_arquivo(caminho(), bytes);
    TRecordes r = tabelas_escalonadas();
    // Kept to tell the bytes the failed load replaced from those it left alone.
    const auto antes = serializa(r);
    if (falha) {
        try {
            le_recordes(r, caminho());
            QFAIL("no error");
        } catch (const ErroES &e) {
            QCOMPARE(e.numero, 100);
            QCOMPARE(std::string(e.what()), std::string("Read beyond end of file"));
        }
        // The bytes read are in place; the rest keeps its content.
        const auto depois = serializa(r);
        // With 527 bytes, positions 0 to 526 hold 0x11 and position 527 keeps its old value. With
        // an empty file all 528 are old.
        for (std::size_t i = 0; i < 528; ++i)
            QCOMPARE(depois[i], i < std::size_t(tamanho) ? std::uint8_t(0x11) : antes[i]);
        return;
    }
    // Bytes after the first 528 are ignored, so the file of 600 loads without an error.
    le_recordes(r, caminho());
    QCOMPARE(r.tempo_rapido[3], 0x11111111);
    grava_recordes(r, caminho());
    // Saving also cuts a longer file: the 600 bytes become 528.
    QCOMPARE(le_arquivo(caminho()), std::vector<std::uint8_t>(528, 0x11));
}

// A save the file refuses (read-only bits for a player, immutable for root) leaves the old
// scores whole and nothing else behind.
void tst_recordes::gravacao_recusada_mantem_o_arquivo_antigo()
{
    TRecordes antigo;
    zera_recordes(antigo, caminho());
    const auto bytes_antigos = le_arquivo(caminho());
    // Locked only after the old scores are written and read, since writing them needs a file that
    // still accepts it.
    Travado travado(QString::fromStdString(caminho()));
    if (!travado.ativo())
        QSKIP("this file system cannot refuse writing");
    // Differs from the old scores, so even a partly written save would change the bytes compared
    // below.
    TRecordes novo = tabelas_escalonadas();
    try {
        grava_recordes(novo, caminho());
        QFAIL("no error");
    } catch (const ErroES &e) {
        QCOMPARE(e.numero, 5);
        QCOMPARE(std::string(e.what()), std::string("File access denied"));
    }
    // Lifted before the comparisons, because a failed one returns at once. An immutable file
    // cannot be unlinked, and init has to do that before the next test.
    travado.solta();
    QCOMPARE(le_arquivo(caminho()), bytes_antigos);
    // Hidden files are listed too, so a temporary file left by the refused save would show up
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"top10.dat"});
}

void tst_recordes::ordem_do_arquivo_e_mantida()
{
    TRecordes r = tabelas_escalonadas();
    // Rows 2 and 9 now hold 900 and 200, out of ranking order. Saving and loading must keep them
    // there, without sorting.
    std::swap(r.tempo_rapido[2], r.tempo_rapido[9]);
    grava_recordes(r, caminho());
    TRecordes lido;
    le_recordes(lido, caminho());
    QVERIFY(serializa(lido) == serializa(r));
    QCOMPARE(lido.tempo_rapido[2], 900);
}

// Against the times 100 to 1000, 450 goes below 400 and takes row 5. A tie goes above the row it
// equals, so 300 takes row 3 and 1000 still enters at row 10. 1001 beats no row and gives 1000,
// the value that means no place in the table.
void tst_recordes::classifica_tempo_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("posicao");
    QTest::newRow("topo") << 50 << 1;
    QTest::newRow("meio") << 450 << 5;
    QTest::newRow("igual a linha 3") << 300 << 3;
    QTest::newRow("igual a linha 10") << 1000 << 10;
    QTest::newRow("acima de todas") << 1001 << 1000;
    QTest::newRow("negativo") << -5 << 1;
}

void tst_recordes::classifica_tempo()
{
    QFETCH(int, tempo);
    QFETCH(int, posicao);
    TRecordes r = tabelas_escalonadas();
    const TRecordes antes = r;
    // 9999 attempts is worse than the highest row, 100, so the fewest-attempts table gives no
    // place and only the time varies between the rows of data.
    const Classificacao c = classifica(r, 9999, tempo);
    QCOMPARE(c.pos_rapido, posicao);
    QCOMPARE(c.pos_pares, 1000);
    if (posicao == 1000) {
        // A result with no place must leave the whole record as it was, byte for byte.
        QVERIFY(serializa(r) == serializa(antes));
        return;
    }
    for (int i = 1; i < posicao; ++i)
        QCOMPARE(r.tempo_rapido[i], antes.tempo_rapido[i]);
    QCOMPARE(r.tempo_rapido[posicao], tempo);
    QCOMPARE(r.pares_rapido[posicao], 9999);
    // The new row holds the name of the row above until a name is stored.
    QVERIFY(r.nomes_rapido[posicao] == antes.nomes_rapido[posicao - 1]);
    // The rows from the new one on move down by one and the old row 10 drops out. With 450 in row
    // 5, row 6 holds 500 and row 10 holds 900.
    for (int i = posicao + 1; i <= 10; ++i) {
        QCOMPARE(r.tempo_rapido[i], antes.tempo_rapido[i - 1]);
        QVERIFY(r.nomes_rapido[i] == antes.nomes_rapido[i - 1]);
    }
    // Entry 0 only lends its name to row 1; an insertion must not change it.
    QVERIFY(r.nomes_rapido[0] == antes.nomes_rapido[0]);
    QCOMPARE(r.tempo_rapido[0], -7);
}

void tst_recordes::classifica_as_duas_tabelas_independentes()
{
    TRecordes r = tabelas_escalonadas();
    // Arguments are attempts, then time. The time 150 falls between 100 and 200, giving row 2; the
    // 35 attempts fall between 30 and 40, giving row 4. Both numbers are stored in each table, in
    // its own row.
    const Classificacao c = classifica(r, 35, 150);
    QCOMPARE(c.pos_rapido, 2);
    QCOMPARE(c.pos_pares, 4);
    QCOMPARE(r.pares_pares[4], 35);
    QCOMPARE(r.tempo_pares[4], 150);
    QCOMPARE(r.pares_rapido[2], 35);

    TRecordes padrao;
    preenche_padrao(padrao);
    // The ten default rows all hold 4000, so this result ties with each of them and goes above the
    // first.
    const Classificacao d = classifica(padrao, 4000, 4000);
    QCOMPARE(d.pos_rapido, 1);
    QCOMPARE(d.pos_pares, 1);
}

// The positions matter only when `arcade` is true and the points only when it is false; the unused
// pair is filler. A place in either table gives the tall panel, 300 high with the top at 246, and
// without one it is 200 and 136.
void tst_recordes::painel_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::addColumn<int>("pos_rapido");
    QTest::addColumn<int>("pos_pares");
    QTest::addColumn<int>("pontos1");
    QTest::addColumn<int>("pontos2");
    QTest::addColumn<std::string>("aviso");
    QTest::addColumn<std::string>("placar");
    QTest::addColumn<int>("altura");
    QTest::addColumn<int>("topo");
    QTest::newRow("duas tabelas") << true << 3 << 7 << 0 << 0 << std::string("You won !") << std::string() << 300 << 246;
    QTest::newRow("so pares") << true << 1000 << 2 << 0 << 0 << std::string("You won !") << std::string() << 300 << 246;
    QTest::newRow("nenhuma") << true << 1000 << 1000 << 0 << 0 << std::string("You won !") << std::string() << 200 << 136;
    QTest::newRow("jogador 1") << false << 1000 << 1000 << 14 << 13 << std::string("Player1 won !")
                               << std::string("Player1: 14  x  Player2: 13") << 200 << 136;
    // The score line puts the winner first, so 13 and 14 points read "Player2: 14  x  Player1:
    // 13".
    QTest::newRow("jogador 2") << false << 1000 << 1000 << 13 << 14 << std::string("Player2 won !")
                               << std::string("Player2: 14  x  Player1: 13") << 200 << 136;
    QTest::newRow("empate") << false << 1000 << 1000 << 5 << 5 << std::string("Player2 won !")
                            << std::string("Player2: 5  x  Player1: 5") << 200 << 136;
}

void tst_recordes::painel()
{
    QFETCH(bool, arcade);
    QFETCH(int, pos_rapido); QFETCH(int, pos_pares);
    QFETCH(int, pontos1); QFETCH(int, pontos2);
    QFETCH(std::string, aviso); QFETCH(std::string, placar);
    QFETCH(int, altura); QFETCH(int, topo);
    const PainelResultado p = arcade ? painel_um_jogador({pos_rapido, pos_pares})
                                     : painel_dois_jogadores(pontos1, pontos2);
    QCOMPARE(p.aviso, aviso);
    QCOMPARE(p.placar, placar);
    QCOMPARE(p.altura, altura);
    QCOMPARE(p.topo_fechar, topo);
    // Ties the name request to the height: the tall panel is the one that asks for a name.
    QCOMPARE(p.pede_nome, altura == 300);
}

// A stored name is one space, at most 13 characters and zeros up to 16 bytes, so at least two
// zeros end it. The expected strings with embedded NULs pass their length, since otherwise they
// would end at the first one.
void tst_recordes::pega_nome_data()
{
    QTest::addColumn<std::string>("digitado");
    QTest::addColumn<std::string>("esperado");   // the 16 bytes
    QTest::newRow("vazio") << std::string() << std::string(" ") + std::string(15, '\0');
    QTest::newRow("13") << std::string("abcdefghijklm") << std::string(" abcdefghijklm\0\0", 16);
    QTest::newRow("cortado em 13") << std::string("abcdefghijklmnop") << std::string(" abcdefghijklm\0\0", 16);
    // Input is UTF-8 and the stored bytes are Windows-1252: the two bytes of é become E9 and the
    // three of the euro sign become 80. Space, "Jos", E9, space and 80 make 7 bytes, followed by 9
    // zeros.
    QTest::newRow("cp1252") << std::string("Jos\xC3\xA9 \xE2\x82\xAC") << std::string(" Jos\xE9 \x80", 7) + std::string(9, '\0');
    // Both characters that do not fit are left out and only the x between them remains.
    QTest::newRow("fora do cp1252") << std::string("\xE6\x9D\xB1x\xF0\x9F\x98\x80") << std::string(" x", 2) + std::string(14, '\0');
    // C3 starts a two-byte sequence that is cut short; it is dropped and the letter before it
    // stays.
    QTest::newRow("utf8 quebrado") << std::string("a\xC3") << std::string(" a", 2) + std::string(14, '\0');
    QTest::newRow("letra proxima") << std::string("\xC5\x81ukasz") << std::string(" Lukasz", 7) + std::string(9, '\0');
    // One typed letter may take two bytes in the file: the Greek theta becomes "Th" and the
    // ligature "IJ". With the space that makes 5 bytes and 11 zeros.
    QTest::newRow("duas letras por uma") << std::string("\xCE\x98\xC4\xB2") << std::string(" ThIJ", 5) + std::string(11, '\0');
}

void tst_recordes::pega_nome()
{
    QFETCH(std::string, digitado);
    QFETCH(std::string, esperado);
    const NomeRecorde n = ::pega_nome(digitado);
    // Compares all 16 bytes, so the zero filling is checked along with the text.
    QCOMPARE(std::string(n.begin(), n.end()), esperado);
}

void tst_recordes::retentativa_acha_a_propria_linha_data()
{
    QTest::addColumn<QString>("depois");   // what another game saved after this one's failed save
    QTest::addColumn<QString>("nome");     // typed for the retry
    QTest::addColumn<int>("linha_rapido");
    QTest::addColumn<int>("linha_pares");
    // This game: 35 attempts in 4:50, fastest row 5, fewest row 4.
    QTest::newRow("nobody saved since") << "" << "Bob" << 5 << 4;
    // The other game's 150 and 15 attempts enter at row 2 of both tables and push this game's rows
    // down, from 5 and 4 to 6 and 5.
    QTest::newRow("another game saved above ours") << "acima" << "Bob" << 6 << 5;
    QTest::newRow("renamed before the retry") << "acima" << "Bobby" << 6 << 5;
    // The tie puts the other game's rows at 5 and 4 and moves this game's to 6 and 5. The entries
    // are equal even in name, so the first match is as good as the second.
    QTest::newRow("another game's identical result") << "igual" << "Bob" << 5 << 4;
    // The defaults are 4000 in every row and this game's entry is gone. Ranked anew, 450 and 35
    // both take row 1.
    QTest::newRow("tables reset since: ranked again") << "zerado" << "Bob" << 1 << 1;
}

// This game's save failed after its bytes reached the file; another game then saved, ranking
// its own result into them. The retry finds this game's rows where they stand now and stores
// the name there, so the result is in each table once; where they are gone, it ranks again.
void tst_recordes::retentativa_acha_a_propria_linha()
{
    QFETCH(QString, depois);
    QFETCH(QString, nome);
    QFETCH(int, linha_rapido);
    QFETCH(int, linha_pares);
    const TRecordes base = tabelas_escalonadas();
    TRecordes r = base;
    Classificacao c = classifica(r, 35, 450);
    guarda_nome(r, c, ::pega_nome("Bob"));
    // Two snapshots: the record before this result, and the same with the result ranked and named,
    // which is what the failed save tried to write.
    VistoNoArquivo visto{serializa(base), serializa(r)};
    TRecordes no_arquivo = r;
    // The other game's result is ranked into a copy that already holds this game's rows, as if it
    // had loaded the file after the failed save.
    if (depois == "acima")
        guarda_nome(no_arquivo, classifica(no_arquivo, 15, 150), ::pega_nome("Ana"));
    else if (depois == "igual")
        guarda_nome(no_arquivo, classifica(no_arquivo, 35, 450), ::pega_nome("Bob"));
    else if (depois == "zerado")
        preenche_padrao(no_arquivo);
    const BytesRecordes b = serializa(no_arquivo);
    // Written as raw bytes, so the setup does not depend on the saving code under test.
    escreve_arquivo(caminho(), {b.begin(), b.end()});

    // `c` goes in with the old rows and must come out with the rows where the name was stored, as
    // checked below.
    QVERIFY(tenta_guardar_resultado(r, visto, c, 35, 450, ::pega_nome(nome.toStdString()), caminho()));
    // Built from what the other game left, not from `r`, so the test fails if the retry writes its
    // stale record over the other game's result. Only after a reset is the result ranked again;
    // elsewhere just the name is stored.
    TRecordes esperado = no_arquivo;
    if (depois == "zerado")
        classifica(esperado, 35, 450);
    guarda_nome(esperado, {linha_rapido, linha_pares}, ::pega_nome(nome.toStdString()));
    const BytesRecordes e = serializa(esperado);
    QCOMPARE(le_arquivo(caminho()), std::vector<std::uint8_t>(e.begin(), e.end()));
    QCOMPARE(c.pos_rapido, linha_rapido);
    QCOMPARE(c.pos_pares, linha_pares);
    // After a save that worked, no attempt may stay recorded, or a later call would look for it
    // again.
    QVERIFY(!visto.tentado);
    // Each game's result once: two rows of 4:50 only where two games made one each.
    const auto vezes = std::count(esperado.tempo_rapido.begin() + 1, esperado.tempo_rapido.end(), 450);
    QCOMPARE(vezes, depois == "igual" ? 2 : 1);
}

// The third column lists each letter the code page lacks once, in order of first appearance, with
// capital and small letters apart. No expected name passes the 13-character limit ("Stefan Turcan"
// has exactly 13), so cutting plays no part here.
void tst_recordes::nomes_de_outros_alfabetos_data()
{
    QTest::addColumn<std::string>("digitado");
    QTest::addColumn<std::string>("guardado");   // as the table shows it, without the leading space
    QTest::addColumn<std::vector<std::string>>("nao_guardadas");
    using L = std::vector<std::string>;
    QTest::newRow("Polish") << std::string("Łukasz João") << std::string("Lukasz João") << L{"Ł"};
    QTest::newRow("Spanish, kept as typed") << std::string("Zoë Ñandú") << std::string("Zoë Ñandú") << L{};
    QTest::newRow("German, kept as typed") << std::string("Jürgen Weiß") << std::string("Jürgen Weiß") << L{};
    // The á exists in the code page and stays, so only the other two accented letters are replaced
    // and reported.
    QTest::newRow("Czech") << std::string("Dvořák Čapek") << std::string("Dvorák Capek") << L{"ř", "Č"};
    QTest::newRow("Hungarian: the near letter keeps its dots") << std::string("Erdős Űr") << std::string("Erdös Ür")
                                                               << L{"ő", "Ű"};
    QTest::newRow("Turkish") << std::string("Şükrü Işık") << std::string("Sükrü Isik") << L{"Ş", "ş", "ı"};
    QTest::newRow("Romanian") << std::string("Ștefan Țurcan") << std::string("Stefan Turcan") << L{"Ș", "Ț"};
    QTest::newRow("Vietnamese: the mark the code page has stays") << std::string("Nguyễn Thị")
                                                                   << std::string("Nguyên Thi") << L{"ễ", "ị"};
    QTest::newRow("Dutch ligature") << std::string("Ĳsbrand") << std::string("IJsbrand") << L{"Ĳ"};
    // The у and к of the second word were already listed for the first, so they do not appear
    // again. Ж can keep a mark because the code page has Ž.
    QTest::newRow("Russian") << std::string("Жуков Щукин") << std::string("Žukov Sukin")
                             << L{"Ж", "у", "к", "о", "в", "Щ", "и", "н"};
    QTest::newRow("Ukrainian") << std::string("Їжак") << std::string("Ïžak") << L{"Ї", "ж", "а", "к"};
    QTest::newRow("Greek") << std::string("Αλέξης Θεός") << std::string("Alexis Theos")
                           << L{"Α", "λ", "έ", "ξ", "η", "ς", "Θ", "ε", "ό"};
    // No near letter: left out, never '?'.
    QTest::newRow("Chinese") << std::string("山田") << std::string() << L{"山", "田"};
    QTest::newRow("Hebrew") << std::string("דוד") << std::string() << L{"ד", "ו"};
    // The four Arabic letters contain one twice, so three are reported. The typed space survives,
    // and in the stored name it follows the space that pega_nome adds.
    QTest::newRow("Arabic and Latin") << std::string("محمد Ali") << std::string(" Ali") << L{"م", "ح", "د"};
    QTest::newRow("Japanese and Latin") << std::string("Yuki ゆき") << std::string("Yuki ") << L{"ゆ", "き"};
    QTest::newRow("emoji") << std::string("Ana 😀") << std::string("Ana ") << L{"😀"};
    // Marks nobody sees go unsaid.
    QTest::newRow("joiner and direction marks") << std::string("\u200FAl\u200D") << std::string("Al") << L{};
}

// Names typed in several alphabets: each letter the file's code page lacks is saved as its
// nearest letter there, or left out where it has none; the player is told which ones.
void tst_recordes::nomes_de_outros_alfabetos()
{
    QFETCH(std::string, digitado);
    QFETCH(std::string, guardado);
    QFETCH(std::vector<std::string>, nao_guardadas);
    const NomeRecorde n = ::pega_nome(digitado);
    QCOMPARE(n[0], std::uint8_t(' '));
    QCOMPARE(::texto_nome(n), " " + guardado);
    QVERIFY(std::find(n.begin(), n.end(), std::uint8_t('?')) == n.end());
    // Takes the text as typed, because the stored name no longer tells which letters were
    // replaced.
    QCOMPARE(letras_nao_guardadas(digitado), nao_guardadas);
}

void tst_recordes::guarda_nome_copia_ate_o_nul()
{
    TRecordes r = tabelas_escalonadas();
    // Fills all 16 bytes, so whatever the shorter name does not overwrite stays visible.
    r.nomes_pares[4] = nome("0123456789ABCDEF");
    // Position 1000 means no row in the fastest-time table, so only row 4 of the other one
    // receives the name.
    guarda_nome(r, {1000, 4}, ::pega_nome("Al"));
    // Space, "Al" and the NUL replace the first four bytes and the other twelve remain. The
    // literal is split in two because "\0456" in one piece would be read as the octal escape \045
    // followed by 6.
    QCOMPARE(std::string(r.nomes_pares[4].begin(), r.nomes_pares[4].end()),
             std::string(" Al\0" "456789ABCDEF", 16));
    QCOMPARE(::texto_nome(r.nomes_pares[4]), std::string(" Al"));
    // The other table is untouched.
    QCOMPARE(::texto_nome(r.nomes_rapido[4]), std::string("r4"));
}

// Goes from stored bytes to UTF-8 text. The text ends at the first NUL or, when there is none,
// after all 16 bytes; the leading space is kept.
void tst_recordes::texto_nome_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<std::string>("texto");
    QTest::newRow("sem NUL") << std::string("0123456789ABCDEF") << std::string("0123456789ABCDEF");
    // The length 8 keeps the NUL and the "xyz" after it in the input, and the text must still stop
    // at " Ana".
    QTest::newRow("espaco inicial") << std::string(" Ana\0xyz", 8) << std::string(" Ana");
    QTest::newRow("cp1252") << std::string("\xE9\x80\x99") << std::string("\xC3\xA9\xE2\x82\xAC\xE2\x84\xA2");
    // Newline, escape and 81, which has no character in Windows-1252, each become U+FFFD, written
    // EF BF BD in UTF-8. No control character reaches the screen.
    QTest::newRow("controles") << std::string("a\n\x1b\x81") << std::string("a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

void tst_recordes::texto_nome()
{
    QFETCH(std::string, bytes);
    QFETCH(std::string, texto);
    NomeRecorde n{};
    // Copies at most 16 bytes. Shorter inputs leave zeros behind them, which end the name.
    std::copy_n(bytes.begin(), std::min(bytes.size(), n.size()), n.begin());
    QCOMPARE(::texto_nome(n), texto);
}

// Maps errno values to the program's own numbers and texts. EACCES and EPERM share number 5, so
// the number does not tell which of them happened.
void tst_recordes::erro_do_sistema_data()
{
    QTest::addColumn<int>("erro");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texto");
    QTest::newRow("ENOENT") << ENOENT << 2 << "File not found";
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << 3 << "Invalid filename";
    QTest::newRow("EMFILE") << EMFILE << 4 << "Too many open files";
    QTest::newRow("EACCES") << EACCES << 5 << "File access denied";
    QTest::newRow("EPERM") << EPERM << 5 << "File access denied";
    QTest::newRow("ENOSPC") << ENOSPC << 101 << "Disk full";
    // Any other error n is "I/O error n", even where n is one of the numbers above.
    QTest::newRow("EIO") << EIO << 5 << "I/O error 5";
    // The number is taken from the constant because its value differs between systems.
    QTest::newRow("ELOOP") << ELOOP << ELOOP << QString("I/O error %1").arg(ELOOP);
    QTest::newRow("ENETDOWN") << ENETDOWN << ENETDOWN << QString("I/O error %1").arg(ENETDOWN);
}

void tst_recordes::erro_do_sistema()
{
    QFETCH(int, erro);
    QFETCH(int, numero);
    QFETCH(QString, texto);
    const ErroES e = ErroES::do_sistema(erro);
    QCOMPARE(e.numero, numero);
    QCOMPARE(QString::fromStdString(e.what()), texto);
}

// Supplies main(). The moc file is included after it because a class with Q_OBJECT defined in a
// .cpp needs its generated code in the same file.
QTEST_MAIN(tst_recordes)
#include "tst_recordes.moc"
