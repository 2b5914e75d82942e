/*
 * Stands in for ALSA playback with one Cartao shared by the whole process, guarded by its mutex.
 * No thread plays anything: the position is worked out from the steady clock whenever a call comes
 * in, so an underrun is noticed at the next call that looks for it. Written frames wait in
 * `escritas` and reach the timeline `linha` only when encerra ends the stream. A stream must be
 * prepared by snd_pcm_set_params before writing, and by snd_pcm_recover after an underrun.
 */
#include "cartao_simulado.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

using Relogio = std::chrono::steady_clock;

struct Cartao
{
    std::mutex trava;
    Relogio::time_point zero = Relogio::now();
    int taxa = 44100;
    std::size_t buffer = 0;
    snd_pcm_state_t estado = SND_PCM_STATE_OPEN;
    double inicio = 0;               // seconds from `zero` when the stream started
    std::vector<double> escritas;    // the stream's frames, since it was prepared
    std::vector<double> linha;       // everything heard, at `taxa`, from `zero`

    double agora() const { return std::chrono::duration<double>(Relogio::now() - zero).count(); }

    // Elapsed time turned into frames, capped at what was written: 0.5 s after the start at 44100
    // is 22050 frames. The floor at zero keeps a negative time out of the unsigned conversion.
    std::size_t ouvidos(double t) const
    {
        if (estado != SND_PCM_STATE_RUNNING)
            return 0;
        return std::min(escritas.size(), std::size_t(std::max(0.0, (t - inicio) * taxa)));
    }

    // The frames heard so far go onto the timeline; the stream is over.
    void encerra(double t, snd_pcm_state_t novo)
    {
        const std::size_t n = ouvidos(t);
        const std::size_t de = std::size_t(std::llround(inicio * taxa));
        // Growing to the stream's start plus its frames fills the gap since the last stream with
        // silence; a start at 0.25 s lands on frame 11025.
        if (n > 0 && linha.size() < de + n)
            linha.resize(de + n, 0.0);
        for (std::size_t k = 0; k < n; ++k)
            linha[de + k] = escritas[k];
        escritas.clear();
        estado = novo;
    }

    void confere_seca(double t)
    {
        // The stream ends when its last frame ran out, not when a late call noticed it. The caller
        // must hold `trava`.
        if (estado == SND_PCM_STATE_RUNNING && ouvidos(t) >= escritas.size())
            encerra(inicio + double(escritas.size()) / taxa, SND_PCM_STATE_XRUN);
    }
};

Cartao &cartao()
{
    static Cartao c;
    return c;
}

// Its address gives callers a non-null handle; the functions ignore it and go to the one card.
char pcm_falso;

} // namespace

extern "C" {

int snd_pcm_open(snd_pcm_t **pcm, const char *, snd_pcm_stream_t, int)
{
    *pcm = reinterpret_cast<snd_pcm_t *>(&pcm_falso);
    return 0;
}

int snd_pcm_set_params(snd_pcm_t *, snd_pcm_format_t formato, snd_pcm_access_t, unsigned int canais,
                       unsigned int taxa, int, unsigned int latencia)
{
    if (formato != SND_PCM_FORMAT_S16_LE || canais != 1)
        return -EINVAL;
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    c.taxa = int(taxa);
    // Latency is in microseconds: 100000 at 44100 gives 4410 frames. That product exceeds 32 bits,
    // hence the double.
    c.buffer = std::size_t(double(latencia) * taxa / 1e6);
    c.estado = SND_PCM_STATE_PREPARED;
    c.escritas.clear();
    return 0;
}

snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t *, const void *dados, snd_pcm_uframes_t n)
{
    const auto *p = static_cast<const std::int16_t *>(dados);
    std::size_t feito = 0;
    Cartao &c = cartao();
    while (feito < n) {
        {
            // Held for one pass and released before the sleep, so other threads can query or drop
            // the stream while a write waits.
            const std::lock_guard<std::mutex> l(c.trava);
            const double t = c.agora();
            c.confere_seca(t);
            // Frames accepted before the underrun are reported first; the error comes with the
            // next write.
            if (c.estado == SND_PCM_STATE_XRUN)
                return feito > 0 ? snd_pcm_sframes_t(feito) : -EPIPE;
            if (c.estado != SND_PCM_STATE_PREPARED && c.estado != SND_PCM_STATE_RUNNING)
                return -EBADFD;
            const std::size_t fila = c.escritas.size() - c.ouvidos(t);
            // The inner min keeps the unsigned subtraction from wrapping. With room for 4410 and
            // 4000 queued, 410 more fit.
            const std::size_t cabe = std::min<std::size_t>(n - feito, c.buffer - std::min(c.buffer, fila));
            for (std::size_t k = 0; k < cabe; ++k)
                c.escritas.push_back(p[feito + k] / 32768.0);
            feito += cabe;
            // A full buffer starts playback by itself; a shorter stream waits for snd_pcm_start.
            if (c.estado == SND_PCM_STATE_PREPARED && c.escritas.size() >= c.buffer) {
                c.estado = SND_PCM_STATE_RUNNING;
                c.inicio = t;
            }
        }
        if (feito < n)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // waits for room, as a card does
    }
    return snd_pcm_sframes_t(n);
}

int snd_pcm_recover(snd_pcm_t *, int erro, int)
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    if (erro != -EPIPE)
        return erro;
    c.estado = SND_PCM_STATE_PREPARED;
    c.escritas.clear();
    return 0;
}

snd_pcm_state_t snd_pcm_state(snd_pcm_t *)
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    // Without this check a stream whose queue had run out would still be reported as running.
    c.confere_seca(c.agora());
    return c.estado;
}

int snd_pcm_start(snd_pcm_t *)
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    // Starting a running stream again must not move `inicio`, from which its position is counted.
    if (c.estado == SND_PCM_STATE_PREPARED) {
        c.estado = SND_PCM_STATE_RUNNING;
        c.inicio = c.agora();
    }
    return 0;
}

int snd_pcm_delay(snd_pcm_t *, snd_pcm_sframes_t *atraso)
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    const double t = c.agora();
    c.confere_seca(t);
    *atraso = snd_pcm_sframes_t(c.escritas.size() - c.ouvidos(t));
    return 0;
}

int snd_pcm_drop(snd_pcm_t *)
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    // What was heard up to now is kept on the timeline; the frames still queued are discarded.
    c.encerra(c.agora(), SND_PCM_STATE_SETUP);
    return 0;
}

int snd_pcm_close(snd_pcm_t *)
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    c.encerra(c.agora(), SND_PCM_STATE_OPEN);
    return 0;
}

} // extern "C"

namespace cartao_simulado {

void zera()
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    c.linha.clear();
    c.zero = Relogio::now();
}

double agora()
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    return c.agora();
}

// Returns a copy, without the stream still playing: its frames join when it is dropped, closed or
// found dry.
std::vector<double> ouvido()
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    return c.linha;
}

int taxa()
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
    return c.taxa;
}

} // namespace cartao_simulado
