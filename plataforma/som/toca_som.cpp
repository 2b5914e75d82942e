/*
 * Turns a cue's bare name into samples and hands them to one player, made on first use. The name
 * is resolved to a full path, the path looks up a cache of parsed files, and the shared samples go
 * to the player, which plays them on its own thread. Switch, cache, current path and player sit in
 * one state without a lock, so these calls belong on a single thread.
 */
#include "plataforma/som/toca_som.h"

#include "plataforma/som/tocador_som.h"
#include "plataforma/sistema/aplicacao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

struct Sons
{
    // One entry per file played: its samples, or null when it is not a playable WAV.
    QHash<QString, std::shared_ptr<const SomWav>> lidos;
    QString atual;
    TocadorSom::Fabrica fabrica = cria_saida_alsa;
    std::unique_ptr<TocadorSom> tocador;
    bool ligado = true;
};

Sons &sons()
{
    static Sons s;
    return s;
}

TocadorSom &tocador()
{
    Sons &s = sons();
    if (!s.tocador)
        s.tocador = std::make_unique<TocadorSom>(s.fabrica);
    return *s.tocador;
}

std::shared_ptr<const SomWav> carrega(const QString &caminho)
{
    Sons &s = sons();
    const auto it = s.lidos.constFind(caminho);
    if (it != s.lidos.constEnd())
        return *it;
    std::shared_ptr<const SomWav> som;
    if (std::optional<SomWav> lido = le_wav(QFile::encodeName(caminho).toStdString()))
        som = std::make_shared<const SomWav>(std::move(*lido));
    // Null is stored too: a file that could not be parsed is not read again, even if it is
    // replaced on disk later.
    s.lidos.insert(caminho, som);
    return som;
}

} // namespace

QString resolve_som(const QString &arquivo, const QString &dir_trabalho, const QString &dir_midia)
{
    // "." and ".." hold no separator, so they are refused by name.
    if (arquivo.isEmpty() || arquivo == QLatin1String(".") || arquivo == QLatin1String("..")
        || arquivo.contains(QLatin1Char('/')) || arquivo.contains(QLatin1Char('\\')))
        return {};
    for (const QString &dir : {dir_trabalho, dir_midia}) {
        if (dir.isEmpty())
            continue;
        const QString caminho = QDir(dir).absoluteFilePath(arquivo);
        if (QFileInfo(caminho).isFile())
            return caminho;
    }
    return {};
}

void toca_som(const std::string &arquivo)
{
    Sons &s = sons();
    if (!s.ligado)
        return;
    const QString caminho = resolve_som(QString::fromStdString(arquivo), QDir::currentPath(),
                                        Aplicacao::diretorio_midia());
    std::shared_ptr<const SomWav> som = caminho.isEmpty() ? nullptr : carrega(caminho);
    if (!som) {
        // Nothing playable by that name: the alert stands in, and it too silences the last cue.
        s.atual.clear();
        tocador().para();
        QApplication::beep();
        return;
    }
    // Set when the cue is asked for: it stays after the cue has played out, or when no device
    // opens.
    s.atual = caminho;
    tocador().toca(std::move(som));
}

void define_som_ligado(bool ligado)
{
    Sons &s = sons();
    s.ligado = ligado;
    // Only a player that exists is told: a game silenced from the start never makes one.
    if (!ligado && s.tocador) {
        s.atual.clear();
        s.tocador->para();
    }
}

bool som_ligado()
{
    return sons().ligado;
}

QString som_atual()
{
    return sons().atual;
}

std::shared_ptr<const SomWav> som_carregado(const QString &caminho)
{
    return sons().lidos.value(caminho);
}

void define_saida_som(std::function<std::unique_ptr<SaidaSom>()> fabrica)
{
    Sons &s = sons();
    // A player keeps the factory it was built with, so the old one has to go; this waits for its
    // thread. The next cue builds another.
    s.tocador.reset();
    s.fabrica = std::move(fabrica);
}
