// Loaded into the real game (LD_PRELOAD) by tst_midia_ruim, so the game binary itself runs
// unchanged. Offscreen nobody answers the game's boxes: this does, printing each one, and once
// the main window is up it plays a short session that sounds every cue: the About window
// (explosao, tramboli, vira), the hidden theme's code (alarme), a matched pair (vira, acertou),
// a result entered through the maintenance key (palmas) and the deals around it (gongo).
// Each step waits until the cue it asked for was dealt with (whole on the device, or the alert
// when the file holds nothing playable), never for a set time: a newer cue would cut it.
// Then it prints the cues the device took whole and quits through EXIT.
//
// Output lines, on standard output:
//   caixa: <text>        a message box, answered with OK
//   entrada: <prompt>    an input box, answered from the list below
//   pares: <n>           pairs told apart on the board while the maintenance peek showed it
//   som: <frames> <fingerprint> every cue whose samples reached the sound device whole, in
//                        one stream (this library stands in for the device: ALSA's calls are
//                        answered here, in real time's stead)
//   demorou: <cue>       a step gave up waiting for its cue (the check then says what is missing)
//   fim                  the session got to its end
//   inesperado: <class>  a modal window the session did not open (closed at once)
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "passo_observador.h"
#include "regras/midia/som_wav.h"
#include "wav_de_teste.h"
#include <alsa/asoundlib.h>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

namespace {

void escreve(const QString &linha)
{
    QString l = linha;
    l.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stdout, "%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

enum Etapa {
    espera_janela,
    abre_sobre,
    no_sobre,
    sobre_chave,
    abre_temas,
    temas_codigo,
    temas_fecha,
    espiar,
    espiando,
    primeira_carta,
    segunda_carta,
    resultado,
    no_top10,
    encerra,
    encerrado
};

// How far the device and the alerts had got: a cue is looked for after it.
struct Marca
{
    qsizetype fluxos = 0;
    int alertas = 0;
};

// A step waits this long at most for its cue: far beyond any machine, only so that a cue
// that never comes ends in a failed check rather than a hung game.
constexpr qint64 limite_espera_ms = 20000;

struct Sessao
{
    Etapa etapa = espera_janela;
    QElapsedTimer desde;
    QStringList respostas{QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("2")};
    int par_a = -1, par_b = -1;
    Marca marca;     // when the step's cue was asked for
    int caixas = 0;  // message boxes answered
    int caixas_antes = 0;

    void vai(Etapa e)
    {
        etapa = e;
        desde.restart();
    }
};

Sessao &sessao()
{
    static Sessao s;
    return s;
}

QWidget *principal()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("memoria"))
            return w;
    return nullptr;
}

template<class T = QWidget>
T *filho(QWidget *pai, const char *nome)
{
    return pai ? pai->findChild<T *>(QLatin1String(nome)) : nullptr;
}

QWidget *ficha(QWidget *m, int c)
{
    return filho(m, qPrintable(QStringLiteral("ficha%1").arg(c + 1, 2, 10, QLatin1Char('0'))));
}

// Clicks and keys may open a modal window whose loop runs until it closes; a timer's slot
// is not entered again while it runs, so they are sent from a slot of their own.
void clica(QWidget *w)
{
    QTimer::singleShot(0, qApp, [p = QPointer<QWidget>(w)] {
        if (p)
            QTest::mouseClick(p, Qt::LeftButton);
    });
}

void tecla(QWidget *w, const QString &t)
{
    QTimer::singleShot(0, qApp, [p = QPointer<QWidget>(w), t] {
        if (p)
            QTest::keyClicks(p, t);
    });
}

// A child widget of the given class at a given position (the About window names none).
QWidget *filho_em(QWidget *pai, const char *classe, QPoint pos)
{
    for (QWidget *w : pai->findChildren<QWidget *>())
        if (w->pos() == pos && qstrcmp(w->metaObject()->className(), classe) == 0)
            return w;
    return nullptr;
}

// While the maintenance peek shows every face, tell the pairs apart by their pictures.
void espia_pares()
{
    Sessao &s = sessao();
    QWidget *m = principal();
    QList<QImage> faces;
    for (int c = 0; c < 54; ++c)
        faces << (ficha(m, c) ? ficha(m, c)->grab().toImage() : QImage());
    int pares = 0;
    for (int a = 0; a < 54; ++a)
        for (int b = a + 1; b < 54; ++b)
            if (!faces[a].isNull() && faces[a] == faces[b]) {
                ++pares;
                if (s.par_a < 0) {
                    s.par_a = a;
                    s.par_b = b;
                }
            }
    escreve(QStringLiteral("pares: %1").arg(pares));
}

void responde_caixa(QMessageBox *caixa)
{
    escreve(QStringLiteral("caixa: ") + caixa->text());
    ++sessao().caixas;
    if (sessao().etapa == espiando) {
        espia_pares();
        sessao().vai(primeira_carta);
    }
    caixa->done(QMessageBox::Ok);
}

void responde_entrada(QInputDialog *caixa)
{
    Sessao &s = sessao();
    escreve(QStringLiteral("entrada: ") + caixa->labelText());
    caixa->setTextValue(s.respostas.isEmpty() ? QString() : s.respostas.takeFirst());
    caixa->accept();
}

QPushButton *botao_fecha(QWidget *janela)
{
    for (QPushButton *b : janela->findChildren<QPushButton *>())
        if (b->text().contains(QLatin1String("Close")))
            return b;
    return nullptr;
}

// The sound device: every stream played, from its opening to its closing. The player sends a
// cue that cuts another in the same stream, so a cue is found by its samples inside one.
struct Dispositivo
{
    std::mutex trava;
    std::size_t bytes_por_quadro = 1;
    QByteArray fluxo;           // the open stream
    QList<QByteArray> fluxos;   // the closed ones
};

// Never destroyed: the game's sound thread may still close its stream while the program's
// statics go at exit (the player joins it only when its own static goes, which was made first).
Dispositivo &dispositivo()
{
    static Dispositivo &d = *new Dispositivo;
    return d;
}

char pcm_falso;

// The desktop's alert, which the game sounds for a cue with nothing playable (window thread).
int alertas = 0;

Marca agora()
{
    Dispositivo &d = dispositivo();
    const std::lock_guard<std::mutex> t(d.trava);
    return {d.fluxos.size(), alertas};
}

// The game's cues.
constexpr const char *deixas[] = {"explosao.wav", "vira.wav",   "acertou.wav", "tramboli.wav",
                                  "palmas.wav",   "alarme.wav", "gongo.wav"};

// A cue's samples as the game finds them in its working directory, and its frames; none when
// the file holds nothing playable (the game sounds the alert instead).
struct Deixa
{
    QByteArray amostras;
    std::size_t quadros = 0;
};

const Deixa &deixa(const char *nome)
{
    static QHash<QString, Deixa> lidas;
    const QString chave = QString::fromLatin1(nome);
    auto it = lidas.find(chave);
    if (it == lidas.end()) {
        Deixa d;
        if (const std::optional<SomWav> som = le_wav(nome)) {
            d.amostras = QByteArray(reinterpret_cast<const char *>(som->amostras.data()), qsizetype(som->amostras.size()));
            d.quadros = som->quadros();
        }
        it = lidas.insert(chave, d);
    }
    return *it;
}

// Whether the cue was dealt with since `m`: its samples whole in a stream closed since, or,
// for a file with nothing playable, an alert.
bool ouvido(const char *nome, const Marca &m)
{
    const QByteArray &a = deixa(nome).amostras;
    if (a.isEmpty())
        return alertas > m.alertas;
    Dispositivo &d = dispositivo();
    const std::lock_guard<std::mutex> t(d.trava);
    for (qsizetype i = m.fluxos; i < d.fluxos.size(); ++i)
        if (d.fluxos.at(i).contains(a))
            return true;
    return false;
}

// Whether the step may go on: its cue was dealt with, or it has waited far too long.
bool esperou(const char *nome)
{
    Sessao &s = sessao();
    if (ouvido(nome, s.marca))
        return true;
    if (s.desde.elapsed() < limite_espera_ms)
        return false;
    escreve(QStringLiteral("demorou: ") + QString::fromLatin1(nome));
    return true;
}

// Every cue whose samples the device took whole, as its frames and fingerprint.
void lista_sons()
{
    for (const char *n : deixas) {
        const Deixa &d = deixa(n);
        if (d.amostras.isEmpty() || !ouvido(n, Marca{}))
            continue;
        const auto *bytes = reinterpret_cast<const unsigned char *>(d.amostras.constData());
        escreve(QStringLiteral("som: %1 %2")
                    .arg(d.quadros)
                    .arg(impressao(bytes, std::size_t(d.amostras.size())), 16, 16, QLatin1Char('0')));
    }
}

void passo()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    Sessao &s = sessao();
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *c = qobject_cast<QMessageBox *>(modal))
        return responde_caixa(c);
    if (auto *c = qobject_cast<QInputDialog *>(modal))
        return responde_entrada(c);

    if (modal) {
        const QByteArray classe = modal->metaObject()->className();
        if (classe == "TFrmSobre" && s.etapa == no_sobre) {
            // The second animation's cue, which comes a second after the first's; none when
            // the window told why its animations cannot play.
            if (s.caixas == s.caixas_antes && !esperou("tramboli.wav"))
                return;
            s.marca = agora();
            s.vai(sobre_chave);
            clica(filho_em(modal, "Rotulo", QPoint(528, 272)));  // the maintenance switch
            return;
        }
        if (classe == "TFrmSobre" && s.etapa == sobre_chave) {
            if (!esperou("vira.wav"))
                return;
            s.vai(abre_temas);
            clica(filho_em(modal, "Rotulo", QPoint(248, 280)));  // Close
            return;
        }
        if (classe == "Ttemas" && s.etapa == temas_codigo) {
            s.marca = agora();
            s.vai(temas_fecha);
            if (auto *senha = modal->findChild<QLineEdit *>())
                senha->setText(QStringLiteral("Soak-42"));
            clica(botao_fecha(modal));
            return;
        }
        if (classe == "Ttemas" && s.etapa == temas_fecha) {
            // The alarm reaches the device before the picker closes: the deal's gong would cut it.
            if (!esperou("alarme.wav"))
                return;
            s.vai(espiar);
            clica(botao_fecha(modal));
            return;
        }
        if (classe == "TfrmTop10" && s.etapa == no_top10) {
            // The applause reaches the device before the window closes: the next deal's gong
            // would cut it.
            if (!esperou("palmas.wav"))
                return;
            s.vai(encerra);
            if (auto *nome = filho<QLineEdit>(modal, "edname"); nome && nome->isVisible())
                nome->setText(QStringLiteral("Observer"));
            clica(filho(modal, "btnclose"));
            if (modal->isVisible())
                modal->close();
            return;
        }
        if (s.etapa == no_sobre || s.etapa == sobre_chave || s.etapa == temas_codigo || s.etapa == temas_fecha || s.etapa == no_top10)
            return;  // still opening
        escreve(QStringLiteral("inesperado: ") + QString::fromLatin1(classe));
        modal->close();
        return;
    }

    QWidget *m = principal();
    if (!m || !m->isVisible())
        return;
    switch (s.etapa) {
    case espera_janela:
        // The deal's gong, which the first frame starts: the About window's cue would cut it.
        if (esperou("gongo.wav"))
            s.vai(abre_sobre);
        return;
    case abre_sobre:
        s.marca = agora();
        s.caixas_antes = s.caixas;
        s.vai(no_sobre);
        clica(filho(m, "btnsobre"));
        return;
    case abre_temas:
        s.vai(temas_codigo);
        clica(filho(m, "btntema"));
        return;
    case espiar:
        s.vai(espiando);
        tecla(m, QStringLiteral("v"));
        return;
    case primeira_carta:
        if (s.par_a < 0) {
            s.vai(resultado);
            return;
        }
        s.marca = agora();
        s.vai(segunda_carta);
        clica(ficha(m, s.par_a));
        return;
    case segunda_carta:
        // The first card's cue whole, before the second's cuts it.
        if (!esperou("vira.wav"))
            return;
        s.marca = agora();
        s.vai(resultado);
        clica(ficha(m, s.par_b));
        return;
    case resultado:
        // The pair's cue (it cuts the second card's own), before the result's cuts it.
        if (s.par_a >= 0 && !esperou("acertou.wav"))
            return;
        s.marca = agora();
        s.vai(no_top10);
        tecla(m, QStringLiteral("r"));
        return;
    case encerra:
        s.vai(encerrado);
        lista_sons();
        escreve(QStringLiteral("fim"));
        clica(filho(m, "btnsair"));
        return;
    default:
        return;
    }
}

void inicia()
{
    liga_passos(sessao().desde, passo);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(inicia)

// ALSA as the game calls it, on the player's thread; writes are taken at once.
extern "C" {

int snd_pcm_open(snd_pcm_t **pcm, const char *, snd_pcm_stream_t, int)
{
    Dispositivo &d = dispositivo();
    const std::lock_guard<std::mutex> t(d.trava);
    d.fluxo.clear();
    *pcm = reinterpret_cast<snd_pcm_t *>(&pcm_falso);
    return 0;
}

int snd_pcm_set_params(snd_pcm_t *, snd_pcm_format_t formato, snd_pcm_access_t, unsigned int canais,
                       unsigned int, int, unsigned int)
{
    const std::size_t bytes = formato == SND_PCM_FORMAT_U8        ? 1
                              : formato == SND_PCM_FORMAT_S16_LE  ? 2
                              : formato == SND_PCM_FORMAT_S24_3LE ? 3
                                                                  : 4;
    Dispositivo &d = dispositivo();
    const std::lock_guard<std::mutex> t(d.trava);
    d.bytes_por_quadro = bytes * canais;
    return 0;
}

snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t *, const void *dados, snd_pcm_uframes_t n)
{
    Dispositivo &d = dispositivo();
    const std::lock_guard<std::mutex> t(d.trava);
    d.fluxo.append(static_cast<const char *>(dados), qsizetype(n * d.bytes_por_quadro));
    return snd_pcm_sframes_t(n);
}

int snd_pcm_recover(snd_pcm_t *, int, int) { return 0; }
snd_pcm_state_t snd_pcm_state(snd_pcm_t *) { return SND_PCM_STATE_RUNNING; }
int snd_pcm_start(snd_pcm_t *) { return 0; }
int snd_pcm_drop(snd_pcm_t *) { return 0; }

int snd_pcm_delay(snd_pcm_t *, snd_pcm_sframes_t *atraso)
{
    *atraso = 0;
    return 0;
}

int snd_pcm_close(snd_pcm_t *)
{
    Dispositivo &d = dispositivo();
    const std::lock_guard<std::mutex> t(d.trava);
    d.fluxos << std::exchange(d.fluxo, QByteArray());
    return 0;
}

} // extern "C"

// Stands in for Qt's: the alert is counted, so a step knows a cue with nothing playable was
// dealt with.
void QApplication::beep()
{
    ++alertas;
}
