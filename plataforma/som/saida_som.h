#pragma once
// Where the cue player sends samples: the sound card, or a stand-in in tests.
#include <cstddef>
#include <cstdint>
#include <memory>

// How far ahead of the listener the device is kept filled: a cue that cuts another is heard
// this much later (what it holds plays out first, then the fade), and a busy machine has this
// long to write more before the sound breaks up.
inline constexpr int ms_fila_saida = 50;

class SaidaSom
{
public:
    virtual ~SaidaSom() = default;
    // Gets the device ready for this format; false when there is none or it refuses.
    virtual bool abre(int canais, int taxa, int bits) = 0;
    // Queues `n` frames, waiting while the device's buffer is full; false on a device fault.
    virtual bool escreve(const std::uint8_t *quadros, std::size_t n) = 0;
    // Every frame is written: what is queued plays out.
    virtual void termina() = 0;
    // Frames queued and not yet heard.
    virtual std::size_t pendentes() = 0;
    // Drops what is queued, at once.
    virtual void corta() = 0;
    virtual void fecha() = 0;
};

// The desktop's default sound device through ALSA. Its library is loaded while some output
// made here exists.
std::unique_ptr<SaidaSom> cria_saida_alsa();

// For tests: whether ALSA's library is loaded now, and how many times it has been loaded.
bool alsa_carregada();
int alsa_cargas();
