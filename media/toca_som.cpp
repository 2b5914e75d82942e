#include "toca_som.h"

#include "plataforma/aplicacao.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

struct Tocador
{
    QHash<QString, QPointer<QSoundEffect>> efeitos;  // one per file, loaded once
    QString atual;
    QPointer<QSoundEffect> tocando;
};

Tocador &tocador()
{
    static Tocador t;
    return t;
}

QSoundEffect *efeito(const QString &caminho)
{
    Tocador &t = tocador();
    QPointer<QSoundEffect> &e = t.efeitos[caminho];
    if (!e) {
        // Owned by the application so it goes away before the audio backend does.
        e = new QSoundEffect(QCoreApplication::instance());
        e->setSource(QUrl::fromLocalFile(caminho));
    }
    return e;
}

} // namespace

QString resolve_som(const QString &arquivo, const QString &dir_trabalho, const QString &dir_midia)
{
    if (arquivo.isEmpty() || arquivo == QLatin1String(".") || arquivo == QLatin1String("..")
        || arquivo.contains(QLatin1Char('/')) || arquivo.contains(QLatin1Char('\\')))
        return {};
    for (const QString &dir : {dir_trabalho, dir_midia}) {
        if (dir.isEmpty())
            continue;
        const QString caminho = QDir(dir).absoluteFilePath(arquivo);
        if (QFileInfo(caminho).isFile())
            return caminho;
    }
    return {};
}

void toca_som(const std::string &arquivo)
{
    Tocador &t = tocador();
    const QString caminho = resolve_som(QString::fromStdString(arquivo), QDir::currentPath(),
                                        Aplicacao::diretorio_midia());
    if (t.tocando)
        t.tocando->stop();
    t.tocando = nullptr;
    t.atual = caminho;
    if (caminho.isEmpty()) {
        QApplication::beep();
        return;
    }
    t.tocando = efeito(caminho);
    t.tocando->play();
}

QString som_atual()
{
    return tocador().atual;
}

const QSoundEffect *efeito_som(const QString &caminho)
{
    return tocador().efeitos.value(caminho);
}
