#include "regras/top10/classificacao.h"

#include "regras/jogo.h"
#include "regras/traducao.h"

#include <algorithm>

namespace {

struct Tabela {
    std::array<NomeRecorde, 11> &nomes;
    std::array<std::int32_t, 11> &pares;
    std::array<std::int32_t, 11> &tempo;
    std::array<std::int32_t, 11> &chave;
};

std::int32_t insere(Tabela t, std::int32_t nova_chave, std::int32_t pares, std::int32_t tempo)
{
    for (int i = 1; i <= 10; ++i) {
        if (t.chave[i] < nova_chave)
            continue;
        for (int j = 10; j >= i; --j) {
            t.nomes[j] = t.nomes[j - 1];
            t.pares[j] = t.pares[j - 1];
            t.tempo[j] = t.tempo[j - 1];
        }
        t.pares[i] = pares;
        t.tempo[i] = tempo;
        return i;
    }
    return fora_do_top10;
}

Tabela rapido(TRecordes &r)
{
    return {r.nomes_rapido, r.pares_rapido, r.tempo_rapido, r.tempo_rapido};
}

Tabela menos_pares(TRecordes &r)
{
    return {r.nomes_pares, r.pares_pares, r.tempo_pares, r.pares_pares};
}

// The row `linha` of `antes`, found again in `agora`: the same name slot, attempts and time.
std::int32_t acha_linha(Tabela agora, Tabela antes, std::int32_t linha)
{
    const auto l = std::size_t(linha);
    for (std::size_t i = 1; i <= 10; ++i)
        if (agora.nomes[i] == antes.nomes[l] && agora.pares[i] == antes.pares[l] && agora.tempo[i] == antes.tempo[l])
            return std::int32_t(i);
    return fora_do_top10;
}

// This game's row in one table after other games saved over its failed save: where that save's
// row still stands, else ranked again.
std::int32_t reencontra(Tabela agora, Tabela tentada, std::int32_t linha, std::int32_t chave, std::int32_t pares,
                        std::int32_t tempo)
{
    if (linha != fora_do_top10) {
        const std::int32_t achada = acha_linha(agora, tentada, linha);
        if (achada != fora_do_top10)
            return achada;
    }
    return insere(agora, chave, pares, tempo);
}

void copia_ate_nul(NomeRecorde &slot, const NomeRecorde &nome)
{
    const auto fim = std::find(nome.begin(), nome.end(), std::uint8_t(0));
    const auto n = fim == nome.end() ? nome.size() : std::size_t(fim - nome.begin()) + 1;
    std::copy_n(nome.begin(), n, slot.begin());
}

} // namespace

Classificacao classifica(TRecordes &r, std::int32_t pares, std::int32_t tempo)
{
    Classificacao c;
    c.pos_rapido = insere(rapido(r), tempo, pares, tempo);
    c.pos_pares = insere(menos_pares(r), pares, pares, tempo);
    return c;
}

PainelResultado painel_um_jogador(const Classificacao &c)
{
    PainelResultado p;
    p.aviso = traduz("Resultado", "You won !");
    if (c.entrou()) {
        p.pede_nome = true;
        p.altura = 300;
        p.topo_fechar = 246;
    }
    return p;
}

PainelResultado painel_dois_jogadores(std::int32_t pontos1, std::int32_t pontos2)
{
    PainelResultado p;
    if (vencedor(pontos1, pontos2) == 1) {
        p.aviso = traduz("Resultado", "Player1 won !");
        p.placar = preenche(traduz("Resultado", "Player1: %1  x  Player2: %2"),
                            {std::to_string(pontos1), std::to_string(pontos2)});
    } else {
        p.aviso = traduz("Resultado", "Player2 won !");
        p.placar = preenche(traduz("Resultado", "Player2: %1  x  Player1: %2"),
                            {std::to_string(pontos2), std::to_string(pontos1)});
    }
    return p;
}

void guarda_nome(TRecordes &r, const Classificacao &c, const NomeRecorde &nome_novo)
{
    if (c.pos_pares != fora_do_top10)
        copia_ate_nul(r.nomes_pares[c.pos_pares], nome_novo);
    if (c.pos_rapido != fora_do_top10)
        copia_ate_nul(r.nomes_rapido[c.pos_rapido], nome_novo);
}

bool tenta_guardar_resultado(TRecordes &r, VistoNoArquivo &visto, Classificacao &c, std::int32_t pares,
                             std::int32_t tempo, const NomeRecorde &nome_novo, const std::string &caminho)
{
    // A second round when another game made the first file while this one was being made.
    for (int volta = 0; volta < 100; ++volta) {
        TravaArquivo trava(caminho);
        if (!trava.tenta())
            return false;
        TRecordes no_disco = r;
        bool legivel = true;
        try {
            le_recordes(no_disco, caminho);
        } catch (const ErroES &) {
            legivel = false;   // damaged: nothing in it to keep
        }
        const BytesRecordes agora = serializa(no_disco);
        if (legivel && agora != visto.conhecido && agora != visto.tentado) {
            // Another game saved in between: its rows stay, and this result takes its place among
            // them, once: a row that this game's failed save left is this result's already.
            r = no_disco;
            visto.conhecido = agora;
            if (visto.tentado) {
                TRecordes tentado = desserializa(*visto.tentado);
                c.pos_rapido = reencontra(rapido(r), rapido(tentado), c.pos_rapido, tempo, pares, tempo);
                c.pos_pares = reencontra(menos_pares(r), menos_pares(tentado), c.pos_pares, pares, pares, tempo);
            } else {
                c = classifica(r, pares, tempo);
            }
        }
        guarda_nome(r, c, nome_novo);
        const BytesRecordes bytes = serializa(r);
        bool chegou = false;
        bool feita = false;
        try {
            feita = grava_travado(trava, bytes.data(), bytes.size(), &chegou);
        } catch (const ErroES &) {
            // Only bytes that reached the file can be found there later as this game's own.
            if (chegou)
                visto.tentado = bytes;
            throw;
        }
        if (feita) {
            visto.conhecido = bytes;
            visto.tentado.reset();
            return true;
        }
    }
    return false;
}
