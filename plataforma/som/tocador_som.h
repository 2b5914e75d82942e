#pragma once
// Plays one cue at a time on a thread of its own: a new cue cuts off the one playing,
// nothing is queued or mixed, and the caller never waits for the device. A cut fades the
// old cue out over a few milliseconds rather than stopping it dead, which clicks.
#include "plataforma/som/saida_som.h"
#include "regras/midia/som_wav.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// How long the fade of a cut-off cue lasts.
inline constexpr int ms_esvai = 8;
// How much later than asked a cue that cuts another starts, on a sound card: what the device
// holds, half a slice on average before the player sees the request, then the fade. A cue
// timed against pictures allows for it.
inline constexpr int ms_atraso_corte = ms_fila_saida + 5 + ms_esvai;

class TocadorSom
{
public:
    using Fabrica = std::function<std::unique_ptr<SaidaSom>()>;

    // The output is made on the player's thread, at the first cue. When the device cannot
    // be opened, cues are silent and it is tried again only after `pausa` (opening it
    // reads the sound configuration, too much to repeat at every card on a machine
    // without sound).
    explicit TocadorSom(Fabrica fabrica, std::chrono::milliseconds pausa = std::chrono::seconds(3));
    // Fades out the cue playing and waits for the thread (what the device holds, and the fade).
    ~TocadorSom();
    TocadorSom(const TocadorSom &) = delete;
    TocadorSom &operator=(const TocadorSom &) = delete;

    void toca(std::shared_ptr<const SomWav> som);
    void para();

private:
    // A request taken by the thread: a newer cue (null to stop), and whether the player ends.
    struct Pedido
    {
        bool novo = false;
        bool fim = false;
        std::shared_ptr<const SomWav> som;
    };

    void roda();
    Pedido toca_aberto(SaidaSom &saida, std::shared_ptr<const SomWav> som, std::uint64_t &vista);
    bool mudou(std::uint64_t vista);
    Pedido pega(std::uint64_t &vista);
    void pede(std::shared_ptr<const SomWav> som);

    Fabrica fabrica;
    std::chrono::milliseconds pausa;
    std::mutex trava;
    std::condition_variable aviso;
    std::shared_ptr<const SomWav> pedido;
    std::uint64_t geracao = 0;  // one more at every request
    bool fim = false;
    std::thread linha;
};
