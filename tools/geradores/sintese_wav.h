#pragma once
// Small sound synthesis kit for the game's cues: sample buffers, a seeded
// noise source, biquad filters, envelopes and a 16-bit PCM WAV writer.
// Everything is deterministic, so every build writes the same files.
#include <cstdint>
#include <string>
#include <vector>

constexpr int taxa_amostragem = 44100;

using Amostras = std::vector<double>;

inline size_t amostras_em(double segundos) { return size_t(segundos * taxa_amostragem + 0.5); }

// xorshift64*: tiny, fast and the same on every platform.
class Aleatorio
{
public:
    explicit Aleatorio(uint64_t semente) : estado(semente ? semente : 0x9e3779b97f4a7c15ull) {}
    double uniforme();                          // [0, 1)
    double entre(double a, double b) { return a + (b - a) * uniforme(); }
    double ruido() { return 2.0 * uniforme() - 1.0; }  // white noise in [-1, 1)

private:
    uint64_t estado;
};

// RBJ cookbook biquad; coefficients may be changed between samples for sweeps.
class Biquad
{
public:
    enum Tipo { passa_baixa, passa_alta, passa_banda };
    Biquad(Tipo tipo, double frequencia, double q) : tipo(tipo) { ajusta(frequencia, q); }
    void ajusta(double frequencia, double q);
    double processa(double x);

private:
    Tipo tipo;
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Adds `fonte` times `ganho` into `destino` from sample `inicio`, growing it.
void mistura(Amostras &destino, const Amostras &fonte, size_t inicio, double ganho = 1.0);

// Attack-then-exponential-decay envelope value at time t (seconds).
double envelope_ad(double t, double ataque, double tau);

// How a cue's loudness is read: gated over the whole cue, as for any
// programme, or over its loudest 400 ms, for a cue shorter than one gating block.
enum class Medida { integrada, momentanea_max };

// Puts raised-cosine fades on both ends, so the cue neither starts nor stops
// with a click, then scales it until its loudness reads `alvo_lufs`. Throws
// std::runtime_error when the cue cannot be read, or when its true peak would
// then pass `teto_dbtp`.
void finaliza(Amostras &a, double fade_entrada, double fade_saida, Medida medida, double alvo_lufs,
              double teto_dbtp);

// 16-bit PCM mono, canonical 44-byte header. Throws std::runtime_error on failure.
void escreve_wav(const std::string &caminho, const Amostras &a);
