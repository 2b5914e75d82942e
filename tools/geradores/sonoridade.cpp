#include "sonoridade.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double menos_infinito = -std::numeric_limits<double>::infinity();

// One second-order section, direct form I.
struct Secao
{
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double processa(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
};

// The two stages of the K-weighting (a high shelf of about +4 dB above 1.5 kHz for the
// head, then a high-pass near 38 Hz), worked out for any rate from their analogue
// prototypes, so 44.1 kHz gets the same curve the standard tabulates for 48 kHz.
Secao prateleira(int taxa)
{
    const double f0 = 1681.974450955533, ganho_db = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / taxa);
    const double vh = std::pow(10.0, ganho_db / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Secao passa_alta(int taxa)
{
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / taxa);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double lufs(double media_quadrados)
{
    return media_quadrados > 0 ? -0.691 + 10.0 * std::log10(media_quadrados) : menos_infinito;
}

// Sums of the K-weighted squares: soma[i] holds samples 0..i-1.
std::vector<double> somas_ponderadas(const std::vector<double> &a, int taxa)
{
    Secao s1 = prateleira(taxa), s2 = passa_alta(taxa);
    std::vector<double> soma(a.size() + 1, 0.0);
    for (size_t i = 0; i < a.size(); ++i) {
        const double y = s2.processa(s1.processa(a[i]));
        soma[i + 1] = soma[i] + y * y;
    }
    return soma;
}

// Loudest window of `janela` samples sliding in steps of 10 ms over the sound with
// silence on both sides, so a sound shorter than the window still reads.
double janela_maxima(const std::vector<double> &soma, size_t janela, size_t passo)
{
    const long n = long(soma.size()) - 1, w = long(janela);
    double maior = 0;
    for (long inicio = -w + long(passo); inicio < n; inicio += long(passo)) {
        const long a = std::clamp(inicio, 0L, n), b = std::clamp(inicio + w, 0L, n);
        maior = std::max(maior, (soma[size_t(b)] - soma[size_t(a)]) / double(w));
    }
    return lufs(maior);
}

// Gated loudness over the 400 ms blocks that lie inside the sound, 100 ms apart.
double integrada(const std::vector<double> &soma, int taxa)
{
    const size_t n = soma.size() - 1, bloco = size_t(0.4 * taxa), passo = size_t(0.1 * taxa);
    std::vector<double> blocos;
    for (size_t i = 0; i + bloco <= n; i += passo)
        blocos.push_back((soma[i + bloco] - soma[i]) / double(bloco));
    const auto media_acima = [&](double limiar) {
        double total = 0;
        size_t conta = 0;
        for (double z : blocos)
            if (lufs(z) > limiar) {
                total += z;
                ++conta;
            }
        return conta ? total / double(conta) : 0.0;
    };
    const double absoluta = media_acima(-70.0);
    if (absoluta <= 0)
        return menos_infinito;
    return lufs(media_acima(lufs(absoluta) - 10.0));
}

double bessel_i0(double x)
{
    double soma = 1, termo = 1;
    for (int k = 1; k < 40; ++k) {
        termo *= (x / (2 * k)) * (x / (2 * k));
        soma += termo;
    }
    return soma;
}

} // namespace

std::vector<double> picos_reais(const std::vector<double> &a)
{
    // Each in-between point (a quarter, a half, three quarters of a sample on) is
    // interpolated with a Kaiser-windowed sinc, 48 taps a phase.
    constexpr int lado = 24, fases = 4;
    constexpr double beta = 8.0;
    double h[fases][2 * lado];
    for (int f = 1; f < fases; ++f)
        for (int m = -lado + 1; m <= lado; ++m) {
            const double t = double(f) / fases - m;  // distance from sample n+m to the point
            const double u = t / (lado + 0.5);
            const double janela = std::abs(u) < 1 ? bessel_i0(beta * std::sqrt(1 - u * u)) / bessel_i0(beta) : 0.0;
            h[f][m + lado - 1] = janela * std::sin(M_PI * t) / (M_PI * t);
        }
    const long n = long(a.size());
    std::vector<double> picos(a.size());
    for (long i = 0; i < n; ++i) {
        double pico = std::abs(a[size_t(i)]);
        for (int f = 1; f < fases; ++f) {
            double v = 0;
            for (int m = -lado + 1; m <= lado; ++m)
                if (i + m >= 0 && i + m < n)
                    v += a[size_t(i + m)] * h[f][m + lado - 1];
            pico = std::max(pico, std::abs(v));
        }
        picos[size_t(i)] = pico;
    }
    return picos;
}

double pico_real_dbtp(const std::vector<double> &a)
{
    const std::vector<double> picos = picos_reais(a);
    const double pico = picos.empty() ? 0.0 : *std::max_element(picos.begin(), picos.end());
    return pico > 0 ? 20.0 * std::log10(pico) : menos_infinito;
}

Sonoridade mede_sonoridade(const std::vector<double> &amostras, int taxa)
{
    const std::vector<double> soma = somas_ponderadas(amostras, taxa);
    const size_t passo = size_t(std::max(1, taxa / 100));
    return {integrada(soma, taxa), janela_maxima(soma, size_t(0.4 * taxa), passo),
            janela_maxima(soma, size_t(3 * taxa), passo), pico_real_dbtp(amostras)};
}
