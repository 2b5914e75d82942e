#include "plataforma/som/tocador_som.h"

#include "plataforma/som/desvanece.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

bool tocavel(const std::shared_ptr<const SomWav> &som)
{
    return som && !som->amostras.empty();
}

bool mesmo_formato(const SomWav &a, const SomWav &b)
{
    return a.canais == b.canais && a.taxa == b.taxa && a.bits == b.bits;
}

// How long to wait for the device to play out what it holds: what it says, and some slack.
// One that never says it is empty is cut after a second.
std::chrono::milliseconds prazo(std::size_t pendentes, int taxa)
{
    const auto ms = std::chrono::milliseconds(std::int64_t(pendentes) * 1000 / std::max(1, taxa) + 100);
    return std::min(ms, std::chrono::milliseconds(1000));
}

} // namespace

TocadorSom::TocadorSom(Fabrica f, std::chrono::milliseconds p) : fabrica(std::move(f)), pausa(p) {}

TocadorSom::~TocadorSom()
{
    {
        const std::lock_guard<std::mutex> l(trava);
        fim = true;
    }
    aviso.notify_all();
    if (linha.joinable())
        linha.join();
}

void TocadorSom::toca(std::shared_ptr<const SomWav> som)
{
    pede(std::move(som));
}

void TocadorSom::para()
{
    pede(nullptr);
}

void TocadorSom::pede(std::shared_ptr<const SomWav> som)
{
    {
        const std::lock_guard<std::mutex> l(trava);
        pedido = std::move(som);
        ++geracao;
        if (!linha.joinable())
            linha = std::thread([this] { roda(); });
    }
    aviso.notify_all();
}

bool TocadorSom::mudou(std::uint64_t vista)
{
    const std::lock_guard<std::mutex> l(trava);
    return fim || geracao != vista;
}

TocadorSom::Pedido TocadorSom::pega(std::uint64_t &vista)
{
    const std::lock_guard<std::mutex> l(trava);
    Pedido p;
    p.fim = fim;
    if (geracao != vista) {
        p.novo = true;
        vista = geracao;
        p.som = std::move(pedido);
    }
    return p;
}

void TocadorSom::roda()
{
    std::unique_ptr<SaidaSom> saida;
    std::uint64_t vista = 0;
    std::optional<std::chrono::steady_clock::time_point> falhou_em;  // last failed opening
    Pedido p;  // the request to serve next
    for (;;) {
        if (!p.novo && !p.fim) {
            {
                std::unique_lock<std::mutex> l(trava);
                aviso.wait(l, [&] { return fim || geracao != vista; });
            }
            p = pega(vista);
        }
        if (p.fim)
            return;
        const std::shared_ptr<const SomWav> som = std::move(p.som);
        p = {};
        if (!tocavel(som))
            continue;
        const auto agora = std::chrono::steady_clock::now();
        if (falhou_em && agora - *falhou_em < pausa)
            continue;  // no sound device a moment ago: silent
        if (!saida && fabrica)
            saida = fabrica();
        if (!saida || !saida->abre(som->canais, som->taxa, som->bits)) {
            // No sound device: the cue is silent, and nothing of the output is kept until
            // the next try makes a new one.
            falhou_em = agora;
            saida.reset();
            continue;
        }
        falhou_em.reset();
        p = toca_aberto(*saida, som, vista);
        saida->fecha();
    }
}

// Plays `som` on the open device, then every cue of the same format that cuts in, in the
// same stream (the device is not opened again). Returns the request that ended it.
TocadorSom::Pedido TocadorSom::toca_aberto(SaidaSom &saida, std::shared_ptr<const SomWav> som,
                                           std::uint64_t &vista)
{
    for (;;) {
        // Written in slices of 10 ms, so a newer cue cuts in within one slice.
        const std::size_t bpq = som->bytes_por_quadro(), total = som->quadros();
        const std::size_t fatia = std::max<std::size_t>(1, std::size_t(som->taxa) / 100);
        std::size_t feito = 0;
        while (feito < total && !mudou(vista)) {
            const std::size_t n = std::min(fatia, total - feito);
            if (!saida.escreve(som->amostras.data() + feito * bpq, n)) {
                saida.corta();  // a device fault: the rest of the cue is lost
                return {};
            }
            feito += n;
        }
        if (feito < total) {
            // Cut off: what the device holds plays on, then a short fade to silence.
            const std::vector<std::uint8_t> fim_suave =
                desvanece(*som, feito, std::max<std::size_t>(1, std::size_t(som->taxa) * ms_esvai / 1000));
            if (!saida.escreve(fim_suave.data(), fim_suave.size() / bpq)) {
                saida.corta();
                return {};
            }
        }
        saida.termina();

        // A newer cue of the same format follows at once; any other request waits until
        // what the device holds has played out, so nothing audible is dropped.
        Pedido seguinte;
        const auto limite = std::chrono::steady_clock::now() + prazo(saida.pendentes(), som->taxa);
        for (;;) {
            Pedido p = pega(vista);
            seguinte.fim = p.fim;
            if (p.novo) {
                seguinte.novo = true;
                seguinte.som = std::move(p.som);
            }
            if (!seguinte.fim && tocavel(seguinte.som) && mesmo_formato(*seguinte.som, *som))
                break;
            if (saida.pendentes() == 0)
                return seguinte;
            if (std::chrono::steady_clock::now() >= limite) {
                saida.corta();
                return seguinte;
            }
            std::unique_lock<std::mutex> l(trava);
            aviso.wait_for(l, std::chrono::milliseconds(5), [&] { return fim || geracao != vista; });
        }
        som = std::move(seguinte.som);
    }
}
