// The settings file: any bytes read as the defaults or as sane settings, never a crash; the
// folder read back is empty or a clean absolute path; a folder saved over any file reads back
// as saved, and keeps the sound switch of a file that was sound.
#include "plataforma/sistema/ajustes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

[[noreturn]] void falha(const char *o_que)
{
    std::fprintf(stderr, "fuzz_ajustes: %s\n", o_que);
    std::abort();
}

// In memory where the system has it: every input is written and saved (with its flush).
const QString &pasta()
{
    static const QString p = (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                             + QStringLiteral("/fuzz_ajustes_%1").arg(::getpid());
    return p;
}

const QString &arquivo()
{
    static const QString caminho = pasta() + QStringLiteral("/twinfold.conf");
    return caminho;
}

void escreve(const uint8_t *dados, size_t tamanho)
{
    QDir().mkpath(pasta());
    QFile f(arquivo());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        falha("cannot write the input");
    f.write(reinterpret_cast<const char *>(dados), qint64(tamanho));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    escreve(dados, tamanho);
    const bool som = ajustes::le_som_ligado(arquivo());
    const QString pasta = ajustes::le_pasta_fotos(arquivo());
    if (!pasta.isEmpty() && (!pasta.startsWith(u'/') || pasta != QDir::cleanPath(pasta) || pasta.contains(QChar(0))))
        falha("the folder read is not a clean absolute path");
    if (ajustes::le_pasta_fotos(arquivo()) != pasta || ajustes::le_som_ligado(arquivo()) != som)
        falha("the same file read two ways");

    // The input's first line as a folder, whatever its bytes: saved, it reads back as saved.
    const QByteArray bruto(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    const QString nova = QDir::cleanPath(QStringLiteral("/fotos/") + QString::fromUtf8(bruto.left(64)).remove(QChar(0)));
    if (!ajustes::grava_pasta_fotos(arquivo(), nova))
        falha("the folder could not be saved");
    if (ajustes::le_pasta_fotos(arquivo()) != nova)
        falha("a saved folder did not read back");
    if (ajustes::le_som_ligado(arquivo()) != som)
        falha("saving the folder changed the sound switch");
    return 0;
}
