/*
 * Runs the pairs game on one EstadoJogo and tells the view what changes. btnnovoClick resets the
 * state and deals; vira takes one cell per call and uses selecao to tell the first card of an
 * attempt from the second. The match that completes the board calls ganhou, which reports the
 * result and then starts another game. In arcade mode vira starts the clock and counts attempts;
 * otherwise two players alternate after a mismatch.
 */
#include "regras/jogo.h"

#include "regras/tempo.h"
#include "regras/traducao.h"
#include "regras/vista_jogo.h"

#include <chrono>
#include <random>

int vencedor(std::int32_t pontos1, std::int32_t pontos2)
{
    return pontos1 > pontos2 ? 1 : 2;
}

Jogo::Jogo(VistaJogo &v, Semente s) : m_vista(v), m_semente(std::move(s)) {}

std::uint64_t Jogo::semente_relogio()
{
    // Finer than milliseconds, so two deals in the same millisecond still differ.
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

void Jogo::btnnovoClick()
{
    EstadoJogo &e = estado;
    m_vista.toca_som("gongo.wav");
    m_vista.fichas().encerra_animacoes();
    m_vista.fichas().habilita_fichas(false);
    // distribui needs these at zero: counts left by an earlier deal would make it refuse every
    // value.
    e.contagem.fill(0);
    for (int c = 0; c < total_celulas; ++c)
        m_vista.fichas().mostra_verso(c);
    for (int c = 0; c < total_celulas; ++c)
        m_vista.fichas().mostra_ficha(c, true);
    e.pares_virados = 0;
    distribui();
    m_vista.fichas().habilita_fichas(true);
    e.selecao = 0;
    // Keeps the first vira of the new game from turning back the previous game's primeira and
    // segunda, which are not reset.
    e.par_resolvido = true;
    e.revela = true;
    e.vez = 1;
    if (!e.modo_arcade)
        m_vista.mostra_vez(true, false);
    m_vista.liga_relogio(false);
    e.horas = 0;
    e.minutos = 0;
    e.segundos = 0;
    m_vista.placar1ouARC("0");
    m_vista.placar2outempo("0");
    e.acertos = 0;
    e.pontos1 = 0;
    e.pontos2 = 0;
    m_vista.anuncia(Lance::novo_jogo);
}

void Jogo::distribui()
{
    // Draws values, not cards: a value is placed on its first two draws and refused after.
    const std::uint64_t s = m_semente();
    // seed_seq keeps 32 bits of each value, so the seed goes in as two halves.
    std::seed_seq seq{std::uint32_t(s), std::uint32_t(s >> 32)};
    std::mt19937 gerador(seq);
    std::uniform_int_distribution<int> sorteio(0, total_pares - 1);
    for (int c = 0; c < total_celulas; ++c) {
        for (;;) {
            const int v = sorteio(gerador);
            // Refused draws raise the count too, so a value's third draw gives 3 and the loop
            // draws again. It can finish because 27 values placed twice fill the 54 cells exactly,
            // leaving room for some value at each cell.
            if (++estado.contagem[v] < 3) {
                estado.cartas[c] = v;
                break;
            }
        }
    }
}

void Jogo::vira(int celula)
{
    EstadoJogo &e = estado;
    m_vista.toca_som("vira.wav");
    if (e.modo_arcade && !m_vista.relogio_ligado())
        m_vista.liga_relogio(true);
    e.revela = true;
    if (e.selecao == 0) {
        // A mismatched pair stays face-up until the next attempt begins, and is turned back here.
        if (!e.par_resolvido)
            m_vista.fichas().desvira(e.primeira, e.segunda);
        e.selecao = 1;
        m_vista.fichas().mostra_anim(celula);
        e.primeira = celula;
        m_vista.anuncia(Lance::virada);
        return;
    }
    e.segunda = celula;
    // The same card again leaves selecao at 1, so the attempt stays open and is not counted.
    if (celula == e.primeira)
        return;
    if (e.modo_arcade) {
        e.pares_virados = soma32(e.pares_virados, 1);
        m_vista.placar1ouARC(std::to_string(e.pares_virados));
    }
    e.selecao = 0;
    m_vista.fichas().mostra_anim(celula);
    if (e.cartas[e.primeira] == e.cartas[e.segunda]) {
        e.par_resolvido = true;
        e.revela = false;
        m_vista.fichas().mostra_ficha(e.primeira, false);
        m_vista.fichas().mostra_ficha(e.segunda, false);
        e.acertos += 1;
        m_vista.toca_som("acertou.wav");
        if (e.vez == 1)
            e.pontos1 += 1;
        else
            e.pontos2 += 1;
        if (!e.modo_arcade) {
            m_vista.placar1ouARC(std::to_string(e.pontos1));
            m_vista.placar2outempo(std::to_string(e.pontos2));
        }
        m_vista.anuncia(Lance::par);
        // Tested last in the match branch because ganhou resets the state for a new game before it
        // returns.
        if (e.acertos == total_pares)
            ganhou();
        return;
    }
    e.par_resolvido = false;
    if (!e.modo_arcade) {
        e.vez = e.vez == 1 ? 2 : 1;
        m_vista.mostra_vez(e.vez == 1, e.vez == 2);
    }
    m_vista.anuncia(Lance::erro);
}

bool Jogo::para_cima(int celula) const
{
    const EstadoJogo &e = estado;
    if (e.selecao == 1)
        return celula == e.primeira;
    return !e.par_resolvido && (celula == e.primeira || celula == e.segunda);
}

std::int32_t Jogo::valor_tempo() const
{
    const std::int32_t minutos = soma32(multiplica32(estado.horas, 60), estado.minutos);
    // For example, 1 h 2 min 5 s is 62 minutes, giving 6205.
    return soma32(multiplica32(minutos, 100), estado.segundos);
}

std::string Jogo::texto_vitoria() const
{
    const std::int32_t minutos = soma32(multiplica32(estado.horas, 60), estado.minutos);
    return preenche(traduz("Jogo", "You flipped %1 pairs in %2"),
                    {std::to_string(estado.pares_virados), texto_minutos_segundos(minutos, estado.segundos)});
}

void Jogo::ganhou()
{
    m_vista.liga_relogio(false);
    m_vista.toca_som("palmas.wav");
    m_vista.anuncia(Lance::fim);
    m_vista.texto_resultado(texto_vitoria());
    m_vista.insere_recorde(estado.pares_virados, valor_tempo());
    m_vista.exibe_vitoria();
    // Must come last: it zeroes the count and the times that the result text and the record are
    // built from.
    btnnovoClick();
}

void Jogo::relogioTimer()
{
    EstadoJogo &e = estado;
    // Typed values (maintenance key) can be anything: wrap, never overflow.
    e.segundos = soma32(e.segundos, 1);
    // Seconds carry before minutes, so one tick can pass through both: 0:59:59 becomes 1:00:00.
    if (e.segundos == 60) {
        e.minutos = soma32(e.minutos, 1);
        e.segundos = 0;
    }
    if (e.minutos == 60) {
        e.horas = soma32(e.horas, 1);
        e.minutos = 0;
    }
    m_vista.placar2outempo(texto_relogio(e.horas, e.minutos, e.segundos));
}
