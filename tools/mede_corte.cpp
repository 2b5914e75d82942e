// What a listener hears when one cue cuts another: the cue player and its ALSA output run
// unchanged against a simulated sound card (this program's own snd_pcm_* functions, which
// the output finds before the library's), and every frame the card plays is laid on one
// timeline. Not part of the build; run by hand when the player changes.
//
// Usage: mede_corte DIR [OUT_DIR]   (DIR holds the game's cues; the heard timelines are
//                                    written to OUT_DIR as WAV when it is given)
//
// It reports:
//  - the click: the gong cut at 0.3 s by a silent cue; energy above 3 kHz in the 30 ms
//    from 5 ms before the point where the heard gong leaves the file, against the uncut
//    gong over the same frames;
//  - how long a cut takes: vira.wav cutting the gong, from the request to vira's first
//    frame heard;
//  - the About window: tramboli.wav cutting explosao.wav 1 s in, as its timer does; when
//    the first knock is heard against the animation's second frame (150 ms after the call).
#include "media/som_wav.h"
#include "media/tocador_som.h"
#include "sintese_wav.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

// The simulated card: 16-bit mono at the rate asked, a queue of the size asked, played
// in real time from the moment it starts; a stream that runs dry stops (an underrun).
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
        if (n > 0 && linha.size() < de + n)
            linha.resize(de + n, 0.0);
        for (std::size_t k = 0; k < n; ++k)
            linha[de + k] = escritas[k];
        escritas.clear();
        estado = novo;
    }

    void confere_seca(double t)
    {
        if (estado == SND_PCM_STATE_RUNNING && ouvidos(t) >= escritas.size())
            encerra(inicio + double(escritas.size()) / taxa, SND_PCM_STATE_XRUN);
    }
};

Cartao &cartao()
{
    static Cartao c;
    return c;
}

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
            const std::lock_guard<std::mutex> l(c.trava);
            const double t = c.agora();
            c.confere_seca(t);
            if (c.estado == SND_PCM_STATE_XRUN)
                return feito > 0 ? snd_pcm_sframes_t(feito) : -EPIPE;
            if (c.estado != SND_PCM_STATE_PREPARED && c.estado != SND_PCM_STATE_RUNNING)
                return -EBADFD;
            const std::size_t fila = c.escritas.size() - c.ouvidos(t);
            const std::size_t cabe = std::min<std::size_t>(n - feito, c.buffer - std::min(c.buffer, fila));
            for (std::size_t k = 0; k < cabe; ++k)
                c.escritas.push_back(p[feito + k] / 32768.0);
            feito += cabe;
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
    c.confere_seca(c.agora());
    return c.estado;
}

int snd_pcm_start(snd_pcm_t *)
{
    Cartao &c = cartao();
    const std::lock_guard<std::mutex> l(c.trava);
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

namespace {

std::vector<double> amostras(const SomWav &s)
{
    std::vector<double> a(s.quadros());
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = std::int16_t(s.amostras[2 * i] | s.amostras[2 * i + 1] << 8) / 32768.0;
    return a;
}

std::shared_ptr<const SomWav> le(const std::string &caminho)
{
    std::optional<SomWav> s = le_wav(caminho);
    if (!s || s->bits != 16 || s->canais != 1) {
        std::fprintf(stderr, "mede_corte: %s is not a 16-bit mono WAV\n", caminho.c_str());
        std::exit(1);
    }
    return std::make_shared<const SomWav>(std::move(*s));
}

// Runs the player: `primeira` at once, `segunda` (or silence) `depois` seconds later; then
// lets everything play out. Returns the heard timeline and the second request's time.
std::vector<double> toca(std::shared_ptr<const SomWav> primeira, std::shared_ptr<const SomWav> segunda,
                         double depois, double &pedido_em)
{
    Cartao &c = cartao();
    {
        const std::lock_guard<std::mutex> l(c.trava);
        c.linha.clear();
        c.zero = Relogio::now();
    }
    {
        TocadorSom t(cria_saida_alsa);
        t.toca(std::move(primeira));
        std::this_thread::sleep_until(c.zero + std::chrono::duration<double>(depois));
        pedido_em = c.agora();
        if (segunda)
            t.toca(std::move(segunda));
        else
            t.para();
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    const std::lock_guard<std::mutex> l(c.trava);
    return c.linha;
}

// Where in `linha` the frames of `som` start (their first 256 frames from its first
// audible one, matched exactly), searching from `de`; -1 when nowhere.
long onde_comeca(const std::vector<double> &linha, const std::vector<double> &som, std::size_t de,
                 std::size_t &primeiro)
{
    primeiro = 0;
    while (primeiro < som.size() && std::abs(som[primeiro]) < 0.03)
        ++primeiro;
    const std::size_t n = std::min<std::size_t>(256, som.size() - primeiro);
    for (std::size_t o = de; o + primeiro + n <= linha.size(); ++o)
        if (std::equal(som.begin() + long(primeiro), som.begin() + long(primeiro + n), linha.begin() + long(o + primeiro)))
            return long(o);
    return -1;
}

// Energy above 3 kHz (8th-order Butterworth high-pass, steep enough that a cue's own
// partials under 1.5 kHz hardly leak) over [de, ate), in dBFS.
double agudos_db(const std::vector<double> &a, std::size_t de, std::size_t ate)
{
    Biquad h[] = {{Biquad::passa_alta, 3000, 0.5098}, {Biquad::passa_alta, 3000, 0.6013},
                  {Biquad::passa_alta, 3000, 0.9000}, {Biquad::passa_alta, 3000, 2.5629}};
    double soma = 0;
    for (std::size_t i = 0; i < std::min(ate, a.size()); ++i) {
        double y = a[i];
        for (Biquad &b : h)
            y = b.processa(y);
        if (i >= de)
            soma += y * y;
    }
    return 10 * std::log10(std::max(soma / double(ate - de), 1e-30));
}

double rms_db(const std::vector<double> &a, std::size_t de, std::size_t ate)
{
    double soma = 0;
    for (std::size_t i = de; i < std::min(ate, a.size()); ++i)
        soma += a[i] * a[i];
    return 10 * std::log10(std::max(soma / double(ate - de), 1e-30));
}

void grava(const char *dir, const char *nome, const std::vector<double> &a)
{
    if (dir)
        escreve_wav(std::string(dir) + "/" + nome, a);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: mede_corte DIR [OUT_DIR]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const char *saida = argc == 3 ? argv[2] : nullptr;
    const auto gongo = le(dir + "/gongo.wav"), vira = le(dir + "/vira.wav");
    const auto explosao = le(dir + "/explosao.wav"), tramboli = le(dir + "/tramboli.wav");
    const int taxa = gongo->taxa;
    SomWav mudo = *gongo;
    mudo.amostras.assign(std::size_t(taxa) * 2 / 5, 0);  // 0.2 s of silence, same format

    // 1. The click.
    double pedido = 0;
    const std::vector<double> ouvido = toca(gongo, std::make_shared<const SomWav>(mudo), 0.3, pedido);
    const std::vector<double> g = amostras(*gongo);
    std::size_t primeiro = 0;
    const long o = onde_comeca(ouvido, g, 0, primeiro);
    if (o < 0) {
        std::fprintf(stderr, "mede_corte: the gong was not heard\n");
        return 1;
    }
    std::vector<double> inteiro(std::size_t(o) + g.size(), 0.0);  // the uncut gong, in place
    std::copy(g.begin(), g.end(), inteiro.begin() + o);
    std::size_t sai = std::size_t(o);
    while (sai < ouvido.size() && sai < inteiro.size() && std::abs(ouvido[sai] - inteiro[sai]) < 1e-6)
        ++sai;
    std::vector<double> ouvido_longo = ouvido;
    ouvido_longo.resize(std::max(ouvido.size(), inteiro.size()), 0.0);
    const std::size_t de = sai - std::size_t(taxa) / 200, ate = de + std::size_t(taxa) * 3 / 100;
    const double estalo = agudos_db(ouvido_longo, de, ate), sinal = agudos_db(inteiro, de, ate);
    std::printf("click: cut requested at %.3f s; the heard gong leaves the file at %.3f s (%.1f ms later)\n",
                pedido, double(sai) / taxa, 1000.0 * (double(sai) / taxa - pedido));
    std::printf("click: above 3 kHz over 30 ms: heard %.1f dBFS, uncut gong %.1f dBFS: %+.1f dB; "
                "the uncut gong's whole band there %.1f dBFS\n",
                estalo, sinal, estalo - sinal, rms_db(inteiro, de, ate));
    grava(saida, "corte_gongo.wav", ouvido_longo);

    // 2. How long a cut takes.
    const std::vector<double> ouvido2 = toca(gongo, vira, 0.3, pedido);
    const long ov = onde_comeca(ouvido2, amostras(*vira), std::size_t(pedido * taxa), primeiro);
    if (ov < 0) {
        std::fprintf(stderr, "mede_corte: vira was not heard\n");
        return 1;
    }
    std::printf("cut: vira.wav heard %.1f ms after it was asked for\n", 1000.0 * (double(ov) / taxa - pedido));
    grava(saida, "corte_vira.wav", ouvido2);

    // 3. The About window.
    const std::vector<double> t = amostras(*tramboli);
    const std::vector<double> ouvido3 = toca(explosao, tramboli, 1.0, pedido);
    const long ot = onde_comeca(ouvido3, t, std::size_t(pedido * taxa), primeiro);
    if (ot < 0) {
        std::fprintf(stderr, "mede_corte: tramboli was not heard\n");
        return 1;
    }
    std::size_t batida = 0;  // the first knock: first frame over -30 dBFS
    while (batida < t.size() && std::abs(t[batida]) < 0.0316)
        ++batida;
    const double ouvida = double(std::size_t(ot) + batida) / taxa - pedido;
    std::printf("about: tramboli.wav's first knock heard %.1f ms after the call; frame 2 at 150 ms: %+.1f ms\n",
                1000.0 * ouvida, 1000.0 * (ouvida - 0.150));
    grava(saida, "sobre_tramboli.wav", ouvido3);
    return 0;
}
