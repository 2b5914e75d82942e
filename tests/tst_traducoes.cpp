// The game in the player's language: which translation the system's settings choose, every
// translation complete and up to date with the code's texts, nothing left in English where a
// translation says otherwise, and every translated text within its label at the game's sizes.
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/som/toca_som.h"
#include "regras/conversao.h"
#include "janelas/memo/tajuda.h"
#include "plataforma/controles/pagina_texto.h"
#include "plataforma/controles/acionavel.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/figura.h"
#include "plataforma/sistema/idioma.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "regras/top10/classificacao.h"
#include "regras/top10/erro_es.h"
#include "janelas_de_teste.h"

#include <QAbstractButton>
#include <QAction>
#include <QDebug>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QXmlStreamReader>

namespace {

struct Mensagem {
    QString contexto, fonte, traducao, tipo;
};

// The messages of a .ts file, in its order.
QList<Mensagem> le_ts(const QString &caminho, QString *idioma = nullptr)
{
    QList<Mensagem> lista;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return lista;
    QXmlStreamReader x(&f);
    QString contexto;
    Mensagem m;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("TS") && idioma)
            *idioma = x.attributes().value(QLatin1String("language")).toString();
        else if (x.name() == QLatin1String("name"))
            contexto = x.readElementText();
        else if (x.name() == QLatin1String("message"))
            m = Mensagem{contexto, {}, {}, {}};
        else if (x.name() == QLatin1String("source"))
            m.fonte = x.readElementText();
        else if (x.name() == QLatin1String("translation")) {
            m.tipo = x.attributes().value(QLatin1String("type")).toString();
            m.traducao = x.readElementText();
            lista << m;
        }
    }
    if (x.hasError())
        qWarning() << caminho << x.errorString();
    return lista;
}

QString arquivo_ts(const QString &idioma)
{
    return QStringLiteral(TWINFOLD_RAIZ "/traducoes/twinfold_%1.ts").arg(idioma);
}

QSet<QString> marcadores(const QString &texto)
{
    static const QRegularExpression re(QStringLiteral("%[1-9]"));
    QSet<QString> s;
    for (auto it = re.globalMatch(texto); it.hasNext();)
        s << it.next().captured();
    return s;
}

// An access key ("&Copy"): not an ampersand written twice ("Chose && Close") nor one between
// words ("Colors & Shapes", a label's).
bool tem_tecla_de_acesso(QString texto)
{
    static const QRegularExpression tecla(QStringLiteral("&[^&\\s]"));
    return texto.remove(QStringLiteral("&&")).contains(tecla);
}

// Everything a player reads or hears of a window and its children, by where it is.
QMap<QString, QString> textos(QWidget *raiz)
{
    QMap<QString, QString> t;
    QList<QWidget *> ws{raiz};
    ws += raiz->findChildren<QWidget *>();
    QHash<QString, int> vistos;
    for (QWidget *w : ws) {
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString chave = w == raiz ? QStringLiteral("/") : QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') + w->objectName();
        chave += QLatin1Char('#') + QString::number(vistos[chave]++);
        auto poe = [&](const char *o, const QString &v) {
            if (!v.isEmpty())
                t.insert(chave + QLatin1Char('.') + QLatin1String(o), v);
        };
        if (w->isWindow())
            poe("caption", w->windowTitle());
        poe("hint", w->toolTip());
        poe("name", w->accessibleName());
        poe("name", acessivel::nome_guardado(w));
        // Cards and faces are named without telling assistive tools (no flood of events).
        if (auto *a = qobject_cast<Acionavel *>(w); a && w->accessibleName().isEmpty())
            poe("name", a->nome_falado());
        poe("description", w->accessibleDescription());
        poe("description", acessivel::descricao_guardada(w));
        if (auto *r = qobject_cast<Rotulo *>(w))
            poe("text", r->texto());
        if (auto *p = qobject_cast<Painel *>(w))
            poe("text", p->texto());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            poe("text", b->text());
        if (auto *p = qobject_cast<PaginaTexto *>(w))
            for (int b = 0; b < p->total_blocos(); ++b)
                poe(qPrintable(QStringLiteral("block%1").arg(b)), p->texto_lido(b));
        if (auto *b = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < b->count(); ++i)
                poe(qPrintable(QStringLiteral("tab%1").arg(i)), b->tabText(i));
        if (auto *m = qobject_cast<QMenu *>(w))
            for (const QAction *a : m->actions())
                poe(qPrintable(QStringLiteral("item:") + a->objectName()), a->text());
    }
    return t;
}

// The four windows, the menu and the page of keys, as the player meets them.
QMap<QString, QString> textos_do_jogo()
{
    QMap<QString, QString> t;
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    memoria->menu()->close();
    TAjuda ajuda(memoria);
    for (QWidget *w : std::initializer_list<QWidget *>{memoria, &ajuda})
        for (auto [k, v] : textos(w).asKeyValueRange())
            t.insert(w->objectName() + k, v);
    return t;
}

} // namespace

class tst_traducoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;

private slots:
    void initTestCase();
    void cleanup();
    void escolhe_data();
    void escolhe();
    void pedidos_data();
    void pedidos();
    void disponiveis();
    void completas_e_em_dia_data();
    void completas_e_em_dia();
    void tipografia_data();
    void tipografia();
    void nada_fica_em_ingles_data();
    void nada_fica_em_ingles();
    void textos_das_regras();
    void cabem_data();
    void cabem();
};

void tst_traducoes::initTestCase()
{
    Aplicacao::prepara_fontes();
    define_som_ligado(false);
}

void tst_traducoes::cleanup()
{
    janelas.reset();
    responde_caixas({});
    idioma::instala({});
}

void tst_traducoes::escolhe_data()
{
    QTest::addColumn<QStringList>("pedidos");
    QTest::addColumn<QString>("escolhido");
    QTest::newRow("German locale") << QStringList{"de_DE.UTF-8"} << "de";
    QTest::newRow("Austrian, with a modifier") << QStringList{"de_AT.UTF-8@euro"} << "de";
    QTest::newRow("Brazil") << QStringList{"pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("Portugal takes the Portuguese there is") << QStringList{"pt_PT.UTF-8"} << "pt_BR";
    QTest::newRow("language alone") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("BCP 47 form") << QStringList{"es-MX"} << "es";
    QTest::newRow("first shipped in a list") << QStringList{"it", "ja", "fr", "de"} << "fr";
    QTest::newRow("English first") << QStringList{"en_GB", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << "";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
    QTest::newRow("US English") << QStringList{"en_US.UTF-8"} << "";
    QTest::newRow("nothing shipped") << QStringList{"ja_JP.UTF-8"} << "";
    QTest::newRow("nothing asked") << QStringList{} << "";
    QTest::newRow("empty entries skipped") << QStringList{"", "es_ES"} << "es";
}

void tst_traducoes::escolhe()
{
    QFETCH(QStringList, pedidos);
    QFETCH(QString, escolhido);
    QCOMPARE(idioma::escolhe(pedidos, idioma::disponiveis()), escolhido);
}

// LANGUAGE first, as a list; then the first of LC_ALL, LC_MESSAGES and LANG that is set.
void tst_traducoes::pedidos_data()
{
    QTest::addColumn<QStringList>("ambiente");   // LANGUAGE, LC_ALL, LC_MESSAGES, LANG ("-": unset)
    QTest::addColumn<QStringList>("pedidos");
    QTest::newRow("LANG alone") << QStringList{"-", "-", "-", "de_DE.UTF-8"} << QStringList{"de_DE.UTF-8"};
    QTest::newRow("LANGUAGE list before LANG") << QStringList{"fr:de", "-", "-", "en_US.UTF-8"}
                                               << QStringList{"fr", "de", "en_US.UTF-8"};
    QTest::newRow("LC_ALL over the rest") << QStringList{"-", "es_ES", "fr_FR", "de_DE"} << QStringList{"es_ES"};
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"-", "", "fr_FR", "de_DE"} << QStringList{"fr_FR"};
    QTest::newRow("nothing set") << QStringList{"-", "-", "-", "-"} << QStringList{};
}

void tst_traducoes::pedidos()
{
    QFETCH(QStringList, ambiente);
    QFETCH(QStringList, pedidos);
    const char *vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QByteArray antes[4];
    bool havia[4];
    for (int i = 0; i < 4; ++i) {
        antes[i] = qgetenv(vars[i]);
        havia[i] = qEnvironmentVariableIsSet(vars[i]);
        if (ambiente[i] == QLatin1String("-"))
            qunsetenv(vars[i]);
        else
            qputenv(vars[i], ambiente[i].toUtf8());
    }
    const QStringList lidos = idioma::pedidos();
    for (int i = 0; i < 4; ++i) {
        if (havia[i])
            qputenv(vars[i], antes[i]);
        else
            qunsetenv(vars[i]);
    }
    QCOMPARE(lidos, pedidos);
}

void tst_traducoes::disponiveis()
{
    QCOMPARE(idioma::disponiveis(), QStringList({"de", "es", "fr", "pt_BR"}));
    QVERIFY(idioma::instala(QStringLiteral("de")));
    QCOMPARE(idioma::atual(), QStringLiteral("de"));
    QVERIFY(!idioma::instala(QStringLiteral("xx")));
    QCOMPARE(idioma::atual(), QString());
}

// Each .ts holds exactly the texts the code has now (as lupdate finds them), every one
// translated, with the same %1.. and access keys as its English.
void tst_traducoes::completas_e_em_dia_data()
{
    QTest::addColumn<QString>("idioma");
    for (const QString &l : idioma::disponiveis())
        QTest::newRow(qPrintable(l)) << l;
}

void tst_traducoes::completas_e_em_dia()
{
    QFETCH(QString, idioma);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString novo = dir.filePath(QStringLiteral("novo.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TWINFOLD_RAIZ));
    QStringList args = QStringLiteral(TWINFOLD_LUPDATE_OPCOES).split(QLatin1Char('|'));
    args += QStringLiteral(TWINFOLD_LUPDATE_FONTES).split(QLatin1Char('|'));
    args << QStringLiteral("-ts") << novo;
    lupdate.start(QStringLiteral(TWINFOLD_LUPDATE), args);
    QVERIFY2(lupdate.waitForFinished(120000) && lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    auto chaves = [](const QList<Mensagem> &l) {
        QStringList c;
        for (const Mensagem &m : l)
            c << m.contexto + QStringLiteral(" | ") + m.fonte;
        c.sort();
        return c;
    };
    QString lingua;
    const QList<Mensagem> ts = le_ts(arquivo_ts(idioma), &lingua);
    QCOMPARE(lingua, idioma);
    QCOMPARE(chaves(ts), chaves(le_ts(novo)));
    for (const Mensagem &m : ts) {
        const QString onde = m.contexto + QStringLiteral(" | ") + m.fonte;
        QVERIFY2(m.tipo.isEmpty() && !m.traducao.trimmed().isEmpty(), qPrintable(onde));
        QVERIFY2(marcadores(m.fonte) == marcadores(m.traducao), qPrintable(onde + " -> " + m.traducao));
        QVERIFY2(tem_tecla_de_acesso(m.fonte) == tem_tecla_de_acesso(m.traducao), qPrintable(onde + " -> " + m.traducao));
        // The page draws each key in brackets as a key cap: as many caps in every language.
        QVERIFY2(m.fonte.count(QLatin1Char('[')) == m.traducao.count(QLatin1Char('['))
                     && m.fonte.count(QLatin1Char(']')) == m.traducao.count(QLatin1Char(']')),
                 qPrintable(onde + " -> " + m.traducao));
    }
}

// Each language's own typography, not the English's: "…" for "...", no space between a word
// and its "!" or "?" in Portuguese, Spanish and German (the help image "?" named in a list
// keeps its spaces); in French a narrow no-break space before "!", "?"
// and ";", a no-break space before ":", and curly apostrophes.
void tst_traducoes::tipografia_data()
{
    completas_e_em_dia_data();
}

void tst_traducoes::tipografia()
{
    QFETCH(QString, idioma);
    static const QRegularExpression espaco_antes(QStringLiteral("[^\\s,] [!?]"));
    static const QRegularExpression frances_fino(QStringLiteral("[^\\x{202F}][!?;]"));
    static const QRegularExpression frances_dois_pontos(QStringLiteral("[^\\x{00A0}]:(?!//)"));
    int vistas = 0;
    for (const Mensagem &m : le_ts(arquivo_ts(idioma))) {
        const QString onde = m.contexto + QStringLiteral(" | ") + m.fonte + QStringLiteral(" -> ") + m.traducao;
        QVERIFY2(!m.traducao.contains(QStringLiteral("...")), qPrintable(onde));
        if (idioma == QLatin1String("fr")) {
            QVERIFY2(!m.traducao.contains(frances_fino), qPrintable(onde));
            QVERIFY2(!m.traducao.contains(frances_dois_pontos), qPrintable(onde));
            QVERIFY2(!m.traducao.contains(u'\''), qPrintable(onde));
        } else {
            QVERIFY2(!m.traducao.contains(espaco_antes), qPrintable(onde));
        }
        vistas += m.traducao.contains(QRegularExpression(QStringLiteral("[!?:]")));
    }
    QVERIFY(vistas > 20);
}

// The windows, the menu and the page made in a language show no English text where that
// language's translation differs from it: a text missed by tr() shows up here.
void tst_traducoes::nada_fica_em_ingles_data()
{
    completas_e_em_dia_data();
}

void tst_traducoes::nada_fica_em_ingles()
{
    QFETCH(QString, idioma);
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    const QMap<QString, QString> ingles = textos_do_jogo();
    janelas.reset();

    QVERIFY(idioma::instala(idioma));
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    const QMap<QString, QString> traduzidos = textos_do_jogo();
    QCOMPARE(traduzidos.keys(), ingles.keys());

    // Texts this language writes as English does (a name, "Top 10", "OK").
    QSet<QString> iguais;
    for (const Mensagem &m : le_ts(arquivo_ts(idioma)))
        if (m.traducao == m.fonte)
            iguais << m.fonte;
    static const QRegularExpression letra(QStringLiteral("[A-Za-z]"));
    int comparados = 0;
    for (auto [k, v] : ingles.asKeyValueRange()) {
        if (!v.contains(letra) || iguais.contains(v))
            continue;
        ++comparados;
        QVERIFY2(traduzidos.value(k) != v, qPrintable(QStringLiteral("%1 stays English: %2").arg(k, v)));
    }
    QVERIFY(comparados > 100);
    QVERIFY(mensagens.isEmpty());
}

// What the rules write for the player (the result, the panel, errors) follows the language.
void tst_traducoes::textos_das_regras()
{
    QVERIFY(idioma::instala(QStringLiteral("de")));
    QCOMPARE(QString::fromStdString(ErroES::de_numero(2).what()), QStringLiteral("Datei nicht gefunden"));
    QCOMPARE(QString::fromStdString(ErroES::de_numero(7).what()), QStringLiteral("E/A-Fehler 7"));
    QCOMPARE(QString::fromStdString(painel_dois_jogadores(3, 5).placar), QStringLiteral("Spieler 2: 5  –  Spieler 1: 3"));
    try {
        converte_inteiro("x%1");
        QFAIL("no error");
    } catch (const ErroConversao &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("„x%1“ ist keine gültige ganze Zahl"));
    }
    janelas = janelas_anotando(mensagens);
    memoria->jogo().estado.pares_virados = 12;
    memoria->jogo().estado.minutos = 3;
    memoria->jogo().estado.segundos = 4;
    QCOMPARE(QString::fromStdString(memoria->jogo().texto_vitoria()), QStringLiteral("Du hast 12 Züge in 3:04 gebraucht"));

    QVERIFY(idioma::instala({}));
    QCOMPARE(QString::fromStdString(ErroES::de_numero(2).what()), QStringLiteral("File not found"));
    QCOMPARE(QString::fromStdString(memoria->jogo().texto_vitoria()), QStringLiteral("You flipped 12 pairs in 3:04"));
}

// Every text of a fixed layout, in every language, measured in its own font against the room
// its label has at the game's own sizes. The room is the layout's; a text that needs more is
// shortened in its translation.
void tst_traducoes::cabem_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::newRow("English") << QString();
    completas_e_em_dia_data();
}

void tst_traducoes::cabem()
{
    QFETCH(QString, idioma);
    QVERIFY(idioma::instala(idioma));
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    QStringList falhas;
    auto cabe = [&](const QString &onde, const QFont &fonte, QString texto, qreal espaco) {
        texto.replace(QStringLiteral("&&"), QStringLiteral("&"));
        const qreal largura = QFontMetricsF(fonte).horizontalAdvance(texto);
        if (largura > espaco)
            falhas << QStringLiteral("%1: \"%2\" is %3 wide, room %4").arg(onde, texto).arg(largura).arg(espaco);
    };
    // Room inside a panel: its bevel and a pixel of air on each side.
    auto dentro = [](const QWidget *w) { return w->width() - 4.0; };

    // A panel that shrinks its letters: the text fits at the size it takes, never below the
    // panel's floor (fonte_do_texto stops there).
    auto cabe_encolhendo = [&](const QString &onde, Painel *p, const QString &texto) {
        const QString antes = p->texto();
        p->define_texto(texto);
        cabe(onde, p->fonte_do_texto(), texto, dentro(p));
        p->define_texto(antes);
    };

    // The result panel, with the widest figures a game gives and the players' names in full.
    TfrmTop10 &t = *frmTop10;
    for (const std::string &s : {painel_um_jogador({}).aviso, painel_dois_jogadores(27, 0).aviso, painel_dois_jogadores(0, 27).aviso})
        cabe_encolhendo("plaviso", t.plaviso, QString::fromStdString(s));
    for (const std::string &s : {painel_dois_jogadores(27, 0).placar, painel_dois_jogadores(13, 14).placar})
        cabe_encolhendo("plplacar", t.plplacar, QString::fromStdString(s));
    EstadoJogo &e = memoria->jogo().estado;
    e.pares_virados = 99;
    e.minutos = 59;
    e.segundos = 59;
    cabe_encolhendo("plplacar, one player", t.plplacar, QString::fromStdString(memoria->jogo().texto_vitoria()));
    cabe_encolhendo("plyoutop10", t.plyoutop10, t.plyoutop10->texto());
    cabe("plname", t.plname->font(), t.plname->texto(), t.edname->x() - 4.0);
    cabe("btnclose", t.btnclose->font(), t.btnclose->texto(), dentro(t.btnclose));
    // The name field's note, with as many letters as it lists and a full name.
    t.edname->setText(QString::fromUtf8("ŁŚŻĆĘ Wójcik"));
    QVERIFY(!t.plletras->isHidden());
    cabe("plnaoguardadas", t.plnaoguardadas->font(), t.plnaoguardadas->texto(), dentro(t.plnaoguardadas));
    cabe("plguardado", t.plguardado->font(), t.plguardado->texto(), dentro(t.plguardado));
    QVERIFY2(t.plguardado->texto().endsWith(QString::fromUtf8("Wójcik")), qPrintable(t.plguardado->texto()));

    // The theme picker: the six tabs of the shipped themes on their row (the tab of the
    // player's pictures may scroll in after them), each heading left of the faces in its row
    // (the nearest at column 4), the button's words left of the code field lying on it.
    temas->senha->setText(QStringLiteral("TulipaXV"));
    temas->btnfechaClick();
    QCOMPARE(temas->tabMaster->count(), int(numero_temas) + 1);
    const QTabBar *abas = temas->tabMaster->tabBar();
    int largura_abas = 0;
    for (const QWidget *folha : temas->folhas())
        largura_abas += abas->tabRect(temas->tabMaster->indexOf(folha)).width();
    if (largura_abas > temas->tabMaster->width())
        falhas << QStringLiteral("tabs: %1 wide, room %2").arg(largura_abas).arg(temas->tabMaster->width());
    for (const Rotulo *r : {temas->lbldefault, temas->lblquen417, temas->lblAlfa, temas->lblcolor, temas->lblpaises, temas->lblmisc})
        cabe("theme heading", r->font(), r->texto(), 360 - 4.0 - r->x());
    const QPushButton *b = temas->btnfecha;
    cabe("btnfecha", b->font(), b->text(), 2.0 * (temas->senha->x() - 4 - b->geometry().center().x()));

    // About: "Close" left of the "-" label.
    cabe("Label5", FrmSobre->Label5->font(), FrmSobre->Label5->texto(), FrmSobre->Label1->x() - 4.0 - FrmSobre->Label5->x());

    // The cover of a paused game, on the board; the page's Close button.
    memoria->fundo()->aciona(0);
    memoria->pausa();
    QVERIFY(memoria->pausada());
    cabe("pause cover", memoria->cobertura()->font(), memoria->cobertura()->texto(), memoria->cobertura()->width() - 16.0);
    TAjuda ajuda(memoria);
    cabe("help Close", ajuda.fechar()->font(), ajuda.fechar()->text(), ajuda.fechar()->width() - 16.0);

    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_traducoes)
#include "tst_traducoes.moc"
