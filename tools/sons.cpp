#include "sons.h"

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
    // Inharmonic partials of a flat gong; the low ones ring longest and pairs
    // slightly apart beat slowly, which gives the shimmer.
    Amostras a(amostras_em(1.5));
    const double f0 = 98.0;
    struct P { double razao, amp, tau; };
    const P parciais[] = {
        {1.000, 1.00, 0.90}, {1.004, 0.55, 0.85}, {1.520, 0.70, 0.70}, {2.010, 0.55, 0.60},
        {2.330, 0.45, 0.55}, {2.740, 0.50, 0.45}, {3.170, 0.35, 0.40}, {3.500, 0.30, 0.35},
        {4.230, 0.28, 0.30}, {5.410, 0.22, 0.25}, {6.800, 0.16, 0.18}, {8.470, 0.10, 0.12},
    };
    Aleatorio rnd(11);
    for (const P &p : parciais)
        parcial(a, 0.0, f0 * p.razao, p.amp, 0.004 + 0.01 * rnd.uniforme(), p.tau, dois_pi * rnd.uniforme());
    // The bloom: a gong's middle partials swell a moment after the strike.
    parcial(a, 0.0, f0 * 2.91, 0.35, 0.15, 0.45);
    parcial(a, 0.0, f0 * 3.82, 0.28, 0.2, 0.35);
    parcial(a, 0.0, f0 * 4.67, 0.18, 0.25, 0.3);
    // The mallet's thud: a short low-passed noise burst.
    Biquad lp(Biquad::passa_baixa, 900, 0.7);
    for (size_t i = 0; i < amostras_em(0.08); ++i)
        a[i] += 0.4 * lp.processa(rnd.ruido()) * envelope_ad(tempo(i), 0.002, 0.02);
    // Let the tail die away inside the 1.5 s.
    for (size_t i = 0; i < a.size(); ++i) {
        const double t = tempo(i);
        if (t > 1.0)
            a[i] *= 0.5 + 0.5 * std::cos(M_PI * (t - 1.0) / 0.5);
    }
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
    // Two tones alternating, square-ish (odd harmonics) so it cuts through.
    Amostras a(amostras_em(1.25));
    const double tons[] = {988.0, 740.0};
    const double bipe = 0.12, passo = 0.155, rampa = 0.006;
    for (int b = 0; b < 8; ++b) {
        const size_t i0 = amostras_em(b * passo);
        const double f = tons[b % 2];
        for (size_t i = 0; i < amostras_em(bipe) && i0 + i < a.size(); ++i) {
            const double t = tempo(i);
            double env = 1.0;
            if (t < rampa) env = t / rampa;
            else if (t > bipe - rampa) env = (bipe - t) / rampa;
            double v = 0;
            for (int h = 1; h <= 7; h += 2)
                v += std::sin(dois_pi * f * h * t) / h;
            a[i0 + i] += env * v;
        }
    }
    return a;
}

Amostras som_explosao()
{
    // A thump (a sine falling in pitch), a noise blast whose brightness
    // falls as it decays, a long rumble and a few crackles of debris.
    Aleatorio rnd(44);
    Amostras a(amostras_em(1.5));
    double fase = 0;
    Biquad lp(Biquad::passa_baixa, 4000, 0.7);
    Biquad rumor1(Biquad::passa_baixa, 160, 0.9), rumor2(Biquad::passa_baixa, 160, 0.9);
    for (size_t i = 0; i < a.size(); ++i) {
        const double t = tempo(i);
        const double f = 35 + 90 * std::exp(-t / 0.08);
        fase += dois_pi * f / taxa_amostragem;
        const double baque = 0.6 * envelope_ad(t, 0.003, 0.15) * std::sin(fase);
        lp.ajusta(250 + 5000 * std::exp(-t / 0.12), 0.7);
        const double estouro = 1.3 * envelope_ad(t, 0.004, 0.28) * lp.processa(rnd.ruido());
        const double rumor = 5.0 * envelope_ad(t, 0.03, 0.6) * rumor2.processa(rumor1.processa(rnd.ruido()));
        a[i] = baque + estouro + rumor;
    }
    for (int k = 0; k < 14; ++k) {
        const double t = rnd.entre(0.08, 1.0);
        mistura(a, estalo(rnd, rnd.entre(1500, 4000), 1.5, 0.0003, 0.004, 0.03),
                amostras_em(t), 0.5 * std::exp(-t / 0.5));
    }
    a.resize(amostras_em(1.5));
    return a;
}

Amostras som_tramboli()
{
    // Wooden knocks: each a few damped inharmonic modes struck by a click.
    // The gaps grow and the knocks soften, like something tumbling to rest.
    Aleatorio rnd(55);
    Amostras a(amostras_em(1.45));
    double t = 0.0, intervalo = 0.07, forca = 1.0;
    while (t < 1.25) {
        const double f = rnd.entre(320, 720);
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
        t += intervalo * rnd.entre(0.7, 1.35);
        intervalo *= 1.16;
        forca *= rnd.entre(0.8, 0.98);
    }
    a.resize(amostras_em(1.45));
    return a;
}
