// The theme of the player's own pictures, over folders of pictures this test makes: what is
// taken and what is skipped (damaged, bombs, impostors, FIFOs, devices, link loops, odd
// names), the picker's sheet, a whole game won with them, a folder that goes away, and the
// folder kept in the settings file.
#include "plataforma/controles/figura.h"
#include "janelas_de_teste.h"

#include "janelas/temas/aba_fotos.h"
#include "plataforma/imagens/fotos_proprias.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/imagens/leitura_fotos.h"
#include "plataforma/sistema/ajustes.h"
#include "regras/temas/catalogo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture of its own: a colour from its number, with the number written on it.
QImage quadro(int n, QSize tamanho = QSize(120, 90))
{
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(QColor::fromHsv((n * 47) % 360, 200, 220));
    QPainter p(&img);
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(n));
    return img;
}

bool grava(const QString &caminho, const QImage &img, const char *formato,
           QImageIOHandler::Transformations giro = QImageIOHandler::TransformationNone)
{
    QImageWriter w(caminho, formato);
    w.setTransformation(giro);
    return w.write(img);
}

quint32 crc32_png(const QByteArray &d)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : d) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

QByteArray bloco_png(const char *tipo, const QByteArray &dados)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(quint32(dados.size()), b.data());
    const QByteArray corpo = QByteArray(tipo, 4) + dados;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32_png(corpo), crc.data());
    return b + corpo + crc;
}

// A few hundred bytes that claim a picture of 30,000 x 30,000.
QByteArray bomba_png()
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(30000, ihdr.data());
    qToBigEndian<quint32>(30000, ihdr.data() + 4);
    ihdr[8] = 8;  // bit depth
    ihdr[9] = 2;  // RGB
    const QByteArray linha(1 + 30000 * 3, '\0');
    const QByteArray idat = qCompress(linha).mid(4);  // zlib stream of one row
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bloco_png("IHDR", ihdr) + bloco_png("IDAT", idat)
           + bloco_png("IEND", {});
}

void escreve(const QString &caminho, const QByteArray &dados)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(dados), dados.size());
}

// Good pictures 0 .. n-1 as "foto_NN" in the formats Qt reads everywhere.
void boas(const QString &pasta, int n)
{
    const char *formatos[] = {"png", "jpg", "bmp"};
    for (int i = 0; i < n; ++i) {
        const char *f = formatos[i % 3];
        QVERIFY(grava(QStringLiteral("%1/foto_%2.%3").arg(pasta).arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1String(f)),
                      quadro(i), f));
    }
}

FotosProprias &fotos() { return FotosProprias::instancia(); }

bool lida()
{
    return fotos().estado() != FotosProprias::Estado::lendo;
}

} // namespace

class tst_fotos : public QObject {
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;
    QTemporaryDir raiz;

private slots:
    void init()
    {
        janelas = janelas_anotando(mensagens);
        QVERIFY(janelas->pronta());
        QFile::remove(ajustes::arquivo());
    }
    void cleanup()
    {
        janelas.reset();
        responde_caixas({});
        // Other tests' pickers must not find a folder of this one's.
        QFile::remove(ajustes::arquivo());
    }

    // Every bad case in one folder beside good pictures: only the good ones are counted, a set
    // of faces is made of them alone, each named by its file.
    void pasta_com_casos_ruins()
    {
        const QString p = raiz.filePath(QStringLiteral("ruins"));
        QVERIFY(QDir().mkpath(p));
        boas(p, 26);
        // Turned by its EXIF orientation: wide as stored, standing once turned.
        QImage deitada(200, 100, QImage::Format_RGB32);
        deitada.fill(Qt::blue);
        QPainter(&deitada).fillRect(0, 0, 200, 50, Qt::red);
        QVERIFY(grava(p + "/girada.jpg", deitada, "jpg", QImageIOHandler::TransformationRotate90));
        // A name that looks like a path and a command is just a name.
        const QString estranho = QStringLiteral("Ana\n\"rm -rf ~\"; $(x) '..'.png");
        QVERIFY(grava(p + u'/' + estranho, quadro(99), "png"));
        QByteArray png;
        {
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            quadro(7, QSize(400, 300)).save(&b, "png");
        }
        escreve(p + "/cortada_no_cabecalho.png", png.left(20));
        escreve(p + "/bomba.png", bomba_png());
        escreve(p + "/texto.jpg", "not a picture at all\n");
        escreve(p + "/vazia.gif", {});
        escreve(p + "/notas.txt", "holiday 2024");
        QCOMPARE(::mkfifo(QFile::encodeName(p + "/fila.png").constData(), 0644), 0);
        QVERIFY(QFile::link("/dev/zero", p + "/dispositivo.jpg"));
        QVERIFY(QFile::link(p + "/laco_b.png", p + "/laco_a.png"));
        QVERIFY(QFile::link(p + "/laco_a.png", p + "/laco_b.png"));
        QVERIFY(QFile::link(p + "/nao_existe.png", p + "/solta.png"));
        // Unreadable: a good picture nobody may read (root reads through permission bits).
        QVERIFY(grava(p + "/fechada.png", quadro(50), "png"));
        QVERIFY(QFile::setPermissions(p + "/fechada.png", {}));
        const int boas_lidas = ::geteuid() == 0 ? 29 : 28;

        AbaFotos *aba = temas->tabfotos;
        QSignalSpy mudou(&fotos(), &FotosProprias::mudou);
        aba->escolhe_pasta(p);
        QTRY_VERIFY_WITH_TIMEOUT(fotos().rodada_pronta() || fotos().estado() == FotosProprias::Estado::poucas, 30000);
        QCOMPARE(fotos().estado(), FotosProprias::Estado::pronta);
        QCOMPARE(fotos().achadas(), boas_lidas);
        QCOMPARE(aba->lblestado->text(), QStringLiteral("%1 pictures found: each game deals 27 of them.").arg(boas_lidas));
        QCOMPARE(fotos().primeiras().size(), 6);

        QVERIFY(aba->usa(nullptr));
        QStringList nomes;
        for (int k = 0; k < faces_por_tema; ++k) {
            nomes << QString::fromUtf8(::nome_falado(tema_proprio + k));
            const QPixmap face = imagens::figura(QString::fromStdString(figuras()[std::size_t(tema_proprio + k)]), QSize(), 1.0);
            QCOMPARE(face.size(), QSize(80, 70));
        }
        nomes.removeDuplicates();
        QCOMPARE(nomes.size(), faces_por_tema);
        for (const QString &n : nomes)
            QVERIFY2(n.startsWith(QLatin1String("foto ")) || n == QLatin1String("girada") || n == QLatin1String("fechada")
                         || n == QStringLiteral("Ana \"rm rf ~\"; $(x) '..'"),
                     qPrintable(n));

        // The turned picture stands: blue on the left, red on the right once turned.
        const QImage girada = leitura_fotos::cartao(p, QStringLiteral("girada.jpg"), QSize(80, 70), 1.0);
        QVERIFY(!girada.isNull());
        const QColor esquerda = girada.pixelColor(20, 35), direita = girada.pixelColor(60, 35);
        QVERIFY2(esquerda.blue() > 200 && esquerda.red() < 60, qPrintable(esquerda.name()));
        QVERIFY2(direita.red() > 200 && direita.blue() < 60, qPrintable(direita.name()));
        // Cropped, not squeezed: of a wide picture whose left eighth is red, the card shows
        // the blue middle only.
        QImage larga(400, 100, QImage::Format_RGB32);
        larga.fill(Qt::blue);
        QPainter(&larga).fillRect(0, 0, 50, 100, Qt::red);
        QVERIFY(grava(p + "/larga.png", larga, "png"));
        const QImage cortada = leitura_fotos::cartao(p, QStringLiteral("larga.png"), QSize(80, 70), 1.0);
        const QColor borda = cortada.pixelColor(7, 35);
        QVERIFY2(borda.blue() > 200 && borda.red() < 60, qPrintable(borda.name()));
    }

    // Spoken names: the file name without its suffix, "_" and "-" read as spaces.
    void nome_falado_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("falado");
        QTest::newRow("underscores") << "Grandma_at_the_beach.jpg" << "Grandma at the beach";
        QTest::newRow("dashes") << "rex-the-dog.png" << "rex the dog";
        QTest::newRow("dots inside") << "2024.07.beach.jpeg" << "2024.07.beach";
        QTest::newRow("newline") << "a\nb.png" << "a b";
        QTest::newRow("no suffix") << "cousins" << "cousins";
    }
    void nome_falado()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, falado);
        QCOMPARE(leitura_fotos::nome_falado(arquivo), falado);
    }

    // Too few pictures: the sheet says how many it found and needs, and the theme stays.
    void poucas_mantem_o_tema()
    {
        const QString p = raiz.filePath(QStringLiteral("poucas"));
        QVERIFY(QDir().mkpath(p));
        boas(p, 5);
        tema = tema_cores;
        bool aberta = false;
        no_modal([&](QWidget *) {
            temas->tabMaster->setCurrentWidget(temas->tabfotos);
            temas->tabfotos->escolhe_pasta(p);
            QTRY_VERIFY(lida());
            temas->btnfecha->click();
            aberta = temas->isVisible();
        });
        memoria->btntemaClick();
        QVERIFY(aberta);
        QCOMPARE(tema, tema_cores);
        QCOMPARE(temas->tabfotos->lblestado->text(), QStringLiteral("Found 5 pictures in this folder; a game needs 27."));
    }

    // Ten thousand files: read in the worker with progress, the game's loop running meanwhile.
    void dez_mil_arquivos()
    {
        const QString p = raiz.filePath(QStringLiteral("muitos"));
        QVERIFY(QDir().mkpath(p));
        boas(p, 27);
        for (int i = 0; i < 10000; ++i)
            escreve(QStringLiteral("%1/vazio_%2.png").arg(p).arg(i), {});
        QSignalSpy progresso(&fotos(), &FotosProprias::progresso);
        int voltas = 0;
        QTimer tique;
        connect(&tique, &QTimer::timeout, this, [&] { ++voltas; });
        tique.start(1);
        temas->tabfotos->escolhe_pasta(p);
        QTRY_VERIFY_WITH_TIMEOUT(lida(), 60000);
        QCOMPARE(fotos().achadas(), 27);
        QVERIFY(progresso.count() > 0);
        QVERIFY(voltas > 0);
    }

    // A game dealt from 27 pictures, won; each card named after its picture.
    void jogo_com_27_fotos_vencido()
    {
        const QString p = raiz.filePath(QStringLiteral("vinte_e_sete"));
        QVERIFY(QDir().mkpath(p));
        boas(p, 27);
        no_modal([&](QWidget *) {
            temas->tabMaster->setCurrentWidget(temas->tabfotos);
            temas->tabfotos->escolhe_pasta(p);
            QTRY_VERIFY_WITH_TIMEOUT(fotos().rodada_pronta(), 30000);
            temas->btnfecha->click();
        });
        memoria->btntemaClick();
        QCOMPARE(tema, tema_proprio);
        // The end opens the result window: the score is read there, before the next deal.
        int acertos_no_fim = -1;
        no_modal([&](QWidget *) { acertos_no_fim = memoria->jogo().estado.acertos; });
        for (const Par &par : pares()) {
            const QString nome = memoria->fundo()->face_falada(par.a);
            QVERIFY2(nome.startsWith(QLatin1String("foto ")), qPrintable(nome));
            memoria->fundo()->fichaClick(memoria->fundo()->matriz().at(par.a));
            QVERIFY(espera_animacoes());
            memoria->fundo()->fichaClick(memoria->fundo()->matriz().at(par.b));
            QVERIFY(espera_animacoes());
        }
        QTRY_COMPARE(acertos_no_fim, total_pares);
    }

    // The folder goes away between games: the next deal says so once and goes back to Default.
    void pasta_que_some()
    {
        const QString p = raiz.filePath(QStringLiteral("some"));
        QVERIFY(QDir().mkpath(p));
        boas(p, 27);
        temas->tabfotos->escolhe_pasta(p);
        QTRY_VERIFY_WITH_TIMEOUT(fotos().rodada_pronta(), 30000);
        QVERIFY(temas->tabfotos->usa(nullptr));
        tema = tema_proprio;
        memoria->btnnovoClick();
        QTRY_VERIFY_WITH_TIMEOUT(fotos().rodada_pronta(), 30000);
        QVERIFY(QDir(p).removeRecursively());
        // The set made before it went is dealt; the look at the folder made meanwhile finds it
        // gone (the game never waits on the disk itself).
        memoria->btnnovoClick();
        QCOMPARE(tema, tema_proprio);
        QTRY_VERIFY_WITH_TIMEOUT(fotos().estado() == FotosProprias::Estado::perdida, 30000);
        mensagens.clear();
        memoria->btnnovoClick();
        QCOMPARE(tema, tema_padrao);
        QTRY_COMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].contains(QLatin1String("a game needs 27")), qPrintable(mensagens[0]));
        // Once: a deal after it says nothing (the line would come from the event loop, before
        // a zero timer set after it).
        memoria->btnnovoClick();
        bool depois = false;
        QTimer::singleShot(0, this, [&] { depois = true; });
        QTRY_VERIFY(depois);
        QCOMPARE(mensagens.size(), 1);
    }

    // The folder chosen is kept in the settings file; the game still starts with Default.
    void pasta_lembrada()
    {
        const QString p = raiz.filePath(QStringLiteral("lembrada\nlinha=2"));
        QVERIFY(QDir().mkpath(p));
        boas(p, 27);
        temas->tabfotos->escolhe_pasta(p);
        QCOMPARE(ajustes::le_pasta_fotos(ajustes::arquivo()), p);
        QTRY_VERIFY_WITH_TIMEOUT(lida(), 30000);
        janelas.reset();
        tema = tema_proprio;
        janelas = janelas_anotando(mensagens);
        QCOMPARE(tema, tema_padrao);
    }
};

QTEST_MAIN(tst_fotos)
#include "tst_fotos.moc"
