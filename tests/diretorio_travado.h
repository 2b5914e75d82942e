#pragma once
// Makes a directory refuse new files for as long as it lives, so a save into it fails:
// chattr +i when running as root (root ignores permissions), chmod 0555 otherwise.
#include <QFile>
#include <QProcess>
#include <QString>
#include <unistd.h>

class DiretorioTravado {
public:
    explicit DiretorioTravado(const QString &dir) : d(dir)
    {
        if (::geteuid() == 0)
            ativo_ = QProcess::execute("chattr", {"+i", d}) == 0;
        else
            ativo_ = QFile::setPermissions(d, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~DiretorioTravado() { solta(); }
    // False where the file system cannot do it: the caller skips.
    bool ativo() const { return ativo_; }
    void solta()
    {
        if (!ativo_)
            return;
        if (::geteuid() == 0)
            QProcess::execute("chattr", {"-i", d});
        else
            QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ativo_ = false;
    }

private:
    QString d;
    bool ativo_ = false;
};
