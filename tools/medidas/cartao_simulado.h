#pragma once
// A sound card simulated in this process, for measuring what the cue player makes heard.
// cartao_simulado.cpp defines ALSA's snd_pcm_* playback functions; a program that exports
// them (or a library preloaded into one) has its ALSA output play here instead. The card
// takes 16-bit mono, keeps a queue of the latency asked for, plays it in real time from
// the moment it starts and stops when it runs dry (an underrun), as hardware does; every
// frame it plays is laid on one timeline, silence between streams.
#include <vector>

namespace cartao_simulado {

// Clears the timeline; its clock starts now.
void zera();
// Seconds on the timeline's clock.
double agora();
// Everything heard so far, at the rate of the last stream (44100 before any).
std::vector<double> ouvido();
int taxa();

} // namespace cartao_simulado
