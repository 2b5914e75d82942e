#include "sintese_wav.h"

#include "sonoridade.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

double Aleatorio::uniforme()
{
    estado ^= estado >> 12;
    estado ^= estado << 25;
    estado ^= estado >> 27;
    return double((estado * 0x2545f4914f6cdd1dull) >> 11) / double(1ull << 53);
}

void Biquad::ajusta(double frequencia, double q)
{
    const double w = 2.0 * M_PI * std::clamp(frequencia, 10.0, taxa_amostragem * 0.45) / taxa_amostragem;
    const double alfa = std::sin(w) / (2.0 * q), c = std::cos(w);
    double n0, n1, n2;
    switch (tipo) {
    case passa_baixa: n0 = (1 - c) / 2; n1 = 1 - c; n2 = (1 - c) / 2; break;
    case passa_alta:  n0 = (1 + c) / 2; n1 = -(1 + c); n2 = (1 + c) / 2; break;
    default:          n0 = alfa; n1 = 0; n2 = -alfa; break;  // band-pass, 0 dB peak
    }
    const double a0 = 1 + alfa;
    b0 = n0 / a0; b1 = n1 / a0; b2 = n2 / a0;
    a1 = -2 * c / a0; a2 = (1 - alfa) / a0;
}

double Biquad::processa(double x)
{
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    return y;
}

void mistura(Amostras &destino, const Amostras &fonte, size_t inicio, double ganho)
{
    if (destino.size() < inicio + fonte.size())
        destino.resize(inicio + fonte.size(), 0.0);
    for (size_t i = 0; i < fonte.size(); ++i)
        destino[inicio + i] += ganho * fonte[i];
}

double envelope_ad(double t, double ataque, double tau)
{
    if (t < 0)
        return 0;
    if (t < ataque)
        return t / ataque;
    return std::exp(-(t - ataque) / tau);
}

namespace {

// Pulls the true peaks over `teto` (linear) down, with a gain that closes over
// the 2 ms before each (a look-ahead, so the peak itself is never clipped) and
// opens again over about 50 ms. Only the few transients over the line change.
void limita(Amostras &a, double teto)
{
    const std::vector<double> picos = picos_reais(a);
    const size_t n = a.size(), l = std::max<size_t>(1, amostras_em(0.002));
    std::vector<double> pedido(n);
    for (size_t i = 0; i < n; ++i)
        pedido[i] = picos[i] > teto ? teto / picos[i] : 1.0;
    // The deepest cut asked for within the look-ahead, averaged over the same
    // span: smooth, and at each peak at least as deep as that peak asks.
    std::vector<double> fundo(n);
    for (size_t i = 0; i < n; ++i)
        fundo[i] = *std::min_element(pedido.begin() + long(i), pedido.begin() + long(std::min(n, i + l)));
    const double abre = 1.0 - std::exp(-1.0 / (0.05 * taxa_amostragem));
    double soma = double(l), ganho = 1.0;  // the window starts on l samples of no cut
    for (size_t i = 0; i < n; ++i) {
        soma += fundo[i] - (i >= l ? fundo[i - l] : 1.0);
        ganho = std::min(soma / double(l), ganho + (1.0 - ganho) * abre);
        a[i] *= ganho;
    }
}

} // namespace

void finaliza(Amostras &a, double fade_entrada, double fade_saida, Medida medida, double alvo_lufs,
              double teto_dbtp)
{
    const size_t ne = std::min(a.size(), amostras_em(fade_entrada));
    for (size_t i = 0; i < ne; ++i)
        a[i] *= 0.5 - 0.5 * std::cos(M_PI * double(i) / double(ne));
    const size_t ns = std::min(a.size(), amostras_em(fade_saida));
    for (size_t i = 0; i < ns; ++i)
        a[a.size() - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * double(i) / double(ns));

    // Set the loudness; where a transient then passes the ceiling, limit it and
    // set the loudness again, until both hold (a few rounds at most).
    for (int volta = 0; volta < 12; ++volta) {
        const Sonoridade s = mede_sonoridade(a, taxa_amostragem);
        const double lido = medida == Medida::integrada ? s.integrada : s.momentanea_max;
        if (!std::isfinite(lido))
            throw std::runtime_error("a cue too quiet or too short to measure");
        const double ganho_db = alvo_lufs - lido, ganho = std::pow(10.0, ganho_db / 20.0);
        for (double &v : a)
            v *= ganho;
        if (s.pico_real + ganho_db <= teto_dbtp)
            return;
        limita(a, std::pow(10.0, (teto_dbtp - 0.1) / 20.0));
    }
    throw std::runtime_error("no level meets both the loudness and the true peak ceiling");
}

namespace {
void poe_u32(std::string &s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s.push_back(char((v >> (8 * i)) & 0xff));
}
void poe_u16(std::string &s, uint16_t v)
{
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
}
} // namespace

void escreve_wav(const std::string &caminho, const Amostras &a)
{
    const uint32_t bytes_dados = uint32_t(a.size() * 2);
    std::string s;
    s.reserve(44 + bytes_dados);
    s += "RIFF";
    poe_u32(s, 36 + bytes_dados);
    s += "WAVEfmt ";
    poe_u32(s, 16);
    poe_u16(s, 1);                       // PCM
    poe_u16(s, 1);                       // mono
    poe_u32(s, taxa_amostragem);
    poe_u32(s, taxa_amostragem * 2);     // bytes per second
    poe_u16(s, 2);                       // block align
    poe_u16(s, 16);                      // bits per sample
    s += "data";
    poe_u32(s, bytes_dados);
    for (double v : a) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        poe_u16(s, uint16_t(int16_t(q)));
    }
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(s.data(), std::streamsize(s.size()));
    if (!f)
        throw std::runtime_error("cannot write " + caminho);
}
