#pragma once
// The nearest letters that a name slot's code page (Windows-1252) holds, for letters it lacks.
#include <string_view>

// The Windows-1252 bytes that stand for `c` ("Ł" gives "L", "Ж" gives "\x8E", "Θ" gives "Th");
// empty when the code page has no near letter for it (or has `c` itself).
std::string_view letra_proxima(char32_t c);
