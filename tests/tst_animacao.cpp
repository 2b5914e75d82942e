// The AVI player: first frame on open, frames a..b at the file's rate,
// the same name not reopened, a bad file refused, the key colour transparent,
// and past ratio 1 the frames drawn from the finer file beside it that needs no
// scaling up (a file that does not match it left alone).
#include "fixture_avi.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/imagens/leitor_avi.h"
#include "plataforma/desenho/quadros_finos.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr uint32_t fundo = 0xffff00ff;  // top-left pixel of every frame: the key colour
constexpr int L = 4, A = 3;

// Frame n: key colour everywhere but pixel (2, 1), which holds a colour of its own.
uint32_t cor_do_quadro(int n)
{
    return 0xff000000u | uint32_t(n * 40) << 16 | uint32_t(200 - n * 30) << 8 | 0x10;
}

std::string avi(int n_quadros)
{
    fixture_avi::Avi a;
    a.largura = L;
    a.altura = A;
    a.us = 20000;
    for (int n = 1; n <= n_quadros; ++n) {
        std::vector<uint32_t> px(size_t(L * A), fundo);
        px[size_t(1 * L + 2)] = cor_do_quadro(n);
        a.quadros.push_back(fixture_avi::dib(px, L, A, 24, false));
    }
    return a.bytes();
}

// Frame n of a file at `escala` times the size (0: a file of another size), in a colour of
// its own, but for its top-left escala x escala pixels: the key colour, where a drawing
// at that scale puts the 1x file's top-left pixel.
QRgb cor_fina(int escala, int n)
{
    return 0xff000000u | uint32_t(escala * 50) << 16 | uint32_t(n * 50) << 8 | 0x80;
}

std::string avi_fino(int escala, int n_quadros, uint32_t chave = fundo)
{
    fixture_avi::Avi a;
    const int k = escala > 0 ? escala : 3;
    a.largura = L * k;
    a.altura = A * k;
    a.us = 20000;
    for (int n = 1; n <= n_quadros; ++n) {
        std::vector<uint32_t> px(size_t(a.largura * a.altura), cor_fina(escala, n));
        for (int y = 0; y < k; ++y)
            for (int x = 0; x < k; ++x)
                px[size_t(y * a.largura + x)] = chave;
        a.quadros.push_back(fixture_avi::dib(px, a.largura, a.altura, 24, false));
    }
    return a.bytes();
}

void grava(const QString &caminho, const std::string &dados)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados.data(), qint64(dados.size()));
}

} // namespace

class tst_animacao : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void abre_no_primeiro_quadro();
    void mesmo_nome_nao_reabre();
    void arquivo_ruim_mantem_o_anterior();
    void players_do_mesmo_arquivo();
    void toca_data();
    void toca();
    void fundo_transparente();
    void opaca_e_centrada();
    void quadros_finos_data();
    void quadros_finos();

private:
    QTemporaryDir m_dir;
    QString m_quatro, m_dois;
};

void tst_animacao::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_quatro = m_dir.filePath("quatro.avi");
    m_dois = m_dir.filePath("dois.avi");
    grava(m_quatro, avi(4));
    grava(m_dois, avi(2));
}

void tst_animacao::abre_no_primeiro_quadro()
{
    Animacao a;
    QCOMPARE(a.quadro_atual(), 0);
    a.define_arquivo(m_quatro);
    QCOMPARE(a.arquivo(), m_quatro);
    QCOMPARE(a.quadros(), 4);
    QCOMPARE(a.size(), QSize(L, A));
    QCOMPARE(a.quadro_atual(), 1);
    QVERIFY(!a.tocando());
    QCOMPARE(a.imagem_atual().pixel(2, 1), cor_do_quadro(1));
    QCOMPARE(a.cor_fundo(), fundo);
}

void tst_animacao::mesmo_nome_nao_reabre()
{
    Animacao a;
    a.define_arquivo(m_quatro);
    a.toca(3, 3, 1);
    QCOMPARE(a.quadro_atual(), 3);
    // Even with other contents on disk, the same name keeps what is open.
    grava(m_quatro, avi(2));
    QSignalSpy mostrou(&a, &Animacao::mostrou);
    a.define_arquivo(m_quatro);
    QCOMPARE(a.quadros(), 4);
    QCOMPARE(a.quadro_atual(), 3);
    QCOMPARE(mostrou.count(), 0);
    grava(m_quatro, avi(4));

    a.define_arquivo(m_dois);
    QCOMPARE(a.quadros(), 2);
    QCOMPARE(a.quadro_atual(), 1);
}

// Players of one file share its frames, each with its own transparency; a file edited
// since is read again by the next player that opens it.
void tst_animacao::players_do_mesmo_arquivo()
{
    const QString caminho = m_dir.filePath("partilhado.avi");
    grava(caminho, avi(4));
    Animacao a, b, c;
    a.define_transparente(true);
    a.define_arquivo(caminho);
    b.define_arquivo(caminho);
    QCOMPARE(b.quadros(), 4);
    QCOMPARE(qAlpha(a.imagem_atual().pixel(0, 0)), 0);
    QCOMPARE(b.imagem_atual().pixel(0, 0), fundo);
    QCOMPARE(a.imagem_atual().pixel(2, 1), b.imagem_atual().pixel(2, 1));

    grava(caminho, avi(3));
    c.define_arquivo(caminho);
    QCOMPARE(c.quadros(), 3);
    QCOMPARE(a.quadros(), 4);  // what was open stays as it was
    c.toca(3, 3, 1);
    QCOMPARE(c.imagem_atual().pixel(2, 1), cor_do_quadro(3));
}

void tst_animacao::arquivo_ruim_mantem_o_anterior()
{
    Animacao a;
    a.define_arquivo(m_quatro);
    a.toca(2, 2, 1);
    const QString ruim = m_dir.filePath("ruim.avi");
    grava(ruim, "RIFF\x04\0\0\0AVI junk");
    for (const QString &c : {ruim, m_dir.filePath("falta.avi")}) {
        try {
            a.define_arquivo(c);
            QFAIL("no error");
        } catch (const ErroAvi &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(c), e.what());
        }
        QCOMPARE(a.arquivo(), m_quatro);
        QCOMPARE(a.quadros(), 4);
        QCOMPARE(a.quadro_atual(), 2);
    }
}

void tst_animacao::toca_data()
{
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("ate");
    QTest::addColumn<int>("vezes");
    QTest::addColumn<QList<int>>("sequencia");
    QTest::newRow("1 to 4 once") << 1 << 4 << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("2 to 3 twice") << 2 << 3 << 2 << QList<int>{2, 3, 2, 3};
    QTest::newRow("one frame once") << 3 << 3 << 1 << QList<int>{3};
    QTest::newRow("one frame three times") << 4 << 4 << 3 << QList<int>{4, 4, 4};
    QTest::newRow("clamped to the file") << 0 << 9 << 1 << QList<int>{1, 2, 3, 4};
}

void tst_animacao::toca()
{
    QFETCH(int, de);
    QFETCH(int, ate);
    QFETCH(int, vezes);
    QFETCH(QList<int>, sequencia);
    Animacao a;
    a.define_arquivo(m_quatro);
    QList<int> vistos;
    connect(&a, &Animacao::mostrou, this, [&](int q) { vistos.append(q); });
    a.toca(de, ate, vezes);
    // Returns at once, on the first frame asked for.
    QCOMPARE(vistos, QList<int>{sequencia.first()});
    QCOMPARE(a.tocando(), sequencia.size() > 1);
    QTRY_VERIFY_WITH_TIMEOUT(!a.tocando(), 5000);
    QCOMPARE(vistos, sequencia);
    QCOMPARE(a.quadro_atual(), sequencia.last());
    QCOMPARE(a.imagem_atual().pixel(2, 1), cor_do_quadro(sequencia.last()));
}

void tst_animacao::fundo_transparente()
{
    QWidget painel;
    painel.resize(20, 20);
    painel.setAutoFillBackground(true);
    QPalette pal = painel.palette();
    pal.setColor(QPalette::Window, Qt::green);
    painel.setPalette(pal);
    Animacao a(&painel);
    a.define_transparente(true);
    a.define_arquivo(m_quatro);
    a.move(5, 5);

    const QImage quadro = a.imagem_atual();
    QCOMPARE(qAlpha(quadro.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(quadro.pixel(3, 2)), 0);
    QCOMPARE(quadro.pixel(2, 1), cor_do_quadro(1));
    const QImage visto = painel.grab().toImage();
    QCOMPARE(visto.pixel(5, 5), QColor(Qt::green).rgb());
    QCOMPARE(visto.pixel(5 + 2, 5 + 1), cor_do_quadro(1));

    // Switching it off again shows the key colour itself.
    a.define_transparente(false);
    QCOMPARE(painel.grab().toImage().pixel(5, 5), fundo);
}

void tst_animacao::opaca_e_centrada()
{
    Animacao a;
    a.define_arquivo(m_quatro);
    QVERIFY(!a.transparente());
    QCOMPARE(a.imagem_atual().pixel(0, 0), fundo);
    a.resize(L + 4, A + 2);  // larger than the frame: drawn in the middle
    const QImage visto = a.grab().toImage();
    QCOMPARE(visto.pixel(2 + 2, 1 + 1), cor_do_quadro(1));
    QCOMPARE(visto.pixel(2, 1), fundo);
}

void tst_animacao::quadros_finos_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QString>("finos");  // the files beside: scale, and what is wrong with it
    QTest::addColumn<int>("esperada");   // the scale the frames come from
    QTest::newRow("1: the file") << 1.0 << "2 4" << 1;
    QTest::newRow("1.25: 2x") << 1.25 << "2 4" << 2;
    QTest::newRow("1.75: 2x") << 1.75 << "2 4" << 2;
    QTest::newRow("2: 2x as it is") << 2.0 << "2 4" << 2;
    QTest::newRow("2.5: 4x") << 2.5 << "2 4" << 4;
    QTest::newRow("3.625: 4x") << 3.625 << "2 4" << 4;
    QTest::newRow("5: 4x scaled up") << 5.0 << "2 4" << 4;
    QTest::newRow("1.75 without 2x: 4x") << 1.75 << "4" << 4;
    QTest::newRow("3.625 without 4x: 2x") << 3.625 << "2" << 2;
    QTest::newRow("none beside") << 3.625 << "" << 1;
    QTest::newRow("4x of another size") << 3.625 << "2 4tamanho" << 2;
    QTest::newRow("4x with fewer frames") << 3.625 << "2 4quadros" << 2;
    QTest::newRow("4x with another key") << 3.625 << "2 4chave" << 2;
    QTest::newRow("4x broken") << 3.625 << "2 4quebrado" << 2;
    QTest::newRow("2x broken, 4x fine") << 1.75 << "2quebrado 4" << 4;
}

void tst_animacao::quadros_finos()
{
    QFETCH(qreal, dpr);
    QFETCH(QString, finos);
    QFETCH(int, esperada);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString caminho = dir.filePath("filme.avi");
    grava(caminho, avi_fino(1, 4));
    for (const QString &f : finos.split(' ', Qt::SkipEmptyParts)) {
        const int escala = f.left(1).toInt();
        const QString falha = f.mid(1);
        const std::string dados = falha == "tamanho" ? avi_fino(0, 4)
            : falha == "quadros"                     ? avi_fino(escala, 3)
            : falha == "chave"                       ? avi_fino(escala, 4, 0xff0000ffu)
            : falha == "quebrado"                    ? avi_fino(escala, 4).substr(0, 300)
                                                     : avi_fino(escala, 4);
        grava(quadros_finos::arquivo(caminho, escala), dados);
    }

    Animacao a;
    a.define_transparente(true);
    a.define_arquivo(caminho);
    QCOMPARE(a.size(), QSize(L, A));  // the control keeps the film's own size
    QCOMPARE(a.escala_fonte(dpr), esperada);
    const QSize pixels(qRound(L * dpr), qRound(A * dpr));
    for (int quadro : {1, 3}) {
        a.toca(quadro, quadro, 1);
        const QImage visto = a.imagem_atual(dpr);
        QCOMPARE(visto.size(), pixels);
        QCOMPARE(visto.devicePixelRatio(), dpr);
        QCOMPARE(qAlpha(visto.pixel(0, 0)), 0);  // the key is clear at every scale
        QCOMPARE(visto.pixel(pixels.width() - 1, pixels.height() - 1), cor_fina(esperada, quadro));
    }

    // Painting follows the pixels of what is painted on, not only the control's screen.
    QImage alvo(pixels, QImage::Format_ARGB32_Premultiplied);
    alvo.setDevicePixelRatio(dpr);
    alvo.fill(Qt::transparent);
    a.render(&alvo);
    QCOMPARE(alvo.pixel(pixels.width() - 1, pixels.height() - 1), cor_fina(esperada, 3));
}

QTEST_MAIN(tst_animacao)
#include "tst_animacao.moc"
