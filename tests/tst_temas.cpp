// The theme picker: the face table, the faces in their grid, choosing a theme,
// the access code and its setting file, and what lasts between openings.
#include "arvore_acessivel.h"
#include "depois_dos_timers.h"
#include "janelas/acessiveis.h"
#include "plataforma/som/toca_som.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/controles/rotulo.h"
#include "regras/temas/catalogo.h"
#include "janelas/temas/ttemas.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QWheelEvent>

#include <functional>
#include <optional>

class tst_temas : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;

    // Points the picker at a setting file; nullopt: no file at all.
    void usa_configuracao(const std::optional<QByteArray> &conteudo)
    {
        const QString caminho = pasta.filePath(QStringLiteral("twinfold.ini"));
        QFile::remove(caminho);
        if (conteudo) {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(*conteudo);
        }
        Ttemas::define_arquivo_configuracao(caminho);
    }

    // Opens the picker modally and runs `passo` inside its loop. Returns
    // whether the window was still open after it; an open window is then
    // closed by its close box so the loop ends.
    static bool abre_e(const std::function<void()> &passo)
    {
        bool aberta = false;
        QTimer::singleShot(0, temas, [&] {
            passo();
            aberta = temas->isVisible();
            if (aberta)
                temas->close();
        });
        temas->exec();
        return aberta;
    }

    static void clica_fecha() { QTest::mouseClick(temas->btnfecha, Qt::LeftButton); }

    static void digita(const QString &texto)
    {
        temas->senha->clear();
        QTest::keyClicks(temas->senha, texto);
    }

    static QString nome_som() { return QFileInfo(som_atual()).fileName(); }

    // The hidden sheet in the row of tabs, second; otherwise not in the tab widget at all.
    static bool revelada()
    {
        const int i = temas->tabMaster->indexOf(temas->tabquen417);
        if (i < 0)
            return false;
        return i == 1 && temas->tabMaster->tabText(1) == QLatin1String("Quen417");
    }

    // Whether w is the hidden sheet or lies inside it.
    static bool da_aba_oculta(const QObject *o)
    {
        for (; o; o = o->parent())
            if (o == temas->tabquen417)
                return true;
        return false;
    }

    // Whether the accessibility tree holds the hidden tab or anything of its sheet.
    static bool listada()
    {
        bool achou = false;
        acessibilidade_de_teste::percorre(QAccessible::queryAccessibleInterface(temas), [&](QAccessibleInterface *no) {
            achou |= no->text(QAccessible::Name) == QLatin1String("Quen417") || da_aba_oculta(no->object());
        });
        return achou;
    }

    // One kind of input, played exhaustively over the tab row from every tab the player sees.
    static void entrada(const QString &tipo)
    {
        QTabBar *barra = temas->tabMaster->tabBar();
        QList<QWidget *> vistas;
        for (int i = 0; i < temas->tabMaster->count(); ++i)
            if (temas->tabMaster->isTabVisible(i))
                vistas << temas->tabMaster->widget(i);
        const auto de_cada_aba = [&](const std::function<void()> &passo) {
            for (QWidget *inicio : vistas) {
                temas->tabMaster->setCurrentWidget(inicio);
                for (int k = 0; k < 8; ++k)
                    passo();
            }
        };
        if (tipo == QLatin1String("click")) {
            for (int x = 0; x < barra->width(); ++x)
                QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(x, barra->height() / 2));
        } else if (tipo == QLatin1String("wheel")) {
            for (int passo : {120, -120}) {
                de_cada_aba([&] {
                    const QPointF p(barra->width() / 2.0, barra->height() / 2.0);
                    QWheelEvent roda(p, barra->mapToGlobal(p), QPoint(), QPoint(0, passo), Qt::NoButton,
                                     Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(barra, &roda);
                });
            }
        } else if (tipo == QLatin1String("arrow keys")) {
            barra->setFocus();
            for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
                de_cada_aba([&] { QTest::keyClick(barra, k); });
        } else if (tipo == QLatin1String("ctrl+tab")) {
            for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_PageDown, Qt::Key_PageUp}) {
                for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                Qt::ControlModifier | Qt::ShiftModifier}) {
                    de_cada_aba([&] { QTest::keyClick(temas->tabMaster, k, m); });
                    de_cada_aba([&] { QTest::keyClick(barra, k, m); });
                    // From the button and the code field too, which the window steps for.
                    de_cada_aba([&] { QTest::keyClick(temas->btnfecha, k, m); });
                    de_cada_aba([&] { QTest::keyClick(temas->senha, k, m); });
                }
            }
        } else if (tipo == QLatin1String("accessibility")) {
            // Every action of every node (pressing the button closes the window: it is shown
            // again).
            QList<QAccessibleInterface *> nos;
            acessibilidade_de_teste::percorre(QAccessible::queryAccessibleInterface(temas), [&](QAccessibleInterface *no) { nos << no; });
            for (QAccessibleInterface *no : nos) {
                if (QAccessibleActionInterface *acoes = no->actionInterface()) {
                    for (const QString &acao : acoes->actionNames()) {
                        acoes->doAction(acao);
                        if (!temas->isVisible())
                            temas->show();
                    }
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        Aplicacao::prepara_fontes();
        acessiveis::instala();
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        usa_configuracao(std::nullopt);
        tema = tema_padrao;
        temas = new Ttemas;
        toca_som("nenhum_som.wav");  // leaves the player with no current cue
    }

    void cleanup()
    {
        delete temas;
        temas = nullptr;
        Ttemas::define_arquivo_configuracao(QString());
    }

    // Runs first, while the picture cache is still empty: making the window and getting it
    // ready load no face; getting its faces ready loads those of the tab it opens on and no
    // other.
    void criacao_nao_desenha_faces()
    {
        const qreal dpr = temas->devicePixelRatioF();
        const QWidget *primeira = temas->tabMaster->currentWidget();
        temas->prepara();
        for (int slot = 0; slot < total_slots; ++slot)
            if (!QString::fromStdString(figuras()[std::size_t(slot)]).isEmpty()) {
                QVERIFY2(!imagens::preparada(QString::fromStdString(figuras()[std::size_t(slot)]), QSize(), dpr),
                         qPrintable(QString::fromStdString(figuras()[std::size_t(slot)]) + " was drawn before it was shown"));
                QVERIFY(temas->faces[slot]->figura().isNull());
            }
        temas->prepara_faces();
        QVERIFY(depois_dos_timers(50));  // idle slices, had any been queued
        int na_primeira = 0;
        for (int slot = 0; slot < total_slots; ++slot) {
            const Figura *f = temas->faces[slot];
            if (!f)
                continue;
            const bool da_primeira = f->parentWidget() == primeira;
            na_primeira += da_primeira;
            QVERIFY2(imagens::preparada(QString::fromStdString(figuras()[std::size_t(slot)]), QSize(), dpr) == da_primeira,
                     qPrintable(QString::fromStdString(figuras()[std::size_t(slot)])));
            QCOMPARE(!f->figura().isNull(), da_primeira);
        }
        QCOMPARE(na_primeira, 27);
        QVERIFY(!temas->isVisible());
    }

    void tabela_de_faces_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("nome");
        QTest::newRow("hidden first") << 0 << "f01";
        QTest::newRow("hidden last") << 26 << "f27";
        QTest::newRow("letter A") << 27 << "f28";
        QTest::newRow("letter Z") << 52 << "f53";
        QTest::newRow("emblem") << 53 << "f54";
        QTest::newRow("unused slot") << 54 << "";
        QTest::newRow("blue circle") << 55 << "f55";
        QTest::newRow("Brazil") << 82 << "f82";
        QTest::newRow("Default first") << 109 << "f109";
        QTest::newRow("last slot") << 162 << "f162";
    }
    void tabela_de_faces()
    {
        QFETCH(int, slot);
        QFETCH(QString, nome);
        QCOMPARE(QString::fromStdString(figuras()[std::size_t(slot)]), nome);
        if (!nome.isEmpty())
            QCOMPARE(temas->faces[slot]->objectName(), nome);
        else
            QVERIFY(!temas->faces[slot]);
    }

    void faces_na_grade_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QPoint>("posicao");
        QTest::newRow("A") << "f28" << 2 << QPoint(8, 8);
        QTest::newRow("B") << "f29" << 2 << QPoint(360, 8);
        QTest::newRow("C") << "f30" << 2 << QPoint(456, 8);
        QTest::newRow("D") << "f31" << 2 << QPoint(8, 88);
        QTest::newRow("I") << "f36" << 2 << QPoint(456, 88);
        QTest::newRow("J") << "f37" << 2 << QPoint(8, 168);
        QTest::newRow("V") << "f49" << 2 << QPoint(8, 328);
        QTest::newRow("Z") << "f53" << 2 << QPoint(360, 328);
        QTest::newRow("emblem") << "f54" << 2 << QPoint(456, 328);
        QTest::newRow("hidden k=0") << "f01" << 1 << QPoint(8, 8);
        QTest::newRow("hidden k=13") << "f14" << 1 << QPoint(360, 168);
        QTest::newRow("Default k=0") << "f109" << 0 << QPoint(8, 8);
        QTest::newRow("Colors k=26") << "f81" << 3 << QPoint(456, 328);
        QTest::newRow("Countries k=2") << "f84" << 4 << QPoint(456, 8);
        QTest::newRow("Misc1 last") << "f162" << 5 << QPoint(456, 328);
    }
    void faces_na_grade()
    {
        QFETCH(QString, nome);
        QFETCH(int, aba);
        QFETCH(QPoint, posicao);
        const QWidget *folhas[] = {temas->Tabdefault, temas->tabquen417, temas->tabletras,
                                   temas->tabcorforma, temas->tabpaises, temas->tabmisc1};
        const Figura *f = folhas[aba]->findChild<Figura *>(nome);
        QVERIFY(f);
        QCOMPARE(f->parentWidget(), folhas[aba]);
        QCOMPARE(f->pos(), posicao);
        QCOMPARE(f->size(), imagens::tamanho_natural(nome));
    }

    // The tabs come from the theme table, in its order (a hidden theme's left out), and the
    // row scrolls when they do not fit: the last tab made current lies inside the row.
    void abas_da_tabela()
    {
        int aba = 0;
        for (std::size_t i = 0; i < numero_temas; ++i) {
            const int indice = temas->tabMaster->indexOf(temas->folhas()[i]);
            if (temas_fixos[i].oculto) {
                QCOMPARE(indice, -1);
                continue;
            }
            QCOMPARE(indice, aba);
            QCOMPARE(temas->tabMaster->tabText(aba), QString::fromUtf8(temas_fixos[i].legenda));
            ++aba;
        }
        QVERIFY(temas->tabMaster->usesScrollButtons());
        temas->show();
        QVERIFY(QTest::qWaitForWindowExposed(temas));
        const QTabBar *barra = temas->tabMaster->tabBar();
        temas->tabMaster->setCurrentIndex(temas->tabMaster->count() - 1);
        QTRY_VERIFY(barra->rect().contains(barra->tabRect(barra->currentIndex())));
        temas->close();
    }

    // On every sheet: 27 faces, none overlapping another or the heading,
    // all inside the sheet, and each drawn once its tab has been shown.
    void cada_aba_mostra_suas_faces()
    {
        temas->show();
        digita(QStringLiteral("TulipaXV"));
        clica_fecha();
        QCOMPARE(temas->tabMaster->count(), int(numero_temas) + 1);
        for (QWidget *folha : temas->folhas()) {
            QVERIFY(temas->tabMaster->indexOf(folha) >= 0);
            temas->tabMaster->setCurrentWidget(folha);
            const QList<Figura *> fs = folha->findChildren<Figura *>();
            QCOMPARE(fs.size(), 27);
            const Rotulo *titulo = folha->findChild<Rotulo *>();
            QVERIFY(titulo);
            QCOMPARE(titulo->font().pixelSize(), 19);
            for (const Figura *f : fs) {
                QVERIFY2(!f->figura().isNull(), qPrintable(f->objectName()));
                QVERIFY2(folha->rect().contains(f->geometry()), qPrintable(f->objectName()));
                QVERIFY2(!f->geometry().intersects(titulo->geometry()), qPrintable(f->objectName()));
                for (const Figura *g : fs)
                    QVERIFY(f == g || !f->geometry().intersects(g->geometry()));
            }
        }
        temas->close();
    }

    void primeira_abertura_escolhe_padrao()
    {
        tema = tema_cores;
        QCOMPARE(temas->tabMaster->currentWidget(), temas->Tabdefault);
        QVERIFY(!revelada());
        // Every theme of the table but the hidden one, and the player's own pictures.
        QCOMPARE(temas->tabMaster->count(), int(numero_temas));
        QVERIFY(!temas->tabquen417->parent());
        bool desenhada = false;
        QVERIFY(!abre_e([&] {
            desenhada = !temas->faces[tema_padrao]->figura().isNull();
            clica_fecha();
        }));
        QVERIFY(desenhada);
        QCOMPARE(tema, tema_padrao);
        QCOMPARE(temas->result(), int(QDialog::Accepted));
    }

    // Anything but the exact code is a choice of the showing tab; the text
    // stays, nothing is revealed. "ya" typed by hand is one such text.
    void texto_que_nao_e_o_codigo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("other case") << "tulipaXV";
        QTest::newRow("last letter case") << "TulipaXv";
        QTest::newRow("blank before") << " TulipaXV";
        QTest::newRow("blank after") << "TulipaXV ";
        QTest::newRow("cut short") << "TulipaX";
        QTest::newRow("ya by hand") << "ya";
    }
    void texto_que_nao_e_o_codigo()
    {
        QFETCH(QString, texto);
        QVERIFY(!abre_e([&] {
            temas->tabMaster->setCurrentWidget(temas->tabcorforma);
            digita(texto);
            clica_fecha();
        }));
        QCOMPARE(tema, tema_cores);
        QCOMPARE(temas->senha->text(), texto);
        QVERIFY(temas->senha->isEnabled());
        QVERIFY(!revelada());
        QVERIFY(nome_som().isEmpty());
    }

    void codigo_aceito_revela_e_depois_escolhe()
    {
        tema = tema_paises;
        QVERIFY(abre_e([&] {
            temas->tabMaster->setCurrentWidget(temas->tabcorforma);
            digita(QStringLiteral("TulipaXV"));
            clica_fecha();
        }));
        QCOMPARE(nome_som(), QStringLiteral("alarme.wav"));
        QCOMPARE(tema, tema_paises);
        QVERIFY(revelada());
        QCOMPARE(temas->tabMaster->currentIndex(), 1);
        QCOMPARE(temas->tabMaster->count(), int(numero_temas) + 1);
        QVERIFY(!temas->senha->isEnabled());
        QCOMPARE(temas->senha->text(), QStringLiteral("ya"));

        // The next opening shows the hidden sheet with its faces; the button chooses it.
        bool desenhada = false;
        QVERIFY(!abre_e([&] {
            desenhada = !temas->faces[tema_quen417]->figura().isNull();
            clica_fecha();
        }));
        QVERIFY(desenhada);
        QCOMPARE(tema, tema_quen417);

        // Every later opening keeps the hidden tab and the field; other tabs work as before.
        QVERIFY(!abre_e([&] {
            QVERIFY(revelada());
            QVERIFY(!temas->senha->isEnabled());
            QCOMPARE(temas->senha->text(), QStringLiteral("ya"));
            temas->tabMaster->setCurrentWidget(temas->tabletras);
            clica_fecha();
        }));
        QCOMPARE(tema, tema_letras);
    }

    // Until the code is accepted no input shows the hidden sheet, and the accessibility
    // tree does not list it; once accepted, the same inputs reach it.
    void aba_oculta_fora_de_alcance_data()
    {
        QTest::addColumn<QString>("tipo");
        for (const char *t : {"click", "wheel", "arrow keys", "ctrl+tab", "accessibility"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void aba_oculta_fora_de_alcance()
    {
        QFETCH(QString, tipo);
        tema = tema_misc1;
        temas->show();
        QVERIFY(QTest::qWaitForWindowExposed(temas));
        bool alcancada = false;
        const auto vigia = connect(temas->tabMaster, &QTabWidget::currentChanged, this, [&] {
            alcancada |= temas->tabMaster->currentWidget() == temas->tabquen417;
        });

        entrada(tipo);
        QVERIFY(!alcancada);
        QVERIFY(!temas->tabquen417->isVisible());
        QVERIFY2(!listada(), "the accessibility tree lists the hidden sheet");
        // The button still chooses a theme the player could see.
        temas->show();
        clica_fecha();
        QVERIFY(tema != tema_quen417);

        // Revealed, the same input does reach it: the input above was no empty gesture.
        temas->show();
        digita(QStringLiteral("TulipaXV"));
        clica_fecha();
        QVERIFY(temas->isVisible());
        temas->tabMaster->setCurrentWidget(temas->Tabdefault);
        alcancada = false;
        entrada(tipo);
        QVERIFY(alcancada);
        QVERIFY(listada());
        disconnect(vigia);
        temas->close();
    }

    void caixa_de_fechar_mantem_tema_e_aba()
    {
        tema = tema_misc1;
        QVERIFY(abre_e([&] {
            temas->tabMaster->setCurrentWidget(temas->tabpaises);
            digita(QStringLiteral("abc"));
        }));
        QCOMPARE(temas->result(), int(QDialog::Rejected));
        QCOMPARE(tema, tema_misc1);
        // Reopened as left: Countries showing, the text still there.
        QVERIFY(!abre_e([&] {
            QCOMPARE(temas->tabMaster->currentWidget(), temas->tabpaises);
            QCOMPARE(temas->senha->text(), QStringLiteral("abc"));
            clica_fecha();
        }));
        QCOMPARE(tema, tema_paises);
    }

    void codigo_do_arquivo_de_configuracao_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("arquivo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        const std::optional<QByteArray> nenhum;
        QTest::newRow("no file: default") << nenhum << "TulipaXV" << true;
        QTest::newRow("set: own code") << std::optional(QByteArray("access_code=Girassol7\n"))
                                       << "Girassol7" << true;
        QTest::newRow("set: default refused")
            << std::optional(QByteArray("access_code=Girassol7\n")) << "TulipaXV" << false;
        QTest::newRow("set: case counts")
            << std::optional(QByteArray("[General]\naccess_code=Girassol7\n")) << "girassol7"
            << false;
        QTest::newRow("other keys only") << std::optional(QByteArray("[General]\nfoo=bar\n"))
                                         << "TulipaXV" << true;
        QTest::newRow("empty code ignored") << std::optional(QByteArray("access_code=\n")) << ""
                                            << false;
        QTest::newRow("empty code: default")
            << std::optional(QByteArray("access_code=\n")) << "TulipaXV" << true;
        QTest::newRow("comma kept") << std::optional(QByteArray("access_code=a,b\n")) << "a,b"
                                    << true;
    }
    void codigo_do_arquivo_de_configuracao()
    {
        QFETCH(std::optional<QByteArray>, arquivo);
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        usa_configuracao(arquivo);
        tema = tema_misc1;
        const bool aberta = abre_e([&] {
            digita(texto);
            clica_fecha();
        });
        QCOMPARE(aberta, aceito);
        QCOMPARE(revelada(), aceito);
        QCOMPARE(tema, aceito ? tema_misc1 : tema_padrao);
    }
};

QTEST_MAIN(tst_temas)
#include "tst_temas.moc"
