#include "regras/top10/arquivo.h"

#include "regras/top10/erro_es.h"
#include "regras/top10/temporario.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace {

// A link in a sticky folder is followed only when the player or the folder's owner made it, as
// the kernel's protected_symlinks rule has it (here in any sticky folder, the guard on or off).
// Its owner is read before its target: in a sticky folder no one else may replace it after.
bool elo_confiavel(const std::string &elo, const struct stat &st)
{
    struct stat pasta {};
    if (::stat(pasta_para_abrir(elo).c_str(), &pasta) != 0)
        throw ErroES::do_sistema(errno);
    return !(pasta.st_mode & S_ISVTX) || st.st_uid == ::geteuid() || st.st_uid == pasta.st_uid;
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
// kept only if it is a regular file. The path is one caminho_final gave: a link found in its
// place was put there since, and is not followed (ELOOP). -1 with errno when the open fails.
int abre_sem_esperar(const std::string &caminho, int modo)
{
    Descritor d{::open(caminho.c_str(), modo | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW)};
    if (d.fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(d.fd, &st) != 0)
        throw ErroES::do_sistema(errno);
    if (!S_ISREG(st.st_mode))
        throw ErroES::de_numero(5);
    return d.solta();
}

// What abre_para_travar gives when a link has taken the file's place since it was followed.
constexpr int virou_elo = -2;

// The file opened for its lock: for writing where the player may (NFS grants an exclusive
// lock only then), else for reading. -1 when there is no file.
int abre_para_travar(const std::string &alvo)
{
    int fd = -1;
    for (const int modo : {O_RDWR, O_WRONLY, O_RDONLY}) {
        fd = abre_sem_esperar(alvo, modo);
        if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY))
            break;
    }
    if (fd < 0 && errno == ELOOP)
        return virou_elo;
    if (fd < 0 && errno != ENOENT)
        throw erro_de_abertura(alvo, errno);
    return fd;
}

// 0, or the errno of the write that failed; `escritos` counts the bytes that did go.
int escreve_tudo(int fd, const std::uint8_t *dados, std::size_t tamanho, std::size_t &escritos)
{
    escritos = 0;
    while (escritos < tamanho) {
        const ssize_t n = ::pwrite(fd, dados + escritos, tamanho - escritos, off_t(escritos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        escritos += std::size_t(n);
    }
    return 0;
}

int escreve_tudo(int fd, const std::uint8_t *dados, std::size_t tamanho)
{
    std::size_t escritos = 0;
    return escreve_tudo(fd, dados, tamanho, escritos);
}

bool sem_espaco(int erro)
{
    return erro == ENOSPC || erro == EDQUOT;
}

bool mesmo_arquivo(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An ACL or any extended attribute, which a new file would not have.
bool tem_atributos(int fd)
{
    return ::flistxattr(fd, nullptr, 0) > 0;
}

// How the new file's writing ended: complete, or too little room or no right to make it what
// the old one was (then the old one is written in place).
enum class Preparo { pronto, no_lugar };

// Writes the record into the new file, gives it the old one's owner, group and mode, and
// syncs it.
Preparo prepara(const Temporario &t, const struct stat &antigo, const std::uint8_t *dados, std::size_t tamanho)
{
    if (const int erro = escreve_tudo(t.fd(), dados, tamanho)) {
        if (sem_espaco(erro))
            return Preparo::no_lugar;
        throw ErroES::do_sistema(erro);
    }
    struct stat novo {};
    if (::fstat(t.fd(), &novo) != 0)
        throw ErroES::do_sistema(errno);
    if ((novo.st_uid != antigo.st_uid || novo.st_gid != antigo.st_gid)
        && ::fchown(t.fd(), antigo.st_uid, antigo.st_gid) != 0)
        return Preparo::no_lugar;   // another player's file, or a group we are not in
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(t.fd(), antigo.st_mode & 07777) != 0)
        throw ErroES::do_sistema(errno);
    if (::fsync(t.fd()) != 0) {
        if (sem_espaco(errno))
            return Preparo::no_lugar;
        throw ErroES::do_sistema(errno);
    }
    return Preparo::pronto;
}

// Replaces the file by a complete new one. False when the old one is to be written in place
// instead; nothing is left of the new one then.
bool substitui(const std::string &alvo, int pasta, const struct stat &antigo, const std::uint8_t *dados,
               std::size_t tamanho)
{
    Temporario t(alvo);
    if (!t.cria(grava_com_arquivo_anonimo)) {
        if (errno == EACCES || errno == EPERM || sem_espaco(errno))
            return false;
        throw ErroES::do_sistema(errno);
    }
    if (prepara(t, antigo, dados, tamanho) == Preparo::no_lugar)
        return false;
    int erro = t.substitui() ? 0 : errno;
    if (erro == ENOENT) {
        // No /proc to name the unnamed file: a named one takes its place.
        if (!t.recria_nomeado())
            erro = errno;
        else if (prepara(t, antigo, dados, tamanho) == Preparo::no_lugar)
            return false;
        else
            erro = t.substitui() ? 0 : errno;
    }
    // A sticky folder refuses to replace another player's file, for one.
    if (erro == EPERM || erro == EACCES || erro == EBUSY || sem_espaco(erro))
        return false;
    if (erro != 0)
        throw ErroES::do_sistema(erro);
    // Makes the rename itself durable; a failure here loses nothing already written.
    ::fsync(pasta);
    return true;
}

// Writes over the locked file, cuts it to its length and syncs it. The file is never shorter
// than the new contents meanwhile. An error after the write leaves the new bytes in the file.
// Another file (or a link) put in its place since it was locked is refused, never written.
void grava_no_lugar(const TravaArquivo &trava, const std::uint8_t *dados, std::size_t tamanho, bool *chegou)
{
    Descritor d{abre_sem_esperar(trava.alvo(), O_WRONLY)};
    if (d.fd < 0)
        throw errno == ELOOP ? ErroES::de_numero(5) : erro_de_abertura(trava.alvo(), errno);
    struct stat aberto {}, travado {};
    if (::fstat(d.fd, &aberto) != 0 || ::fstat(trava.fd(), &travado) != 0)
        throw ErroES::do_sistema(errno);
    if (!mesmo_arquivo(aberto, travado))
        throw ErroES::de_numero(5);
    std::size_t escritos = 0;
    const int erro = escreve_tudo(d.fd, dados, tamanho, escritos);
    if (chegou && escritos > 0)
        *chegou = true;
    if (erro)
        throw ErroES::do_sistema(erro);
    if (::ftruncate(d.fd, off_t(tamanho)) != 0 || ::fsync(d.fd) != 0)
        throw ErroES::do_sistema(errno);
}

// The first save: the complete file takes the name only if no other game's has it by then.
bool cria_arquivo(const std::string &alvo, const std::uint8_t *dados, std::size_t tamanho)
{
    Temporario t(alvo);
    if (!t.cria(grava_com_arquivo_anonimo))
        throw ErroES::do_sistema(errno);
    bool nomeado = !grava_com_arquivo_anonimo;
    for (;;) {
        if (const int erro = escreve_tudo(t.fd(), dados, tamanho))
            throw ErroES::do_sistema(erro);
        if (::fsync(t.fd()) != 0)
            throw ErroES::do_sistema(errno);
        if (t.liga_se_ausente())
            break;
        // EEXIST: another game made the file first. ENOENT for a named one: that game, saving
        // under the new file's lock, cleared ours as stale.
        if (errno == EEXIST || (nomeado && errno == ENOENT))
            return false;
        // No /proc to name the unnamed file: a named one takes its place.
        if (nomeado || errno != ENOENT || !t.recria_nomeado())
            throw ErroES::do_sistema(errno);
        nomeado = true;
    }
    Descritor pasta{::open(pasta_para_abrir(alvo).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A folder we may not open (not listable) is synced with the whole file system.
    if (pasta.fd >= 0)
        ::fsync(pasta.fd);
    else
        ::syncfs(t.fd());
    return true;
}

} // namespace

bool grava_com_arquivo_anonimo = true;

Descritor::~Descritor()
{
    if (fd >= 0)
        ::close(fd);
}

std::string caminho_final(const std::string &caminho)
{
    std::string p = caminho;
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return p;
            throw ErroES::do_sistema(errno);
        }
        if (!S_ISLNK(st.st_mode))
            return p;
        if (!elo_confiavel(p, st))
            throw ErroES::de_numero(5);
        std::array<char, 4096> destino{};
        const ssize_t n = ::readlink(p.c_str(), destino.data(), destino.size());
        if (n < 0) {
            // Replaced by a file meanwhile: the open that follows sees what is there now.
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

int abre_para_ler(const std::string &caminho)
{
    // Each round follows a link put in the file's place after the last one was followed.
    for (int volta = 0; volta < 40; ++volta) {
        const std::string alvo = caminho_final(caminho);
        const int fd = abre_sem_esperar(alvo, O_RDONLY);
        if (fd >= 0 || errno == ENOENT)
            return fd;
        if (errno != ELOOP)
            throw erro_de_abertura(alvo, errno);
    }
    throw ErroES::do_sistema(ELOOP);
}

TravaArquivo::TravaArquivo(const std::string &caminho) : m_caminho(caminho) {}

TravaArquivo::~TravaArquivo()
{
    solta();
}

void TravaArquivo::solta()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_pasta >= 0)
        ::close(m_pasta);
    m_fd = m_pasta = -1;
}

// The previous version's lock, on the folder that holds the file. Where the folder cannot be
// opened (a folder the players may not list) or locked, that version saved without it.
bool TravaArquivo::trava_pasta()
{
    Descritor pasta{::open(pasta_para_abrir(m_alvo).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (pasta.fd < 0)
        return true;
    if (::flock(pasta.fd, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    m_pasta = pasta.solta();
    return true;
}

bool TravaArquivo::tenta()
{
    if (m_vez)
        return true;
    // Each round follows a rename that replaced the file while we waited for its lock.
    for (int volta = 0; volta < 100; ++volta) {
        m_alvo = caminho_final(m_caminho);
        const int aberto = abre_para_travar(m_alvo);
        if (aberto == virou_elo)
            continue;
        Descritor d{aberto};
        bool nosso = d.fd < 0;   // no file yet: the folder's lock alone
        if (!nosso && ::flock(d.fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return false;
            nosso = true;   // a file system without locks: saved without one, as before there was one
        } else if (!nosso) {
            struct stat travado {}, agora {};
            if (::fstat(d.fd, &travado) != 0)
                throw ErroES::do_sistema(errno);
            nosso = ::lstat(m_alvo.c_str(), &agora) == 0 && mesmo_arquivo(travado, agora);
        }
        if (!nosso)
            continue;
        m_fd = d.solta();
        // The file's lock first, then the folder's: a game of either version waits, never both.
        if (!trava_pasta()) {
            solta();
            return false;
        }
        m_vez = true;
        return true;
    }
    return false;
}

void TravaArquivo::espera()
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(espera_trava_ms);
    while (!tenta()) {
        if (std::chrono::steady_clock::now() >= limite)
            throw ErroES::de_numero(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(passo_trava_ms));
    }
}

bool grava_travado(const TravaArquivo &trava, const std::uint8_t *dados, std::size_t tamanho, bool *chegou)
{
    const std::string &alvo = trava.alvo();
    if (trava.fd() < 0)
        return cria_arquivo(alvo, dados, tamanho);
    struct stat antigo {};
    if (::fstat(trava.fd(), &antigo) != 0)
        throw ErroES::do_sistema(errno);
    // Replacing a file the player may not write would be writing it.
    if (::faccessat(AT_FDCWD, alvo.c_str(), W_OK, AT_EACCESS) != 0)
        throw ErroES::do_sistema(errno);
    // A folder we may not open can be neither searched for stale files nor synced after a
    // rename: the file is written in place there.
    Descritor pasta{::open(pasta_para_abrir(alvo).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (pasta.fd >= 0)
        apaga_temporarios_velhos(pasta.fd, alvo);
    const bool pode_substituir = pasta.fd >= 0 && antigo.st_nlink == 1 && !tem_atributos(trava.fd());
    if (!pode_substituir || !substitui(alvo, pasta.fd, antigo, dados, tamanho))
        grava_no_lugar(trava, dados, tamanho, chegou);
    return true;
}

bool tenta_gravar_arquivo(const std::string &caminho, const std::uint8_t *dados, std::size_t tamanho)
{
    for (int volta = 0; volta < 100; ++volta) {
        TravaArquivo trava(caminho);
        if (!trava.tenta())
            return false;
        if (grava_travado(trava, dados, tamanho))
            return true;
    }
    return false;
}

void grava_arquivo(const std::string &caminho, const std::uint8_t *dados, std::size_t tamanho)
{
    for (int volta = 0; volta < 100; ++volta) {
        TravaArquivo trava(caminho);
        trava.espera();
        if (grava_travado(trava, dados, tamanho))
            return;
    }
    throw ErroES::de_numero(5);
}
