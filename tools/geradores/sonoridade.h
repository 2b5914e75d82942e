#pragma once
// Loudness of a mono sound as broadcast meters read it (ITU-R BS.1770: K-weighting,
// 400 ms blocks, the absolute and relative gates) and its true peak (the peak of the
// waveform between samples, found by 4x oversampling). The synthesiser sets the cues'
// levels with it and the tests check the written files with it; standard C++ only.
#include <vector>

struct Sonoridade
{
    double integrada;         // LUFS, gated; -inf when no block passes the gates
    double momentanea_max;    // LUFS, loudest 400 ms window (silence around the sound)
    double curto_prazo_max;   // LUFS, loudest 3 s window (silence around the sound)
    double pico_real;         // dBTP
};

// `amostras` in [-1, 1] at `taxa` samples per second.
Sonoridade mede_sonoridade(const std::vector<double> &amostras, int taxa);

double pico_real_dbtp(const std::vector<double> &amostras);

// For each sample i, the largest |value| of the waveform from i up to sample i + 1.
std::vector<double> picos_reais(const std::vector<double> &amostras);
