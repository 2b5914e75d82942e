#pragma once
// Runs a piece of a test as an ordinary player would: when the tests run as root (who writes
// through permission bits) it runs in a child process that has dropped to the user nobody;
// otherwise in this process. The folders it touches must be open to that user.
#include <cerrno>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr uid_t usuario_comum = 65534;   // nobody
inline constexpr gid_t grupo_comum = 65534;     // nogroup

// f's result (0..255), or -1 if the child could not drop root or died.
inline int como_jogador(const std::function<int()> &f)
{
    if (::geteuid() != 0)
        return f();
    const pid_t filho = ::fork();
    if (filho < 0)
        return -1;
    if (filho == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(grupo_comum) != 0 || ::setuid(usuario_comum) != 0)
            ::_exit(255);
        ::_exit(f() & 0xff);
    }
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0)
        if (errno != EINTR)
            return -1;
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) == 255)
        return -1;
    return WEXITSTATUS(estado);
}
