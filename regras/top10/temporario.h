#pragma once
// The new score file while it is written, beside the file it is to replace: unnamed until it
// is complete where the file system allows, named ".top10.dat.gravando-XXXXXX" otherwise.
#include <string>

// "dir/" of a path; empty for a bare name.
std::string pasta_de(const std::string &caminho);
// The folder of a path, as open() takes it ("." for a bare name).
std::string pasta_para_abrir(const std::string &caminho);

class Temporario {
public:
    // Beside `alvo`, the file it is to replace.
    explicit Temporario(std::string alvo) : m_alvo(std::move(alvo)) {}
    // Closes it; a named one that did not take the target's place is removed.
    ~Temporario();
    Temporario(const Temporario &) = delete;
    Temporario &operator=(const Temporario &) = delete;

    // Makes the file, unnamed if `anonimo` and the file system allows. False, with errno, when
    // the folder takes no new file.
    bool cria(bool anonimo);
    // Starts again with a named file, for where an unnamed one cannot be given a name (no /proc).
    bool recria_nomeado();
    int fd() const { return m_fd; }

    // Replaces the target by rename. False, with errno, and nothing replaced, on failure.
    bool substitui();
    // Takes the target's name only if no file has it: false with errno EEXIST when another
    // game made the target meanwhile.
    bool liga_se_ausente();

private:
    bool da_nome();
    bool cria_nomeado();

    std::string m_alvo;
    std::string m_nome;   // empty while unnamed
    int m_fd = -1;
};

// Clears the temporary files of `alvo` that killed saves left in its folder (open as
// `pasta_fd`), whoever owns them, where we may remove them. Called under the file's lock,
// where no other game's save keeps one.
void apaga_temporarios_velhos(int pasta_fd, const std::string &alvo);
