#include "plataforma/sistema/idioma.h"

#include "regras/traducao.h"
#include "plataforma/imagens/imagens.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace idioma {
namespace {

const QString pasta = QStringLiteral(":/i18n");
const QString prefixo = QStringLiteral("twinfold_");

struct Instalados {
    std::unique_ptr<QTranslator> nosso, do_qt;
    QString codigo;
};

Instalados &instalados()
{
    static Instalados i;
    return i;
}

std::string traduz_regra(const char *contexto, const char *texto)
{
    return QCoreApplication::translate(contexto, texto).toStdString();
}

// "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR".
QString limpa(QString nome)
{
    nome = nome.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
    nome.replace(QLatin1Char('-'), QLatin1Char('_'));
    return nome;
}

void remove(std::unique_ptr<QTranslator> &t)
{
    if (t)
        QCoreApplication::removeTranslator(t.get());
    t.reset();
}

} // namespace

QStringList disponiveis()
{
    // Matched by hand: a name filter would start Qt's regular-expression engine (its library's
    // pages and a compiled pattern kept for the whole run) for one wildcard.
    QStringList lista;
    for (const QString &f : QDir(pasta).entryList(QDir::Files, QDir::Name))
        if (f.size() > prefixo.size() + 3 && f.startsWith(prefixo) && f.endsWith(QLatin1String(".qm")))
            lista << f.mid(prefixo.size()).chopped(3);
    return lista;
}

QStringList pedidos()
{
    QStringList lista;
    for (const QString &l : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        lista << l;
    for (const char *var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString valor = qEnvironmentVariable(var);
        if (!valor.isEmpty()) {
            lista << valor;
            break;
        }
    }
    return lista;
}

QString escolhe(const QStringList &pedidos, const QStringList &disponiveis)
{
    for (const QString &bruto : pedidos) {
        const QString pedido = limpa(bruto);
        const QString lingua = pedido.section(QLatin1Char('_'), 0, 0).toLower();
        if (pedido.isEmpty())
            continue;
        if (pedido == QLatin1String("C") || pedido == QLatin1String("POSIX") || lingua == QLatin1String("en"))
            return {};
        for (const QString &d : disponiveis)
            if (d.compare(pedido, Qt::CaseInsensitive) == 0)
                return d;
        for (const QString &d : disponiveis)
            if (d.section(QLatin1Char('_'), 0, 0).compare(lingua, Qt::CaseInsensitive) == 0)
                return d;
    }
    return {};
}

bool instala(const QString &codigo)
{
    Instalados &i = instalados();
    remove(i.nosso);
    remove(i.do_qt);
    i.codigo.clear();
    define_tradutor(codigo.isEmpty() ? nullptr : traduz_regra);
    imagens::define_idioma({});
    if (codigo.isEmpty())
        return true;
    auto nosso = std::make_unique<QTranslator>();
    if (!nosso->load(prefixo + codigo, pasta)) {
        define_tradutor(nullptr);
        return false;
    }
    // The pictures' words too (only this language's are read).
    imagens::define_idioma(codigo);
    // Qt's own texts (the edit fields' menus, for one) where the system has them; ours are
    // asked first, and they hold the buttons every player sees.
    auto do_qt = std::make_unique<QTranslator>();
    if (do_qt->load(QStringLiteral("qtbase_") + codigo, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(do_qt.get());
        i.do_qt = std::move(do_qt);
    }
    QCoreApplication::installTranslator(nosso.get());
    i.nosso = std::move(nosso);
    i.codigo = codigo;
    return true;
}

QString atual()
{
    return instalados().codigo;
}

} // namespace idioma
