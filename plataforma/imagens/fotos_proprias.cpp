/*
 * Makes sets of card faces from a folder of pictures on worker threads and hands them to the
 * picture store and the catalogue. le_pasta() starts a listing and a first set; nova_rodada() uses
 * up the waiting set through usa_rodada(), which at once starts the next. Results return as queued
 * calls to recebe_lista() and recebe_rodada() on the reader's thread, so its members need no lock.
 * A request number, raised by each trabalha(), tells current results from stale ones.
 */
#include "plataforma/imagens/fotos_proprias.h"

#include "plataforma/imagens/imagens.h"
#include "plataforma/imagens/leitura_fotos.h"
#include "regras/temas/catalogo.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int primeiras_na_aba = 6;
const QSize tamanho_cartao(80, 70);

QString nome_figura(int k)
{
    // Padded to two digits: 3 gives "proprio03".
    return QStringLiteral("proprio%1").arg(k, 2, 10, QLatin1Char('0'));
}

} // namespace

// What a worker shares with the reader: whether the reader is still there, and which
// request is the current one (a worker of an older one stops at its next step). The worker
// owns its copy, so a worker stuck on a dead mount outlives the reader harmlessly.
struct FotosProprias::Caixa
{
    QMutex trava;
    FotosProprias *dono = nullptr;
    std::atomic<std::uint64_t> geracao{0};

    bool atual(std::uint64_t g) const { return geracao.load() == g; }

    template <typename F>
    bool posta(std::uint64_t g, F &&f)
    {
        // Held across the check and the posting, so the destructor, which takes the same lock,
        // cannot remove the reader between them.
        QMutexLocker l(&trava);
        if (!dono || !atual(g))
            return false;
        QMetaObject::invokeMethod(dono, std::forward<F>(f), Qt::QueuedConnection);
        return true;
    }
};

FotosProprias &FotosProprias::instancia()
{
    static FotosProprias *unica = nullptr;
    if (!unica) {
        // The application deletes it as its child; the connection below clears the pointer so that
        // a later call does not use the dead object.
        unica = new FotosProprias(QCoreApplication::instance());
        QObject::connect(unica, &QObject::destroyed, [] { unica = nullptr; });
    }
    return *unica;
}

FotosProprias::FotosProprias(QObject *pai)
    : QObject(pai), m_caixa(std::make_shared<Caixa>())
{
    m_caixa->dono = this;
}

FotosProprias::~FotosProprias()
{
    // Workers still running find nobody to tell and stop at their next step.
    if (Caixa *c = m_caixa.get()) {
        QMutexLocker l(&c->trava);
        c->dono = nullptr;
        // No request gets this number, so atual() turns false for the workers still running.
        c->geracao.store(~std::uint64_t(0));
    }
}

void FotosProprias::le_pasta(const QString &pasta, qreal dpr)
{
    m_pasta = pasta;
    m_dpr = dpr > 0 ? dpr : 1.0;
    m_nomes.clear();
    m_primeiras.clear();
    m_rodada.clear();
    m_modificada = 0;
    m_estado = Estado::lendo;
    trabalha(true);
    emit mudou();
}

// One request to a worker thread: list the folder when asked or when it changed, then make a
// set of 27 faces from pictures drawn at random. Results come back through the event loop.
void FotosProprias::trabalha(bool listar)
{
    // Workers of earlier requests stop at their next check, and lists or sets they have already
    // queued are refused on arrival.
    const std::uint64_t g = ++m_geracao;
    m_caixa->geracao = g;
    m_fazendo = true;
    static const QStringList extensoes = leitura_fotos::extensoes();
    // The members go in as copies because the reader may change them while the thread runs.
    std::thread([caixa = m_caixa, g, listar, pasta = m_pasta, nomes = m_nomes, mod = m_modificada,
                 dpr = m_dpr]() mutable {
        if (listar || leitura_fotos::modificada(pasta) != mod) {
            const leitura_fotos::Lista l = leitura_fotos::lista(pasta, extensoes, [&](int vistos) {
                // A raw pointer is enough inside the queued calls: they run only while the reader
                // exists, and the reader holds the Caixa too.
                return caixa->posta(g, [vistos, c = caixa.get()] { emit c->dono->progresso(vistos); });
            });
            QList<QImage> primeiras;
            for (const QString &n : l.nomes) {
                if (primeiras.size() == primeiras_na_aba || !caixa->atual(g))
                    break;
                // Pictures that fail to load are passed over, so the row holds the first six that
                // load, not the first six names.
                if (QImage c = leitura_fotos::cartao(pasta, n, tamanho_cartao, dpr); !c.isNull())
                    primeiras.append(std::move(c));
            }
            caixa->posta(g, [g, l, primeiras, c = caixa.get()] {
                c->dono->recebe_lista(g, l.pasta_ok, l.nomes, l.modificada, primeiras);
            });
            // The set below is drawn from the fresh names without waiting for recebe_lista().
            nomes = l.nomes;
            mod = l.modificada;
        }
        if (nomes.size() < faces_por_tema)
            return;
        std::vector<int> ordem(std::size_t(nomes.size()));
        std::iota(ordem.begin(), ordem.end(), 0);
        // Walking a shuffled order draws without repeats and leaves spares: with 40 names and 2
        // damaged ones met on the way, the 27 faces come from 29 tries.
        std::shuffle(ordem.begin(), ordem.end(), std::mt19937(std::random_device{}()));
        QList<Face> faces;
        QStringList ruins;
        for (int i : ordem) {
            if (faces.size() == faces_por_tema || !caixa->atual(g))
                break;
            const QString &n = nomes[i];
            QImage c = leitura_fotos::cartao(pasta, n, tamanho_cartao, dpr);
            if (c.isNull())
                ruins.append(n);  // damaged or gone since the listing: skipped from now on
            else
                faces.append({std::move(c), leitura_fotos::nome_falado(n)});
        }
        // A set cut short by a newer request is dropped by posta(), so it cannot be taken for a
        // folder with too few pictures.
        caixa->posta(g, [g, faces, ruins, mod, c = caixa.get()] { c->dono->recebe_rodada(g, faces, ruins, mod); });
    }).detach();
}

void FotosProprias::recebe_lista(std::uint64_t geracao, bool ok, const QStringList &nomes,
                                 qint64 modificada, const QList<QImage> &primeiras)
{
    if (geracao != m_geracao)
        return;
    m_nomes = nomes;
    m_modificada = modificada;
    m_primeiras = primeiras;
    // The worker makes no set from too short a list, so the work ends here; with enough names
    // m_fazendo stays true until recebe_rodada().
    if (!ok || nomes.size() < faces_por_tema) {
        m_estado = ok ? Estado::poucas : Estado::perdida;
        m_rodada.clear();
        m_fazendo = false;
    }
    emit mudou();
}

void FotosProprias::recebe_rodada(std::uint64_t geracao, const QList<Face> &faces,
                                  const QStringList &ruins, qint64 modificada_vista)
{
    if (geracao != m_geracao)
        return;
    m_fazendo = false;
    m_modificada = modificada_vista;
    // Left out of later draws until the folder is listed again.
    for (const QString &r : ruins)
        m_nomes.removeAll(r);
    if (faces.size() < faces_por_tema) {
        m_estado = Estado::poucas;
        m_rodada.clear();
    } else {
        m_estado = Estado::pronta;
        m_rodada = faces;
    }
    emit mudou();
}

bool FotosProprias::usa_rodada()
{
    if (!rodada_pronta())
        return false;
    std::vector<std::string> figuras, nomes;
    for (int k = 0; k < faces_por_tema; ++k) {
        imagens::define_propria(nome_figura(k), m_rodada[k].imagem);
        figuras.push_back(nome_figura(k).toStdString());
        nomes.push_back(m_rodada[k].nome_falado.toStdString());
    }
    define_tema_proprio(figuras, nomes);
    // Emptied before the next request, so rodada_pronta() is false until the new set arrives.
    m_rodada.clear();
    trabalha(false);
    return true;
}

bool FotosProprias::nova_rodada(qreal dpr)
{
    if (dpr > 0)
        m_dpr = dpr;
    if (m_estado == Estado::poucas || m_estado == Estado::perdida || m_estado == Estado::sem_pasta)
        return false;
    // With no set waiting but one being made, nothing is started: the theme keeps its current
    // faces for this deal and the answer is still true.
    if (!usa_rodada() && !m_fazendo)
        trabalha(false);
    return true;
}
