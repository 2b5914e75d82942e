// The program's own pages of read-only data: a resource built into the program (a picture's
// pixels, compressed or raw) is read from them, and once its contents have been copied out
// or drawn they need not stay resident.
#pragma once

#include <cstddef>

namespace paginas {

// The start of the read-only segment loaded from a file (the program's or a library's) that
// holds all of [dados, dados + tamanho); null when there is none (data on the heap, a
// writable segment).
const void *segmento(const void *dados, std::size_t tamanho = 1);

// Hands the whole pages inside [dados, dados + tamanho) back to the system, when they lie in
// such a segment: a later read maps them again from the file. Returns the bytes handed back.
std::size_t solta(const void *dados, std::size_t tamanho);

// The same for the whole of the segment that starts at `inicio` (as segmento() gives it).
// Looking a resource up, even only for its size, maps the pages around it as well, so after
// a round of reading pictures far more is resident than the pictures read; this clears it
// all. Whatever is still in use (a picture shown straight from its pages, a constant table)
// maps its own pages again when it is next read.
std::size_t solta_segmento(const void *inicio);

} // namespace paginas
