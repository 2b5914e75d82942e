// The game scale: the factor chosen for a screen, TWINFOLD_SCALE, and the main window at
// a factor of 1.5 (this process applies it, as the program does, before its windows):
// game units everywhere, pictures and animations at the screen's pixels, clicks where they
// were, the client centred in a larger window, and places told to assistive tools in screen
// pixels.
#define QTEST_QPA_MOUSE_HANDLING
#include "janelas/memo/tmemoria.h"
#include "janelas/memo/tajuda.h"
#include "janelas/temas/aba_fotos.h"
#include "janelas/temas/ttemas.h"
#include "janelas/top10/tfrmtop10.h"
#include "plataforma/acessibilidade/linha_pagina.h"
#include "plataforma/controles/pagina_texto.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/sistema/escala.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "janelas/top10/tabela_top10.h"
#include "janelas_de_teste.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The largest step in brightness between neighbouring pixels of a frame laid on `fundo`:
// a frame scaled up spreads each step over as many pixels as it was scaled by.
int aresta_mais_forte(const QImage &quadro, QColor fundo)
{
    QImage img(quadro.size(), QImage::Format_RGB32);
    img.fill(fundo);
    {
        QImage pixels = quadro.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(1);  // pixel for pixel
        QPainter p(&img);
        p.drawImage(0, 0, pixels);
    }
    const auto luma = [&](int x, int y) {
        const QRgb c = img.pixel(x, y);
        return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
    };
    double maior = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (x + 1 < img.width())
                maior = std::max(maior, std::abs(luma(x + 1, y) - luma(x, y)));
            if (y + 1 < img.height())
                maior = std::max(maior, std::abs(luma(x, y + 1) - luma(x, y)));
        }
    return int(std::lround(maior));
}

} // namespace

class tst_escala : public QObject
{
    Q_OBJECT

    static QSize cliente() { return {Tmemoria::largura_cliente, Tmemoria::altura_cliente}; }

private slots:
    void initTestCase()
    {
        qputenv("TWINFOLD_SCALE", "1.5");
        escala::aplica(QGuiApplication::primaryScreen(), cliente());
    }

    void fator_para_a_tela_data()
    {
        QTest::addColumn<QSizeF>("disponivel");
        QTest::addColumn<qreal>("fator");
        QTest::newRow("1920x1080, height decides") << QSizeF(1920, 1080) << 1.75;
        QTest::newRow("1920x1050 with a panel") << QSizeF(1920, 1050) << 1.625;
        QTest::newRow("1280x1024, width decides") << QSizeF(1280, 1024) << 1.5;
        QTest::newRow("1366x768") << QSizeF(1366, 768) << 1.25;
        QTest::newRow("2560x1600") << QSizeF(2560, 1600) << 2.625;
        QTest::newRow("1280x800 (2560x1600 at 200 %)") << QSizeF(1280, 800) << 1.25;
        QTest::newRow("exact fit") << QSizeF(800, 622) << 1.0;
        QTest::newRow("one pixel short") << QSizeF(800, 621) << 0.875;
        QTest::newRow("1097x617 (1920x1080 at 175 %)") << QSizeF(1097, 617) << 0.875;
        QTest::newRow("tiny") << QSizeF(100, 100) << 0.125;
    }
    void fator_para_a_tela()
    {
        QFETCH(QSizeF, disponivel);
        QFETCH(qreal, fator);
        const qreal f = escala::fator_para(disponivel, cliente());
        QCOMPARE(f, fator);
        // The client and its frame fit, and one step more would not (past the smallest).
        QVERIFY(cliente().width() * f + escala::moldura.width() <= disponivel.width() || f == 0.125);
        QVERIFY(cliente().height() * f + escala::moldura.height() <= disponivel.height() || f == 0.125);
        const qreal mais = f + 0.125;
        QVERIFY(cliente().width() * mais + escala::moldura.width() > disponivel.width()
                || cliente().height() * mais + escala::moldura.height() > disponivel.height());
    }

    // A HiDPI desktop gives the game the size in device pixels that the same screen gives it at
    // 100 %: the factor is chosen in device pixels, the ratio multiplying on top.
    void fator_em_pixels_do_dispositivo_data()
    {
        QTest::addColumn<QSizeF>("disponivel");  // logical units
        QTest::addColumn<qreal>("razao");
        QTest::addColumn<qreal>("total");  // game factor x ratio
        QTest::newRow("1920x1080 at 100 %") << QSizeF(1920, 1080) << 1.0 << 1.75;
        QTest::newRow("1920x1080 at 200 %") << QSizeF(960, 540) << 2.0 << 1.75;
        QTest::newRow("1920x1080 at 150 %") << QSizeF(1280, 720) << 1.5 << 1.75;
        QTest::newRow("2560x1600 at 200 %") << QSizeF(1280, 800) << 2.0 << 2.625;
        QTest::newRow("3840x2160 at 200 %") << QSizeF(1920, 1080) << 2.0 << 3.625;
        QTest::newRow("no ratio reported") << QSizeF(1920, 1080) << 0.0 << 1.75;
    }
    void fator_em_pixels_do_dispositivo()
    {
        QFETCH(QSizeF, disponivel);
        QFETCH(qreal, razao);
        QFETCH(qreal, total);
        const qreal f = escala::fator_para_tela(disponivel, razao, cliente());
        QCOMPARE(f * (razao > 0 ? razao : 1), total);
        // The same screen at 100 % gives the same device size.
        const QSizeF dispositivo = disponivel * (razao > 0 ? razao : 1);
        QCOMPARE(escala::fator_para(dispositivo, cliente()), total);
    }

    void fator_pedido_data()
    {
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<qreal>("fator");  // 0: not a usable factor
        QTest::newRow("1") << QByteArray("1") << 1.0;
        QTest::newRow("fraction") << QByteArray("1.375") << 1.375;
        QTest::newRow("blanks") << QByteArray(" 2 ") << 2.0;
        QTest::newRow("smallest") << QByteArray("0.25") << 0.25;
        QTest::newRow("largest") << QByteArray("8") << 8.0;
        QTest::newRow("empty") << QByteArray() << 0.0;
        QTest::newRow("zero") << QByteArray("0") << 0.0;
        QTest::newRow("negative") << QByteArray("-1.5") << 0.0;
        QTest::newRow("too small") << QByteArray("0.1") << 0.0;
        QTest::newRow("too large") << QByteArray("9") << 0.0;
        QTest::newRow("word") << QByteArray("big") << 0.0;
        QTest::newRow("number and word") << QByteArray("2x") << 0.0;
        QTest::newRow("not a number") << QByteArray("nan") << 0.0;
        QTest::newRow("infinite") << QByteArray("inf") << 0.0;
    }
    void fator_pedido()
    {
        QFETCH(QByteArray, valor);
        QFETCH(qreal, fator);
        const std::optional<qreal> f = escala::fator_pedido(valor);
        QCOMPARE(f.has_value(), fator > 0);
        if (f)
            QCOMPARE(*f, fator);
    }

    // At 1.5 the window is laid out in game units and drawn at the screen's pixels.
    void janela_em_unidades_do_jogo()
    {
        QCOMPARE(escala::fator(), 1.5);
        JanelasDeTeste janelas;
        QCOMPARE(memoria->devicePixelRatioF(), 1.5);  // the offscreen screen has ratio 1
        QCOMPARE(memoria->size(), cliente());
        QCOMPARE(memoria->fundo()->geometry(), QRect(33, 80, 737, 449));
        QCOMPARE(memoria->fundo()->matriz()[10]->geometry(), QRect(88, 80, 81, 70));
        QCOMPARE(memoria->btnsobre()->geometry(), QRect(592, 1, 202, 74));
        // Pictures carry the screen's pixels: a card back is 81 x 70 units, 122 x 105 pixels.
        const QPixmap verso = memoria->fundo()->matriz()[10]->figura();
        QCOMPARE(verso.devicePixelRatio(), 1.5);
        QCOMPARE(verso.size(), QSize(122, 105));
        // A click at a card's place in game units turns that card.
        QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz()[10]->geometry().center());
        QVERIFY(memoria->fundo()->matriz()[10]->isHidden());
        QVERIFY(memoria->fundo()->anim()->isVisible());
        QCOMPARE(memoria->fundo()->anim()->geometry().topLeft(), memoria->fundo()->matriz()[10]->pos() + QPoint(8, 0));
        // The overlay's frames are smoothed to the screen's pixels, not doubled.
        QCOMPARE(memoria->fundo()->anim()->imagem_atual().size(), QSize(86, 105));
    }

    // Past ratio 2 the first frame shows the ratio-2 pre-renders scaled up; right after it
    // every one of them, the card back on all 54 cards included, is drawn sharp from its SVG.
    void figuras_afiadas_depois_do_primeiro_quadro()
    {
        qputenv("TWINFOLD_SCALE", "2.5");
        escala::aplica(QGuiApplication::primaryScreen(), cliente());
        {
            JanelasDeTeste janelas(true, false);
            const QPixmap nitido = imagens::figura(QStringLiteral("btnnovo"), QSize(), 2.5);
            QCOMPARE(memoria->btnnovo()->figura().devicePixelRatio(), 2.5);
            QCOMPARE(memoria->btnnovo()->figura().size(), nitido.size());
            QVERIFY(memoria->btnnovo()->figura().cacheKey() != nitido.cacheKey());
            QVERIFY(memoria->fundo()->matriz()[0]->figura().cacheKey() == memoria->fundo()->padrao()->figura().cacheKey());
            memoria->show();
            const QPixmap verso = imagens::figura(QStringLiteral("verso"), QSize(), 2.5);
            QTRY_COMPARE(memoria->fundo()->padrao()->figura().cacheKey(), verso.cacheKey());
            QCOMPARE(memoria->btnnovo()->figura().cacheKey(), nitido.cacheKey());
            QCOMPARE(memoria->btnsobre()->figura().cacheKey(),
                     imagens::figura(QStringLiteral("logo"), QSize(202, 74), 2.5).cacheKey());
            for (const Figura *f : memoria->fundo()->matriz())
                QCOMPARE(f->figura().cacheKey(), verso.cacheKey());
        }
        qputenv("TWINFOLD_SCALE", "1.5");
        escala::aplica(QGuiApplication::primaryScreen(), cliente());
    }

    // The animations at 1.75 and 3.625 are drawn from frames of at least the screen's
    // resolution, so their edges stay as strong as at ratio 1 (scaled up from the 1x
    // frames they kept about a half and a quarter of it); on the board too.
    void animacoes_na_resolucao_da_tela_data()
    {
        QTest::addColumn<QByteArray>("fator");
        QTest::newRow("1.75") << QByteArray("1.75");
        QTest::newRow("3.625") << QByteArray("3.625");
    }
    void animacoes_na_resolucao_da_tela()
    {
        QFETCH(QByteArray, fator);
        qputenv("TWINFOLD_SCALE", fator);
        escala::aplica(QGuiApplication::primaryScreen(), cliente());
        const qreal dpr = fator.toDouble();
        const QDir midia(QCoreApplication::applicationDirPath());
        for (const char *nome : {"ficha.avi", "quen417peq.avi", "tramboli.avi"}) {
            const bool ficha = QByteArray(nome) == "ficha.avi";
            const QColor fundo = ficha ? QColor(255, 255, 204) : QColor(Qt::black);
            Animacao a;
            a.define_transparente(ficha);
            a.define_arquivo(midia.filePath(QString::fromLatin1(nome)));
            QCOMPARE(a.devicePixelRatioF(), dpr);
            QVERIFY2(a.escala_fonte(dpr) >= dpr, nome);
            // Summed over the frames: where an edge falls between two pixels it shares
            // its step between them, at any resolution.
            int nitida = 0, propria = 0;
            for (int q = 1; q <= a.quadros(); ++q) {
                a.toca(q, q, 1);
                const QImage visto = a.imagem_atual();
                QCOMPARE(visto.size(), QSize(qRound(a.width() * dpr), qRound(a.height() * dpr)));
                nitida += aresta_mais_forte(visto, fundo);
                propria += aresta_mais_forte(a.imagem_atual(1.0), fundo);
            }
            QVERIFY2(nitida >= 0.7 * propria,
                     qPrintable(QStringLiteral("%1: %2 against %3 at ratio 1").arg(nome).arg(nitida).arg(propria)));
        }
        {
            JanelasDeTeste janelas;
            QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz()[10]->geometry().center());
            const Animacao *anim = memoria->fundo()->anim();
            QVERIFY(anim->isVisible());
            QVERIFY(anim->escala_fonte(anim->devicePixelRatioF()) >= dpr);
            // The click's first frame, which the player sees the card go soft on.
            const int nitida = aresta_mais_forte(anim->imagem_atual(), QColor(255, 255, 204));
            const int propria = aresta_mais_forte(anim->imagem_atual(1.0), QColor(255, 255, 204));
            QVERIFY2(nitida >= 0.75 * propria, qPrintable(QStringLiteral("%1 against %2").arg(nitida).arg(propria)));
        }
        qputenv("TWINFOLD_SCALE", "1.5");
        escala::aplica(QGuiApplication::primaryScreen(), cliente());
    }

    // Assistive tools get places in the screen's pixels at any factor: the window, each card,
    // a Top 10 row, Qt's own controls (a button, an edit field, the tabs and a tab, a menu and
    // its item) and the page of keys; and a point at a control's real centre, asked from the
    // window down, names that control (what a screen reader's mouse review asks).
    void acessivel_em_pixels_da_tela_data()
    {
        QTest::addColumn<QByteArray>("fator");
        QTest::newRow("1") << QByteArray("1");
        QTest::newRow("1.5") << QByteArray("1.5");
        QTest::newRow("1.75") << QByteArray("1.75");
    }
    void acessivel_em_pixels_da_tela()
    {
        QFETCH(QByteArray, fator);
        qputenv("TWINFOLD_SCALE", fator);
        escala::aplica(QGuiApplication::primaryScreen(), cliente());
        const qreal f = fator.toDouble();
        // Where a widget really is: its corners in Qt's pixels, times the factor (the
        // offscreen screen starts at 0, 0).
        const auto real = [f](const QWidget *w) {
            const QPoint a = w->mapToGlobal(QPoint(0, 0));
            const auto px = [f](int v) { return int(std::lround(v * f)); };
            return QRect(QPoint(px(a.x()), px(a.y())), QPoint(px(a.x() + w->width()) - 1, px(a.y() + w->height()) - 1));
        };
        const auto em = [](QAccessibleInterface *raiz, QPoint p) {
            QAccessibleInterface *i = raiz;
            while (QAccessibleInterface *filho = i->childAt(p.x(), p.y()))
                i = filho;
            return i->object();
        };
        {
            JanelasDeTeste janelas;
            QVERIFY(QTest::qWaitForWindowExposed(memoria));
            QAccessibleInterface *janela = QAccessible::queryAccessibleInterface(memoria);
            QCOMPARE(janela->rect(), real(memoria));
            for (int c : {0, 1, 13, 53}) {
                const QWidget *carta = memoria->fundo()->matriz()[c];
                QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(carta))->rect(), real(carta));
                QCOMPARE(em(janela, real(carta).center()), static_cast<const QObject *>(carta));
            }
            frmTop10->show();
            QVERIFY(QTest::qWaitForWindowExposed(frmTop10));
            QWidget *linha = frmTop10->listas()[1]->celulas().at(3);
            QCOMPARE(QAccessible::queryAccessibleInterface(linha)->rect(), real(linha));
            QCOMPARE(em(QAccessible::queryAccessibleInterface(frmTop10), real(linha).center()), static_cast<QObject *>(linha));
            frmTop10->hide();

            // Qt's own controls too: the picker's button, code field and tabs (a tab has no
            // object of its own), the result panel's name field, the page of keys' text and
            // Close, an item of the menu.
            temas->show();
            QVERIFY(QTest::qWaitForWindowExposed(temas));
            for (QWidget *w : std::initializer_list<QWidget *>{temas->btnfecha, temas->senha, temas->tabMaster->tabBar()}) {
                QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
                QCOMPARE(i->rect(), real(w));
                // The field lies on the button: at its centre, the field.
                if (w != temas->tabMaster->tabBar())
                    QCOMPARE(em(QAccessible::queryAccessibleInterface(temas), real(w).center()), static_cast<QObject *>(w));
            }
            QTabBar *abas = temas->tabMaster->tabBar();
            QAccessibleInterface *aba = QAccessible::queryAccessibleInterface(abas)->child(2);
            const QRect r = abas->tabRect(2);
            const QRect aba_real = QRect(real(abas).topLeft() + QPoint(int(std::lround(r.x() * f)), int(std::lround(r.y() * f))),
                                         QSize(int(std::lround(r.width() * f)), int(std::lround(r.height() * f))));
            QVERIFY2(std::abs(aba->rect().x() - aba_real.x()) <= 1 && std::abs(aba->rect().width() - aba_real.width()) <= 1,
                     qPrintable(QStringLiteral("tab at %1,%2 %3 wide, drawn at %4,%5 %6 wide")
                                    .arg(aba->rect().x()).arg(aba->rect().y()).arg(aba->rect().width())
                                    .arg(aba_real.x()).arg(aba_real.y()).arg(aba_real.width())));
            const QPoint centro_aba = aba->rect().center();
            QCOMPARE(QAccessible::queryAccessibleInterface(abas)->childAt(centro_aba.x(), centro_aba.y()), aba);
            // The code field's first letter lies in the field.
            temas->senha->setText(QStringLiteral("ab"));
            QVERIFY(real(temas->senha).contains(QAccessible::queryAccessibleInterface(temas->senha)->textInterface()->characterRect(0)));
            // The sheet of the player's own pictures as the others: its button and its line
            // found from the picker down, where they are drawn.
            temas->tabMaster->setCurrentWidget(temas->tabfotos);
            for (QWidget *w : std::initializer_list<QWidget *>{temas->tabfotos->btnpasta, temas->tabfotos->lblestado}) {
                QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
                QCOMPARE(i->rect(), real(w));
                QVERIFY(!i->state().invisible);
                QCOMPARE(em(QAccessible::queryAccessibleInterface(temas), real(w).center()), static_cast<QObject *>(w));
            }
            temas->tabMaster->setCurrentWidget(temas->Tabdefault);
            temas->hide();

            frmTop10->plmessage->show();
            frmTop10->show();
            QVERIFY(QTest::qWaitForWindowExposed(frmTop10));
            QCOMPARE(QAccessible::queryAccessibleInterface(frmTop10->edname)->rect(), real(frmTop10->edname));
            frmTop10->hide();
            frmTop10->plmessage->hide();

            TAjuda ajuda(memoria);
            ajuda.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
            QCOMPARE(QAccessible::queryAccessibleInterface(ajuda.fechar())->rect(), real(ajuda.fechar()));
            QCOMPARE(QAccessible::queryAccessibleInterface(ajuda.texto())->rect(), real(ajuda.texto()));
            QAccessibleInterface *titulo = QAccessible::queryAccessibleInterface(ajuda.texto()->linha(0));
            QVERIFY(real(ajuda.texto()).contains(titulo->rect()));
            QCOMPARE(em(QAccessible::queryAccessibleInterface(&ajuda), titulo->rect().center()),
                     static_cast<QObject *>(ajuda.texto()->linha(0)));
            ajuda.hide();

            memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
            QMenu *menu = memoria->menu();
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QAction *novo = menu->actions().value(0);
            const QRect geometria = menu->actionGeometry(novo);
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(novo);
            const QPoint canto = menu->mapToGlobal(geometria.topLeft());
            QCOMPARE(item->rect().topLeft(), QPoint(int(std::lround(canto.x() * f)), int(std::lround(canto.y() * f))));
            QCOMPARE(QAccessible::queryAccessibleInterface(menu)->rect(), real(menu));
            menu->close();
        }
        qputenv("TWINFOLD_SCALE", "1.5");
        escala::aplica(QGuiApplication::primaryScreen(), cliente());
    }

    // A larger window (maximised) keeps the client whole and centred; the client size again
    // when restored.
    void cliente_centrado()
    {
        JanelasDeTeste janelas;
        memoria->setMinimumSize(cliente());
        memoria->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        memoria->resize(1000, 700);
        QCOMPARE(memoria->cliente()->geometry(), QRect(QPoint(104, 59), cliente()));
        memoria->resize(cliente());
        QCOMPARE(memoria->cliente()->geometry(), QRect(QPoint(0, 0), cliente()));
    }

    // The Top 10 window sits 20, 114 from the game's client, wherever that lies on the screen
    // (maximised, the client is centred), and its tables' client is 755 x 349 game units.
    void top10_junto_do_jogo()
    {
        JanelasDeTeste janelas;
        memoria->setMinimumSize(cliente());
        memoria->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        memoria->move(40, 30);
        memoria->resize(1000, 700);
        memoria->show();
        TfrmTop10 &top10 = memoria->janela_top10();
        top10.show();
        QCOMPARE(top10.pos(), memoria->cliente()->mapToGlobal(QPoint(20, 114)));
        QCOMPARE(top10.size(), QSize(755, 349));
        top10.hide();
        memoria->move(10, 5);
        top10.show();
        QCOMPARE(top10.pos(), memoria->cliente()->mapToGlobal(QPoint(20, 114)));
        top10.hide();
    }
};

QTEST_MAIN(tst_escala)
#include "tst_escala.moc"
