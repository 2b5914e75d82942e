#include "top10/arquivo.h"

#include "top10/erro_es.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// "dir/" of a path; empty for a bare name.
std::string pasta_de(const std::string &caminho)
{
    const auto barra = caminho.find_last_of('/');
    return barra == std::string::npos ? std::string() : caminho.substr(0, barra + 1);
}

std::string nome_de(const std::string &caminho)
{
    const auto barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

std::string pasta_para_abrir(const std::string &caminho)
{
    const std::string p = pasta_de(caminho);
    return p.empty() ? std::string(".") : p;
}

// The file a save writes: the path with the symbolic links at its end followed, so a link
// stays a link and its target gets the scores. A name with nothing behind it is itself.
std::string caminho_final(const std::string &caminho)
{
    std::string p = caminho;
    for (int saltos = 0; saltos < 40; ++saltos) {
        std::array<char, 4096> destino{};
        const ssize_t n = ::readlink(p.c_str(), destino.data(), destino.size());
        if (n < 0) {
            if (errno == EINVAL || errno == ENOENT)
                return p;
            throw ErroES::do_sistema(errno);
        }
        if (n == 0)
            return p;
        if (std::size_t(n) == destino.size())
            throw ErroES::do_sistema(ENAMETOOLONG);
        const std::string alvo(destino.data(), std::size_t(n));
        p = alvo.front() == '/' ? alvo : pasta_de(p) + alvo;
    }
    throw ErroES::do_sistema(ELOOP);
}

// What a failed open reports. Anything but a regular file (a socket cannot even be opened)
// is refused as access denied, the way a folder opened as a file is.
ErroES erro_de_abertura(const std::string &caminho, int erro)
{
    struct stat st {};
    if (erro != ENOENT && ::stat(caminho.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return ErroES::de_numero(5);
    return ErroES::do_sistema(erro);
}

// Opened without ever waiting (a FIFO would wait for a writer, a terminal for its line) and
// kept only if it is a regular file. -1 with errno when the open itself fails.
int abre_sem_esperar(const std::string &caminho, int modo)
{
    Descritor d{::open(caminho.c_str(), modo | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (d.fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(d.fd, &st) != 0)
        throw ErroES::do_sistema(errno);
    if (!S_ISREG(st.st_mode))
        throw ErroES::de_numero(5);
    return d.solta();
}

void escreve_tudo(int fd, const std::uint8_t *dados, std::size_t tamanho)
{
    std::size_t escritos = 0;
    while (escritos < tamanho) {
        const ssize_t n = ::pwrite(fd, dados + escritos, tamanho - escritos, off_t(escritos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw ErroES::do_sistema(n < 0 ? errno : ENOSPC);
        escritos += std::size_t(n);
    }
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

// Temporary files of our own that killed saves left. Called under the folder's lock, where no
// other game's save runs, so every one found is stale. Another user's are not ours to clear.
void apaga_temporarios_velhos(const std::string &alvo)
{
    DIR *pasta = ::opendir(pasta_para_abrir(alvo).c_str());
    if (!pasta)
        return;
    const std::string prefixo = prefixo_temporario(alvo);
    std::vector<std::string> velhos;
    while (const dirent *e = ::readdir(pasta))
        if (e_temporario(e->d_name, prefixo))
            velhos.emplace_back(e->d_name);
    const int dfd = ::dirfd(pasta);
    for (const std::string &v : velhos) {
        struct stat st {};
        if (::fstatat(dfd, v.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            ::unlinkat(dfd, v.c_str(), 0);
    }
    ::closedir(pasta);
}

// The new record's file in the target's folder until it replaces the target. Unnamed while it
// is written where the file system allows, so a kill before it is complete leaves nothing.
struct Temporario {
    int fd = -1;
    std::string nome;   // empty while unnamed
    ~Temporario()
    {
        if (fd >= 0)
            ::close(fd);
        if (!nome.empty())
            ::unlink(nome.c_str());
    }
};

// False, with errno, when no file of that kind can be made in the folder.
bool cria_nomeado(Temporario &t, const std::string &alvo)
{
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = nome_temporario(alvo);
        t.fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (t.fd >= 0) {
            t.nome = std::move(nome);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool cria_temporario(Temporario &t, const std::string &alvo)
{
    if (grava_com_arquivo_anonimo) {
        // Mode 0666 less the umask, as any new file gets.
        t.fd = ::open(pasta_para_abrir(alvo).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (t.fd >= 0)
            return true;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
    }
    return cria_nomeado(t, alvo);
}

// Gives the finished unnamed file a temporary name, for the rename that replaces the target.
bool da_nome(Temporario &t, const std::string &alvo)
{
    const std::string proprio = "/proc/self/fd/" + std::to_string(t.fd);
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = nome_temporario(alvo);
        if (::linkat(AT_FDCWD, proprio.c_str(), AT_FDCWD, nome.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            t.nome = std::move(nome);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The new file keeps what writing the old one in place would have kept: its permission bits,
// its group and, where we may give it, its owner.
void mantem_dono_e_modo(int fd, const struct stat &antigo)
{
    struct stat novo {};
    if (::fstat(fd, &novo) == 0 && (novo.st_uid != antigo.st_uid || novo.st_gid != antigo.st_gid)) {
        if (::fchown(fd, antigo.st_uid, antigo.st_gid) != 0 && ::fchown(fd, uid_t(-1), antigo.st_gid) != 0) {
            // Not ours to give: the new file stays the player's.
        }
    }
    if (::fchmod(fd, antigo.st_mode & 07777) != 0)
        throw ErroES::do_sistema(errno);
}

// No temporary file can be made in the folder, but the player may write the file: the bytes
// are written over it, the file cut to its length and synced. The file is never shorter than
// the new contents meanwhile.
void grava_no_lugar(const std::string &alvo, const std::uint8_t *dados, std::size_t tamanho)
{
    Descritor d{abre_sem_esperar(alvo, O_WRONLY)};
    if (d.fd < 0)
        throw erro_de_abertura(alvo, errno);
    escreve_tudo(d.fd, dados, tamanho);
    if (::ftruncate(d.fd, off_t(tamanho)) != 0 || ::fsync(d.fd) != 0)
        throw ErroES::do_sistema(errno);
}

void sincroniza_pasta(const std::string &alvo)
{
    // Makes the rename itself durable; a failure here loses nothing already written.
    Descritor d{::open(pasta_para_abrir(alvo).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0)
        ::fsync(d.fd);
}

// The lock of this process, shared by nested locks.
int trava_fd = -1;
int trava_profundidade = 0;
constexpr auto espera_trava = std::chrono::seconds(2);
constexpr auto passo_trava = std::chrono::milliseconds(10);

} // namespace

bool grava_com_arquivo_anonimo = true;

Descritor::~Descritor()
{
    if (fd >= 0)
        ::close(fd);
}

int abre_para_ler(const std::string &caminho)
{
    const int fd = abre_sem_esperar(caminho, O_RDONLY);
    if (fd < 0 && errno != ENOENT)
        throw erro_de_abertura(caminho, errno);
    return fd;
}

TravaPasta::TravaPasta(const std::string &caminho)
{
    if (trava_profundidade > 0) {
        ++trava_profundidade;
        return;
    }
    Descritor pasta{::open(pasta_para_abrir(caminho_final(caminho)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A folder that cannot be opened or locked (a file system without locks) is saved into
    // without the lock, as before there was one.
    for (auto esperado = std::chrono::milliseconds(0); pasta.fd >= 0; esperado += passo_trava) {
        if (::flock(pasta.fd, LOCK_EX | LOCK_NB) == 0) {
            trava_fd = pasta.solta();
            break;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (esperado >= espera_trava)
            throw ErroES::de_numero(5);
        std::this_thread::sleep_for(passo_trava);
    }
    trava_profundidade = 1;
}

TravaPasta::~TravaPasta()
{
    if (--trava_profundidade == 0 && trava_fd >= 0) {
        ::close(trava_fd);
        trava_fd = -1;
    }
}

bool TravaPasta::ativa()
{
    return trava_fd >= 0;
}

void grava_arquivo(const std::string &caminho, const std::uint8_t *dados, std::size_t tamanho)
{
    const TravaPasta trava(caminho);
    const std::string alvo = caminho_final(caminho);

    struct stat antigo {};
    const bool existe = ::stat(alvo.c_str(), &antigo) == 0;
    if (!existe && errno != ENOENT)
        throw ErroES::do_sistema(errno);
    if (existe) {
        if (!S_ISREG(antigo.st_mode))
            throw ErroES::de_numero(5);
        // Replacing a file the player may not write would be writing it.
        if (::faccessat(AT_FDCWD, alvo.c_str(), W_OK, AT_EACCESS) != 0)
            throw ErroES::do_sistema(errno);
    }
    if (TravaPasta::ativa())
        apaga_temporarios_velhos(alvo);

    Temporario t;
    if (!cria_temporario(t, alvo)) {
        const int erro = errno;
        if (existe && (erro == EACCES || erro == EPERM)) {
            grava_no_lugar(alvo, dados, tamanho);
            return;
        }
        throw ErroES::do_sistema(erro);
    }
    const auto escreve = [&] {
        escreve_tudo(t.fd, dados, tamanho);
        if (existe)
            mantem_dono_e_modo(t.fd, antigo);
        if (::fsync(t.fd) != 0)
            throw ErroES::do_sistema(errno);
    };
    escreve();
    if (t.nome.empty() && !da_nome(t, alvo)) {
        // The unnamed file cannot be linked here (no /proc): a named one takes its place.
        ::close(t.fd);
        t.fd = -1;
        if (!cria_nomeado(t, alvo))
            throw ErroES::do_sistema(errno);
        escreve();
    }
    if (::rename(t.nome.c_str(), alvo.c_str()) != 0)
        throw ErroES::do_sistema(errno);
    t.nome.clear();
    sincroniza_pasta(alvo);
}
