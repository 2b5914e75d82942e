// The game's look for Qt's own controls: the theme picker's button, tab and code field and
// the message and input boxes show their focus with at least 3:1 contrast all round; the
// buttons are rounded and amber on the windows' parchment; and the style moves nothing:
// every control keeps the place and size it has under Fusion.
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/estilo_jogo.h"
#include "plataforma/desenho/fonte.h"
#include "janelas/temas/ttemas.h"
#include "janelas/top10/tfrmtop10.h"
#include "plataforma/controles/painel.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <functional>

namespace {

double luminancia(QRgb c)
{
    const auto canal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

double contraste(QRgb a, QRgb b)
{
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

enum Lado { cima = 1, baixo = 2, esquerda = 4, direita = 8, todos = 15 };

// How the focus shows round `r` (window pixels), over every point of its outline but the
// rounded corners (`canto` pixels from each): `mudanca`, the worst of each point's strongest
// contrast between the focused and unfocused window within 4 px inward (the ring changes
// every point of the outline); `vizinhos`, the worst contrast of each point's darkest ring
// pixel against the ground 2 px outside and the face 5 px inside, focused.
struct Foco { double mudanca = 99, vizinhos = 99; };
Foco mede_foco(const QImage &sem, const QImage &com, QRect r, int lados, int canto)
{
    Foco f;
    struct Borda { int lado; QPoint de, passo, dentro; int n; };
    const Borda bordas[] = {
        {cima, r.topLeft() + QPoint(canto, 0), {1, 0}, {0, 1}, r.width() - 2 * canto},
        {baixo, r.bottomLeft() + QPoint(canto, 0), {1, 0}, {0, -1}, r.width() - 2 * canto},
        {esquerda, r.topLeft() + QPoint(0, canto), {0, 1}, {1, 0}, r.height() - 2 * canto},
        {direita, r.topRight() + QPoint(0, canto), {0, 1}, {-1, 0}, r.height() - 2 * canto},
    };
    for (const Borda &b : bordas) {
        if (!(lados & b.lado))
            continue;
        for (int i = 0; i < b.n; ++i) {
            const QPoint p = b.de + b.passo * i;
            double melhor = 1;
            QRgb escuro = qRgb(255, 255, 255);
            for (int k = 0; k < 4; ++k) {
                const QPoint q = p + b.dentro * k;
                melhor = std::max(melhor, contraste(com.pixel(q), sem.pixel(q)));
                if (luminancia(com.pixel(q)) < luminancia(escuro))
                    escuro = com.pixel(q);
            }
            f.mudanca = std::min(f.mudanca, melhor);
            const QPoint fora = p - b.dentro * 2, dentro = p + b.dentro * 5;
            f.vizinhos = std::min({f.vizinhos, contraste(escuro, com.pixel(fora)), contraste(escuro, com.pixel(dentro))});
        }
    }
    return f;
}

QImage foto(QWidget *janela)
{
    return janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window without focus on any control, then with `controle` focused from the keyboard
// (as Tab leaves it: some styles mark the focus only then).
Foco foco_em(QWidget *janela, QWidget *controle, QRect r, int lados, int canto)
{
    if (QWidget *f = janela->focusWidget())
        f->clearFocus();
    const QImage sem = foto(janela);
    janela->setAttribute(Qt::WA_KeyboardFocusChange);
    controle->setFocus(Qt::TabFocusReason);
    return mede_foco(sem, foto(janela), r, lados, canto);
}

QRect em(QWidget *janela, const QWidget *w, QRect r)
{
    return r.translated(w->mapTo(janela, QPoint(0, 0)));
}

// Runs `f` on the box a call of `abre` shows, inside its nested loop, then closes the box.
void com_caixa(const std::function<void()> &abre, const std::function<void(QDialog *)> &f)
{
    QTimer::singleShot(0, [&] {
        auto *caixa = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        if (QTest::qWaitForWindowActive(caixa))
            f(caixa);
        caixa->reject();
    });
    abre();
}

QPushButton *botao(QDialog *caixa, const QString &texto)
{
    for (QPushButton *b : caixa->findChildren<QPushButton *>())
        if (b->text().remove('&') == texto)
            return b;
    return nullptr;
}

} // namespace

class tst_estilo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepara_substituicoes();
        QApplication::setStyle(new EstiloJogo);
    }

    void foco_visivel_data()
    {
        QTest::addColumn<QString>("onde");
        for (const char *onde : {"picker button", "picker tab", "picker code field", "message box OK",
                                 "input box field", "input box OK", "input box Cancel"})
            QTest::newRow(onde) << QString::fromLatin1(onde);
    }
    void foco_visivel()
    {
        QFETCH(QString, onde);
        Foco f;
        bool medido = false;
        if (onde.startsWith("picker")) {
            Ttemas t;
            t.show();
            QVERIFY(QTest::qWaitForWindowActive(&t));
            if (onde == "picker button")
                f = foco_em(&t, t.btnfecha, em(&t, t.btnfecha, t.btnfecha->rect()), todos, 9);
            else if (onde == "picker code field")
                f = foco_em(&t, t.senha, em(&t, t.senha, t.senha->rect()), todos, 4);
            else {
                QTabBar *abas = t.tabMaster->findChild<QTabBar *>();
                QVERIFY(abas);
                // The showing tab, its top and sides: its foot opens onto the page.
                const QRect aba = em(&t, abas, abas->tabRect(abas->currentIndex())).adjusted(0, 0, 0, -3);
                f = foco_em(&t, abas, aba, cima | esquerda | direita, 6);
            }
            medido = true;
        } else if (onde.startsWith("message")) {
            com_caixa([] { mensagem(QStringLiteral("Sorry, not avaliable ...")); }, [&](QDialog *c) {
                if (QPushButton *ok = botao(c, "OK")) {
                    f = foco_em(c, ok, em(c, ok, ok->rect()), todos, 8);
                    medido = true;
                }
            });
        } else {
            com_caixa([] { caixa_entrada(QStringLiteral("Record"), QStringLiteral("Entre com minutos"), QString()); },
                      [&](QDialog *c) {
                          QWidget *alvo = onde == "input box field" ? static_cast<QWidget *>(c->findChild<QLineEdit *>())
                                                                    : botao(c, onde.section(' ', 2));
                          if (alvo) {
                              f = foco_em(c, alvo, em(c, alvo, alvo->rect()), todos, alvo->inherits("QLineEdit") ? 4 : 8);
                              medido = true;
                          }
                      });
        }
        QVERIFY(medido);
        if (qEnvironmentVariableIsSet("TWINFOLD_MEDE_FOCO"))
            qInfo("%s: changed %.2f:1, against ground and face %.2f:1", qPrintable(onde), f.mudanca, f.vizinhos);
        QVERIFY2(f.mudanca >= 3.0, qPrintable(QStringLiteral("focus changes its outline only %1:1").arg(f.mudanca)));
        QVERIFY2(f.vizinhos >= 3.0, qPrintable(QStringLiteral("ring against its neighbours %1:1").arg(f.vizinhos)));
    }

    // Rounded amber buttons and the parchment ground, in the picker and in a box.
    void botoes_ambar()
    {
        const auto verifica = [](QWidget *janela, QPushButton *b) {
            const QImage img = foto(janela);
            const QRect r = em(janela, b, b->rect());
            const QColor meio = img.pixel(r.left() + 12, r.center().y());
            const QColor chao = img.pixel(r.left() - 3, r.center().y());
            QVERIFY2(meio.hslHue() >= 30 && meio.hslHue() <= 55 && meio.hslSaturation() >= 128,
                     qPrintable(meio.name()));
            QCOMPARE(img.pixel(r.topLeft()), chao.rgb());  // the corner is rounded off
            QCOMPARE(chao, EstiloJogo::paleta().color(QPalette::Window));
        };
        Ttemas t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        verifica(&t, t.btnfecha);
        // The code field, on the button's right end, takes the button's colour.
        QCOMPARE(t.senha->palette().color(QPalette::Base), EstiloJogo::paleta().color(QPalette::Button));
        bool visto = false;
        com_caixa([] { mensagem(QStringLiteral("viu ?")); }, [&](QDialog *c) {
            if (QPushButton *ok = botao(c, "OK")) {
                verifica(c, ok);
                visto = QFontInfo(c->font()).family() == QFontInfo(fonte_janela(13)).family();
            }
        });
        QVERIFY(visto);
    }

    // The menu and the hints in the game's colours and face: parchment inside a gold rim, the
    // chosen item lit amber, the hints on the board's cream.
    void menu_e_dicas()
    {
        QWidget dono;
        QMenu menu(&dono);
        menu.addAction(QStringLiteral("New game"));
        QAction *escolhida = menu.addAction(QStringLiteral("Theme…"));
        menu.addAction(QStringLiteral("Exit"));
        menu.popup(QPoint(40, 40));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.palette().color(QPalette::Window), EstiloJogo::paleta().color(QPalette::Window));
        QCOMPARE(QFontInfo(menu.font()).family(), QFontInfo(fonte_janela(13)).family());
        QCOMPARE(menu.font().pixelSize(), 13);
        menu.setActiveAction(escolhida);
        const QImage img = foto(&menu);
        const QRect r = menu.actionGeometry(escolhida), outra = menu.actionGeometry(menu.actions().first());
        const QColor acesa = img.pixel(r.left() + 8, r.center().y()), apagada = img.pixel(outra.left() + 8, outra.center().y());
        QVERIFY2(acesa.hslHue() >= 30 && acesa.hslHue() <= 55 && acesa.hslSaturation() >= 128, qPrintable(acesa.name()));
        QCOMPARE(apagada, EstiloJogo::paleta().color(QPalette::Window));
        const QColor borda = img.pixel(0, img.height() / 2);
        QVERIFY2(borda.hslHue() >= 30 && borda.hslHue() <= 55 && borda.lightness() < 100, qPrintable(borda.name()));
        menu.close();

        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), EstiloJogo::paleta().color(QPalette::ToolTipBase));
        QCOMPARE(QToolTip::font().pixelSize(), 13);
        dono.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dono));
        QToolTip::showText(dono.mapToGlobal(QPoint(5, 5)), QStringLiteral("Starts a new game without prompting."), &dono);
        QWidget *dica = nullptr;
        QTRY_VERIFY((dica = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    return w;
            return static_cast<QWidget *>(nullptr);
        }()));
        const QImage d = foto(dica);
        QCOMPARE(QColor(d.pixel(d.width() - 4, d.height() / 2)), EstiloJogo::paleta().color(QPalette::ToolTipBase));
        QToolTip::hideText();
    }

    // The name typed in the result panel keeps clear of the focus ring round its field.
    void nome_longe_do_anel()
    {
        TfrmTop10 t;
        t.plmessage->show();
        t.plname->show();
        t.show();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        t.edname->setText(QStringLiteral("WWW"));
        t.setAttribute(Qt::WA_KeyboardFocusChange);
        t.edname->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(t.edname->hasFocus());
        const QImage img = foto(t.edname);
        const int meio = img.height() / 2;
        int anel = -1, texto = -1;
        for (int x = 0; x < img.width() / 2 && texto < 0; ++x) {
            if (QColor(img.pixel(x, meio)) == EstiloJogo::cor_foco_dentro)
                anel = x;
            for (int y = 4; y < img.height() - 4 && texto < 0; ++y) {
                const QColor c = img.pixel(x, y);
                if (anel >= 0 && x > anel && c.green() < 170 && c.blue() < 90)
                    texto = x;
            }
        }
        QVERIFY(anel >= 0 && texto > 0);
        QVERIFY2(texto - anel >= 3, qPrintable(QStringLiteral("ring's inner line at %1, the name from %2").arg(anel).arg(texto)));
    }

    // The style draws; it sizes and places nothing: the picker's controls and tabs, and each
    // box with everything in it, are where Fusion puts them, given the same font.
    void nada_muda_de_lugar()
    {
        const auto lugares = [](QWidget *janela) {
            QList<QRect> r{janela->geometry().translated(-janela->pos())};
            for (QWidget *w : janela->findChildren<QWidget *>())
                r.append(QRect(w->mapTo(janela, QPoint(0, 0)), w->size()));
            if (auto *abas = janela->findChild<QTabBar *>())
                for (int i = 0; i < abas->count(); ++i)
                    r.append(abas->tabRect(i));
            return r;
        };
        const auto caixa = [&](bool entrada) {
            QList<QRect> r;
            com_caixa(
                [&] {
                    if (entrada)
                        caixa_entrada(QStringLiteral("Record"), QStringLiteral("Entre com segundos"), QString());
                    else
                        mensagem(QStringLiteral("Missing Files - Reinstall Twinfold"));
                },
                [&](QDialog *c) { r = lugares(c); });
            return r;
        };
        QList<QRect> fusion[3], jogo[3];
        for (bool nosso : {false, true}) {
            QApplication::setStyle(nosso ? static_cast<QStyle *>(new EstiloJogo) : QStyleFactory::create("Fusion"));
            auto &l = nosso ? jogo : fusion;
            Ttemas t;
            t.show();
            QVERIFY(QTest::qWaitForWindowExposed(&t));
            l[0] = lugares(&t);
            l[1] = caixa(false);
            l[2] = caixa(true);
        }
        for (int i = 0; i < 3; ++i) {
            QVERIFY(fusion[i].size() > 3);
            QCOMPARE(jogo[i], fusion[i]);
        }
    }
};

QTEST_MAIN(tst_estilo)
#include "tst_estilo.moc"
