// What a listener hears when one cue cuts another: the cue player and its ALSA output run
// unchanged against a simulated sound card (cartao_simulado.cpp, whose snd_pcm_* functions
// the output finds before the library's). Not part of the build; run by hand when the
// player changes.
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
#include "cartao_simulado.h"
#include "regras/midia/som_wav.h"
#include "plataforma/som/tocador_som.h"
#include "sintese_wav.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>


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
    cartao_simulado::zera();
    {
        TocadorSom t(cria_saida_alsa);
        t.toca(std::move(primeira));
        std::this_thread::sleep_for(std::chrono::duration<double>(depois - cartao_simulado::agora()));
        pedido_em = cartao_simulado::agora();
        if (segunda)
            t.toca(std::move(segunda));
        else
            t.para();
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    return cartao_simulado::ouvido();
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
