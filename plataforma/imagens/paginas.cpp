#include "plataforma/imagens/paginas.h"

#include <cstdint>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace paginas {
namespace {

struct Busca {
    std::uintptr_t inicio, fim;       // what is asked for
    std::uintptr_t seg_ini = 0, seg_fim = 0;  // the segment holding it, when found
};

// A loaded segment that is not writable holds exactly the file's bytes (the text relocations
// that would change one are never made for a position-independent program), so its pages can
// always be read again from the file. Only the part backed by the file counts (p_filesz).
int procura(dl_phdr_info *info, std::size_t, void *dados)
{
    auto *b = static_cast<Busca *>(dados);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &s = info->dlpi_phdr[i];
        if (s.p_type != PT_LOAD || (s.p_flags & PF_W))
            continue;
        const std::uintptr_t ini = info->dlpi_addr + s.p_vaddr;
        if (b->inicio >= ini && b->fim <= ini + s.p_filesz) {
            b->seg_ini = ini;
            b->seg_fim = ini + s.p_filesz;
            return 1;
        }
    }
    return 0;
}

Busca acha(const void *dados, std::size_t tamanho)
{
    const auto p = reinterpret_cast<std::uintptr_t>(dados);
    Busca b{p, p + tamanho};
    if (dados && tamanho > 0)
        dl_iterate_phdr(procura, &b);
    return b;
}

// Whole pages inside [ini, fim) only: the pages at its ends may hold other data in use.
std::size_t solta_paginas(std::uintptr_t ini, std::uintptr_t fim)
{
    static const std::uintptr_t p = std::uintptr_t(sysconf(_SC_PAGESIZE));
    ini = (ini + p - 1) & ~(p - 1);
    fim &= ~(p - 1);
    if (fim <= ini || madvise(reinterpret_cast<void *>(ini), fim - ini, MADV_DONTNEED) != 0)
        return 0;
    return fim - ini;
}

} // namespace

const void *segmento(const void *dados, std::size_t tamanho)
{
    return reinterpret_cast<const void *>(acha(dados, tamanho).seg_ini);
}

std::size_t solta(const void *dados, std::size_t tamanho)
{
    const Busca b = acha(dados, tamanho);
    return b.seg_ini ? solta_paginas(b.inicio, b.fim) : 0;
}

std::size_t solta_segmento(const void *inicio)
{
    const Busca b = acha(inicio, 1);
    return b.seg_ini == reinterpret_cast<std::uintptr_t>(inicio) ? solta_paginas(b.seg_ini, b.seg_fim) : 0;
}

} // namespace paginas
