// Picture control, caption panel and text label.
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/desenho/desenho_texto.h"
#include "plataforma/controles/figura.h"
#include "plataforma/desenho/fonte.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/imagens/texto_pronto.h"

#include <QSignalSpy>
#include <QFontMetricsF>
#include <QTest>
#include <QtMath>

namespace {

QPixmap pixmap(int w, int h, QColor cor, qreal dpr = 1)
{
    QPixmap p(int(w * dpr), int(h * dpr));
    p.fill(cor);
    p.setDevicePixelRatio(dpr);
    return p;
}

// A picture whose left half is red and right half blue, to see stretching.
QPixmap metades(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return QPixmap::fromImage(img);
}

// Largest difference of one colour channel (alpha included) between two images of one size.
int maior_diferenca(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int maior = 0;
    for (int i = 0; i < x.height(); ++i)
        for (int j = 0; j < x.width(); ++j) {
            const QRgb p = x.pixel(j, i), q = y.pixel(j, i);
            maior = std::max({maior, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return maior;
}

// Pre-drawn texts switched on for one test, and off again whatever happens.
struct TextosProntos {
    TextosProntos() { texto_pronto::liga(); }
    ~TextosProntos() { texto_pronto::desliga(); }
};

} // namespace

class tst_controles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Aplicacao::prepara_fontes(); }
    void figura_tamanho_proprio();
    void figura_esticada();
    void figura_clique();
    void figura_escondida_e_ordem();
    void figura_topo_negativo_cortado();
    void painel_bisel_e_texto();
    void painel_bisel_em_escala_data();
    void painel_bisel_em_escala();
    void painel_encolhe_o_texto();
    void painel_clique_nao_vem_dos_filhos();
    void rotulo_ajusta_ao_texto();
    void rotulo_transparente_ou_nao();
    void texto_pronto_como_a_fonte_o_desenha_data();
    void texto_pronto_como_a_fonte_o_desenha();
    void rotulo_com_texto_pronto_data();
    void rotulo_com_texto_pronto();
};

void tst_controles::figura_tamanho_proprio()
{
    Figura f;
    f.setGeometry(10, 20, 81, 70);
    f.define_figura(QPixmap());  // no picture: the design size stays
    QCOMPARE(f.geometry(), QRect(10, 20, 81, 70));
    f.define_figura(pixmap(105, 83, Qt::yellow));
    QCOMPARE(f.geometry(), QRect(10, 20, 105, 83));
    // A HiDPI picture takes its logical size.
    QPixmap hidpi = metades(114, 140);
    hidpi.setDevicePixelRatio(2);
    f.define_figura(hidpi);
    QCOMPARE(f.size(), QSize(57, 70));
    const QImage visto = f.grab().toImage();  // drawn whole at its logical size
    QCOMPARE(visto.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(visto.pixelColor(visto.width() - 1, visto.height() - 1), QColor(Qt::blue));
    f.define_dica("Starts a new game without prompting.");
    QCOMPARE(f.toolTip(), QString("Starts a new game without prompting."));
}

void tst_controles::figura_esticada()
{
    Figura f;
    f.define_esticada(true);
    f.setGeometry(592, 1, 202, 74);
    f.define_figura(metades(206, 80));
    QCOMPARE(f.size(), QSize(202, 74));  // stretched: the control keeps its size
    const QImage visto = f.grab().toImage();
    QCOMPARE(visto.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(visto.pixelColor(98, 73), QColor(Qt::red));
    QCOMPARE(visto.pixelColor(104, 0), QColor(Qt::blue));
    QCOMPARE(visto.pixelColor(201, 73), QColor(Qt::blue));
    // Back to own size.
    f.define_esticada(false);
    QCOMPARE(f.size(), QSize(206, 80));
}

void tst_controles::figura_clique()
{
    QWidget janela;
    janela.resize(200, 200);
    Figura f(&janela);
    f.define_figura(pixmap(50, 40, Qt::yellow));
    f.move(10, 10);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QSignalSpy clicado(&f, &Figura::clicado);

    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicado.count(), 1);
    QTest::mouseClick(&f, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicado.count(), 1);
    // Pressed inside, released outside: no click.
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(60, 5));
    QCOMPARE(clicado.count(), 1);
}

void tst_controles::figura_escondida_e_ordem()
{
    QWidget janela;
    janela.resize(200, 200);
    Figura baixo(&janela), cima(&janela);  // created later: on top
    baixo.define_figura(pixmap(50, 50, Qt::red));
    cima.define_figura(pixmap(50, 50, Qt::blue));
    baixo.move(10, 10);
    cima.move(30, 30);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QSignalSpy em_baixo(&baixo, &Figura::clicado), em_cima(&cima, &Figura::clicado);
    auto clica_janela = [&](QPoint p) {
        QWidget *alvo = janela.childAt(p);
        QVERIFY(alvo);
        QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(&janela, p));
    };

    clica_janela({40, 40});  // where both overlap
    QCOMPARE(em_cima.count(), 1);
    QCOMPARE(em_baixo.count(), 0);
    QCOMPARE(janela.grab().toImage().pixelColor(40, 40), QColor(Qt::blue));

    cima.hide();  // a hidden control takes no click: the one below does
    clica_janela({40, 40});
    QCOMPARE(em_cima.count(), 1);
    QCOMPARE(em_baixo.count(), 1);
    QCOMPARE(janela.grab().toImage().pixelColor(40, 40), QColor(Qt::red));

    cima.show();
    baixo.raise();  // painting order changed: now the other is on top
    clica_janela({40, 40});
    QCOMPARE(em_baixo.count(), 2);
    QCOMPARE(janela.grab().toImage().pixelColor(40, 40), QColor(Qt::red));
}

void tst_controles::figura_topo_negativo_cortado()
{
    QWidget janela;
    janela.resize(100, 100);
    janela.setAutoFillBackground(true);
    Figura f(&janela);
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::green);
    for (int y = 0; y < 5; ++y)  // rows that lie above the window
        for (int x = 0; x < 20; ++x)
            img.setPixel(x, y, qRgb(255, 0, 0));
    f.define_figura(QPixmap::fromImage(img));
    f.move(2, -5);
    QCOMPARE(f.geometry(), QRect(2, -5, 20, 20));
    const QImage visto = janela.grab().toImage();
    QCOMPARE(visto.pixelColor(2, 0), QColor(Qt::green));
    QCOMPARE(visto.pixelColor(21, 14), QColor(Qt::green));
    QCOMPARE(visto.pixelColor(21, 15), janela.palette().color(QPalette::Window));
}

void tst_controles::painel_bisel_e_texto()
{
    Painel p;
    p.resize(97, 25);
    const QColor ambar(249, 204, 68);
    p.define_cor(ambar);
    QImage visto = p.grab().toImage();
    QCOMPARE(visto.pixelColor(0, 0), ambar);
    QCOMPARE(visto.pixelColor(96, 24), ambar);

    p.define_bisel(true);
    visto = p.grab().toImage();
    QCOMPARE(visto.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(visto.pixelColor(0, 12), QColor(Qt::white));
    QCOMPARE(visto.pixelColor(96, 24), QColor(128, 128, 128));
    QCOMPARE(visto.pixelColor(96, 12), QColor(128, 128, 128));
    QCOMPARE(visto.pixelColor(1, 1), ambar);

    // The caption is drawn in its colour, placed by its alignment.
    p.define_texto("Close");
    p.define_cor_texto(QColor(128, 0, 0));
    QFont fonte("Liberation Sans");
    fonte.setPixelSize(16);
    fonte.setBold(true);
    p.setFont(fonte);
    auto colunas_com_texto = [&] {
        const QImage img = p.grab().toImage();
        int esquerda = -1, direita = -1;
        for (int x = 1; x < 96; ++x)
            for (int y = 1; y < 24; ++y)
                if (img.pixelColor(x, y) != ambar) {
                    if (esquerda < 0)
                        esquerda = x;
                    direita = x;
                }
        return std::pair{esquerda, direita};
    };
    const auto [e, d] = colunas_com_texto();
    QVERIFY(e > 10 && d < 86);
    QVERIFY(qAbs((e + d) - 96) <= 4);  // centred
    p.define_alinhamento(Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(colunas_com_texto().first <= 3);
    QCOMPARE(p.palette().color(QPalette::Window), ambar);  // what its children inherit
}

// At every scale the bevel's shadow reaches the panel's last row and column of device
// pixels: no line of the panel's own colour is left outside it.
void tst_controles::painel_bisel_em_escala_data()
{
    QTest::addColumn<qreal>("razao");
    for (qreal r : {1.0, 1.25, 1.375, 1.5, 1.75, 2.0, 2.25, 3.5})
        QTest::newRow(qPrintable(QString::number(r))) << r;
}

void tst_controles::painel_bisel_em_escala()
{
    QFETCH(qreal, razao);
    Painel p;
    p.resize(737, 449);  // the board's size
    const QColor creme(255, 255, 204), sombra(128, 128, 128);
    p.define_cor(creme);
    p.define_bisel(true);
    QImage img(qRound(737 * razao), qRound(449 * razao), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(razao);
    img.fill(Qt::transparent);
    p.render(&img);
    // The last device pixels whose middle lies on the panel.
    const int ultima_coluna = qCeil(737 * razao - 0.5) - 1, ultima_linha = qCeil(449 * razao - 0.5) - 1;
    for (int y : {ultima_linha / 4, ultima_linha / 2, ultima_linha - 4})
        QCOMPARE(img.pixelColor(ultima_coluna, y), sombra);
    for (int x : {ultima_coluna / 4, ultima_coluna / 2, ultima_coluna - 4})
        QCOMPARE(img.pixelColor(x, ultima_linha), sombra);
    QCOMPARE(img.pixelColor(0, img.height() / 2), QColor(Qt::white));
    QCOMPARE(img.pixelColor(img.width() / 2, 0), QColor(Qt::white));
    // One pixel of the game's units: as wide as the scale, no wider.
    const int largura_sombra = qCeil(razao);
    QCOMPARE(img.pixelColor(ultima_coluna - largura_sombra, ultima_linha / 2), creme);
}

// A caption too wide for its panel takes smaller letters, a pixel at a time, down to the
// panel's floor and no further; one that fits keeps the panel's font.
void tst_controles::painel_encolhe_o_texto()
{
    Painel p;
    p.resize(120, 30);
    QFont fonte("Liberation Sans");
    fonte.setPixelSize(20);
    p.setFont(fonte);
    p.define_texto("Fits");
    QCOMPARE(p.fonte_do_texto().pixelSize(), 20);
    const QString longo = QStringLiteral("Jogador 2 venceu!");
    p.define_texto(longo);
    QCOMPARE(p.fonte_do_texto().pixelSize(), 20);  // no floor set: never smaller
    p.define_fonte_minima(10);
    const QFont menor = p.fonte_do_texto();
    QVERIFY(menor.pixelSize() < 20 && menor.pixelSize() >= 10);
    QVERIFY(QFontMetricsF(menor).horizontalAdvance(longo) <= 116);
    QFont um_maior = menor;
    um_maior.setPixelSize(menor.pixelSize() + 1);
    QVERIFY(QFontMetricsF(um_maior).horizontalAdvance(longo) > 116);  // the largest that fits
    p.define_texto(longo + longo + longo);
    QCOMPARE(p.fonte_do_texto().pixelSize(), 10);
}

void tst_controles::painel_clique_nao_vem_dos_filhos()
{
    QWidget janela;
    janela.resize(300, 300);
    Painel p(&janela);
    p.setGeometry(10, 10, 200, 200);
    Figura f(&p);
    f.define_figura(pixmap(20, 20, Qt::red));
    f.move(10, 10);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QSignalSpy no_painel(&p, &Painel::clicado), na_figura(&f, &Figura::clicado);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(no_painel.count(), 1);
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(na_figura.count(), 1);
    QCOMPARE(no_painel.count(), 1);
    // A hidden picture lets the click reach the panel beneath.
    f.hide();
    QWidget *alvo = janela.childAt(QPoint(25, 25));
    QCOMPARE(alvo, &p);
}

void tst_controles::rotulo_ajusta_ao_texto()
{
    Rotulo r;
    QFont fonte("Liberation Sans");
    fonte.setPixelSize(32);
    fonte.setBold(true);
    r.setFont(fonte);
    r.move(138, 532);
    r.define_texto("0");
    const QFontMetrics fm(fonte);
    QCOMPARE(r.height(), fm.height());
    const int um = r.width();
    QVERIFY(um >= fm.horizontalAdvance("0"));
    r.define_texto("123");
    QCOMPARE(r.x(), 138);  // grows to the right
    QVERIFY(r.width() > 2 * um);
    r.define_texto("0");
    QCOMPARE(r.geometry(), QRect(138, 532, um, fm.height()));
    // A new font resizes it.
    fonte.setPixelSize(16);
    r.setFont(fonte);
    QVERIFY(r.width() < um);
    QCOMPARE(r.height(), QFontMetrics(fonte).height());
    QCOMPARE(r.x(), 138);
}

void tst_controles::rotulo_transparente_ou_nao()
{
    QWidget janela;
    janela.resize(200, 100);
    janela.setAutoFillBackground(true);
    QPalette pal = janela.palette();
    pal.setColor(QPalette::Window, QColor(153, 153, 153));
    janela.setPalette(pal);
    Painel fundo(&janela);
    fundo.setGeometry(0, 0, 200, 100);
    fundo.define_cor(Qt::yellow);
    Rotulo r(&fundo);
    r.define_texto(" ");  // a blank: only background
    r.move(10, 10);
    // Opaque by default, in its parent's colour; its own colour when given.
    QCOMPARE(janela.grab().toImage().pixelColor(11, 11), QColor(Qt::yellow));
    r.define_cor_fundo(Qt::cyan);
    QCOMPARE(janela.grab().toImage().pixelColor(11, 11), QColor(Qt::cyan));
    r.define_transparente(true);
    QCOMPARE(janela.grab().toImage().pixelColor(11, 11), QColor(Qt::yellow));
    QSignalSpy clicado(&r, &Rotulo::clicado);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QTest::mouseClick(&r, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(clicado.count(), 1);
}

void tst_controles::texto_pronto_como_a_fonte_o_desenha_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("razao");
    for (int d : {1, 2})
        QTest::addRow("\"0\" at %dx", d) << QStringLiteral("0") << d;
}

// The build's picture of the scoreboards' start text is what the fonts draw now.
void tst_controles::texto_pronto_como_a_fonte_o_desenha()
{
    QFETCH(QString, texto);
    QFETCH(int, razao);
    const QFont f = fonte_janela(32, true);
    QVERIFY(texto_pronto::procura(f, texto, razao).isNull());  // switched off
    TextosProntos ligados;
    const QImage pronto = texto_pronto::procura(f, texto, razao);
    QVERIFY(!pronto.isNull());
    QCOMPARE(pronto.devicePixelRatio(), qreal(razao));
    QCOMPARE(pronto.size(), tamanho_texto(f, texto) * razao);
    QVERIFY(maior_diferenca(pronto, texto_em_imagem(f, texto, razao)) <= 2);
    // Other fonts, texts and ratios were not drawn ahead.
    QVERIFY(texto_pronto::procura(f, texto + u'0', razao).isNull());
    QVERIFY(texto_pronto::procura(fonte_janela(31, true), texto, razao).isNull());
    // At other ratios the nearest pre-drawn text is scaled, at the label's own size.
    for (qreal outra : {0.875, 1.5, 2.5}) {
        const QImage escalado = texto_pronto::procura(f, texto, outra);
        QVERIFY(!escalado.isNull());
        QCOMPARE(escalado.devicePixelRatio(), outra);
        const QSizeF logico = escalado.deviceIndependentSize();
        const QSize medido = tamanho_texto(f, texto);
        QVERIFY2(qAbs(logico.width() - medido.width()) <= 1 && qAbs(logico.height() - medido.height()) <= 1,
                 qPrintable(QStringLiteral("at %1").arg(outra)));
    }
}

void tst_controles::rotulo_com_texto_pronto_data()
{
    QTest::addColumn<QColor>("cor");
    QTest::addColumn<QColor>("fundo");
    QTest::addColumn<bool>("transparente");
    QTest::newRow("maroon on grey") << QColor(128, 0, 0) << QColor(192, 192, 192) << false;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << false;
    QTest::newRow("half-transparent blue over yellow, see-through label")
        << QColor(0, 0, 255, 128) << QColor(Qt::yellow) << true;
}

// A label showing a pre-drawn text looks as it does with the fonts, has the same size,
// and goes over to the fonts when they are switched off.
void tst_controles::rotulo_com_texto_pronto()
{
    QFETCH(QColor, cor);
    QFETCH(QColor, fundo);
    QFETCH(bool, transparente);
    auto monta = [&](QWidget &janela) {
        janela.resize(200, 60);
        janela.setAutoFillBackground(true);
        QPalette pal = janela.palette();
        pal.setColor(QPalette::Window, fundo);
        janela.setPalette(pal);
        auto *r = new Rotulo(&janela);
        r->setFont(fonte_janela(32, true));
        r->define_cor(cor);
        r->define_transparente(transparente);
        r->move(7, 5);
        r->define_texto(QStringLiteral("0"));
        return r;
    };
    QWidget com_fontes;
    const Rotulo *normal = monta(com_fontes);
    QVERIFY(!normal->usa_texto_pronto());
    const QImage esperado = com_fontes.grab().toImage();

    TextosProntos ligados;
    QWidget janela;
    Rotulo *r = monta(janela);
    janela.ensurePolished();  // measured when polished, as before its first frame
    QVERIFY(r->usa_texto_pronto());
    QCOMPARE(r->geometry(), normal->geometry());
    QVERIFY(maior_diferenca(janela.grab().toImage(), esperado) <= 2);

    // A text the build did not draw is measured with the fonts, even now.
    r->define_texto(QStringLiteral("7:07"));
    QVERIFY(!r->usa_texto_pronto());
    QCOMPARE(r->size(), tamanho_texto(r->font(), QStringLiteral("7:07")));
    r->define_texto(QStringLiteral("0"));
    QVERIFY(r->usa_texto_pronto());

    texto_pronto::desliga();
    QVERIFY(!r->usa_texto_pronto());
    QCOMPARE(r->geometry(), normal->geometry());
    QVERIFY(maior_diferenca(janela.grab().toImage(), esperado) <= 2);
}

QTEST_MAIN(tst_controles)
#include "tst_controles.moc"
