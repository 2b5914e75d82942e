/*
 * Derives the media directory from the executable's path and looks for the listed files there. The
 * search takes its existence test as a function; the shorter overload supplies one that asks the
 * file system.
 */
#include "regras/midia/midia.h"

#include <filesystem>
#include <system_error>

std::string diretorio_midia(const std::string &executavel)
{
    const auto barra = executavel.find_last_of('/');
    if (barra == std::string::npos)
        return {};
    // A separator right after another one (or at the start) is part of a root.
    if (barra == 0 || executavel[barra - 1] == '/')
        return executavel.substr(0, barra + 1);
    // For example, "/opt/jogo/app" gives "/opt/jogo".
    return executavel.substr(0, barra);
}

std::string caminho_midia(const std::string &diretorio, const std::string &arquivo)
{
    return diretorio + "/" + arquivo;
}

int primeiro_arquivo_ausente(const std::string &diretorio,
                             const std::function<bool(const std::string &)> &existe_arquivo)
{
    for (std::size_t i = 0; i < midia::arquivos.size(); ++i)
        if (!existe_arquivo(caminho_midia(diretorio, midia::arquivos[i])))
            return int(i);
    return -1;
}

int primeiro_arquivo_ausente(const std::string &diretorio)
{
    return primeiro_arquivo_ausente(diretorio, [](const std::string &caminho) {
        std::error_code erro;
        // With an error_code the test returns false instead of throwing, so a path that cannot be
        // examined counts as missing.
        return std::filesystem::is_regular_file(caminho, erro);
    });
}
