// Draws the pictures that carry words again in each language, from the English pictures and
// the translations of their words (the .ts files' "Letreiros"): OUTDIR/<language>/<name>.svg.
// Each word is set as the English one is (letreiros_tabela.cpp); a word with no room in
// the English layout takes the item's other layouts in turn. One that fits none is drawn all
// the same and named here; tst_letreiros fails on it.
// Usage: gera_letreiros OUTDIR ASSETS_DIR TS_DIR LANGUAGE...
#include "letreiros.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: gera_letreiros OUTDIR ASSETS_DIR TS_DIR LANGUAGE...\n");
        return 2;
    }
    const QDir saida(QString::fromLocal8Bit(argv[1])), assets(QString::fromLocal8Bit(argv[2])),
        ts(QString::fromLocal8Bit(argv[3]));
    QHash<QString, QByteArray> modelos;
    for (const QString &figura : letreiros::figuras()) {
        QFile f(assets.filePath(figura + QStringLiteral(".svg")));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "gera_letreiros: cannot read %s\n", qPrintable(f.fileName()));
            return 1;
        }
        modelos.insert(figura, f.readAll());
    }
    for (int i = 4; i < argc; ++i) {
        const QString idioma = QString::fromLocal8Bit(argv[i]);
        QString erro;
        const letreiros::Traducoes t = letreiros::le_traducoes(ts.filePath(QStringLiteral("twinfold_%1.ts").arg(idioma)), &erro);
        if (!erro.isEmpty() || !QDir().mkpath(saida.filePath(idioma))) {
            std::fprintf(stderr, "gera_letreiros: %s\n", qPrintable(erro.isEmpty() ? saida.filePath(idioma) : erro));
            return 1;
        }
        QStringList relatorio;
        for (const letreiros::Desenho &d : letreiros::desenha_idioma(modelos, t, &relatorio)) {
            QFile o(saida.filePath(QStringLiteral("%1/%2.svg").arg(idioma, d.figura)));
            if (d.svg.isEmpty() || !o.open(QIODevice::WriteOnly) || o.write(d.svg) != d.svg.size()) {
                std::fprintf(stderr, "gera_letreiros: %s: cannot write %s: %s\n", qPrintable(idioma),
                             qPrintable(o.fileName()), qPrintable(d.erro));
                return 1;
            }
        }
        for (const QString &r : relatorio)
            std::fprintf(stderr, "gera_letreiros: %s: no room: %s\n", qPrintable(idioma), qPrintable(r));
    }
    return 0;
}
