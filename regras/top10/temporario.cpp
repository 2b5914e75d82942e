#include "regras/top10/temporario.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string nome_de(const std::string &caminho)
{
    const auto barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// Temporary files are named ".top10.dat.gravando-XXXXXX" beside the target: a name no player
// gives a copy of the scores, so clearing stale ones can never take one.
constexpr char marca_temporario[] = ".gravando-";
constexpr std::size_t letras_sufixo = 6;
constexpr char alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string prefixo_temporario(const std::string &alvo)
{
    return "." + nome_de(alvo) + marca_temporario;
}

std::string nome_temporario(const std::string &alvo)
{
    // Unique enough with O_EXCL behind it: the clock, the process and a counter, mixed.
    static std::uint64_t contador = 0;
    timespec agora{};
    ::clock_gettime(CLOCK_REALTIME, &agora);
    std::uint64_t x = std::uint64_t(agora.tv_nsec) ^ (std::uint64_t(agora.tv_sec) << 30)
                      ^ (std::uint64_t(::getpid()) << 20) ^ (++contador * 0x9E3779B97F4A7C15ull);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    std::string sufixo;
    for (std::size_t i = 0; i < letras_sufixo; ++i, x /= 62)
        sufixo += alfabeto[x % 62];
    return pasta_de(alvo) + prefixo_temporario(alvo) + sufixo;
}

bool e_temporario(const std::string &entrada, const std::string &prefixo)
{
    if (entrada.size() != prefixo.size() + letras_sufixo || entrada.compare(0, prefixo.size(), prefixo) != 0)
        return false;
    return entrada.find_first_not_of(alfabeto, prefixo.size()) == std::string::npos;
}

std::string proprio(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

std::string pasta_de(const std::string &caminho)
{
    const auto barra = caminho.find_last_of('/');
    return barra == std::string::npos ? std::string() : caminho.substr(0, barra + 1);
}

std::string pasta_para_abrir(const std::string &caminho)
{
    const std::string p = pasta_de(caminho);
    return p.empty() ? std::string(".") : p;
}

Temporario::~Temporario()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_nome.empty())
        ::unlink(m_nome.c_str());
}

bool Temporario::cria(bool anonimo)
{
    if (anonimo) {
        // Mode 0666 less the umask, as any new file gets.
        m_fd = ::open(pasta_para_abrir(m_alvo).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            return true;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
    }
    return cria_nomeado();
}

bool Temporario::cria_nomeado()
{
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = nome_temporario(m_alvo);
        m_fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_nome = std::move(nome);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool Temporario::recria_nomeado()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_nome.empty())
        ::unlink(m_nome.c_str());
    m_nome.clear();
    return cria_nomeado();
}

// Gives the finished unnamed file a temporary name, for the rename that replaces the target.
bool Temporario::da_nome()
{
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = nome_temporario(m_alvo);
        if (::linkat(AT_FDCWD, proprio(m_fd).c_str(), AT_FDCWD, nome.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_nome = std::move(nome);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool Temporario::substitui()
{
    if (m_nome.empty() && !da_nome())
        return false;
    if (::rename(m_nome.c_str(), m_alvo.c_str()) != 0)
        return false;
    m_nome.clear();
    return true;
}

bool Temporario::liga_se_ausente()
{
    // The unnamed file goes straight to the target's name: it is never seen by another.
    if (m_nome.empty())
        return ::linkat(AT_FDCWD, proprio(m_fd).c_str(), AT_FDCWD, m_alvo.c_str(), AT_SYMLINK_FOLLOW) == 0;
    if (::link(m_nome.c_str(), m_alvo.c_str()) != 0) {
        // A file system without hard links only has the rename, which would replace a first
        // save that another game made meanwhile.
        if (errno != EPERM && errno != EOPNOTSUPP)
            return false;
        return substitui();
    }
    ::unlink(m_nome.c_str());
    m_nome.clear();
    return true;
}

void apaga_temporarios_velhos(int pasta_fd, const std::string &alvo)
{
    // fdopendir takes the descriptor it is given: a copy, so the caller's stays open.
    const int copia = ::fcntl(pasta_fd, F_DUPFD_CLOEXEC, 0);
    if (copia < 0)
        return;
    DIR *pasta = ::fdopendir(copia);
    if (!pasta) {
        ::close(copia);
        return;
    }
    ::rewinddir(pasta);
    const std::string prefixo = prefixo_temporario(alvo);
    std::vector<std::string> velhos;
    while (const dirent *e = ::readdir(pasta))
        if (e_temporario(e->d_name, prefixo))
            velhos.emplace_back(e->d_name);
    for (const std::string &v : velhos) {
        // Ours whatever its owner: a save of root's gives its file the owner of the one it
        // replaces. One we may not remove stays.
        struct stat st {};
        if (::fstatat(pasta_fd, v.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(pasta_fd, v.c_str(), 0);
    }
    ::closedir(pasta);
}
