// The real game, started from a copy beside the ten media files with one of them
// broken: missing, empty, cut in half, a directory, 50 MB long, or a valid file of the
// other kind. A missing file (or an unreadable ficha.avi) is told in a box and the game
// ends by itself once the box is closed; an unreadable About animation is told when that
// window opens; a broken sound is only a silent cue. Never a crash, never a hang.
//
// Offscreen nobody closes the game's boxes: the observer library, preloaded into the
// game, answers them, plays a short session that sounds every cue, and prints what it
// saw (tests/observador_midia.cpp). The cases run a few at a time in initTestCase; each
// row then checks its own outcome.
#include "regras/midia/midia.h"
#include "regras/midia/som_wav.h"
#include "wav_de_teste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#ifndef OBSERVADOR_MIDIA
#error "OBSERVADOR_MIDIA must name the observer library"
#endif

namespace {

enum class Falha { ausente, vazio, truncado, diretorio, grande, outro_tipo };

const struct {
    Falha falha;
    const char *nome;
} falhas[] = {
    {Falha::ausente, "missing"},    {Falha::vazio, "empty"},         {Falha::truncado, "truncated"},
    {Falha::diretorio, "directory"}, {Falha::grande, "50 MB"},       {Falha::outro_tipo, "other kind"},
};

constexpr int simultaneos = 4;
constexpr int limite_ms = 60000;  // per game, generous for a loaded machine
const QString texto_ausente = QStringLiteral("Missing Files - Reinstall Twinfold");
const QString texto_espiada = QStringLiteral("viu ?");  // the maintenance peek the session uses

bool eh_avi(const QString &nome) { return nome.endsWith(QLatin1String(".avi")); }

struct Resultado
{
    bool terminou = false;  // ended by itself before the time limit
    QProcess::ExitStatus estado = QProcess::NormalExit;
    int codigo = -1;
    QStringList caixas;     // message boxes, the peek's left out
    QStringList sons;       // "frames fingerprint" of every cue the device took whole
    QStringList inesperados;
    int pares = -1;
    bool fim = false;
    QString saida;          // everything, for failure messages
};

struct Caso
{
    QString arquivo;
    Falha falha;
    QString nome() const;
    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<QProcess> processo;
    QElapsedTimer relogio;
};

QString Caso::nome() const
{
    for (const auto &f : falhas)
        if (f.falha == falha)
            return arquivo + QLatin1Char(' ') + QLatin1String(f.nome);
    return arquivo;
}

} // namespace

class tst_midia_ruim : public QObject
{
    Q_OBJECT

    QMap<QString, Resultado> resultados;
    QString erro_preparo;

    // A directory with a copy of the game and the ten files, `c.arquivo` broken.
    bool prepara(Caso &c)
    {
        const QDir origem(QCoreApplication::applicationDirPath());
        c.pasta = std::make_unique<QTemporaryDir>();
        if (!c.pasta->isValid())
            return false;
        const QDir destino(c.pasta->path());
        if (!QFile::copy(origem.filePath("twinfold"), destino.filePath("twinfold")))
            return false;
        for (const char *n : midia::arquivos) {
            const QString nome = QString::fromLatin1(n);
            if (nome != c.arquivo && !QFile::copy(origem.filePath(nome), destino.filePath(nome)))
                return false;
        }
        // The session types this code to hear the hidden theme's cue.
        QFile ini(destino.filePath("twinfold.ini"));
        if (!ini.open(QIODevice::WriteOnly) || ini.write("[General]\naccess_code=Soak-42\n") < 0)
            return false;
        ini.close();

        const QString alvo = destino.filePath(c.arquivo);
        QFile bom(origem.filePath(c.arquivo));
        if (!bom.open(QIODevice::ReadOnly))
            return false;
        const QByteArray conteudo = bom.readAll();
        QFile f(alvo);
        switch (c.falha) {
        case Falha::ausente:
            return true;
        case Falha::diretorio:
            return destino.mkdir(c.arquivo);
        case Falha::vazio:
            return f.open(QIODevice::WriteOnly);
        case Falha::truncado:
            return f.open(QIODevice::WriteOnly) && f.write(conteudo.left(conteudo.size() / 2)) >= 0;
        case Falha::grande:
            // The real file, then zeros up to 50 MB (sparse where the file system can).
            return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.resize(50 << 20);
        case Falha::outro_tipo: {
            QFile outro(origem.filePath(eh_avi(c.arquivo) ? "gongo.wav" : "quen417peq.avi"));
            return outro.open(QIODevice::ReadOnly) && f.open(QIODevice::WriteOnly) && f.write(outro.readAll()) > 0;
        }
        }
        return false;
    }

    void inicia(Caso &c)
    {
        c.processo = std::make_unique<QProcess>();
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        amb.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(OBSERVADOR_MIDIA));
        // In the sanitizer build the observer comes before the sanitizer runtime.
        const QString asan = amb.value(QStringLiteral("ASAN_OPTIONS"));
        amb.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
        c.processo->setProcessEnvironment(amb);
        // The working directory is the game's own, so a cue finds the broken file first.
        c.processo->setWorkingDirectory(c.pasta->path());
        c.processo->setProcessChannelMode(QProcess::MergedChannels);
        c.processo->start(QDir(c.pasta->path()).filePath("twinfold"), {});
        c.relogio.start();
    }

    static Resultado le(Caso &c, bool terminou)
    {
        Resultado r;
        r.terminou = terminou;
        r.estado = c.processo->exitStatus();
        r.codigo = c.processo->exitCode();
        r.saida = QString::fromUtf8(c.processo->readAll());
        for (const QString &l : r.saida.split(QLatin1Char('\n'))) {
            if (l.startsWith(QLatin1String("caixa: ")) && l.mid(7) != texto_espiada)
                r.caixas << l.mid(7);
            else if (l.startsWith(QLatin1String("som: ")))
                r.sons << l.mid(5);
            else if (l.startsWith(QLatin1String("inesperado: ")))
                r.inesperados << l.mid(12);
            else if (l.startsWith(QLatin1String("pares: ")))
                r.pares = l.mid(7).toInt();
            else if (l == QLatin1String("fim"))
                r.fim = true;
        }
        return r;
    }

private slots:
    void initTestCase();
    void arquivo_quebrado_data();
    void arquivo_quebrado();
};

void tst_midia_ruim::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(OBSERVADOR_MIDIA)), OBSERVADOR_MIDIA);
    std::vector<std::unique_ptr<Caso>> fila, rodando;
    for (const char *n : midia::arquivos)
        for (const auto &f : falhas) {
            auto c = std::make_unique<Caso>();
            c->arquivo = QString::fromLatin1(n);
            c->falha = f.falha;
            fila.push_back(std::move(c));
        }
    std::reverse(fila.begin(), fila.end());
    QElapsedTimer total;
    total.start();
    while (!fila.empty() || !rodando.empty()) {
        while (!fila.empty() && rodando.size() < std::size_t(simultaneos)) {
            std::unique_ptr<Caso> c = std::move(fila.back());
            fila.pop_back();
            QVERIFY2(prepara(*c), qPrintable(QStringLiteral("cannot prepare ") + c->nome()));
            inicia(*c);
            rodando.push_back(std::move(c));
        }
        for (auto it = rodando.begin(); it != rodando.end();) {
            Caso &c = **it;
            bool terminou = c.processo->waitForFinished(20);
            if (!terminou && c.relogio.elapsed() < limite_ms) {
                ++it;
                continue;
            }
            if (!terminou) {
                c.processo->kill();
                c.processo->waitForFinished(5000);
            }
            resultados.insert(c.nome(), le(c, terminou));
            it = rodando.erase(it);
        }
    }
    qInfo("%lld games with a broken media file in %lld ms", qlonglong(resultados.size()), total.elapsed());
}

void tst_midia_ruim::arquivo_quebrado_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("falha");
    for (const char *n : midia::arquivos)
        for (const auto &f : falhas)
            QTest::addRow("%s %s", n, f.nome) << QString::fromLatin1(n) << int(f.falha);
}

void tst_midia_ruim::arquivo_quebrado()
{
    QFETCH(QString, arquivo);
    QFETCH(int, falha);
    const Falha tipo = Falha(falha);
    Caso chave;
    chave.arquivo = arquivo;
    chave.falha = tipo;
    QVERIFY(resultados.contains(chave.nome()));
    const Resultado r = resultados.value(chave.nome());
    const QByteArray saida = r.saida.toUtf8();

    QVERIFY2(r.terminou, "hung: killed after the time limit\n" + saida);
    QVERIFY2(r.estado == QProcess::NormalExit, "crashed\n" + saida);
    QVERIFY2(r.codigo == 0, "exit code " + QByteArray::number(r.codigo) + "\n" + saida);
    QVERIFY2(r.inesperados.isEmpty(), saida);

    // Not a regular file: the start-up check sends the player to reinstall, and that is all.
    if (tipo == Falha::ausente || tipo == Falha::diretorio) {
        QCOMPARE(r.caixas, QStringList{texto_ausente});
        QVERIFY2(!r.fim, saida);
        return;
    }
    // The cards' animation must be readable to play at all: its error, then the end.
    const bool legivel = tipo == Falha::grande;  // a valid file with trailing data
    if (arquivo == QLatin1String("ficha.avi") && !legivel) {
        QCOMPARE(r.caixas.size(), 1);
        QVERIFY2(r.caixas.first().contains(arquivo), qPrintable(r.caixas.first()));
        QVERIFY2(!r.fim, saida);
        return;
    }
    // Otherwise the game runs the whole session.
    QVERIFY2(r.fim, "the session did not reach its end\n" + saida);
    QCOMPARE(r.pares, 27);
    if (eh_avi(arquivo) && !legivel) {
        // The About window tells why its animation cannot play, and the game goes on.
        QCOMPARE(r.caixas.size(), 1);
        QVERIFY2(r.caixas.first().contains(arquivo), qPrintable(r.caixas.first()));
    } else {
        QVERIFY2(r.caixas.isEmpty(), saida);
    }
    // Every good cue reached the sound device whole (the broken one may have been an alert
    // instead). The About window's cues follow its animations, which an error there skips.
    const bool sobre_quebrado = eh_avi(arquivo) && arquivo != QLatin1String("ficha.avi") && !legivel;
    const QDir origem(QCoreApplication::applicationDirPath());
    for (const char *n : midia::arquivos) {
        const QString nome = QString::fromLatin1(n);
        if (eh_avi(nome) || nome == arquivo)
            continue;
        if (sobre_quebrado && (nome == QLatin1String("explosao.wav") || nome == QLatin1String("tramboli.wav")))
            continue;
        const std::optional<SomWav> som = le_wav(origem.filePath(nome).toStdString());
        QVERIFY2(som, qPrintable(nome));
        const QString esperado = QStringLiteral("%1 %2")
                                     .arg(som->quadros())
                                     .arg(impressao(som->amostras.data(), som->amostras.size()), 16, 16,
                                          QLatin1Char('0'));
        QVERIFY2(r.sons.contains(esperado), qPrintable(nome + QStringLiteral(" not played\n") + r.saida));
    }
}

QTEST_MAIN(tst_midia_ruim)
#include "tst_midia_ruim.moc"
