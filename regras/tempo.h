#pragma once
// How times are written: the clock label, the result line and the Top 10 tables.
#include <cstdint>
#include <string>

// Minutes, then ":0" before seconds below 10 or ":" otherwise, then the seconds.
std::string texto_minutos_segundos(std::int32_t minutos, std::int32_t segundos);

// A time value is minutes * 100 + seconds; both parts by division truncating toward zero. A
// negative one (only a damaged file holds one) is its size's text after a minus sign.
std::string texto_tempo(std::int32_t valor);

// The running clock: m:ss below one hour, h:mm:ss from one hour on.
std::string texto_relogio(std::int32_t horas, std::int32_t minutos, std::int32_t segundos);

// Two's-complement arithmetic for values a player may type: never undefined on overflow.
std::int32_t soma32(std::int32_t a, std::int32_t b);
std::int32_t multiplica32(std::int32_t a, std::int32_t b);
