/*
 * Plays one sound at a time on a worker thread, so callers hand over a cue and return without
 * waiting for the device. Each request replaces the pending one and raises a generation count
 * under the mutex; the worker compares that count with the last one it took to notice newer work,
 * even in mid-cue. A null request travels the same path and just silences what is playing.
 */
#include "media/tocador_som.h"

#include <algorithm>
#include <chrono>
#include <optional>

TocadorSom::TocadorSom(Fabrica f, std::chrono::milliseconds p) : fabrica(std::move(f)), pausa(p) {}

TocadorSom::~TocadorSom()
{
    {
        const std::lock_guard<std::mutex> l(trava);
        // Set under the mutex, so the worker cannot test its wait condition, miss this change and
        // then sleep through the notification, which would hang the join.
        fim = true;
    }
    aviso.notify_all();
    if (linha.joinable())
        linha.join();
}

void TocadorSom::toca(std::shared_ptr<const SomWav> som)
{
    pede(std::move(som));
}

void TocadorSom::para()
{
    pede(nullptr);
}

void TocadorSom::pede(std::shared_ptr<const SomWav> som)
{
    {
        const std::lock_guard<std::mutex> l(trava);
        pedido = std::move(som);
        ++geracao;
        // The thread starts with the first request; its first lock waits until this block ends.
        if (!linha.joinable())
            linha = std::thread([this] { roda(); });
    }
    aviso.notify_all();
}

bool TocadorSom::mudou(std::uint64_t vista)
{
    const std::lock_guard<std::mutex> l(trava);
    return fim || geracao != vista;
}

void TocadorSom::roda()
{
    std::unique_ptr<SaidaSom> saida;
    std::uint64_t vista = 0;
    std::optional<std::chrono::steady_clock::time_point> falhou_em;  // last failed opening
    for (;;) {
        std::shared_ptr<const SomWav> som;
        {
            std::unique_lock<std::mutex> l(trava);
            // Compares generations, not pedido, so a null request wakes it too. If the count went
            // from 4 to 6 meanwhile, only the latest cue is taken.
            aviso.wait(l, [&] { return fim || geracao != vista; });
            if (fim)
                return;
            vista = geracao;
            som = std::move(pedido);
        }
        if (!som || som->amostras.empty())
            continue;
        const auto agora = std::chrono::steady_clock::now();
        // Cues arriving within pausa of a failed opening are dropped, not delayed.
        if (falhou_em && agora - *falhou_em < pausa)
            continue;  // no sound device a moment ago: silent
        if (!saida && fabrica)
            saida = fabrica();
        if (!saida || !saida->abre(som->canais, som->taxa, som->bits)) {
            falhou_em = agora;  // no sound device: the cue is silent
            continue;
        }
        falhou_em.reset();

        // Written in slices of 10 ms, so a newer cue cuts in within one slice.
        const std::size_t bpq = som->bytes_por_quadro();
        const std::size_t total = som->quadros();
        // At 44100 Hz a slice is 441 frames, so 1000 frames go out as 441, 441 and 118. The
        // minimum of 1 keeps the loop advancing for rates below 100.
        const std::size_t fatia = std::max<std::size_t>(1, std::size_t(som->taxa) / 100);
        bool cortado = false, falhou = false;
        for (std::size_t feito = 0; feito < total && !cortado && !falhou;) {
            if (mudou(vista)) {
                cortado = true;
                break;
            }
            const std::size_t n = std::min(fatia, total - feito);
            falhou = !saida->escreve(som->amostras.data() + feito * bpq, n);
            feito += n;
        }
        if (!cortado && !falhou) {
            saida->termina();
            // The tail plays out unless a newer cue or the end comes first.
            std::unique_lock<std::mutex> l(trava);
            // The wait releases the mutex, so new requests can get in; the 10 ms timeout is there
            // to check pendentes again.
            while (!cortado && saida->pendentes() > 0)
                cortado = aviso.wait_for(l, std::chrono::milliseconds(10),
                                         [&] { return fim || geracao != vista; });
        }
        if (cortado || falhou)
            saida->corta();
        saida->fecha();
    }
}
