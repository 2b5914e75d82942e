/*
 * Plays PCM frames on ALSA's default device, behind the SaidaSom interface. A successful abre
 * fixes the format and the frame size by which escreve steps through the caller's bytes. The
 * methods share one handle, null while closed, and test it before use, so calls on a closed output
 * do nothing harmful.
 */
#include "media/saida_som.h"

#include <alsa/asoundlib.h>

#include <cerrno>

namespace {

// ALSA prints its own complaints (no card, no configuration) on stderr; a game without
// sound is normal and says nothing.
void sem_mensagens(const char *, int, const char *, int, const char *, ...) {}

class SaidaAlsa final : public SaidaSom
{
public:
    SaidaAlsa() { snd_lib_error_set_handler(sem_mensagens); }
    ~SaidaAlsa() override { fecha(); }

    bool abre(int canais, int taxa, int bits) override
    {
        fecha();
        const snd_pcm_format_t formato = bits == 8    ? SND_PCM_FORMAT_U8
                                         : bits == 16 ? SND_PCM_FORMAT_S16_LE
                                         : bits == 24 ? SND_PCM_FORMAT_S24_3LE
                                                      : SND_PCM_FORMAT_S32_LE;
        if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
            pcm = nullptr;
            return false;
        }
        // A tenth of a second of buffer: a newer cue is heard almost at once.
        if (snd_pcm_set_params(pcm, formato, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(canais), unsigned(taxa),
                               1, 100000)
            < 0) {
            fecha();
            return false;
        }
        // Counts bytes across all channels: 16-bit stereo gives 2 x 2 = 4, packed 24-bit stereo 2
        // x 3 = 6.
        bytes_por_quadro = std::size_t(canais) * std::size_t(bits / 8);
        return true;
    }

    bool escreve(const std::uint8_t *quadros, std::size_t n) override
    {
        while (pcm && n > 0) {
            // n counts frames, not bytes. The call may take fewer than asked, so the loop advances
            // by what was accepted.
            const snd_pcm_sframes_t r = snd_pcm_writei(pcm, quadros, snd_pcm_uframes_t(n));
            if (r == -EAGAIN)
                continue;
            // After an underrun or a suspend, recovery prepares the stream again and the same
            // frames are retried; an error it cannot clear ends the write.
            if (r < 0) {
                if (snd_pcm_recover(pcm, int(r), 1) < 0)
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
        if (pcm && snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED)
            snd_pcm_start(pcm);
    }

    std::size_t pendentes() override
    {
        snd_pcm_sframes_t atraso = 0;
        // Frames queued but not started count as 0, so a short cue shows here only after termina.
        if (!pcm || snd_pcm_state(pcm) != SND_PCM_STATE_RUNNING || snd_pcm_delay(pcm, &atraso) < 0 || atraso < 0)
            return 0;
        return std::size_t(atraso);
    }

    void corta() override
    {
        if (pcm)
            snd_pcm_drop(pcm);
    }

    void fecha() override
    {
        if (pcm)
            snd_pcm_close(pcm);
        pcm = nullptr;
    }

private:
    snd_pcm_t *pcm = nullptr;
    std::size_t bytes_por_quadro = 1;
};

} // namespace

std::unique_ptr<SaidaSom> cria_saida_alsa()
{
    return std::make_unique<SaidaAlsa>();
}
