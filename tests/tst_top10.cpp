// The Top 10 window: the tables filled from the file, the result panel after a game, name
// entry and save, and the score-file errors as the player sees them.
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "regras/tempo.h"
#include "regras/top10/nome.h"
#include "janelas/top10/tfrmtop10.h"
#include "plataforma/acessibilidade/aviso_falado.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>
#include <cstring>
#include <fstream>
#include <memory>
#include "travado.h"

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)

namespace {

Bytes le_arquivo(const char *caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void escreve_arquivo(const char *caminho, const Bytes &bytes)
{
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

void escreve_recordes(const TRecordes &r)
{
    const BytesRecordes b = serializa(r);
    escreve_arquivo("top10.dat", Bytes(b.begin(), b.end()));
}

NomeRecorde nome(const char *texto)
{
    NomeRecorde n{};
    std::memcpy(n.data(), texto, std::min<std::size_t>(n.size(), std::strlen(texto)));
    return n;
}

// Fastest table: times 100..1000; fewest table: attempts 10..100. Every name slot is full
// (no NUL), so a stored name shows which bytes it overwrote and which it left.
TRecordes tabelas_escalonadas()
{
    TRecordes r;
    for (std::size_t i = 0; i <= 10; ++i) {
        const char c = char('a' + i);   // entry 0 'a', row 1 'b', ... row 10 'k'
        r.nomes_rapido[i] = nome(std::string(16, c).c_str());
        r.nomes_pares[i] = nome(std::string(16, char(c - 'a' + 'A')).c_str());
        r.tempo_rapido[i] = std::int32_t(100 * i);
        r.pares_rapido[i] = std::int32_t(500 + i);
        r.pares_pares[i] = std::int32_t(10 * i);
        r.tempo_pares[i] = std::int32_t(7000 + i);
    }
    return r;
}

std::int32_t inteiro_em(const Bytes &b, std::size_t deslocamento)
{
    std::uint32_t u = 0;
    for (std::size_t k = 0; k < 4; ++k)
        u |= std::uint32_t(b[deslocamento + k]) << (8 * k);
    return std::int32_t(u);
}

Bytes trecho(const Bytes &b, std::size_t inicio, std::size_t n)
{
    return Bytes(b.begin() + std::ptrdiff_t(inicio), b.begin() + std::ptrdiff_t(inicio + n));
}

// Typed key by key, each key giving its character, whatever the keyboard layout.
void digita(QWidget *w, const QString &texto)
{
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// File offsets of the arrays.
constexpr std::size_t nomes_rapido_em = 0, pares_rapido_em = 176, tempo_rapido_em = 220;
constexpr std::size_t nomes_pares_em = 264, pares_pares_em = 440, tempo_pares_em = 484;

} // namespace

class tst_top10 : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString dir_original;
    std::unique_ptr<TfrmTop10> janela;
    QStringList mensagens;

    QString rotulo(int n) const { return janela->Label[std::size_t(n - 1)]->texto(); }

    // A result that entered both tables of the graded fixture, on the panel at the end of a
    // game, "Rita" typed; the file's bytes as they were before.
    Bytes resultado_de_rita()
    {
        escreve_recordes(tabelas_escalonadas());
        const Bytes antes = le_arquivo("top10.dat");
        janela->insere_recorde({.pares = 30, .tempo = 500});
        janela->show();
        janela->edname->setText(QStringLiteral("Rita"));
        return antes;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void janela_ao_criar();
    void colunas_data();
    void colunas();
    void tabela_preenchida_do_arquivo();
    void sem_arquivo_mostra_as_linhas_padrao();
    void leitura_que_falha_mantem_os_rotulos();
    void painel_resultado_data();
    void painel_resultado();
    void um_jogador_depois_de_dois_jogadores();
    void arquivo_danificado_no_fim_do_jogo_data();
    void arquivo_danificado_no_fim_do_jogo();
    void fechar_guarda_o_nome_data();
    void fechar_guarda_o_nome();
    void fechar_sem_linha_grava_as_tabelas_lidas();
    void fechar_em_dois_jogadores_nao_grava();
    void gravacao_que_falha_mantem_o_painel();
    void exibicao_da_vitoria_nao_recarrega();
    void fechar_pela_janela_data();
    void fechar_pela_janela();
    void nome_com_letras_que_o_arquivo_nao_guarda();
    void clique_no_fundo_fecha_a_tabela();
    void outro_jogo_gravou_antes_do_fechar_data();
    void outro_jogo_gravou_antes_do_fechar();
    void fechar_espera_a_vez_de_outro_jogo();
    void fechar_espera_sem_parar_a_janela();
    void zerar_espera_a_vez_de_outro_jogo();
};

void tst_top10::initTestCase()
{
    Aplicacao::prepara_fontes();
    QVERIFY(dir.isValid());
    dir_original = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
}

void tst_top10::cleanupTestCase()
{
    QDir::setCurrent(dir_original);
}

void tst_top10::init()
{
    QFile::remove("top10.dat");
    recordes = TRecordes{};
    mensagens.clear();
    responde_caixas([this](const PedidoCaixa &p) -> std::optional<QString> {
        mensagens << p.texto;
        return std::nullopt;
    });
    janela = std::make_unique<TfrmTop10>();
    frmTop10 = janela.get();
}

void tst_top10::cleanup()
{
    frmTop10 = nullptr;
    janela.reset();
    responde_caixas({});
}

void tst_top10::janela_ao_criar()
{
    QCOMPARE(janela->windowTitle(), QStringLiteral("Top 10"));
    QCOMPARE(janela->size(), QSize(755, 349));
    QCOMPARE(janela->pos(), QPoint(20, 114));
    QVERIFY(janela->windowFlags() & Qt::Tool);
    QVERIFY(!(janela->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(janela->Image1->geometry(), QRect(0, 0, 755, 349));
    QVERIFY(janela->Image1->esticada());
    // The picture is drawn for the window shown, at its size, not while it is hidden.
    QVERIFY(janela->Image1->figura().isNull());
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(janela->edname->maxLength(), 13);
    for (int n = 1; n <= 60; ++n)
        QVERIFY(rotulo(n).isEmpty());

    // The result panel: positions, colours, fonts.
    QCOMPARE(janela->plmessage->cor(), QColor(192, 192, 192));
    const struct { Painel *p; QRect onde; } paineis[] = {
        {janela->plaviso, {40, 16, 281, 49}},   {janela->plplacar, {48, 80, 265, 41}},
        {janela->plyoutop10, {48, 144, 265, 41}}, {janela->plname, {16, 192, 321, 41}},
        {janela->btnclose, {136, 246, 97, 25}},
    };
    for (const auto &p : paineis) {
        QCOMPARE(p.p->parentWidget(), janela->plmessage);
        QCOMPARE(p.p->geometry(), p.onde);
        QCOMPARE(p.p->cor(), QColor(249, 204, 68));
        QVERIFY(p.p->font().bold() && p.p->font().italic());
        QCOMPARE(p.p->font().pixelSize(), p.p == janela->plaviso ? 32 : 16);
    }
    QCOMPARE(janela->plaviso->font().family(), QStringLiteral("Arial Black"));
    QVERIFY(janela->btnclose->bisel());
    QVERIFY(!janela->plaviso->bisel());
    QCOMPARE(janela->plname->texto(), QStringLiteral("   Enter your name:"));
    QCOMPARE(janela->edname->parentWidget(), janela->plname);
    QCOMPARE(janela->edname->geometry(), QRect(152, 8, 161, 26));
}

void tst_top10::colunas_data()
{
    QTest::addColumn<int>("primeiro");
    QTest::addColumn<int>("esquerda");
    QTest::addColumn<int>("topo");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("negrito");
    QTest::newRow("names, fastest") << 1 << 23 << 115 << 15 << true;
    QTest::newRow("times, fastest") << 11 << 192 << 110 << 21 << false;
    QTest::newRow("attempts, fastest") << 21 << 288 << 110 << 21 << false;
    QTest::newRow("names, fewest") << 31 << 401 << 115 << 15 << true;
    QTest::newRow("times, fewest") << 41 << 574 << 110 << 21 << false;
    QTest::newRow("attempts, fewest") << 51 << 678 << 110 << 21 << false;
}

void tst_top10::colunas()
{
    QFETCH(int, primeiro);
    QFETCH(int, esquerda);
    QFETCH(int, topo);
    QFETCH(int, pixels);
    QFETCH(bool, negrito);
    escreve_recordes(tabelas_escalonadas());
    janela->mostra_recordes();
    for (int r = 0; r < 10; ++r) {
        const Rotulo *l = janela->Label[std::size_t(primeiro - 1 + r)];
        QCOMPARE(l->objectName(), QStringLiteral("Label%1").arg(primeiro + r));
        // Filled labels keep their left edge and grow to their text.
        QCOMPARE(l->pos(), QPoint(esquerda, topo + 20 * r));
        QVERIFY(l->width() > 0);
        QVERIFY(l->transparente());
        QCOMPARE(l->font().pixelSize(), pixels);
        QCOMPARE(l->font().bold(), negrito);
        QVERIFY(l->font().italic());
        QCOMPARE(l->font().family(), QStringLiteral("Arial"));
        // Above the background picture, below the result panel.
        QCOMPARE(l->parentWidget(), janela.get());
    }
    const QObjectList filhos = janela->children();
    QVERIFY(filhos.indexOf(janela->Image1) < filhos.indexOf(janela->Label[std::size_t(primeiro - 1)]));
    QVERIFY(filhos.indexOf(janela->Label[std::size_t(primeiro - 1)]) < filhos.indexOf(janela->plmessage));
}

void tst_top10::tabela_preenchida_do_arquivo()
{
    TRecordes r = tabelas_escalonadas();
    const std::int32_t tempos[] = {59, 105, 1340, 12345};
    for (std::size_t i = 0; i < 4; ++i) {
        r.tempo_rapido[i + 1] = tempos[i];
        r.tempo_pares[i + 1] = tempos[3 - i];
    }
    r.nomes_rapido[1] = nome(" Ana");                 // typed by a player: leading space
    r.nomes_rapido[2] = nome("ABCDEFGHIJKLMNOP");     // no NUL: all 16 characters
    r.nomes_pares[1] = nome(" Jos\xe9");              // Windows-1252
    r.pares_rapido[7] = -3;
    r.pares_pares[8] = 123456;
    escreve_recordes(r);

    janela->show();   // the activation fills the tables
    QVERIFY(mensagens.isEmpty());

    QCOMPARE(rotulo(1), QStringLiteral(" Ana"));
    QCOMPARE(rotulo(2), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QCOMPARE(rotulo(31), QString::fromUtf8(" José"));
    QCOMPARE(rotulo(10), QStringLiteral("kkkkkkkkkkkkkkkk"));
    QCOMPARE(rotulo(40), QStringLiteral("KKKKKKKKKKKKKKKK"));
    const char *textos[] = {"0:59", "1:05", "13:40", "123:45"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rotulo(11 + i), QString::fromLatin1(textos[i]));
        QCOMPARE(rotulo(41 + i), QString::fromLatin1(textos[3 - i]));
    }
    QCOMPARE(rotulo(20), QStringLiteral("10:00"));
    QCOMPARE(rotulo(50), QStringLiteral("70:10"));
    QCOMPARE(rotulo(21), QStringLiteral("501"));
    QCOMPARE(rotulo(27), QStringLiteral("-3"));
    QCOMPARE(rotulo(51), QStringLiteral("10"));
    QCOMPARE(rotulo(58), QStringLiteral("123456"));
    QCOMPARE(rotulo(60), QStringLiteral("100"));

    // Rows 7 and 8: the attempts stand on the rows of their own names and times.
    for (int linha : {7, 8}) {
        const int topo = 110 + 20 * (linha - 1);
        for (int c : {1, 2, 4, 5})
            QCOMPARE(janela->Label[std::size_t(10 * c + linha - 1)]->y(), topo);
        QCOMPARE(janela->Label[std::size_t(linha - 1)]->y(), topo + 5);
        QCOMPARE(janela->Label[std::size_t(30 + linha - 1)]->y(), topo + 5);
    }
    QCOMPARE(janela->Label[26]->y(), 230);
    QCOMPARE(janela->Label[27]->y(), 250);
    QCOMPARE(janela->Label[56]->y(), 230);
    QCOMPARE(janela->Label[57]->y(), 250);

    // The maintenance reset rewrites the file but leaves the labels to the next refill.
    janela->zera_recordes();
    const Bytes b = le_arquivo("top10.dat");
    QCOMPARE(b.size(), std::size_t(528));
    QCOMPARE(trecho(b, nomes_rapido_em + 16, 8), (Bytes{'Z', 'a', 'n', 'q', 'u', 'e', 'l', 0}));
    QCOMPARE(inteiro_em(b, tempo_rapido_em + 4), 4000);
    QCOMPARE(rotulo(1), QStringLiteral(" Ana"));
    QCOMPARE(rotulo(11), QStringLiteral("0:59"));
}

void tst_top10::sem_arquivo_mostra_as_linhas_padrao()
{
    janela->show();
    QVERIFY(mensagens.isEmpty());
    for (int base : {0, 30}) {
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(rotulo(base + r), QStringLiteral("Zanquel"));
            QCOMPARE(rotulo(base + 10 + r), QStringLiteral("40:00"));
            QCOMPARE(rotulo(base + 20 + r), QStringLiteral("4000"));
        }
    }
    QVERIFY(!QFile::exists("top10.dat"));   // showing the tables never writes
}

void tst_top10::leitura_que_falha_mantem_os_rotulos()
{
    // First showing with a short file: the message, then the window with empty labels.
    escreve_arquivo("top10.dat", Bytes(527, 'x'));
    janela->show();
    QCOMPARE(mensagens, QStringList{QStringLiteral("Read beyond end of file")});
    QVERIFY(janela->isVisible());
    for (int n = 1; n <= 60; ++n)
        QVERIFY(rotulo(n).isEmpty());

    // Once filled, a failing reload leaves every label as it was.
    escreve_recordes(tabelas_escalonadas());
    janela->hide();
    janela->show();
    QCOMPARE(rotulo(15), QStringLiteral("5:00"));
    QStringList antes;
    for (int n = 1; n <= 60; ++n)
        antes << rotulo(n);
    escreve_arquivo("top10.dat", Bytes());
    mensagens.clear();
    janela->hide();
    janela->show();
    QCOMPARE(mensagens, QStringList{QStringLiteral("Read beyond end of file")});
    for (int n = 1; n <= 60; ++n)
        QCOMPARE(rotulo(n), antes[n - 1]);
}

void tst_top10::painel_resultado_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::addColumn<int>("pontos1");
    QTest::addColumn<int>("pontos2");
    QTest::addColumn<int>("pares");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QString>("aviso");
    QTest::addColumn<QString>("placar");
    QTest::addColumn<bool>("pede_nome");
    QTest::addColumn<int>("altura");
    QTest::addColumn<int>("pos_rapido");
    QTest::addColumn<int>("pos_pares");
    const QString linha = QStringLiteral("Time: 5:00   Pairs: 30");
    // Fixture: times 100..1000, attempts 10..100.
    QTest::newRow("both tables") << true << 0 << 0 << 30 << 500 << "You won !" << linha << true << 300 << 5 << 3;
    QTest::newRow("fewest only") << true << 0 << 0 << 30 << 1001 << "You won !" << linha << true << 300 << 1000 << 3;
    QTest::newRow("fastest only") << true << 0 << 0 << 101 << 1000 << "You won !" << linha << true << 300 << 10 << 1000;
    QTest::newRow("none") << true << 0 << 0 << 101 << 1001 << "You won !" << linha << false << 200 << 1000 << 1000;
    QTest::newRow("player 1") << false << 14 << 13 << 1 << 1 << "Player1 won !" << "Player1: 14  x  Player2: 13" << false << 200 << 1000 << 1000;
    QTest::newRow("player 2") << false << 13 << 14 << 1 << 1 << "Player2 won !" << "Player2: 14  x  Player1: 13" << false << 200 << 1000 << 1000;
    QTest::newRow("tie") << false << 9 << 9 << 1 << 1 << "Player2 won !" << "Player2: 9  x  Player1: 9" << false << 200 << 1000 << 1000;
}

void tst_top10::painel_resultado()
{
    QFETCH(bool, arcade);
    QFETCH(int, pontos1);
    QFETCH(int, pontos2);
    QFETCH(int, pares);
    QFETCH(int, tempo);
    QFETCH(QString, aviso);
    QFETCH(QString, placar);
    QFETCH(bool, pede_nome);
    QFETCH(int, altura);
    QFETCH(int, pos_rapido);
    QFETCH(int, pos_pares);

    const TRecordes fixture = tabelas_escalonadas();
    escreve_recordes(fixture);
    const Bytes arquivo = le_arquivo("top10.dat");
    janela->define_placar(QStringLiteral("Time: 5:00   Pairs: 30"));
    janela->insere_recorde({arcade, pares, tempo, pontos1, pontos2});

    QVERIFY(!janela->plmessage->isHidden());
    QCOMPARE(janela->plaviso->texto(), aviso);
    QCOMPARE(janela->plplacar->texto(), placar);
    QCOMPARE(!janela->plyoutop10->isHidden(), pede_nome);
    QCOMPARE(!janela->plname->isHidden(), pede_nome);
    QCOMPARE(janela->btnclose->pos(), QPoint(136, pede_nome ? 246 : 136));
    QCOMPARE(janela->tamanho_externo(), QSize(353, altura));
    // The client is what the layout's small title bar leaves, whatever frame the window has.
    QCOMPARE(janela->size(), QSize(353, altura - 24));
    QCOMPARE(janela->posicoes().pos_rapido, pos_rapido);
    QCOMPARE(janela->posicoes().pos_pares, pos_pares);

    // Ranked in memory only; the file waits for Close.
    QCOMPARE(le_arquivo("top10.dat"), arquivo);
    if (pos_rapido != 1000) {
        QCOMPARE(recordes.tempo_rapido[std::size_t(pos_rapido)], tempo);
        QCOMPARE(recordes.pares_rapido[std::size_t(pos_rapido)], pares);
    } else {
        QCOMPARE(recordes.tempo_rapido, fixture.tempo_rapido);
    }
    if (pos_pares != 1000)
        QCOMPARE(recordes.pares_pares[std::size_t(pos_pares)], pares);
    else
        QCOMPARE(recordes.pares_pares, fixture.pares_pares);

    // Shown, the client is what the layout's title bar leaves, whatever frame the window has;
    // the panel hides the whole client area.
    janela->show();
    QCOMPARE(janela->pos(), QPoint(20, 114));
    QCOMPARE(janela->size(), QSize(353, altura - 24));
    QVERIFY(janela->plmessage->geometry().contains(janela->rect()));
    QCOMPARE(janela->childAt(janela->width() - 2, janela->height() - 2), janela->plmessage);
}

void tst_top10::um_jogador_depois_de_dois_jogadores()
{
    escreve_recordes(tabelas_escalonadas());
    janela->insere_recorde({.um_jogador = false, .pontos1 = 20, .pontos2 = 7});
    QCOMPARE(janela->plaviso->texto(), QStringLiteral("Player1 won !"));
    QCOMPARE(janela->tamanho_externo(), QSize(353, 200));

    janela->define_placar(QStringLiteral("Time: 0:30   Pairs: 27"));
    janela->insere_recorde({.pares = 27, .tempo = 30});
    QCOMPARE(janela->plaviso->texto(), QStringLiteral("You won !"));
    QCOMPARE(janela->plplacar->texto(), QStringLiteral("Time: 0:30   Pairs: 27"));
    QVERIFY(!janela->plyoutop10->isHidden());
    QVERIFY(!janela->plname->isHidden());
    QCOMPARE(janela->btnclose->y(), 246);
    QCOMPARE(janela->tamanho_externo(), QSize(353, 300));
}

void tst_top10::arquivo_danificado_no_fim_do_jogo_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::addColumn<int>("tamanho");   // the damaged file's bytes
    QTest::addColumn<QString>("erro");
    QTest::newRow("cut to 100 bytes") << true << 100 << "Read beyond end of file";
    QTest::newRow("emptied") << true << 0 << "Read beyond end of file";
    QTest::newRow("two players, cut to 100 bytes") << false << 100 << "Read beyond end of file";
}

// A file damaged before the game ends: the error is said once, and the result still gets its
// panel, ranked against the default rows; Close replaces the damaged file and shows the tables.
// A two-player panel saves nothing, as ever.
void tst_top10::arquivo_danificado_no_fim_do_jogo()
{
    QFETCH(bool, arcade);
    QFETCH(int, tamanho);
    QFETCH(QString, erro);
    escreve_arquivo("top10.dat", Bytes(std::size_t(tamanho), 'x'));
    janela->define_placar(QStringLiteral("You flipped 30 pairs in 5:00"));
    janela->insere_recorde({.um_jogador = arcade, .pares = 30, .tempo = 500, .pontos1 = 14, .pontos2 = 13});
    QCOMPARE(mensagens.size(), 1);
    QVERIFY2(mensagens[0].startsWith(erro), qPrintable(mensagens[0]));
    QVERIFY(!janela->plmessage->isHidden());
    TRecordes padrao;
    preenche_padrao(padrao);
    if (!arcade) {
        QCOMPARE(mensagens[0], erro);
        QCOMPARE(janela->plaviso->texto(), QStringLiteral("Player1 won !"));
        QTest::mouseClick(janela->btnclose, Qt::LeftButton);
        QCOMPARE(le_arquivo("top10.dat"), Bytes(std::size_t(tamanho), 'x'));
        QCOMPARE(mensagens.size(), 1);
        return;
    }
    QVERIFY2(mensagens[0].contains(QStringLiteral("could not be read")), qPrintable(mensagens[0]));
    QCOMPARE(janela->posicoes().pos_rapido, 1);
    QCOMPARE(janela->posicoes().pos_pares, 1);
    QVERIFY(!janela->plname->isHidden());

    janela->show();
    janela->edname->setText(QStringLiteral("Rita"));
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QCOMPARE(mensagens.size(), 1);   // said once
    TRecordes esperado = padrao;
    guarda_nome(esperado, classifica(esperado, 30, 500), ::pega_nome("Rita"));
    const BytesRecordes b = serializa(esperado);
    QCOMPARE(le_arquivo("top10.dat"), Bytes(b.begin(), b.end()));
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(rotulo(1), QStringLiteral(" Rita"));
    QCOMPARE(rotulo(2), QStringLiteral("Zanquel"));
}

void tst_top10::fechar_guarda_o_nome_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<Bytes>("gravado");   // space, characters, NUL
    QTest::addColumn<int>("pares");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("linha_rapido");
    QTest::addColumn<int>("linha_pares");
    const Bytes vazio = {' ', 0};
    const Bytes treze = {' ', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 0};
    const Bytes jose = {' ', 'J', 'o', 's', 0xE9, 0};
    // The edit takes 13 characters at most.
    const QString longo = QStringLiteral("ABCDEFGHIJKLMNOP");
    const QString mostrado13 = QStringLiteral(" ABCDEFGHIJKLM");
    QTest::newRow("empty, both") << QString() << QStringLiteral(" ") << vazio << 30 << 500 << 5 << 3;
    QTest::newRow("13 characters, both") << longo << mostrado13 << treze << 10 << 100 << 1 << 1;
    QTest::newRow("accent, fewest only") << QString::fromUtf8("José") << QString::fromUtf8(" José") << jose
                                         << 100 << 1001 << 1000 << 10;
    QTest::newRow("13 characters, fastest only") << longo << mostrado13 << treze << 101 << 1000 << 10 << 1000;
}

void tst_top10::fechar_guarda_o_nome()
{
    QFETCH(QString, digitado);
    QFETCH(QString, mostrado);
    QFETCH(Bytes, gravado);
    QFETCH(int, pares);
    QFETCH(int, tempo);
    QFETCH(int, linha_rapido);
    QFETCH(int, linha_pares);

    const TRecordes fixture = tabelas_escalonadas();
    escreve_recordes(fixture);
    const Bytes antes = le_arquivo("top10.dat");
    janela->insere_recorde({.pares = pares, .tempo = tempo});
    janela->show();
    janela->edname->setText(digitado);
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QVERIFY(mensagens.isEmpty());

    const Bytes b = le_arquivo("top10.dat");
    QCOMPARE(b.size(), std::size_t(528));
    // Each new row's slot: the row above's 16 bytes, overwritten by the name up to its NUL.
    const auto confere_tabela = [&](std::size_t nomes_em, int linha) {
        if (linha == 1000) {
            QCOMPARE(trecho(b, nomes_em, 176), trecho(antes, nomes_em, 176));
            return;
        }
        const auto i = std::size_t(linha);
        Bytes esperado = trecho(antes, nomes_em + 16 * (i - 1), 16);
        std::copy(gravado.begin(), gravado.end(), esperado.begin());
        QCOMPARE(trecho(b, nomes_em + 16 * i, 16), esperado);
        // Rows above it untouched, rows below it shifted down by one.
        QCOMPARE(trecho(b, nomes_em, 16 * i), trecho(antes, nomes_em, 16 * i));
        QCOMPARE(trecho(b, nomes_em + 16 * (i + 1), 16 * (10 - i)), trecho(antes, nomes_em + 16 * i, 16 * (10 - i)));
    };
    confere_tabela(nomes_rapido_em, linha_rapido);
    confere_tabela(nomes_pares_em, linha_pares);
    if (linha_rapido != 1000) {
        QCOMPARE(inteiro_em(b, tempo_rapido_em + 4 * std::size_t(linha_rapido)), tempo);
        QCOMPARE(inteiro_em(b, pares_rapido_em + 4 * std::size_t(linha_rapido)), pares);
    }
    if (linha_pares != 1000) {
        QCOMPARE(inteiro_em(b, pares_pares_em + 4 * std::size_t(linha_pares)), pares);
        QCOMPARE(inteiro_em(b, tempo_pares_em + 4 * std::size_t(linha_pares)), tempo);
    }

    // The window turns into the table view, filled from the saved file.
    QVERIFY(janela->isVisible());
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(janela->tamanho_externo(), QSize(755, 373));
    // The tables' client, under which the stretched background lines up with the labels,
    // whatever frame the window has; same corner.
    QCOMPARE(janela->size(), QSize(755, 349));
    QCOMPARE(janela->pos(), QPoint(20, 114));
    QCOMPARE(janela->Image1->geometry(), janela->rect());
    QCOMPARE(janela->Image1->figura().deviceIndependentSize().toSize(), janela->size());
    if (linha_rapido != 1000)
        QCOMPARE(rotulo(linha_rapido), mostrado);
    if (linha_pares != 1000)
        QCOMPARE(rotulo(30 + linha_pares), mostrado);
}

void tst_top10::fechar_sem_linha_grava_as_tabelas_lidas()
{
    Bytes arquivo(600);
    for (std::size_t i = 0; i < arquivo.size(); ++i)
        arquivo[i] = std::uint8_t(i * 13 + 1);
    // Keys far below any game, so nothing enters.
    for (std::size_t i = 1; i <= 10; ++i) {
        for (std::size_t em : {tempo_rapido_em, pares_pares_em}) {
            arquivo[em + 4 * i] = 1;
            arquivo[em + 4 * i + 1] = arquivo[em + 4 * i + 2] = arquivo[em + 4 * i + 3] = 0;
        }
    }
    escreve_arquivo("top10.dat", arquivo);
    janela->insere_recorde({.pares = 50, .tempo = 50});
    QVERIFY(janela->plname->isHidden());
    QCOMPARE(janela->tamanho_externo(), QSize(353, 200));
    janela->edname->setText(QStringLiteral("nobody"));
    janela->btncloseClick();
    QCOMPARE(le_arquivo("top10.dat"), trecho(arquivo, 0, 528));
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(janela->tamanho_externo(), QSize(755, 373));
    QCOMPARE(rotulo(11), QStringLiteral("0:01"));
}

void tst_top10::fechar_em_dois_jogadores_nao_grava()
{
    janela->insere_recorde({false, 99, 99, 3, 24});   // no file yet: default rows, nothing ranked
    bool guarda = false;
    QTimer::singleShot(0, janela.get(), [this] { QTest::mouseClick(janela->btnclose, Qt::LeftButton); });
    QTimer::singleShot(5000, janela.get(), [&] {
        guarda = true;
        janela->hide();
    });
    janela->exec();
    QVERIFY(!guarda);
    QVERIFY(!janela->isVisible());
    QVERIFY(!QFile::exists("top10.dat"));
    // The result is done: the Top 10 button shows the tables, read from the file.
    QVERIFY(!janela->exibindo_vitoria());
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(janela->tamanho_externo(), QSize(755, 373));
    QVERIFY(mensagens.isEmpty());
}

void tst_top10::gravacao_que_falha_mantem_o_painel()
{
    const Bytes antes = resultado_de_rita();
    // A file that refuses writing (immutable for root): the save fails.
    auto travado = std::make_unique<Travado>(QStringLiteral("top10.dat"));
    if (!travado->ativo())
        QSKIP("this file system cannot refuse writing");
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0], QStringLiteral("File access denied"));
    QCOMPARE(le_arquivo("top10.dat"), antes);
    QVERIFY(janela->isVisible());
    QVERIFY(!janela->plmessage->isHidden());
    QCOMPARE(janela->tamanho_externo(), QSize(353, 300));
    QCOMPARE(janela->size(), QSize(353, 276));
    QCOMPARE(recordes.nomes_pares[3][1], std::uint8_t('R'));   // the name is already stored

    // Close again once the way is clear.
    travado.reset();
    janela->edname->setText(QStringLiteral("Rute"));
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QCOMPARE(mensagens.size(), 1);
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(rotulo(5), QStringLiteral(" Rute"));
    QCOMPARE(rotulo(33), QStringLiteral(" Rute"));
}

void tst_top10::exibicao_da_vitoria_nao_recarrega()
{
    escreve_recordes(tabelas_escalonadas());
    janela->show();
    QCOMPARE(rotulo(3), QStringLiteral("dddddddddddddddd"));
    janela->hide();

    // The end of a game ranks into memory and sets the flag before showing.
    janela->insere_recorde({.pares = 30, .tempo = 500});
    TRecordes outro;
    preenche_padrao(outro);
    escreve_recordes(outro);   // e.g. the maintenance reset
    janela->show();
    QCOMPARE(recordes.tempo_rapido[5], 500);   // the ranked copy survives the showing
    QCOMPARE(rotulo(3), QStringLiteral("dddddddddddddddd"));
    QVERIFY(!janela->plmessage->isHidden());
    janela->edname->setText(QStringLiteral("Rita"));
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QCOMPARE(rotulo(1), QStringLiteral(" Rita"));
    janela->close();
    QVERIFY(!janela->exibindo_vitoria());

    // From then on the Top 10 button reads the file each time, as before the game ended.
    TRecordes depois = tabelas_escalonadas();
    depois.tempo_rapido[1] = 42;
    escreve_recordes(depois);
    janela->show();
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(rotulo(1), QStringLiteral("bbbbbbbbbbbbbbbb"));
    QCOMPARE(rotulo(11), QStringLiteral("0:42"));
    janela->close();
    escreve_arquivo("top10.dat", Bytes(100, 'x'));
    janela->show();
    QCOMPARE(mensagens, QStringList{QStringLiteral("Read beyond end of file")});
    QCOMPARE(rotulo(11), QStringLiteral("0:42"));
}

void tst_top10::fechar_pela_janela_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("caso");
    QTest::newRow("name typed") << "Ana" << "";
    QTest::newRow("no name typed") << "" << "";
    QTest::newRow("another game saving: waits, then closes") << "Ana" << "outro";
    QTest::newRow("save refused: said, the panel kept for the Top 10 button") << "Ana" << "recusa";
}

// The result panel closed by the window manager (its close button, Alt+F4): that is Close,
// with the name typed so far, and the window closes once the result is saved.
void tst_top10::fechar_pela_janela()
{
    QFETCH(QString, digitado);
    QFETCH(QString, caso);
    const Bytes antes = resultado_de_rita();
    janela->edname->setText(digitado);
    TRecordes esperado = tabelas_escalonadas();
    guarda_nome(esperado, classifica(esperado, 30, 500), ::pega_nome(digitado.toStdString()));
    const BytesRecordes b = serializa(esperado);
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    const auto fecha_pelo_gerenciador = [this] {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(janela->windowHandle());
    };

    QProcess outro;
    std::unique_ptr<Travado> travado;
    if (caso == "outro") {
        outro.start("flock", {"--exclusive", "top10.dat", "sh", "-c", "echo pronto; read fim"});
        QVERIFY2(outro.waitForReadyRead(10000), "flock(1) did not start");
    } else if (caso == "recusa") {
        travado = std::make_unique<Travado>(QStringLiteral("top10.dat"));
        if (!travado->ativo())
            QSKIP("this file system cannot refuse writing");
    }
    fecha_pelo_gerenciador();
    if (caso == "outro") {
        QVERIFY(janela->isVisible());
        QVERIFY(janela->gravando());
        QCOMPARE(le_arquivo("top10.dat"), antes);
        fecha_pelo_gerenciador();   // again while it waits: still one save
        outro.closeWriteChannel();
        QVERIFY(outro.waitForFinished(10000));
        QTRY_VERIFY(!janela->isVisible());
    }
    QVERIFY(!janela->isVisible());
    if (caso != "recusa")
        QCOMPARE(le_arquivo("top10.dat"), Bytes(b.begin(), b.end()));
    if (caso == "recusa") {
        QCOMPARE(mensagens, QStringList{QStringLiteral("File access denied")});
        QCOMPARE(le_arquivo("top10.dat"), antes);
        QVERIFY(janela->exibindo_vitoria());
        // The Top 10 button shows the result again; Close saves it once the way is clear.
        travado.reset();
        janela->show();
        QVERIFY(!janela->plmessage->isHidden());
        QTest::mouseClick(janela->btnclose, Qt::LeftButton);
        QCOMPARE(mensagens.size(), 1);
    } else {
        QVERIFY(mensagens.isEmpty());
        QVERIFY(!janela->exibindo_vitoria());
    }
    QCOMPARE(le_arquivo("top10.dat"), Bytes(b.begin(), b.end()));
    QVERIFY(janela->plmessage->isHidden());
}

// As the player types a letter the file cannot keep, the note over "You're now in the top 10 !"
// names it and shows the name as it will be saved; a screen reader hears it. The saved slot
// holds the nearest letter. Letters the file keeps, typed or composed, raise no note.
void tst_top10::nome_com_letras_que_o_arquivo_nao_guarda()
{
    resultado_de_rita();
    janela->edname->clear();
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    janela->edname->setFocus();
    QTRY_VERIFY(janela->edname->hasFocus());
    auto *aviso = janela->findChild<AvisoFalado *>(QStringLiteral("aviso"));
    QVERIFY(aviso);
    const QPoint sobre_top10 = janela->plyoutop10->geometry().center();

    digita(janela->edname, QString::fromUtf8("Zoë Ñandú"));
    QVERIFY(janela->plletras->isHidden());
    QCOMPARE(janela->plmessage->childAt(sobre_top10), janela->plyoutop10);
    QVERIFY(acessivel::descricao_guardada(janela->edname).isEmpty());

    janela->edname->clear();
    digita(janela->edname, QString::fromUtf8("Łukasz"));
    QVERIFY(!janela->plletras->isHidden());
    QCOMPARE(janela->plnaoguardadas->texto(), QString::fromUtf8("Cannot be kept: Ł"));
    QCOMPARE(janela->plguardado->texto(), QStringLiteral("Saved as: Lukasz"));
    QVERIFY(janela->plletras->isAncestorOf(janela->plmessage->childAt(sobre_top10)));
    QCOMPARE(acessivel::descricao_guardada(janela->edname), QString::fromUtf8("Cannot be kept: Ł. Saved as: Lukasz"));
    QCOMPARE(aviso->texto(), QString::fromUtf8("Cannot be kept: Ł. Saved as: L"));   // said once, at the letter
    digita(janela->edname, QString::fromUtf8(" João"));
    QCOMPARE(janela->plguardado->texto(), QString::fromUtf8("Saved as: Lukasz João"));
    QCOMPARE(aviso->texto(), QString::fromUtf8("Cannot be kept: Ł. Saved as: L"));

    // Letters the file cannot keep, and one without a near letter.
    janela->edname->setText(QString::fromUtf8("Ştefan 山"));
    QCOMPARE(janela->plnaoguardadas->texto(), QString::fromUtf8("Cannot be kept: Ş, 山"));
    QCOMPARE(janela->plguardado->texto(), QStringLiteral("Saved as: Stefan "));
    // Gone when the letter goes.
    janela->edname->setText(QString::fromUtf8("Łukasz João"));
    QTest::keyClick(janela->edname, Qt::Key_Home);
    QTest::keyClick(janela->edname, Qt::Key_Delete);
    QCOMPARE(janela->edname->text(), QString::fromUtf8("ukasz João"));
    QVERIFY(janela->plletras->isHidden());
    QVERIFY(acessivel::descricao_guardada(janela->edname).isEmpty());

    // Saved with the nearest letter; an accent typed apart is composed with its letter.
    janela->edname->setText(QString::fromUtf8("Łukasz Joa\u0303o"));
    QVERIFY(!janela->plletras->isHidden());
    QCOMPARE(janela->plnaoguardadas->texto(), QString::fromUtf8("Cannot be kept: Ł"));
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QVERIFY(mensagens.isEmpty());
    const Bytes b = le_arquivo("top10.dat");
    QCOMPARE(trecho(b, nomes_rapido_em + 16 * 5, 13), (Bytes{' ', 'L', 'u', 'k', 'a', 's', 'z', ' ', 'J', 'o', 0xE3, 'o', 0}));
    QCOMPARE(trecho(b, nomes_pares_em + 16 * 3, 13), (Bytes{' ', 'L', 'u', 'k', 'a', 's', 'z', ' ', 'J', 'o', 0xE3, 'o', 0}));
    QCOMPARE(rotulo(5), QString::fromUtf8(" Lukasz João"));
}

void tst_top10::clique_no_fundo_fecha_a_tabela()
{
    escreve_recordes(tabelas_escalonadas());
    // A click where the player points: it goes to whatever lies on top there.
    const auto clica_em = [this](QPoint p) {
        QWidget *alvo = janela->childAt(p);
        QVERIFY(alvo);
        QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(janela.get(), p));
    };
    bool visivel_no_clique = false;
    QStringList fechou_em;
    bool guarda = false;
    QTimer::singleShot(0, janela.get(), [&] {
        visivel_no_clique = janela->isVisible();
        // A click on a name or a number is no way out.
        for (int n : {1, 15, 27, 33, 60}) {
            if (!janela->isVisible())
                break;
            clica_em(janela->Label[std::size_t(n - 1)]->geometry().center());
            if (!janela->isVisible())
                fechou_em << QStringLiteral("Label%1").arg(n);
        }
        // A click on the picture closes it.
        if (janela->isVisible())
            clica_em(QPoint(740, 340));
    });
    QTimer::singleShot(5000, janela.get(), [&] {
        guarda = true;
        janela->hide();
    });
    janela->exec();
    QVERIFY(visivel_no_clique);
    QVERIFY2(fechou_em.isEmpty(), qPrintable(fechou_em.join(' ')));
    QVERIFY(!guarda);
    QVERIFY(!janela->isVisible());
    QCOMPARE(rotulo(1), QStringLiteral("bbbbbbbbbbbbbbbb"));
}

void tst_top10::outro_jogo_gravou_antes_do_fechar_data()
{
    QTest::addColumn<QString>("outro");
    QTest::newRow("nobody else saved") << "";
    QTest::newRow("another game saved above ours") << "above";
    QTest::newRow("another game saved below ours") << "below";
    QTest::newRow("another game's rows leave ours out") << "full";
    // One game alone: a reset of its own in between is no other game's save.
    QTest::newRow("this game's reset in between") << "reset";
}

// Two games in one folder: this one ranked 30 attempts in 5:00 (fastest row 5, fewest row 3);
// before its Close, another game saved its own result. Close ranks this result again into what
// is on disk by the same rules, so neither result is lost.
void tst_top10::outro_jogo_gravou_antes_do_fechar()
{
    QFETCH(QString, outro);
    const TRecordes fixture = tabelas_escalonadas();
    escreve_recordes(fixture);
    janela->insere_recorde({.pares = 30, .tempo = 500});
    QCOMPARE(janela->posicoes().pos_rapido, 5);
    QCOMPARE(janela->posicoes().pos_pares, 3);

    TRecordes esperado = fixture;
    if (outro == "above" || outro == "below") {
        const Classificacao c = outro == "above" ? classifica(esperado, 15, 150) : classifica(esperado, 85, 850);
        guarda_nome(esperado, c, ::pega_nome("Bia"));
        escreve_recordes(esperado);
    } else if (outro == "full") {
        for (std::size_t i = 1; i <= 10; ++i)
            esperado.tempo_rapido[i] = esperado.pares_pares[i] = std::int32_t(i);
        escreve_recordes(esperado);
    } else if (outro == "reset") {
        janela->zera_recordes();
        preenche_padrao(esperado);
    }
    if (outro == "reset")
        guarda_nome(esperado, {5, 3}, ::pega_nome("Ana"));   // the rows ranked before the reset
    else if (outro != "full")
        guarda_nome(esperado, classifica(esperado, 30, 500), ::pega_nome("Ana"));

    janela->show();
    janela->edname->setText(QStringLiteral("Ana"));
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QVERIFY(mensagens.isEmpty());
    const BytesRecordes b = serializa(esperado);
    QCOMPARE(le_arquivo("top10.dat"), Bytes(b.begin(), b.end()));
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(rotulo(11), QString::fromStdString(texto_tempo(esperado.tempo_rapido[1])));
}

// Close waits its turn behind another game's save; when that never ends it reports access
// denied and stays on the result panel, and goes through once the other lets go.
void tst_top10::fechar_espera_a_vez_de_outro_jogo()
{
    const Bytes antes = resultado_de_rita();
    QProcess outro;
    outro.start("flock", {"--exclusive", "top10.dat", "sh", "-c", "echo pronto; read fim"});
    QVERIFY2(outro.waitForReadyRead(10000), "flock(1) did not start");
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(mensagens, QStringList{QStringLiteral("File access denied")}, 20000);
    QVERIFY(!janela->gravando());
    QCOMPARE(le_arquivo("top10.dat"), antes);
    QVERIFY(!janela->plmessage->isHidden());
    outro.closeWriteChannel();
    QVERIFY(outro.waitForFinished(10000));
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QCOMPARE(mensagens.size(), 1);
    QVERIFY(janela->plmessage->isHidden());
    QCOMPARE(rotulo(5), QStringLiteral(" Rita"));
    QCOMPARE(rotulo(33), QStringLiteral(" Rita"));
}

// While Close waits for another game's save the window goes on: timers fire, it repaints, and
// a second click starts no second save. When the other lets go the save goes through by
// itself, once.
void tst_top10::fechar_espera_sem_parar_a_janela()
{
    TRecordes esperado = tabelas_escalonadas();
    guarda_nome(esperado, classifica(esperado, 30, 500), ::pega_nome("Rita"));
    const Bytes antes = resultado_de_rita();
    QProcess outro;
    outro.start("flock", {"--exclusive", "top10.dat", "sh", "-c", "echo pronto; read fim"});
    QVERIFY2(outro.waitForReadyRead(10000), "flock(1) did not start");
    int batidas = 0;
    QTimer relogio;
    connect(&relogio, &QTimer::timeout, this, [&] { ++batidas; });
    relogio.start(10);
    struct ContaPinturas : QObject {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pinturas;
    janela->plplacar->installEventFilter(&pinturas);

    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QVERIFY(janela->gravando());
    QVERIFY(mensagens.isEmpty());
    QVERIFY(!janela->plmessage->isHidden());
    const int no_clique = batidas;
    QTRY_VERIFY(batidas >= no_clique + 5);
    janela->plplacar->update();
    QTRY_VERIFY(pinturas.n > 0);
    QTest::mouseClick(janela->btnclose, Qt::LeftButton);
    QVERIFY(janela->gravando());
    QCOMPARE(le_arquivo("top10.dat"), antes);

    outro.closeWriteChannel();
    QVERIFY(outro.waitForFinished(10000));
    QTRY_VERIFY(!janela->gravando());
    QVERIFY(mensagens.isEmpty());
    QVERIFY(janela->plmessage->isHidden());
    const BytesRecordes b = serializa(esperado);
    QCOMPARE(le_arquivo("top10.dat"), Bytes(b.begin(), b.end()));
    QCOMPARE(rotulo(5), QStringLiteral(" Rita"));
    janela->plplacar->removeEventFilter(&pinturas);
}

// The maintenance reset waits for another game's save the same way, and saves once it ends.
void tst_top10::zerar_espera_a_vez_de_outro_jogo()
{
    escreve_recordes(tabelas_escalonadas());
    const Bytes antes = le_arquivo("top10.dat");
    QProcess outro;
    outro.start("flock", {"--exclusive", "top10.dat", "sh", "-c", "echo pronto; read fim"});
    QVERIFY2(outro.waitForReadyRead(10000), "flock(1) did not start");
    janela->zera_recordes();
    QVERIFY(janela->gravando());
    QCOMPARE(le_arquivo("top10.dat"), antes);
    outro.closeWriteChannel();
    QVERIFY(outro.waitForFinished(10000));
    QTRY_VERIFY(!janela->gravando());
    QVERIFY(mensagens.isEmpty());
    TRecordes zeradas;   // entries 0 as in memory: nothing was loaded
    preenche_padrao(zeradas);
    const BytesRecordes b = serializa(zeradas);
    QCOMPARE(le_arquivo("top10.dat"), Bytes(b.begin(), b.end()));
}

QTEST_MAIN(tst_top10)
#include "tst_top10.moc"
