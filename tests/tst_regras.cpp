// Small rules: the typed-number conversion, time texts, media paths, face slots.
#include "regras/midia/midia.h"
#include "regras/conversao.h"
#include "regras/tempo.h"
#include "regras/temas/catalogo.h"

#include <QTemporaryDir>
#include <QTest>

// Checks plain functions by feeding them values and comparing what they return, with no window
// involved. Qt Test pairs a slot ending in _data with the slot named without that ending: the
// first fills a table, and the second runs once per row, reading its columns with QFETCH. The two
// slots without a table build their own input, one with a fake existence check and one with a
// temporary directory. No members carry state between slots, so their order does not matter.
class tst_regras : public QObject {
    Q_OBJECT
private slots:
    void conversao_valida_data();
    void conversao_valida();
    void conversao_invalida_data();
    void conversao_invalida();
    void texto_tempo_data();
    void texto_tempo();
    void diretorio_midia_data();
    void diretorio_midia();
    void verificacao_para_no_primeiro_ausente();
    void diretorio_nao_conta_como_arquivo();
    void slots_das_faces_data();
    void slots_das_faces();
};

void tst_regras::conversao_valida_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("valor");
    QTest::newRow("simples") << "42" << 42;
    QTest::newRow("brancos") << "   7" << 7;
    QTest::newRow("mais") << "+15" << 15;
    QTest::newRow("menos") << "-15" << -15;
    QTest::newRow("hexa") << "$1F" << 31;
    QTest::newRow("hexa minusculo") << " $ff" << 255;
    // Hex is read as a 32-bit pattern, so a set top bit gives a negative number; one more digit,
    // as in $100000000, is refused.
    QTest::newRow("hexa negativo") << "$FFFFFFFF" << -1;
    QTest::newRow("maximo") << "2147483647" << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, and the value must have the
    // column's exact type.
    QTest::newRow("minimo") << "-2147483648" << int(-2147483647 - 1);
    QTest::newRow("zeros") << "0007" << 7;
}

void tst_regras::conversao_valida()
{
    QFETCH(QString, texto);
    QFETCH(int, valor);
    QCOMPARE(converte_inteiro(texto.toStdString()), valor);
}

void tst_regras::conversao_invalida_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("vazio") << "";
    QTest::newRow("so brancos") << "   ";
    // Blanks are skipped only in front: "   7" is valid, "12 " is not, and a leading tab does not
    // count as a blank.
    QTest::newRow("branco depois") << "12 ";
    QTest::newRow("letra") << "12a";
    QTest::newRow("so sinal") << "-";
    QTest::newRow("dois sinais") << "--1";
    QTest::newRow("estouro") << "2147483648";
    QTest::newRow("estouro negativo") << "-2147483649";
    QTest::newRow("muito longo") << "99999999999999999999999";
    QTest::newRow("so cifrao") << "$";
    QTest::newRow("hexa longo") << "$100000000";
    QTest::newRow("sinal e hexa") << "-$10";
    QTest::newRow("tab") << "\t5";
}

void tst_regras::conversao_invalida()
{
    QFETCH(QString, texto);
    try {
        converte_inteiro(texto.toStdString());
        // Reached only when nothing was thrown; another exception type would escape the catch and
        // also fail the row.
        QFAIL("accepted");
    } catch (const ErroConversao &e) {
        // The message quotes the text untrimmed, so "12 " keeps its blank inside the quotes.
        QCOMPARE(QString::fromStdString(e.what()), "'" + texto + "' is not a valid integer value");
    }
}

void tst_regras::texto_tempo_data()
{
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("59") << 59 << "0:59";
    // The last two digits follow the colon and the rest precede it: 105 splits into 1 and 05.
    QTest::newRow("105") << 105 << "1:05";
    QTest::newRow("1340") << 1340 << "13:40";
    QTest::newRow("12345") << 12345 << "123:45";
    QTest::newRow("4000") << 4000 << "40:00";
    // The part after the colon is not carried at 60, so 375 stays 3:75.
    QTest::newRow("375") << 375 << "3:75";
    QTest::newRow("0") << 0 << "0:00";
    // Negative values (a damaged file) show their sign once, the digits whole.
    QTest::newRow("-5") << -5 << "-0:05";
    QTest::newRow("-150") << -150 << "-1:50";
    // The lowest int has no positive counterpart, so negating it as an int would overflow.
    QTest::newRow("-2147483648") << int(-2147483647 - 1) << "-21474836:48";
    QTest::newRow("2147483647") << 2147483647 << "21474836:47";
}

void tst_regras::texto_tempo()
{
    QFETCH(int, valor);
    QFETCH(QString, texto);
    // The :: is needed: inside the class the bare name finds this slot, not the function under
    // test.
    QCOMPARE(QString::fromStdString(::texto_tempo(valor)), texto);
}

void tst_regras::diretorio_midia_data()
{
    QTest::addColumn<QString>("executavel");
    QTest::addColumn<QString>("diretorio");
    QTest::addColumn<QString>("ficha");
    QTest::newRow("comum") << "/usr/lib/twinfold/twinfold" << "/usr/lib/twinfold" << "/usr/lib/twinfold/ficha.avi";
    // The join adds its slash even after a directory that ends in one, hence the double slash.
    QTest::newRow("raiz") << "/twinfold" << "/" << "//ficha.avi";
    QTest::newRow("barra dupla") << "/a//twinfold" << "/a//" << "/a///ficha.avi";
    QTest::newRow("sem diretorio") << "twinfold" << "" << "/ficha.avi";
}

void tst_regras::diretorio_midia()
{
    QFETCH(QString, executavel);
    QFETCH(QString, diretorio);
    QFETCH(QString, ficha);
    const std::string d = ::diretorio_midia(executavel.toStdString());
    QCOMPARE(QString::fromStdString(d), diretorio);
    QCOMPARE(QString::fromStdString(caminho_midia(d, "ficha.avi")), ficha);
}

void tst_regras::verificacao_para_no_primeiro_ausente()
{
    std::vector<std::string> testados;
    const auto existe = [&](const std::string &caminho) {
        testados.push_back(caminho);
        // Two files are missing, so a scan that went on past the first would show up in the
        // recorded paths.
        return caminho != "/m/ficha.avi" && caminho != "/m/gongo.wav";
    };
    QCOMPARE(primeiro_arquivo_ausente("/m", existe), 0);
    QCOMPARE(testados, std::vector<std::string>{"/m/ficha.avi"});
    QCOMPARE(primeiro_arquivo_ausente("/m", [](const std::string &) { return true; }), -1);
}

void tst_regras::diretorio_nao_conta_como_arquivo()
{
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    for (const char *nome : midia::arquivos)
        if (std::string(nome) != "vira.wav") {
            QFile f(QString::fromStdString(caminho_midia(d, nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    QVERIFY(QDir(dir.path()).mkdir("vira.wav"));
    // The result is an index into midia::arquivos. Accepting the directory as a file would give -1
    // here.
    QCOMPARE(primeiro_arquivo_ausente(d), 4);
    // The directory must go first, or the file of the same name could not be created.
    QVERIFY(QDir(dir.path()).rmdir("vira.wav"));
    QFile f(QString::fromStdString(caminho_midia(d, "vira.wav")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(primeiro_arquivo_ausente(d), -1);
}

void tst_regras::slots_das_faces_data()
{
    QTest::addColumn<int>("tema");
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("face");
    QTest::newRow("quen417 0") << tema_quen417 << 0 << "f01";
    QTest::newRow("letras A") << tema_letras << 0 << "f28";
    QTest::newRow("letras Z") << tema_letras << 25 << "f53";
    // Each theme spans 27 slots: tema_letras starts at f28, so value 26 lands on f54, just before
    // tema_cores at f55.
    QTest::newRow("letras emblema") << tema_letras << 26 << "f54";
    QTest::newRow("cores 0") << tema_cores << 0 << "f55";
    QTest::newRow("paises ultimo") << tema_paises << 26 << "f108";
    QTest::newRow("padrao 0") << tema_padrao << 0 << "f109";
    QTest::newRow("misc1 ultimo") << tema_misc1 << 26 << "f162";
}

void tst_regras::slots_das_faces()
{
    QFETCH(int, tema);
    QFETCH(int, valor);
    QFETCH(QString, face);
    QCOMPARE(QString::fromStdString(nome_face(slot_face(tema, valor))), face);
    // Every slot of every theme names a face of its own.
    QSet<QString> vistas;
    for (int base : bases_temas)
        for (int v = 0; v < 27; ++v)
            vistas.insert(QString::fromStdString(nome_face(slot_face(base, v))));
    // The set drops duplicates, so two slots sharing a name would make it smaller than themes
    // times faces.
    QCOMPARE(vistas.size(), int(numero_temas) * faces_por_tema);
    // A single unnamed slot would still count as one distinct entry and pass the size check.
    QVERIFY(!vistas.contains(QString()));
}

QTEST_MAIN(tst_regras)
#include "tst_regras.moc"
