// The controls' keys and the focus ring: which keys press a picture, a panel or a label; the
// ring following the focus, shown after a key and hidden at a click, clipped to what shows;
// and the ring standing out on every card face, the card back, the empty board and the
// grounds of the tool images and the dialogs.
#include "plataforma/controles/anel_foco.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "regras/temas/catalogo.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

double linear(int c8)
{
    const double c = c8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminancia(QRgb p)
{
    return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

// Contrast ratio of two colours, 1 to 21.
double contraste(QRgb a, QRgb b)
{
    const double x = luminancia(a), y = luminancia(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The worst place round a ring drawn just inside `r` over `fundo`: at each point of the edge,
// the best contrast between ringed and unringed pixels across the ring's width. The ring is
// seen all round when this stays at 3:1 or more (the contrast asked of a focus indicator).
double pior_volta(const QImage &fundo, QRect r)
{
    QImage com = fundo.convertToFormat(QImage::Format_RGB32);
    const QImage sem = com.copy();
    {
        QPainter p(&com);
        AnelFoco::pinta(p, r);
    }
    const int e = AnelFoco::espessura;
    double pior = 21;
    const auto ponto = [&](auto pixel_na_faixa) {
        double melhor = 1;
        for (int k = 0; k < e; ++k) {
            const QPoint q = pixel_na_faixa(k);
            melhor = std::max(melhor, contraste(com.pixel(q), sem.pixel(q)));
        }
        pior = std::min(pior, melhor);
    };
    // Along each side between the corners, where its inner line runs; a corner's outer
    // square is where the two sides' bands meet.
    for (int x = r.left() + e - 1; x <= r.right() - e + 1; ++x) {
        ponto([&](int k) { return QPoint(x, r.top() + k); });
        ponto([&](int k) { return QPoint(x, r.bottom() - k); });
    }
    for (int y = r.top() + e - 1; y <= r.bottom() - e + 1; ++y) {
        ponto([&](int k) { return QPoint(r.left() + k, y); });
        ponto([&](int k) { return QPoint(r.right() - k, y); });
    }
    return pior;
}

// A picture laid on its ground, as the window shows it.
QImage sobre(const QColor &chao, const QString &nome, QSize tamanho = QSize(), QSize celula = QSize())
{
    const QPixmap f = nome.isEmpty() ? QPixmap() : imagens::figura(nome, tamanho, 1.0);
    const QSize s = celula.isValid() ? celula : f.deviceIndependentSize().toSize();
    QImage img(s, QImage::Format_RGB32);
    img.fill(chao);
    QPainter p(&img);
    if (!f.isNull())
        p.drawPixmap(0, 0, f);
    return img;
}

} // namespace

class tst_foco : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Aplicacao::prepara_fontes(); }
    void init()
    {
        // Each case starts as a mouse player: no key pressed since the last click.
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(&w, Qt::LeftButton);
    }

    void teclas_que_acionam_data();
    void teclas_que_acionam();
    void anel_segue_o_foco();
    void anel_se_destaca_data();
    void anel_se_destaca();
};

// Which keys press which control: a control that takes keys clicks on them once (a held key
// repeats nothing); any other key goes up to the window; one that takes none holds no focus.
void tst_foco::teclas_que_acionam_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<int>("acionamento");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<bool>("repetida");
    QTest::addColumn<int>("cliques");
    const int se = int(Acionamento::espaco_e_enter), so = int(Acionamento::espaco), nada = int(Acionamento::nenhum);
    for (const char *c : {"picture", "panel", "label"}) {
        QTest::addRow("%s, Space", c) << c << se << int(Qt::Key_Space) << 0 << false << 1;
        QTest::addRow("%s, Return", c) << c << se << int(Qt::Key_Return) << 0 << false << 1;
        QTest::addRow("%s, keypad Enter", c) << c << se << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
        QTest::addRow("%s, Space held", c) << c << se << int(Qt::Key_Space) << 0 << true << 0;
        QTest::addRow("%s, Ctrl+Space", c) << c << se << int(Qt::Key_Space) << int(Qt::ControlModifier) << false << 0;
        QTest::addRow("%s, a letter", c) << c << se << int(Qt::Key_A) << 0 << false << 0;
        QTest::addRow("%s, Space only: Return", c) << c << so << int(Qt::Key_Return) << 0 << false << 0;
        QTest::addRow("%s, Space only: Space", c) << c << so << int(Qt::Key_Space) << 0 << false << 1;
        QTest::addRow("%s, mouse only", c) << c << nada << int(Qt::Key_Space) << 0 << false << 0;
    }
}

void tst_foco::teclas_que_acionam()
{
    QFETCH(QString, controle);
    QFETCH(int, acionamento);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(bool, repetida);
    QFETCH(int, cliques);
    // The window counts what comes up to it.
    struct Janela : QWidget {
        int teclas = 0;
        void keyPressEvent(QKeyEvent *) override { ++teclas; }
    } janela;
    janela.resize(200, 100);
    QWidget *w = nullptr;
    std::unique_ptr<QSignalSpy> clicado;
    const auto a = Acionamento(acionamento);
    if (controle == QLatin1String("picture")) {
        auto *f = new Figura(&janela);
        f->resize(50, 40);
        f->define_acionamento(a);
        clicado = std::make_unique<QSignalSpy>(f, &Figura::clicado);
        w = f;
    } else if (controle == QLatin1String("panel")) {
        auto *p = new Painel(&janela);
        p->resize(50, 40);
        p->define_acionamento(a);
        clicado = std::make_unique<QSignalSpy>(p, &Painel::clicado);
        w = p;
    } else {
        auto *r = new Rotulo(&janela);
        r->define_texto(QStringLiteral("Close"));
        r->define_acionamento(a);
        clicado = std::make_unique<QSignalSpy>(r, &Rotulo::clicado);
        w = r;
    }
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QCOMPARE(w->focusPolicy(), a == Acionamento::nenhum ? Qt::NoFocus : Qt::TabFocus);
    w->setFocus();
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::KeyboardModifiers(modificadores), QString(), repetida);
    QApplication::sendEvent(w, &e);
    QCOMPARE(clicado->count(), cliques);
    // A pressing key (held or not) is taken; any other goes on to the window.
    const bool aciona = a != Acionamento::nenhum && modificadores != int(Qt::ControlModifier)
                        && (tecla == Qt::Key_Space || (a == Acionamento::espaco_e_enter && tecla != Qt::Key_A));
    QCOMPARE(janela.teclas, aciona ? 0 : 1);
    // Hidden, it takes no press.
    w->hide();
    if (controle == QLatin1String("picture"))
        static_cast<Figura *>(w)->clica();
    else if (controle == QLatin1String("panel"))
        static_cast<Painel *>(w)->clica();
    else
        static_cast<Rotulo *>(w)->clica();
    QCOMPARE(clicado->count(), cliques);
}

// The ring of a window: round the focused control once a key is pressed, gone at a click,
// clipped to what shows of a control cut off by its parent, pushed out by a control's margin,
// never round Qt's own controls.
void tst_foco::anel_segue_o_foco()
{
    QWidget janela;
    janela.resize(300, 200);
    QWidget area(&janela);
    area.setGeometry(20, 20, 260, 160);
    Figura cortada(&area), outra(&area);
    cortada.setGeometry(10, -10, 60, 40);  // its top is cut off by the area
    outra.setGeometry(100, 50, 60, 40);
    cortada.define_acionamento(Acionamento::espaco_e_enter);
    outra.define_acionamento(Acionamento::espaco_e_enter);
    AnelFoco::define_margem(&outra, 4);
    QLineEdit campo(&area);
    campo.setGeometry(10, 100, 100, 24);
    auto *anel = new AnelFoco(&janela);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    cortada.setFocus();
    QVERIFY(anel->isHidden());  // no key yet

    QTest::keyClick(janela.windowHandle(), Qt::Key_Shift);  // any key shows it
    QVERIFY(AnelFoco::modo_teclado());
    QCOMPARE(anel->geometry(), QRect(30, 20, 60, 30));
    QCOMPARE(anel->alvo(), static_cast<QWidget *>(&cortada));

    QTest::keyClick(janela.windowHandle(), Qt::Key_Tab);
    QCOMPARE(janela.focusWidget(), static_cast<QWidget *>(&outra));
    QCOMPARE(anel->geometry(), QRect(116, 66, 68, 48));
    // Above everything in the window, and no part of it takes a click.
    QCOMPARE(janela.children().last(), static_cast<QObject *>(anel));
    QVERIFY(anel->testAttribute(Qt::WA_TransparentForMouseEvents));
    // It follows the control.
    outra.move(110, 60);
    QCOMPARE(anel->geometry(), QRect(126, 76, 68, 48));

    QTest::keyClick(janela.windowHandle(), Qt::Key_Tab);
    QCOMPARE(janela.focusWidget(), static_cast<QWidget *>(&campo));
    QVERIFY(anel->isHidden());  // the edit marks its own focus

    outra.setFocus();
    QVERIFY(!anel->isHidden());
    QTest::mouseClick(&campo, Qt::LeftButton);
    QVERIFY(!AnelFoco::modo_teclado());
    outra.setFocus();
    QVERIFY(anel->isHidden());
    QVERIFY(outra.hasFocus());
}

// The ring, drawn over each picture as the game shows it, stands out all round.
void tst_foco::anel_se_destaca_data()
{
    QTest::addColumn<QImage>("fundo");
    QTest::addColumn<QRect>("anel");
    const QColor mesa(255, 255, 204), cinza(153, 153, 153), prata(192, 192, 192), ambar(249, 204, 68);
    const QSize celula(81, 70);
    for (int slot = 0; slot < total_slots; ++slot) {
        const QString nome = QString::fromStdString(nome_face(slot));
        if (!nome.isEmpty())
            QTest::addRow("face %s", qPrintable(nome)) << sobre(mesa, nome, QSize(), celula) << QRect(QPoint(), celula);
    }
    QTest::newRow("card back") << sobre(mesa, QStringLiteral("verso"), QSize(), celula) << QRect(QPoint(), celula);
    QTest::newRow("empty place") << sobre(mesa, QString(), QSize(), celula) << QRect(QPoint(), celula);
    for (const char *t : {"btnnovo", "btnarcade", "btnversus", "btntema", "btntop10", "btnhelp", "btnsair"}) {
        const QImage img = sobre(cinza, QString::fromLatin1(t));
        QTest::addRow("%s", t) << img << img.rect();
    }
    const QImage logo = sobre(cinza, QStringLiteral("logo"), QSize(202, 74));
    QTest::newRow("logo") << logo << logo.rect();
    // Round About's Close on black, and round the result panel's Close on silver, beyond the
    // control's own edge.
    QImage preto(70, 40, QImage::Format_RGB32);
    preto.fill(Qt::black);
    QTest::newRow("About, on black") << preto << preto.rect();
    QImage painel(110, 40, QImage::Format_RGB32);
    painel.fill(prata);
    QPainter(&painel).fillRect(QRect(3, 3, 97, 25), ambar);
    QTest::newRow("Close, on silver") << painel << QRect(0, 0, 103, 31);
    // Round a Top 10 row (the first of "Fastest"), on the tables' picture at the window's size.
    const QImage tabelas = imagens::figura(QStringLiteral("top10fundo"), QSize(755, 349), 1.0).toImage();
    QTest::newRow("Top 10 row") << tabelas << QRect(17, 110, 327, 24);
}

void tst_foco::anel_se_destaca()
{
    QFETCH(QImage, fundo);
    QFETCH(QRect, anel);
    const double pior = pior_volta(fundo, anel);
    if (qEnvironmentVariableIsSet("TWINFOLD_MEDE_ANEL"))
        qInfo("%s %.2f", QTest::currentDataTag(), pior);
    QVERIFY2(pior >= 3.0, qPrintable(QStringLiteral("worst contrast %1:1").arg(pior, 0, 'f', 2)));
}

QTEST_MAIN(tst_foco)
#include "tst_foco.moc"
