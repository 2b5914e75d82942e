// The computer as player 2, played by the real rules against a model of a careful person:
// what it may know, what "sharp" never misses, and how the levels compare.
#include "regras/adversario.h"
#include "regras/jogo.h"
#include "vista_gravadora.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

// A careful adult: keeps about four cards in five of those seen.
constexpr double lembranca_pessoa = 0.8;

struct Partida {
    int pontos_pessoa = 0;
    int pontos_computador = 0;
};

// Plays one two-player game: `pessoa` as player 1, `computador` as player 2. `antes` runs
// before each of the computer's cards, with the game as it stands and the cells on the board
// that have been face-up.
template<class Antes>
Partida joga(Adversario &pessoa, Adversario &computador, std::uint64_t baralho, Antes antes)
{
    VistaGravadora v;
    Jogo jogo(v, [baralho] { return baralho; });
    Partida p;
    std::set<int> vistas;
    v.ao_anunciar = [&](Lance l) {
        const EstadoJogo &e = jogo.estado;
        pessoa.acompanha(e, l);
        computador.acompanha(e, l);
        if (l == Lance::virada)
            vistas.insert(e.primeira);
        if (l == Lance::erro)
            vistas.insert(e.segunda);
        if (l == Lance::par) {
            vistas.erase(e.primeira);
            vistas.erase(e.segunda);
        }
        if (l == Lance::fim) {
            p.pontos_pessoa = jogo.estado.pontos1;
            p.pontos_computador = jogo.estado.pontos2;
        }
    };
    jogo.estado.modo_arcade = false;
    jogo.btnnovoClick();
    // Ends with the last pair, which deals again; no game takes near 2,000 cards.
    for (int passo = 0; passo < 2000 && p.pontos_pessoa + p.pontos_computador == 0; ++passo) {
        const EstadoJogo &e = jogo.estado;
        if (e.vez == 2)
            antes(e, computador, std::as_const(vistas));
        jogo.vira(e.vez == 1 ? pessoa.joga(e) : computador.joga(e));
    }
    return p;
}

Partida joga(Adversario &pessoa, Adversario &computador, std::uint64_t baralho)
{
    return joga(pessoa, computador, baralho, [](const EstadoJogo &, Adversario &, const std::set<int> &) {});
}

} // namespace

class tst_adversario : public QObject {
    Q_OBJECT
private slots:
    void niveis_em_ordem();
    void afiado_nunca_perde_um_par_visto();
    void so_sabe_o_que_viu();
    void mesma_semente_mesmo_jogo();
    void so_vira_cartas_da_mesa();
};

void tst_adversario::niveis_em_ordem()
{
    // Each level against the same careful person over the same deals.
    constexpr int jogos = 400;
    double media[3] = {};
    int vitorias_pessoa[3] = {};
    for (Nivel n : {Nivel::facil, Nivel::justo, Nivel::afiado}) {
        const int i = int(n);
        int soma = 0;
        for (int j = 0; j < jogos; ++j) {
            Adversario pessoa(lembranca_pessoa, 1000 + std::uint64_t(j));
            Adversario computador(n, 5000 + std::uint64_t(j));
            const Partida p = joga(pessoa, computador, 9000 + std::uint64_t(j));
            QCOMPARE(p.pontos_pessoa + p.pontos_computador, total_pares);
            soma += p.pontos_computador;
            vitorias_pessoa[i] += p.pontos_pessoa > p.pontos_computador;
        }
        media[i] = double(soma) / jogos;
        qInfo("level %d: the computer finds %.2f of 27 pairs on average; the careful person wins %d of %d games",
              i, media[i], vitorias_pessoa[i], jogos);
    }
    QVERIFY(media[0] < media[1]);
    QVERIFY(media[1] < media[2]);
    // What the levels are for: the careful person usually beats "easy", wins about half
    // against "fair", and seldom beats "sharp".
    QVERIFY(vitorias_pessoa[0] > jogos * 3 / 4);
    QVERIFY(vitorias_pessoa[1] > jogos * 3 / 10 && vitorias_pessoa[1] < jogos * 7 / 10);
    QVERIFY(vitorias_pessoa[2] < jogos / 3);
}

void tst_adversario::afiado_nunca_perde_um_par_visto()
{
    for (std::uint64_t j = 0; j < 50; ++j) {
        Adversario pessoa(lembranca_pessoa, 100 + j);
        Adversario computador(Nivel::afiado, 200 + j);
        int verificados = 0;
        joga(pessoa, computador, 300 + j, [&](const EstadoJogo &e, Adversario &c, const std::set<int> &vistas) {
            // Values face-up so far on the board, by what the test saw, with how many halves.
            std::map<std::int32_t, int> vistos;
            for (int cel : vistas)
                ++vistos[e.cartas[std::size_t(cel)]];
            Adversario copia = c;
            const int escolha = copia.joga(e);
            const std::int32_t valor = e.cartas[std::size_t(escolha)];
            if (e.selecao == 1) {
                // Its first card's match, once seen, is the second.
                if (vistos[e.cartas[std::size_t(e.primeira)]] >= 2) {
                    QCOMPARE(valor, e.cartas[std::size_t(e.primeira)]);
                    ++verificados;
                }
            } else if (std::any_of(vistos.begin(), vistos.end(), [](auto &p) { return p.second >= 2; })) {
                QCOMPARE(vistos[valor], 2);
                ++verificados;
            }
        });
        QVERIFY(verificados > 0);
    }
}

void tst_adversario::so_sabe_o_que_viu()
{
    // Before each of its cards the values under the cards never face-up are shuffled in a copy
    // of the game: a player who reads only the table chooses the same card in both.
    std::mt19937 mistura(7);
    for (Nivel n : {Nivel::facil, Nivel::justo, Nivel::afiado}) {
        for (std::uint64_t j = 0; j < 20; ++j) {
            Adversario pessoa(lembranca_pessoa, 10 + j);
            Adversario computador(n, 20 + j);
            std::set<int> ja_vistas;  // removed pairs included
            int comparados = 0;
            joga(pessoa, computador, 30 + j, [&](const EstadoJogo &e, Adversario &c, const std::set<int> &vistas) {
                ja_vistas.insert(vistas.begin(), vistas.end());
                if (e.selecao == 1)
                    ja_vistas.insert(e.primeira);
                std::vector<int> ocultas;
                std::vector<std::int32_t> valores;
                for (int cel = 0; cel < total_celulas; ++cel)
                    if (!ja_vistas.count(cel)) {
                        ocultas.push_back(cel);
                        valores.push_back(e.cartas[std::size_t(cel)]);
                    }
                std::shuffle(valores.begin(), valores.end(), mistura);
                EstadoJogo outro = e;
                for (std::size_t i = 0; i < ocultas.size(); ++i)
                    outro.cartas[std::size_t(ocultas[i])] = valores[i];
                Adversario a = c, b = c;
                QCOMPARE(b.joga(outro), a.joga(e));
                ++comparados;
            });
            QVERIFY(comparados > 10);
        }
    }
}

void tst_adversario::mesma_semente_mesmo_jogo()
{
    const auto pontos = [](std::uint64_t semente) {
        Adversario pessoa(lembranca_pessoa, 1);
        Adversario computador(Nivel::justo, semente);
        std::vector<int> escolhas;
        joga(pessoa, computador, 2, [&](const EstadoJogo &e, Adversario &c, const std::set<int> &) {
            Adversario copia = c;
            escolhas.push_back(copia.joga(e));
        });
        return escolhas;
    };
    QCOMPARE(pontos(42), pontos(42));
    QVERIFY(pontos(42) != pontos(43));
}

void tst_adversario::so_vira_cartas_da_mesa()
{
    // Whatever it remembers, its cards are on the board and its second is not its first.
    for (Nivel n : {Nivel::facil, Nivel::justo, Nivel::afiado}) {
        for (std::uint64_t j = 0; j < 30; ++j) {
            Adversario pessoa(lembranca_pessoa, 50 + j);
            Adversario computador(n, 60 + j);
            std::set<int> fora;
            const Partida p = joga(pessoa, computador, 70 + j, [&](const EstadoJogo &e, Adversario &c, const std::set<int> &) {
                Adversario copia = c;
                const int escolha = copia.joga(e);
                QVERIFY(escolha >= 0 && escolha < total_celulas);
                QVERIFY(c.na_mesa(escolha));
                if (e.selecao == 1)
                    QVERIFY(escolha != e.primeira);
            });
            QCOMPARE(p.pontos_pessoa + p.pontos_computador, total_pares);
        }
    }
}

QTEST_GUILESS_MAIN(tst_adversario)
#include "tst_adversario.moc"
