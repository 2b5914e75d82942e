#pragma once
// A file's access ACL read and written as the kernel keeps it, an extended attribute (no
// libacl needed): version 2, then tag, permissions and id for each entry.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/types.h>
#include <sys/xattr.h>

inline constexpr char nome_acl[] = "system.posix_acl_access";

// "user::rw- user:ID:rw- group::r-- mask::rw- other::r--".
inline QByteArray acl_com_usuario(uid_t id)
{
    QByteArray b;
    const auto u16 = [&](quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto u32 = [&](quint32 v) {
        u16(quint16(v & 0xffff));
        u16(quint16(v >> 16));
    };
    u32(2);
    const struct {
        quint16 tag, perm;
        quint32 id;
    } entradas[] = {
        {0x01, 6, 0xffffffff}, {0x02, 6, id}, {0x04, 4, 0xffffffff}, {0x10, 6, 0xffffffff}, {0x20, 4, 0xffffffff},
    };
    for (const auto &e : entradas) {
        u16(e.tag);
        u16(e.perm);
        u32(e.id);
    }
    return b;
}

// The attribute's bytes; empty when the file has none.
inline QByteArray atributo_de(const QString &caminho, const char *nome)
{
    QByteArray b(256, 0);
    const ssize_t n = ::getxattr(QFile::encodeName(caminho).constData(), nome, b.data(), std::size_t(b.size()));
    return n < 0 ? QByteArray() : b.left(n);
}

inline bool poe_atributo(const QString &caminho, const char *nome, const QByteArray &valor)
{
    return ::setxattr(QFile::encodeName(caminho).constData(), nome, valor.constData(), std::size_t(valor.size()), 0) == 0;
}
