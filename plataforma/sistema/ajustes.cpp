#include "plataforma/sistema/ajustes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ajustes {
namespace {

// Far more than the file ever holds: anything longer is not ours.
constexpr qsizetype maximo_bytes = 4096;

const QString chave_som = QStringLiteral("sound");
// The folder is kept percent-encoded, so a name with a newline or "=" stays one line.
const QString chave_fotos = QStringLiteral("pictures");
const QString chave_jogador2 = QStringLiteral("player2");

const struct {
    Nivel nivel;
    const char *nome;
} niveis[] = {{Nivel::facil, "easy"}, {Nivel::justo, "fair"}, {Nivel::afiado, "sharp"}};

// The file's bytes, or nothing when it is not a plain readable file of a sane size. Opened
// without waiting, so a pipe or a device put in its place cannot hold the game up.
std::optional<QByteArray> le_pequeno(const QString &caminho)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat st{};
    std::optional<QByteArray> lido;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maximo_bytes) {
        QByteArray dados(maximo_bytes + 1, Qt::Uninitialized);
        qsizetype total = 0;
        for (;;) {
            const ssize_t n = ::read(fd, dados.data() + total, std::size_t(dados.size() - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n == 0 && total <= maximo_bytes)
                    lido = dados.left(total);
                break;
            }
            total += n;
            if (total > maximo_bytes)
                break;  // grew while we read it
        }
    }
    ::close(fd);
    return lido;
}

// Makes the folder and those above it that are missing, each private to the user.
bool cria_pastas(const QString &pasta)
{
    if (QFileInfo(pasta).isDir())
        return true;
    const QString acima = QFileInfo(pasta).path();
    if (acima != pasta && !cria_pastas(acima))
        return false;
    return ::mkdir(QFile::encodeName(pasta).constData(), 0700) == 0 || QFileInfo(pasta).isDir();
}

// The file's "key=value" lines, in order; nothing when the file is missing or damaged
// (a line of any other shape, a NUL byte). Blank lines and "#" comments are skipped.
std::optional<QList<std::pair<QByteArray, QByteArray>>> le_linhas(const QString &caminho)
{
    const std::optional<QByteArray> dados = le_pequeno(caminho);
    if (!dados || dados->contains('\0'))
        return std::nullopt;
    QList<std::pair<QByteArray, QByteArray>> linhas;
    for (const QByteArray &bruta : dados->split('\n')) {
        const QByteArray linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith('#'))
            continue;
        const qsizetype igual = linha.indexOf('=');
        if (igual <= 0)
            return std::nullopt;
        linhas.append({linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
    }
    return linhas;
}

// Replaces the file by its sound line, then its other lines as they were (a damaged file's
// are lost) with `chave` set to `valor` (left out when empty).
bool grava(const QString &caminho, const QString &chave, const QByteArray &valor)
{
    if (!cria_pastas(QFileInfo(caminho).path()))
        return false;
    QByteArray texto = "# Twinfold's settings\n";
    bool posto = false;
    for (const auto &[k, v] : le_linhas(caminho).value_or(QList<std::pair<QByteArray, QByteArray>>())) {
        const bool esta = k == chave.toUtf8();
        if (esta && (posto || valor.isEmpty()))
            continue;
        texto += k + '=' + (esta ? valor : v) + '\n';
        posto |= esta;
    }
    if (!posto && !valor.isEmpty())
        texto += chave.toUtf8() + '=' + valor + '\n';
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(texto) == texto.size() && f.commit();
}

} // namespace

QString arquivo()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/twinfold/twinfold.conf"));
}

bool le_som_ligado(const QString &caminho)
{
    const std::optional<QByteArray> dados = le_pequeno(caminho);
    if (!dados || dados->contains('\0'))
        return true;
    // Text lines "key=value"; blank lines and "#" comments are skipped, other keys left for
    // later versions. A line of any other shape, or a sound that is neither "on" nor "off",
    // means the file is damaged: the default then.
    bool ligado = true;
    for (const QByteArray &bruta : dados->split('\n')) {
        const QByteArray linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith('#'))
            continue;
        const qsizetype igual = linha.indexOf('=');
        if (igual <= 0)
            return true;
        if (linha.left(igual).trimmed() != chave_som.toUtf8())
            continue;
        const QByteArray valor = linha.mid(igual + 1).trimmed();
        if (valor != "on" && valor != "off")
            return true;
        ligado = valor == "on";
    }
    return ligado;
}

bool grava_som_ligado(const QString &caminho, bool ligado)
{
    return grava(caminho, chave_som, ligado ? "on" : "off");
}

QString le_pasta_fotos(const QString &caminho)
{
    const auto linhas = le_linhas(caminho);
    if (!linhas)
        return {};
    QString pasta;
    for (const auto &[k, v] : *linhas)
        if (k == chave_fotos.toUtf8())
            pasta = QString::fromUtf8(QByteArray::fromPercentEncoding(v));
    // Only a plain absolute path is taken: anything else is a damaged line.
    if (pasta.contains(QChar(0)) || !pasta.startsWith(u'/') || pasta.size() > 4096)
        return {};
    return QDir::cleanPath(pasta);
}

bool grava_pasta_fotos(const QString &caminho, const QString &pasta)
{
    return grava(caminho, chave_fotos, pasta.toUtf8().toPercentEncoding("/"));
}

std::optional<Nivel> le_computador(const QString &caminho)
{
    const auto linhas = le_linhas(caminho);
    if (!linhas)
        return std::nullopt;
    std::optional<Nivel> nivel;
    for (const auto &[k, v] : *linhas) {
        if (k != chave_jogador2.toUtf8())
            continue;
        nivel.reset();
        for (const auto &n : niveis)
            if (v == n.nome)
                nivel = n.nivel;
    }
    return nivel;
}

bool grava_computador(const QString &caminho, std::optional<Nivel> nivel)
{
    QByteArray nome = "person";
    for (const auto &n : niveis)
        if (nivel == n.nivel)
            nome = n.nome;
    return grava(caminho, chave_jogador2, nome);
}

} // namespace ajustes
