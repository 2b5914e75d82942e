#pragma once
// The ten media files that ship beside the executable, and where they are looked up.
#include <array>
#include <functional>
#include <string>

namespace midia {

// In the order the start-up check visits them.
inline constexpr std::array<const char *, 10> arquivos = {
    "ficha.avi",   "quen417peq.avi", "tramboli.avi", "explosao.wav", "vira.wav",
    "acertou.wav", "tramboli.wav",   "palmas.wav",   "alarme.wav",   "gongo.wav"};

}

// Directory part of the executable's full path: everything before the last separator,
// except that a root keeps its separator ("/twinfold" gives "/").
std::string diretorio_midia(const std::string &executavel);

// Joins with one separator, always, so at the root the name holds two in a row.
std::string caminho_midia(const std::string &diretorio, const std::string &arquivo);

// Index of the first media file that is not a regular file in `diretorio`, or -1 when all
// ten are there. Later files are not tested once one is missing.
int primeiro_arquivo_ausente(const std::string &diretorio,
                             const std::function<bool(const std::string &)> &existe_arquivo);
int primeiro_arquivo_ausente(const std::string &diretorio);
