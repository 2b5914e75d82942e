#include "plataforma/som/saida_som.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <mutex>

namespace {

// The ALSA library is loaded when the player first opens the device, on its own thread:
// linked to the program, it cost every start-up about half a millisecond. Each function is
// looked up in the whole program first, so one that stands in for it (loaded ahead, as the
// tests' observer is) still takes its place. It stays loaded while an output holds it: when
// the device cannot be opened the player lets its output go, and the library goes with it
// (the machine has no sound to play; the next try loads it again).
struct Alsa {
    void *biblioteca = nullptr;
    decltype(&snd_lib_error_set_handler) lib_error_set_handler = nullptr;
    decltype(&snd_pcm_open) pcm_open = nullptr;
    decltype(&snd_pcm_set_params) pcm_set_params = nullptr;
    decltype(&snd_pcm_writei) pcm_writei = nullptr;
    decltype(&snd_pcm_recover) pcm_recover = nullptr;
    decltype(&snd_pcm_state) pcm_state = nullptr;
    decltype(&snd_pcm_start) pcm_start = nullptr;
    decltype(&snd_pcm_delay) pcm_delay = nullptr;
    decltype(&snd_pcm_drop) pcm_drop = nullptr;
    decltype(&snd_pcm_close) pcm_close = nullptr;
    // Optional: frees the configuration ALSA parsed at the first opening and keeps otherwise.
    decltype(&snd_config_update_free_global) config_update_free_global = nullptr;
};

template<class F>
bool procura(void *biblioteca, F &funcao, const char *nome)
{
    void *f = dlsym(RTLD_DEFAULT, nome);
    if (!f)
        f = dlsym(biblioteca, nome);
    funcao = reinterpret_cast<F>(f);
    return f != nullptr;
}

struct Carga {
    std::mutex trava;
    std::weak_ptr<const Alsa> em_uso;
    std::atomic<int> vezes{0};
};

// Never destroyed: the sound thread, joined only when the player's own static goes at exit,
// may still let the library go after statics made later than the player are gone.
Carga &carga()
{
    static Carga &c = *new Carga;
    return c;
}

void descarrega(const Alsa *a)
{
    const std::lock_guard<std::mutex> l(carga().trava);
    if (a->config_update_free_global)
        a->config_update_free_global();
    dlclose(a->biblioteca);
    delete a;
}

// The library's functions, or null when it is missing or incomplete (no sound then).
std::shared_ptr<const Alsa> alsa()
{
    Carga &c = carga();
    const std::lock_guard<std::mutex> l(c.trava);
    if (std::shared_ptr<const Alsa> a = c.em_uso.lock())
        return a;
    void *biblioteca = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca)
        return nullptr;
    auto a = std::make_unique<Alsa>();
    a->biblioteca = biblioteca;
    const bool completa = procura(biblioteca, a->lib_error_set_handler, "snd_lib_error_set_handler")
                          && procura(biblioteca, a->pcm_open, "snd_pcm_open")
                          && procura(biblioteca, a->pcm_set_params, "snd_pcm_set_params")
                          && procura(biblioteca, a->pcm_writei, "snd_pcm_writei")
                          && procura(biblioteca, a->pcm_recover, "snd_pcm_recover")
                          && procura(biblioteca, a->pcm_state, "snd_pcm_state")
                          && procura(biblioteca, a->pcm_start, "snd_pcm_start")
                          && procura(biblioteca, a->pcm_delay, "snd_pcm_delay")
                          && procura(biblioteca, a->pcm_drop, "snd_pcm_drop")
                          && procura(biblioteca, a->pcm_close, "snd_pcm_close");
    if (!completa) {
        dlclose(biblioteca);
        return nullptr;
    }
    procura(biblioteca, a->config_update_free_global, "snd_config_update_free_global");
    ++c.vezes;
    std::shared_ptr<const Alsa> p(a.release(), descarrega);
    c.em_uso = p;
    return p;
}

// ALSA prints its own complaints (no card, no configuration) on stderr; a game without
// sound is normal and says nothing.
void sem_mensagens(const char *, int, const char *, int, const char *, ...) {}

class SaidaAlsa final : public SaidaSom
{
public:
    SaidaAlsa() : a(alsa())
    {
        if (a)
            a->lib_error_set_handler(sem_mensagens);
    }
    ~SaidaAlsa() override { fecha(); }

    bool abre(int canais, int taxa, int bits) override
    {
        fecha();
        const snd_pcm_format_t formato = bits == 8    ? SND_PCM_FORMAT_U8
                                         : bits == 16 ? SND_PCM_FORMAT_S16_LE
                                         : bits == 24 ? SND_PCM_FORMAT_S24_3LE
                                                      : SND_PCM_FORMAT_S32_LE;
        if (!a || a->pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
            pcm = nullptr;
            return false;
        }
        if (a->pcm_set_params(pcm, formato, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(canais), unsigned(taxa),
                               1, unsigned(ms_fila_saida) * 1000)
            < 0) {
            fecha();
            return false;
        }
        bytes_por_quadro = std::size_t(canais) * std::size_t(bits / 8);
        return true;
    }

    bool escreve(const std::uint8_t *quadros, std::size_t n) override
    {
        while (pcm && n > 0) {
            const snd_pcm_sframes_t r = a->pcm_writei(pcm, quadros, snd_pcm_uframes_t(n));
            if (r == -EAGAIN)
                continue;
            if (r < 0) {
                if (a->pcm_recover(pcm, int(r), 1) < 0)
                    return false;
                continue;
            }
            quadros += std::size_t(r) * bytes_por_quadro;
            n -= std::size_t(r);
        }
        return pcm != nullptr;
    }

    void termina() override
    {
        // A cue shorter than the buffer never reached the start threshold.
        if (pcm && a->pcm_state(pcm) == SND_PCM_STATE_PREPARED)
            a->pcm_start(pcm);
    }

    std::size_t pendentes() override
    {
        snd_pcm_sframes_t atraso = 0;
        if (!pcm || a->pcm_state(pcm) != SND_PCM_STATE_RUNNING || a->pcm_delay(pcm, &atraso) < 0
            || atraso < 0)
            return 0;
        return std::size_t(atraso);
    }

    void corta() override
    {
        if (pcm)
            a->pcm_drop(pcm);
    }

    void fecha() override
    {
        if (pcm)
            a->pcm_close(pcm);
        pcm = nullptr;
    }

private:
    const std::shared_ptr<const Alsa> a;  // pcm is only ever set when this is not null
    snd_pcm_t *pcm = nullptr;
    std::size_t bytes_por_quadro = 1;
};

} // namespace

std::unique_ptr<SaidaSom> cria_saida_alsa()
{
    return std::make_unique<SaidaAlsa>();
}

bool alsa_carregada()
{
    const std::lock_guard<std::mutex> l(carga().trava);
    return !carga().em_uso.expired();
}

int alsa_cargas()
{
    return carga().vezes;
}
