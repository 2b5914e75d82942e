#include "toca_som.h"

#include "plataforma/aplicacao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

struct Tocador
{
    QHash<QString, QPointer<QSoundEffect>> efeitos;  // one per file, loaded once
    QHash<QString, bool> inteiros;                   // each file's check, made once too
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

// A cue file that is not a whole PCM WAV (empty, cut short, not a WAV) is never handed to
// QSoundEffect: Qt 6.4 leaves such a sample loading for ever and then blocks the program's
// exit waiting for it. It is treated as a missing cue.
bool wav_inteiro(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const auto le32 = [](const QByteArray &b, int i) {
        return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 | quint32(quint8(b[i + 2])) << 16
               | quint32(quint8(b[i + 3])) << 24;
    };
    const qint64 tamanho = f.size();
    const QByteArray cabeca = f.read(12);
    if (cabeca.size() != 12 || !cabeca.startsWith("RIFF") || cabeca.mid(8, 4) != "WAVE")
        return false;
    bool formato_pcm = false;
    qint64 pos = 12;
    while (pos + 8 <= tamanho) {
        if (!f.seek(pos))
            return false;
        const QByteArray pedaco = f.read(8);
        if (pedaco.size() != 8)
            return false;
        const qint64 comprimento = le32(pedaco, 4);
        if (pos + 8 + comprimento > tamanho)
            return false;  // cut short
        if (pedaco.startsWith("fmt ")) {
            const QByteArray fmt = f.read(16);
            formato_pcm = comprimento >= 16 && fmt.size() == 16 && quint8(fmt[0]) == 1 && fmt[1] == 0;
        } else if (pedaco.startsWith("data")) {
            return formato_pcm && comprimento > 0;
        }
        pos += 8 + comprimento + (comprimento & 1);
    }
    return false;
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
    if (!caminho.isEmpty() && !t.inteiros.contains(caminho))
        t.inteiros.insert(caminho, wav_inteiro(caminho));
    if (caminho.isEmpty() || !t.inteiros.value(caminho)) {
        t.atual.clear();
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
