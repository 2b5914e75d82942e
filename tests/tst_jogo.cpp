// The game rules driven by cell numbers through a recording view.
#include "regras/jogo.h"
#include "vista_gravadora.h"

#include <QTest>
#include <algorithm>

// Plays the matching game without a window: tests turn cells by number with jogo.vira, then
// compare the game's state with the calls, sounds, score texts and hidden cells that a
// VistaGravadora recorded. Partida bundles such a view with a game and hands over a freshly dealt
// board with empty logs, so what a test finds there comes from its own moves. pares_do_tabuleiro
// gives the two cells of a value; a test that plays to the end reads it beforehand, because
// winning deals a new board. Tests that need a changing seed, a dirty start or a failing view
// build a Jogo directly.
class tst_jogo : public QObject {
    Q_OBJECT

    struct Partida {
        // Declared before jogo because members are built in declaration order and jogo's
        // constructor is handed this view.
        VistaGravadora vista;
        Jogo jogo;
        explicit Partida(bool arcade = true, std::uint64_t semente = 7)
            : jogo(vista, [semente] { return semente; })
        {
            // btnnovoClick leaves modo_arcade as it finds it, so the mode has to be chosen first
            // for the deal to be made under it.
            jogo.estado.modo_arcade = arcade;
            jogo.btnnovoClick();
            // The deal itself logs a gong and an "encerra" call. Left in, they would upset the
            // exact comparisons of sounds and calls, and partida_inteira would find this "encerra"
            // instead of the one after the win.
            vista.sons.clear();
            vista.chamadas.clear();
        }
        EstadoJogo &e() { return jogo.estado; }
        // Two cells holding different values.
        std::pair<int, int> erro()
        {
            // The list is indexed by value, so the first cells of entries 0 and 1 cannot match. It
            // is read from the current board at each call, so a new deal may give other cells.
            const auto p = pares_do_tabuleiro(e());
            return {p[0].first, p[1].first};
        }
    };

private slots:
    // QTest runs a slot named X_data before X and then calls X once for each row it added, so the
    // two names must stay in step.
    void distribuicao_data();
    void distribuicao();
    void celulas_0_e_1_iguais_em_1_de_27();
    void primeira_carta_de_novo_nao_conta();
    void acerto_remove_e_credita_data();
    void acerto_remove_e_credita();
    void erro_espera_e_passa_a_vez_data();
    void erro_espera_e_passa_a_vez();
    void carta_do_par_em_espera_vira_de_novo();
    void lances_anunciados_data();
    void lances_anunciados();
    void para_cima_data();
    void para_cima();
    void partida_inteira_data();
    void partida_inteira();
    void falha_do_ranking_deixa_tabuleiro_vazio();
    void novo_jogo_no_meio();
    void relogio_data();
    void relogio();
    void resultado_data();
    void resultado();
};

void tst_jogo::distribuicao_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::addColumn<quint64>("semente");
    QTest::newRow("um jogador") << true << quint64(1);
    QTest::newRow("dois jogadores") << false << quint64(2);
    // The casts keep the row's type equal to the column's: QTest checks each value against the
    // type given to addColumn.
    QTest::newRow("semente grande") << true << quint64(0xFFFFFFFFFFFFull);
}

void tst_jogo::distribuicao()
{
    QFETCH(bool, arcade);
    QFETCH(quint64, semente);
    VistaGravadora v;
    Jogo jogo(v, [semente] { return semente; });
    auto &e = jogo.estado;
    e.modo_arcade = arcade;
    // Leave a game in the middle, with everything dirty.
    e.selecao = 1; e.par_resolvido = false; e.revela = false; e.vez = 2;
    e.acertos = 5; e.pontos1 = 3; e.pontos2 = 2; e.pares_virados = 9;
    e.horas = 1; e.minutos = 2; e.segundos = 3;
    v.relogio = true;
    v.escondidas = {4, 5};
    jogo.btnnovoClick();

    std::vector<int> vezes(27, 0);
    for (int c : e.cartas)
        ++vezes[std::size_t(c)];
    // The board must hold exactly two cards of each of the 27 values, 54 in all. contagem is held
    // only to a lower bound, so entries above 2 are accepted.
    QVERIFY(std::all_of(vezes.begin(), vezes.end(), [](int n) { return n == 2; }));
    QVERIFY(std::all_of(e.contagem.begin(), e.contagem.end(), [](int n) { return n >= 2; }));
    QCOMPARE(v.sons, std::vector<std::string>{"gongo.wav"});
    QVERIFY(v.escondidas.empty());
    QVERIFY(v.fichas_habilitadas);
    QVERIFY(!v.relogio);
    QCOMPARE(v.placar1, std::string("0"));
    QCOMPARE(v.placar2, std::string("0"));
    QCOMPARE(v.chamadas.front(), std::string("encerra"));
    QCOMPARE(e.selecao, 0);
    QVERIFY(e.par_resolvido && e.revela);
    QCOMPARE(e.vez, 1);
    QCOMPARE(e.acertos + e.pontos1 + e.pontos2 + e.pares_virados, 0);
    QCOMPARE(e.horas + e.minutos + e.segundos, 0);
    QCOMPARE(e.modo_arcade, arcade);
    if (!arcade)
        QVERIFY(v.vez1 && !v.vez2);
}

void tst_jogo::celulas_0_e_1_iguais_em_1_de_27()
{
    // Values are drawn, not cards shuffled: cell 1 repeats cell 0 with chance 1/27, not 1/53.
    VistaGravadora v;
    std::uint64_t semente = 0;
    // The seed changes from call to call, so the deals differ, yet it starts from the same number
    // on each run, so the count is repeatable.
    Jogo jogo(v, [&semente] { return ++semente; });
    int iguais = 0;
    const int rodadas = 13500;
    for (int i = 0; i < rodadas; ++i) {
        jogo.btnnovoClick();
        iguais += jogo.estado.cartas[0] == jogo.estado.cartas[1];
    }
    // 500 expected, standard deviation about 22; a shuffle would give about 255.
    QVERIFY2(iguais > 400 && iguais < 600, qPrintable(QString::number(iguais)));
}

void tst_jogo::primeira_carta_de_novo_nao_conta()
{
    Partida p;
    const int c = p.erro().first;
    p.jogo.vira(c);
    QVERIFY(p.vista.relogio);
    p.vista.chamadas.clear();
    p.vista.sons.clear();
    // Turning the card that is already selected still plays the flip sound, but asks nothing of
    // the view and leaves the attempt open with one card chosen.
    p.jogo.vira(c);
    QCOMPARE(p.vista.sons, std::vector<std::string>{"vira.wav"});
    QVERIFY(p.vista.chamadas.empty());
    QCOMPARE(p.e().pares_virados, 0);
    QCOMPARE(p.e().selecao, 1);
    // The next different card completes the attempt.
    p.jogo.vira(p.erro().second);
    QCOMPARE(p.e().pares_virados, 1);
    QCOMPARE(p.vista.placar1, std::string("1"));
}

void tst_jogo::acerto_remove_e_credita_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::addColumn<int>("vez");
    QTest::newRow("um jogador") << true << 1;
    QTest::newRow("jogador 1") << false << 1;
    QTest::newRow("jogador 2") << false << 2;
}

// Finds a pair as its first attempt, with the turn forced through vez so that the credit can be
// checked for either player. A hit keeps the turn where it was.
void tst_jogo::acerto_remove_e_credita()
{
    QFETCH(bool, arcade);
    QFETCH(int, vez);
    Partida p(arcade);
    p.e().vez = vez;
    const auto par = pares_do_tabuleiro(p.e())[3];
    p.jogo.vira(par.first);
    p.jogo.vira(par.second);
    QCOMPARE(p.vista.chamadas, (std::vector<std::string>{"anim " + std::to_string(par.first),
                                                          "anim " + std::to_string(par.second)}));
    QCOMPARE(p.vista.escondidas, (std::set<int>{par.first, par.second}));
    QCOMPARE(p.vista.sons, (std::vector<std::string>{"vira.wav", "vira.wav", "acertou.wav"}));
    // A fresh deal leaves revela true, and a hit turns it false while par_resolvido stays true.
    // This is how the state after a hit differs from both a new board and a waiting miss.
    QVERIFY(!p.e().revela);
    QVERIFY(p.e().par_resolvido);
    QCOMPARE(p.e().acertos, 1);
    QCOMPARE(p.e().vez, vez);
    QCOMPARE(p.e().pontos1, vez == 1 ? 1 : 0);
    QCOMPARE(p.e().pontos2, vez == 2 ? 1 : 0);
    if (arcade) {
        QCOMPARE(p.vista.placar1, std::string("1"));   // attempts
        QVERIFY(p.vista.relogio);
    } else {
        // With two players the score boards show points rather than attempts and time, so the
        // clock stays off and pares_virados is not counted.
        QCOMPARE(p.vista.placar1, std::to_string(p.e().pontos1));
        QCOMPARE(p.vista.placar2, std::to_string(p.e().pontos2));
        QVERIFY(!p.vista.relogio);
        QCOMPARE(p.e().pares_virados, 0);
    }
}

void tst_jogo::erro_espera_e_passa_a_vez_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::newRow("um jogador") << true;
    QTest::newRow("dois jogadores") << false;
}

// A miss leaves both cards on the board with par_resolvido false. With two players it also hands
// over the turn, so two misses in a row go 1, 2, 1; a single player stays at 1.
void tst_jogo::erro_espera_e_passa_a_vez()
{
    QFETCH(bool, arcade);
    Partida p(arcade);
    const auto [a, b] = p.erro();
    p.jogo.vira(a);
    p.jogo.vira(b);
    QVERIFY(!p.e().par_resolvido);
    QCOMPARE(p.e().selecao, 0);
    QVERIFY(p.vista.escondidas.empty());
    QCOMPARE(p.e().vez, arcade ? 1 : 2);
    if (!arcade) {
        QVERIFY(!p.vista.vez1 && p.vista.vez2);
        // The same two cells can be used again: the first card of the next attempt turns the
        // waiting miss back before it is shown.
        p.jogo.vira(a);
        p.jogo.vira(b);
        QCOMPARE(p.e().vez, 1);
        QVERIFY(p.vista.vez1 && !p.vista.vez2);
    } else {
        QCOMPARE(p.e().pares_virados, 1);
    }
}

void tst_jogo::carta_do_par_em_espera_vira_de_novo()
{
    Partida p;
    const auto [a, b] = p.erro();
    p.jogo.vira(a);
    p.jogo.vira(b);
    p.vista.chamadas.clear();
    p.jogo.vira(b);
    // Order matters here: b belongs to the waiting pair, so it must be turned back with a before
    // it is animated as the new first card.
    QCOMPARE(p.vista.chamadas, (std::vector<std::string>{
                                   "desvira " + std::to_string(a) + " " + std::to_string(b),
                                   "anim " + std::to_string(b)}));
    QCOMPARE(p.e().primeira, b);
    QCOMPARE(p.e().selecao, 1);
    QVERIFY(!p.e().par_resolvido);   // kept until the second card
    // Still 1, from the miss: an attempt is counted when its second card is turned, not its first.
    QCOMPARE(p.e().pares_virados, 1);
}

// Every event is announced once, after the state shows it: the view reads the state then.
void tst_jogo::lances_anunciados_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::newRow("one player") << true;
    QTest::newRow("two players") << false;
}

// The hook turns each announcement into a text built from the state at that very moment, so a rule
// that announced before updating the state would give a different text. It is installed after
// Partida has dealt, so that first deal is not in the list.
void tst_jogo::lances_anunciados()
{
    QFETCH(bool, arcade);
    Partida p(arcade);
    EstadoJogo &e = p.e();
    // Taken once, before any move: the last pair found below deals a new board, and the remaining
    // moves must still follow the old one.
    const auto pares = pares_do_tabuleiro(e);
    std::vector<std::string> visto;
    const auto n = [](int v) { return std::to_string(v); };
    p.vista.ao_anunciar = [&](Lance l) {
        switch (l) {
        case Lance::novo_jogo:
            // The digits are acertos, selecao, vez and pares_virados, so a clean deal reads
            // "0010": only the turn is 1.
            visto.push_back("new " + n(e.acertos) + n(e.selecao) + n(e.vez) + n(e.pares_virados)
                            + (p.vista.escondidas.empty() ? " all shown" : " some hidden"));
            break;
        case Lance::virada:
            visto.push_back("flip " + n(e.primeira) + (p.jogo.para_cima(e.primeira) ? " up" : " down"));
            break;
        case Lance::par:
            visto.push_back("pair " + n(e.primeira) + "+" + n(e.segunda)
                            + (p.vista.escondidas.count(e.primeira) && p.vista.escondidas.count(e.segunda) ? " off" : " on")
                            + " score " + n(e.pontos1) + "/" + n(e.pontos2) + " turn " + n(e.vez));
            break;
        case Lance::erro:
            visto.push_back("miss " + n(e.primeira) + "+" + n(e.segunda)
                            + (p.jogo.para_cima(e.primeira) && p.jogo.para_cima(e.segunda) ? " up" : " down")
                            + " turn " + n(e.vez));
            break;
        case Lance::fim:
            // The clock must already be stopped when the end is announced, while the result text
            // is still empty because it is set afterwards.
            visto.push_back(std::string("end") + (p.vista.relogio ? " clock on" : " clock off")
                            + (p.vista.resultado.empty() ? " before result" : " after result"));
            break;
        }
    };
    const int a = pares[0].first, b = pares[0].second, c = pares[1].first;
    p.jogo.vira(a);
    p.jogo.vira(a);  // the first card again: nothing to tell
    // A second card gives no "flip" of its own; it is announced only as the miss or the pair it
    // completes.
    p.jogo.vira(c);
    p.jogo.vira(a);
    p.jogo.vira(b);
    // With two players the miss passes the turn to player 2, who then finds the pair, hence the
    // score 0/1 in the text below. A single player keeps turn 1 and gets 1/0.
    const std::string vez_depois_do_erro = arcade ? "1" : "2";
    QCOMPARE(visto, (std::vector<std::string>{
                        "flip " + n(a) + " up",
                        "miss " + n(a) + "+" + n(c) + " up turn " + vez_depois_do_erro,
                        "flip " + n(a) + " up",
                        "pair " + n(a) + "+" + n(b) + " off score " + (arcade ? "1/0" : "0/1") + " turn "
                            + vez_depois_do_erro}));
    visto.clear();
    for (std::size_t v = 1; v < 27; ++v) {
        p.jogo.vira(pares[v].first);
        p.jogo.vira(pares[v].second);
    }
    // The 26 pairs left give a flip and a pair each, 52 texts, followed by the end and the new
    // deal: 54, with the end at index 52.
    QCOMPARE(visto.size(), std::size_t(2 * 26 + 2));
    QCOMPARE(visto.at(visto.size() - 2), std::string("end clock off before result"));
    QCOMPARE(visto.back(), std::string("new 0010 all shown"));
}

// What the rules count face-up: the first card of an attempt, or both cards of a waiting miss.
void tst_jogo::para_cima_data()
{
    QTest::addColumn<QString>("viradas");  // a, b of value 0, c of value 1
    QTest::addColumn<QString>("para_cima");
    QTest::newRow("a fresh deal") << "" << "";
    QTest::newRow("first card") << "a" << "a";
    QTest::newRow("a miss waiting") << "ac" << "ac";
    QTest::newRow("after the miss, a card of it again") << "aca" << "a";
    QTest::newRow("a pair found") << "ab" << "";
    // The miss is turned back by the second "a", and the pair then leaves the board, so neither c
    // nor the removed cards count as face-up.
    QTest::newRow("after the miss, the pair") << "acab" << "";
}

void tst_jogo::para_cima()
{
    QFETCH(QString, viradas);
    QFETCH(QString, para_cima);
    Partida p;
    const auto pares = pares_do_tabuleiro(p.e());
    const auto celula = [&](QChar l) {
        return l == u'a' ? pares[0].first : l == u'b' ? pares[0].second : pares[1].first;
    };
    for (QChar l : viradas)
        p.jogo.vira(celula(l));
    // All 54 cells are checked, not just those turned, so a card wrongly left face-up elsewhere is
    // caught too. An empty para_cima expects false for each of them.
    for (int c = 0; c < 54; ++c) {
        bool esperado = false;
        for (QChar l : para_cima)
            esperado |= celula(l) == c;
        QVERIFY2(p.jogo.para_cima(c) == esperado, qPrintable(QString::number(c)));
    }
}

void tst_jogo::partida_inteira_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::newRow("um jogador") << true;
    QTest::newRow("dois jogadores") << false;
}

void tst_jogo::partida_inteira()
{
    QFETCH(bool, arcade);
    Partida p(arcade);
    const auto pares = pares_do_tabuleiro(p.e());
    // Start values no game can produce: if the victory hook never ran, the sum checked below would
    // be -2 instead of 27.
    int pontos1_na_vitoria = -1, pontos2_na_vitoria = -1;
    std::string placar_na_vitoria;
    // The points and score texts are copied while the victory window is shown, because the deal
    // that follows resets them before vira returns.
    p.vista.ao_exibir = [&] {
        pontos1_na_vitoria = p.e().pontos1;
        pontos2_na_vitoria = p.e().pontos2;
        placar_na_vitoria = p.vista.placar1 + "/" + p.vista.placar2;
        QVERIFY(!p.vista.relogio);
    };
    // A miss before every pair, so both players score in two-player mode.
    for (std::size_t v = 0; v < 27; ++v) {
        // The last pair has no next value to miss with, so there are 26 misses. With two players
        // the turn then alternates from pair to pair: player 2 takes values 0, 2 ... 24 (13
        // pairs), player 1 takes 1, 3 ... 25 and, with no miss in between, 26 (14 pairs).
        if (v + 1 < 27) {
            p.jogo.vira(pares[v].first);
            p.jogo.vira(pares[v + 1].first);
        }
        p.jogo.vira(pares[v].first);
        p.jogo.vira(pares[v].second);
    }
    const auto &c = p.vista.chamadas;
    const auto pos = [&c](const std::string &s) { return std::find(c.begin(), c.end(), s) - c.begin(); };
    QVERIFY(pos("resultado") < pos("insere_recorde"));
    QVERIFY(pos("insere_recorde") < pos("exibe_vitoria"));
    QVERIFY(pos("exibe_vitoria") < pos("encerra"));   // the new deal comes after the window
    const auto &s = p.vista.sons;
    // The last card, its hit, the applause and the gong of the next deal, in that order.
    QCOMPARE(std::vector<std::string>(s.end() - 4, s.end()),
             (std::vector<std::string>{"vira.wav", "acertou.wav", "palmas.wav", "gongo.wav"}));
    QCOMPARE(pontos1_na_vitoria + pontos2_na_vitoria, 27);
    if (arcade) {
        QCOMPARE(p.vista.recorde_pares, 26 + 27);
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the time open. The 53 are 26 misses plus 27 pairs.
        QVERIFY(p.vista.resultado.rfind("You flipped 53 pairs in ", 0) == 0);
    } else {
        QVERIFY(pontos1_na_vitoria > 0 && pontos2_na_vitoria > 0);
        QCOMPARE(placar_na_vitoria,
                 std::to_string(pontos1_na_vitoria) + "/" + std::to_string(pontos2_na_vitoria));
        // Attempts and time are not kept for two players, so the text and the record call carry
        // zeros even after a full game.
        QCOMPARE(p.vista.resultado, std::string("You flipped 0 pairs in 0:00"));
        QCOMPARE(p.vista.recorde_pares, 0);
        QCOMPARE(p.vista.recorde_tempo, 0);
        QVERIFY(p.vista.vez1 && !p.vista.vez2);
    }
    // The next game starts afresh.
    QCOMPARE(p.e().acertos, 0);
    QCOMPARE(p.e().pontos1 + p.e().pontos2, 0);
    QVERIFY(p.vista.escondidas.empty());
}

// The ranking call throws during the win. The exception must come out of vira, and the steps after
// it, the victory window and the new deal, must not happen, so the board stays with its 54 cells
// hidden and 27 hits counted.
void tst_jogo::falha_do_ranking_deixa_tabuleiro_vazio()
{
    struct VistaFalha : VistaGravadora {
        void insere_recorde(std::int32_t, std::int32_t) override
        {
            throw std::runtime_error("Read beyond end of file");
        }
    } v;
    Jogo jogo(v, [] { return 3; });
    jogo.estado.modo_arcade = true;
    jogo.btnnovoClick();
    v.chamadas.clear();
    v.sons.clear();
    const auto pares = pares_do_tabuleiro(jogo.estado);
    // Stops one pair short, so that the only move able to throw is the last one, inside the macro
    // below.
    for (std::size_t i = 0; i + 1 < 27; ++i) {
        jogo.vira(pares[i].first);
        jogo.vira(pares[i].second);
    }
    jogo.vira(pares[26].first);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, jogo.vira(pares[26].second));
    QCOMPARE(v.sons.back(), std::string("palmas.wav"));
    QVERIFY(std::find(v.chamadas.begin(), v.chamadas.end(), "exibe_vitoria") == v.chamadas.end());
    QVERIFY(!v.relogio);
    QCOMPARE(jogo.estado.acertos, 27);
    QCOMPARE(v.escondidas.size(), std::size_t(54));
}

void tst_jogo::novo_jogo_no_meio()
{
    Partida p;
    const auto [a, b] = p.erro();
    p.jogo.vira(a);
    p.jogo.vira(b);
    // One tick moves the time away from zero, so that the "0" expected in placar2 shows the new
    // deal resetting it.
    p.jogo.relogioTimer();
    p.jogo.btnnovoClick();
    QVERIFY(p.e().par_resolvido);
    QCOMPARE(p.e().pares_virados, 0);
    QVERIFY(!p.vista.relogio);
    QCOMPARE(p.vista.placar2, std::string("0"));
    // Nothing waits to be turned back: the next card starts a clean attempt.
    p.vista.chamadas.clear();
    p.jogo.vira(a);
    // A miss still waiting would put a "desvira" call ahead of this one. The cell number serves on
    // the new board as well, since any first card would do.
    QCOMPARE(p.vista.chamadas, std::vector<std::string>{"anim " + std::to_string(a)});
}

void tst_jogo::relogio_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("h2");
    QTest::addColumn<int>("m2");
    QTest::addColumn<int>("s2");
    QTest::newRow("primeiro") << 0 << 0 << 0 << "0:01" << 0 << 0 << 1;
    QTest::newRow("dez segundos") << 0 << 0 << 9 << "0:10" << 0 << 0 << 10;
    QTest::newRow("minuto") << 0 << 12 << 59 << "13:00" << 0 << 13 << 0;
    // Seconds carry into minutes and minutes into hours on the same tick. The hour appears in the
    // text only from 1 up, and the minutes are then padded to two digits, as in 1:09:05.
    QTest::newRow("uma hora") << 0 << 59 << 59 << "1:00:00" << 1 << 0 << 0;
    QTest::newRow("1:10:00") << 1 << 9 << 59 << "1:10:00" << 1 << 10 << 0;
    QTest::newRow("duas horas") << 1 << 59 << 59 << "2:00:00" << 2 << 0 << 0;
    QTest::newRow("1:09:05") << 1 << 9 << 4 << "1:09:05" << 1 << 9 << 5;
    QTest::newRow("12:34:56") << 12 << 34 << 55 << "12:34:56" << 12 << 34 << 56;
}

// Sets a time directly and fires a single tick, so each row checks one step of the clock and its
// carry without playing up to it.
void tst_jogo::relogio()
{
    QFETCH(int, h); QFETCH(int, m); QFETCH(int, s); QFETCH(QString, texto);
    QFETCH(int, h2); QFETCH(int, m2); QFETCH(int, s2);
    Partida p;
    p.e().horas = h; p.e().minutos = m; p.e().segundos = s;
    p.jogo.relogioTimer();
    QCOMPARE(QString::fromStdString(p.vista.placar2), texto);
    QCOMPARE(p.e().horas, h2);
    QCOMPARE(p.e().minutos, m2);
    QCOMPARE(p.e().segundos, s2);
}

void tst_jogo::resultado_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("3:07") << 0 << 3 << 7 << 307 << "You flipped 41 pairs in 3:07";
    QTest::newRow("12:05") << 0 << 12 << 5 << 1205 << "You flipped 41 pairs in 12:05";
    QTest::newRow("12:10") << 0 << 12 << 10 << 1210 << "You flipped 41 pairs in 12:10";
    // An hour and more counts all its minutes.
    QTest::newRow("1:02:05") << 1 << 2 << 5 << 6205 << "You flipped 41 pairs in 62:05";
    // Seconds above 59 are not carried over: 3 * 100 + 75 = 375, and the text repeats them as they
    // are.
    QTest::newRow("typed 3:75") << 0 << 3 << 75 << 375 << "You flipped 41 pairs in 3:75";
    // 2147483647 * 100 is 50 * 2^32 - 100, so the value expected is the product wrapped to 32
    // bits, -100. The text is made from the minutes themselves and does not wrap.
    QTest::newRow("typed huge") << 0 << 2147483647 << 0 << -100 << "You flipped 41 pairs in 2147483647:00";
}

void tst_jogo::resultado()
{
    QFETCH(int, h); QFETCH(int, m); QFETCH(int, s); QFETCH(int, valor); QFETCH(QString, texto);
    Partida p;
    p.e().horas = h; p.e().minutos = m; p.e().segundos = s;
    p.e().pares_virados = 41;
    QCOMPARE(p.jogo.valor_tempo(), valor);
    QCOMPARE(QString::fromStdString(p.jogo.texto_vitoria()), texto);
}

// Supplies main. The .moc include after it is needed because the Q_OBJECT class is defined in this
// source file rather than in a header.
QTEST_MAIN(tst_jogo)
#include "tst_jogo.moc"
