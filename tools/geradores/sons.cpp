#include "sons.h"

#include "animacoes.h"

#include <cmath>

namespace {

constexpr double dois_pi = 2.0 * M_PI;

double tempo(size_t i) { return double(i) / taxa_amostragem; }

// A struck, decaying partial: sine with attack and exponential decay.
void parcial(Amostras &a, double inicio, double freq, double amp, double ataque, double tau,
             double fase = 0.0)
{
    const size_t i0 = amostras_em(inicio);
    for (size_t i = i0; i < a.size(); ++i) {
        const double t = tempo(i - i0);
        a[i] += amp * envelope_ad(t, ataque, tau) * std::sin(dois_pi * freq * t + fase);
    }
}

// Band-passed noise burst, a building block for claps and knocks.
Amostras estalo(Aleatorio &rnd, double centro, double q, double ataque, double tau, double duracao)
{
    Amostras s(amostras_em(duracao));
    Biquad bp(Biquad::passa_banda, centro, q);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = bp.processa(rnd.ruido()) * envelope_ad(tempo(i), ataque, tau);
    return s;
}

} // namespace

Amostras som_gongo()
{
    // A small gong, pitched where laptop speakers still play it. Its body is the inharmonic
    // partials of a flat plate between 300 and 1500 Hz: the low ones ring longest and two
    // pairs slightly apart beat slowly, which gives the shimmer. Above them a crown of weaker,
    // quicker partials between 1.5 and 4 kHz gives the metal its edge; without it the strike
    // sounds like a singing bowl. Every partial dies away on its own: by the end of the file
    // the ring is some 55 dB down, so the last milliseconds' fade meets next to nothing.
    Amostras a(amostras_em(duracao_gongo));
    const double f0 = 320.0;
    struct P { double razao, amp, tau; };
    const P parciais[] = {
        {1.000, 1.00, 0.30}, {1.006, 0.55, 0.29}, {1.520, 0.70, 0.24}, {2.010, 0.55, 0.21},
        {2.024, 0.30, 0.20}, {2.330, 0.45, 0.18}, {2.740, 0.45, 0.15}, {3.170, 0.30, 0.13},
        {3.500, 0.25, 0.11}, {4.230, 0.18, 0.08},
        // The crown.
        {5.130, 0.45, 0.18}, {5.920, 0.36, 0.16}, {6.870, 0.32, 0.14}, {7.950, 0.26, 0.12},
        {9.310, 0.20, 0.10}, {10.60, 0.15, 0.08}, {11.90, 0.11, 0.07},
    };
    Aleatorio rnd(11);
    for (const P &p : parciais)
        parcial(a, 0.0, f0 * p.razao, p.amp, 0.003 + 0.006 * rnd.uniforme(), p.tau, dois_pi * rnd.uniforme());
    // The bloom: a gong's middle partials swell a moment after the strike, and one of its
    // upper ones with them.
    parcial(a, 0.0, f0 * 2.91, 0.30, 0.08, 0.20);
    parcial(a, 0.0, f0 * 3.82, 0.22, 0.10, 0.15);
    parcial(a, 0.0, f0 * 6.41, 0.22, 0.06, 0.16);
    // The mallet: a short knock of band-passed noise.
    Biquad bp(Biquad::passa_banda, 700, 1.0);
    for (size_t i = 0; i < amostras_em(0.05); ++i)
        a[i] += 0.3 * bp.processa(rnd.ruido()) * envelope_ad(tempo(i), 0.001, 0.012);
    // Nothing under 250 Hz: a small speaker does not play it, and it only eats headroom.
    Biquad hp1(Biquad::passa_alta, 250, 0.7), hp2(Biquad::passa_alta, 250, 0.7);
    for (double &v : a)
        v = hp2.processa(hp1.processa(v));
    return a;
}

Amostras som_vira()
{
    // Noise through a band-pass that sweeps upward, like a card cutting the
    // air, ending in the light tap of the card landing.
    Aleatorio rnd(22);
    const double duracao = 0.17;
    Amostras a(amostras_em(duracao));
    Biquad bp(Biquad::passa_banda, 1200, 1.2);
    for (size_t i = 0; i < a.size(); ++i) {
        const double t = tempo(i), x = t / 0.13;
        bp.ajusta(1200 + 4200 * std::min(x, 1.0), 1.4);
        const double env = x < 1.0 ? std::sin(M_PI * x) * std::sin(M_PI * x) : 0.0;
        a[i] = env * bp.processa(rnd.ruido());
    }
    mistura(a, estalo(rnd, 2600, 2.0, 0.0005, 0.006, 0.04), amostras_em(0.125), 0.5);
    a.resize(amostras_em(duracao));
    return a;
}

Amostras som_acertou()
{
    // Three rising bell notes (a major arpeggio), each with a slightly
    // inharmonic overtone for the metallic shine.
    Amostras a(amostras_em(1.2));
    const double notas[] = {1046.50, 1318.51, 1567.98, 2093.00};
    for (int n = 0; n < 4; ++n) {
        const double inicio = 0.085 * n, amp = n == 3 ? 1.0 : 0.8;
        const double tau = n == 3 ? 0.35 : 0.22;
        parcial(a, inicio, notas[n], amp, 0.003, tau);
        parcial(a, inicio, notas[n] * 2.0, amp * 0.30, 0.002, tau * 0.6);
        parcial(a, inicio, notas[n] * 2.76, amp * 0.18, 0.001, tau * 0.3);
        parcial(a, inicio, notas[n] * 5.40, amp * 0.06, 0.001, tau * 0.12);
    }
    return a;
}

Amostras som_palmas()
{
    // A small crowd: each clapper has their own hand sound and tempo, with a
    // little jitter; the crowd joins in quickly and tails off.
    Aleatorio rnd(33);
    const double duracao = 2.8;
    Amostras a(amostras_em(duracao));
    for (int pessoa = 0; pessoa < 30; ++pessoa) {
        const double centro = rnd.entre(900, 2600), q = rnd.entre(1.0, 2.2);
        const double periodo = rnd.entre(0.17, 0.26), volume = rnd.entre(0.5, 1.0);
        double t = rnd.entre(0.0, 0.25);
        const double fim = rnd.entre(1.5, 2.6);
        while (t < fim) {
            const double ganho = volume * rnd.entre(0.7, 1.0) * (t > 1.5 ? 1.0 - (t - 1.5) / 1.2 : 1.0);
            mistura(a, estalo(rnd, centro * rnd.entre(0.92, 1.08), q, 0.0008, rnd.entre(0.007, 0.013), 0.06),
                    amostras_em(t), ganho);
            t += periodo * rnd.entre(0.85, 1.15);
        }
    }
    a.resize(amostras_em(duracao));
    return a;
}

Amostras som_alarme()
{
    // Two tones alternating, nearly pure (a faint second and third harmonic
    // for body) with rounded edges: it gets attention without a square
    // wave's rasp.
    Amostras a(amostras_em(1.25));
    const double tons[] = {988.0, 740.0};
    const double bipe = 0.12, passo = 0.155, rampa = 0.015;
    for (int b = 0; b < 8; ++b) {
        const size_t i0 = amostras_em(b * passo);
        const double f = tons[b % 2];
        for (size_t i = 0; i < amostras_em(bipe) && i0 + i < a.size(); ++i) {
            const double t = tempo(i);
            double env = 1.0;
            if (t < rampa) env = std::sin(M_PI / 2 * t / rampa);
            else if (t > bipe - rampa) env = std::sin(M_PI / 2 * (bipe - t) / rampa);
            const double v = std::sin(dois_pi * f * t) + 0.12 * std::sin(2 * dois_pi * f * t)
                             + 0.04 * std::sin(3 * dois_pi * f * t);
            a[i0 + i] += env * env * v;
        }
    }
    return a;
}

Amostras som_explosao()
{
    // Laptop and phone speakers play little below 200 Hz, so the blast lives
    // between 200 Hz and 2 kHz: a thump whose soft-clipped harmonics carry its
    // pitch drop where a small speaker can play it, a noise blast band-passed
    // and darkening as it decays, a rolling rumble in the low mids and a few
    // crackles of debris. What is left under 150 Hz only eats headroom: it goes.
    Aleatorio rnd(44);
    Amostras a(amostras_em(1.5));
    double fase = 0, rolo_lento = 0;
    Biquad estouro_bp(Biquad::passa_banda, 1500, 0.8), rolo_bp(Biquad::passa_banda, 320, 1.1);
    Biquad oscila(Biquad::passa_baixa, 9, 0.7);
    for (size_t i = 0; i < a.size(); ++i) {
        const double t = tempo(i);
        const double f = 80 + 170 * std::exp(-t / 0.07);
        fase += dois_pi * f / taxa_amostragem;
        const double baque = 0.9 * envelope_ad(t, 0.002, 0.13) * std::tanh(3.0 * std::sin(fase));
        estouro_bp.ajusta(300 + 1100 * std::exp(-t / 0.14), 0.8);
        const double estouro = 2.2 * envelope_ad(t, 0.003, 0.22) * estouro_bp.processa(rnd.ruido());
        // The rumble rolls: its loudness wanders a few times a second.
        rolo_lento = oscila.processa(rnd.ruido());
        const double rolo = 3.0 * envelope_ad(t, 0.04, 0.42) * (1.0 + 12.0 * rolo_lento) * rolo_bp.processa(rnd.ruido());
        a[i] = baque + estouro + rolo;
    }
    for (int k = 0; k < 14; ++k) {
        const double t = rnd.entre(0.08, 1.0);
        mistura(a, estalo(rnd, rnd.entre(900, 2400), 1.5, 0.0003, 0.005, 0.03),
                amostras_em(t), 0.7 * std::exp(-t / 0.5));
    }
    Biquad hp1(Biquad::passa_alta, 150, 0.7), hp2(Biquad::passa_alta, 150, 0.7);
    for (double &v : a)
        v = hp2.processa(hp1.processa(v));
    a.resize(amostras_em(1.5));
    return a;
}

Amostras som_tramboli()
{
    // Wooden knocks, each a few damped inharmonic modes struck by a click, on
    // the frames of tramboli.avi where its letters hit the floor: the first
    // three, then the other five, then each group again, softer, as it comes
    // down from its bounce. The last knocks die away as the word comes to rest.
    // The file starts `atraso_tramboli` into the animation, where it is heard.
    Aleatorio rnd(55);
    Amostras a(amostras_em(duracao_tramboli));
    const double quadro = us_quadro_tramboli / 1e6;
    struct Pouso { int quadro, letras; double forca; };
    const Pouso pousos[] = {{2, 3, 1.0}, {3, 5, 1.0}, {4, 3, 0.45}, {5, 5, 0.4}};
    for (const Pouso &p : pousos) {
        for (int l = 0; l < p.letras; ++l) {
            // Letters of one frame land a few milliseconds apart, not as one blow.
            const double t = (p.quadro - 1) * quadro - atraso_tramboli + 0.012 * l + rnd.entre(0.0, 0.008);
            const double forca = p.forca * rnd.entre(0.75, 1.0), f = rnd.entre(320, 720);
            const size_t i0 = amostras_em(t);
            const double modos[][3] = {{1.0, 1.0, 0.045}, {2.42, 0.5, 0.025}, {3.93, 0.28, 0.014}};
            for (const auto &m : modos) {
                const double fase = dois_pi * rnd.uniforme();
                for (size_t i = 0; i < amostras_em(0.2) && i0 + i < a.size(); ++i) {
                    const double u = tempo(i);
                    a[i0 + i] += forca * m[1] * envelope_ad(u, 0.0008, m[2]) * std::sin(dois_pi * f * m[0] * u + fase);
                }
            }
            mistura(a, estalo(rnd, 3000, 1.0, 0.0002, 0.002, 0.012), i0, 0.35 * forca);
        }
    }
    a.resize(amostras_em(duracao_tramboli));
    return a;
}
