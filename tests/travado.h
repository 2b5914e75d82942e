#pragma once
// Makes a file or a folder refuse writing for as long as it lives: chattr +i when running as
// root (root ignores permission bits), read-only permission bits otherwise. A folder so
// locked takes no new file; a file so locked cannot be written.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <unistd.h>

class Travado {
public:
    explicit Travado(const QString &caminho) : c(caminho), antes(QFile::permissions(caminho))
    {
        if (::geteuid() == 0)
            ativo_ = QProcess::execute("chattr", {"+i", c}) == 0;
        else
            ativo_ = QFile::setPermissions(c, antes & ~(QFile::WriteOwner | QFile::WriteUser
                                                        | QFile::WriteGroup | QFile::WriteOther));
    }
    ~Travado() { solta(); }
    Travado(const Travado &) = delete;
    Travado &operator=(const Travado &) = delete;
    // False where the file system cannot do it: the caller skips.
    bool ativo() const { return ativo_; }
    void solta()
    {
        if (!ativo_)
            return;
        if (::geteuid() == 0)
            QProcess::execute("chattr", {"-i", c});
        else
            QFile::setPermissions(c, antes);
        ativo_ = false;
    }

private:
    QString c;
    QFile::Permissions antes;
    bool ativo_ = false;
};
