/*
 * Chooses cards from a memory of its own, fed by the moves announced to it. A card turned up is
 * kept or forgotten by a weighted draw, and a pair leaves both the board and the memory. Choosing
 * reads that memory back: a known match first, otherwise a random cell. Every move has to be
 * followed, since cells of a missed pair would still be chosen. Forgetting and guessing share one
 * generator, so a seed repeats a game only with the same sequence of calls.
 */
#include "regras/adversario.h"

#include <vector>

Adversario::Adversario(Nivel nivel, std::uint64_t semente) : Adversario(lembranca(nivel), semente)
{
    m_nivel = nivel;
}

Adversario::Adversario(double l, std::uint64_t semente) : m_nivel(Nivel::afiado), m_lembranca(l), m_gerador(semente)
{
    esquece_tudo();
}

void Adversario::acompanha(const EstadoJogo &e, Lance lance)
{
    const auto valor = [&e](int c) { return e.cartas[std::size_t(c)]; };
    switch (lance) {
    case Lance::novo_jogo:
        esquece_tudo();
        break;
    case Lance::virada:
        viu(e.primeira, valor(e.primeira));
        break;
    case Lance::erro:
        viu(e.segunda, valor(e.segunda));
        break;
    case Lance::par:
    case Lance::fim:
        saiu(e.primeira, e.segunda);
        break;
    }
}

int Adversario::joga(const EstadoJogo &e)
{
    if (e.selecao == 0)
        return escolhe_primeira();
    // The first card of the attempt is face-up: its value is on the table.
    return escolhe_segunda(e.primeira, e.cartas[std::size_t(e.primeira)]);
}

double Adversario::lembranca(Nivel nivel)
{
    // Chosen by playing many games against a careful player who keeps about four cards in
    // five: "easy" loses nearly all of them, "fair" about half, "sharp" most
    // (tst_adversario prints the figures).
    switch (nivel) {
    case Nivel::facil:
        return 0.5;
    case Nivel::justo:
        return 0.75;
    case Nivel::afiado:
        break;
    }
    return 1.0;
}

void Adversario::esquece_tudo()
{
    m_lembrada.fill(std::nullopt);
    m_na_mesa.fill(true);
}

void Adversario::viu(int celula, std::int32_t valor)
{
    if (celula < 0 || celula >= total_celulas || !m_na_mesa[std::size_t(celula)])
        return;
    // A card already held stays held; one seen again has another chance to be kept.
    if (m_lembrada[std::size_t(celula)])
        return;
    // One draw per sighting: at 0.5, a card seen twice is held with a chance of 1 - 0.5 * 0.5 =
    // 0.75.
    std::bernoulli_distribution guarda(m_lembranca);
    if (guarda(m_gerador))
        m_lembrada[std::size_t(celula)] = valor;
}

void Adversario::saiu(int a, int b)
{
    for (int c : {a, b}) {
        if (c < 0 || c >= total_celulas)
            continue;
        m_na_mesa[std::size_t(c)] = false;
        m_lembrada[std::size_t(c)].reset();
    }
}

std::optional<int> Adversario::par_de(int celula, std::int32_t valor) const
{
    // An empty memory never equals a value, so forgotten cells cannot match.
    for (int c = 0; c < total_celulas; ++c)
        if (c != celula && m_na_mesa[std::size_t(c)] && m_lembrada[std::size_t(c)] == valor)
            return c;
    return std::nullopt;
}

int Adversario::desconhecida(int exceto)
{
    std::vector<int> livres, outras;
    for (int c = 0; c < total_celulas; ++c) {
        if (c == exceto || !m_na_mesa[std::size_t(c)])
            continue;
        (m_lembrada[std::size_t(c)] ? outras : livres).push_back(c);
    }
    // Held cells are used only when no other is left. With neither, `exceto` comes back, which is
    // -1 for a first card.
    std::vector<int> &de = livres.empty() ? outras : livres;
    if (de.empty())
        return exceto;
    std::uniform_int_distribution<std::size_t> sorteio(0, de.size() - 1);
    return de[sorteio(m_gerador)];
}

int Adversario::escolhe_primeira()
{
    // Both halves must be held: with the same value remembered at cells 0 and 3, this returns 0
    // and the second choice then finds 3.
    for (int c = 0; c < total_celulas; ++c)
        if (const auto &v = m_lembrada[std::size_t(c)]; v && m_na_mesa[std::size_t(c)] && par_de(c, *v))
            return c;
    return desconhecida(-1);
}

int Adversario::escolhe_segunda(int primeira, std::int32_t valor)
{
    // The value comes from the table, so the match is found even if the first card was not kept.
    if (const std::optional<int> par = par_de(primeira, valor))
        return *par;
    return desconhecida(primeira);
}
