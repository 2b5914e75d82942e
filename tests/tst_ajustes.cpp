// The sound switch: the settings file it is kept in (where it lies, what it holds, what a
// missing or damaged one means) and the cues it silences, with no sound device opened.
#include "plataforma/som/toca_som.h"
#include "plataforma/sistema/ajustes.h"
#include "wav_de_teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A sound device that counts how often it is opened and closed and how many frames it is given.
struct Contagem {
    // The counters are atomic so that a test can poll them while a device call is still running,
    // even on another thread.
    std::atomic<int> aberturas{0};
    std::atomic<int> fechamentos{0};
    std::atomic<std::size_t> quadros{0};
};

// Stands in for a real device: every call succeeds at once except escreve, which sleeps so that a
// cue takes time and can be caught half played.
class SaidaContada final : public SaidaSom
{
public:
    explicit SaidaContada(Contagem &c) : c(c) {}
    bool abre(int, int, int) override { ++c.aberturas; return true; }
    bool escreve(const std::uint8_t *, std::size_t n) override
    {
        // A tenth of real time: long cues are still playing when the test looks.
        usleep(useconds_t(n * 100000 / 8000));
        // Counted after the sleep, so the total trails the sound. At 12.5 microseconds a frame,
        // the 800-frame cue takes about 10 ms and the 80000-frame one about a second.
        c.quadros += n;
        return true;
    }
    void termina() override {}
    // Nothing is ever queued here, because escreve has already waited out its frames before it
    // returns.
    std::size_t pendentes() override { return 0; }
    void corta() override {}
    void fecha() override { ++c.fechamentos; }

private:
    // Held by reference, so the counts outlive the device; the Contagem must live at least as long
    // as any device made from it.
    Contagem &c;
};

// Sets an environment variable for one scope, then puts back what was there.
class Ambiente {
public:
    // The old value is read in the initialisers, before the body changes anything. The name is
    // kept as a bare pointer, so pass a literal or something that outlives the object.
    Ambiente(const char *nome, const QByteArray &valor, bool definida = true)
        : nome(nome), antes(qgetenv(nome)), havia(qEnvironmentVariableIsSet(nome))
    {
        if (definida)
            qputenv(nome, valor);
        else
            qunsetenv(nome);
    }
    ~Ambiente()
    {
        if (havia)
            qputenv(nome, antes);
        else
            qunsetenv(nome);
    }

private:
    const char *nome;
    QByteArray antes;
    // Needed beside the old value because qgetenv gives an empty array both for an unset variable
    // and for one set to nothing.
    bool havia;
};

} // namespace

// Qt Test runs the slots in the order declared, and they share one temporary folder, so a file
// name used by one test is still there for the next. The working directory, the device factory and
// the sound switch belong to the whole process, and are put back by the cleanup slots.
class tst_ajustes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void onde_fica_data();
    void onde_fica();
    void le_data();
    void le();
    void le_o_que_nao_e_arquivo();
    void grava_e_le_de_novo();
    void pasta_fotos_data();
    void pasta_fotos();
    void pasta_fotos_e_som_juntos();
    void jogador2_data();
    void jogador2();
    void cada_um_guarda_o_outro();
    void grava_cria_pastas_privadas();
    void grava_sem_poder();
    void desligado_nao_abre_dispositivo();
    void desligar_cala_a_deixa();

private:
    QTemporaryDir m_dir;
    QString m_trabalho_antes;
    Contagem m_contagem;
};

void tst_ajustes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(grava_arquivo(m_dir.filePath("curto.wav"), wav_curto(800)));     // 0.1 s
    QVERIFY(grava_arquivo(m_dir.filePath("longo.wav"), wav_curto(80000)));   // 10 s
    m_trabalho_antes = QDir::currentPath();
    // The cues are later asked for by bare name, such as "curto.wav", and are expected to be found
    // in this folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The factory captures this object, so cleanupTestCase has to take it out again before the
    // object goes away.
    define_saida_som([this] { return std::make_unique<SaidaContada>(m_contagem); });
}

// Clears the counts of openings and frames before each test. Closings keep adding up, so a test
// that looks at them must compare with a count taken beforehand.
void tst_ajustes::init()
{
    m_contagem.aberturas = 0;
    m_contagem.quadros = 0;
}

void tst_ajustes::cleanup()
{
    // Runs after a failed test too, so a check that returns early with the sound off cannot
    // silence the tests that follow.
    define_som_ligado(true);
}

void tst_ajustes::cleanupTestCase()
{
    define_saida_som({});
    QVERIFY(QDir::setCurrent(m_trabalho_antes));
}

void tst_ajustes::onde_fica_data()
{
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<bool>("definida");
    QTest::addColumn<QString>("esperado");  // "~" is the home folder
    QTest::newRow("XDG_CONFIG_HOME set") << QByteArray("/tmp/cfg") << true << "/tmp/cfg/twinfold/twinfold.conf";
    QTest::newRow("trailing slash") << QByteArray("/tmp/cfg/") << true << "/tmp/cfg/twinfold/twinfold.conf";
    QTest::newRow("unset") << QByteArray() << false << "~/.config/twinfold/twinfold.conf";
    QTest::newRow("empty") << QByteArray("") << true << "~/.config/twinfold/twinfold.conf";
    QTest::newRow("relative: ignored") << QByteArray("cfg") << true << "~/.config/twinfold/twinfold.conf";
}

void tst_ajustes::onde_fica()
{
    QFETCH(QByteArray, xdg);
    QFETCH(bool, definida);
    QFETCH(QString, esperado);
    // A fixed home folder makes the fallback rows come out the same whoever runs the test.
    const Ambiente casa("HOME", "/home/jogador");
    const Ambiente a("XDG_CONFIG_HOME", xdg, definida);
    QCOMPARE(ajustes::arquivo(), esperado.replace("~", "/home/jogador"));
}

void tst_ajustes::le_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<bool>("ligado");
    QTest::newRow("off") << QByteArray("sound=off\n") << false;
    QTest::newRow("on") << QByteArray("sound=on\n") << true;
    QTest::newRow("as the game writes it") << QByteArray("# Twinfold's settings\nsound=off\n") << false;
    QTest::newRow("blanks, CRLF, no last newline") << QByteArray("\r\n  sound = off \r\n") << false;
    // An unknown key is harmless as long as its line has the key=value shape; compare the row with
    // "[garbage", where one misshapen line discards the whole file.
    QTest::newRow("another key is left alone") << QByteArray("later=1\nsound=off\n") << false;
    QTest::newRow("the last word wins") << QByteArray("sound=off\nsound=on\n") << true;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("a value of another kind") << QByteArray("sound=0\n") << true;
    QTest::newRow("upper case is not ours") << QByteArray("sound=OFF\n") << true;
    QTest::newRow("a line of another shape") << QByteArray("sound=off\n[garbage\n") << true;
    QTest::newRow("no key") << QByteArray("=off\n") << true;
    // The length is given because the text holds a NUL, where the constructor would otherwise
    // stop: 10 bytes of setting and 3 of binary.
    QTest::newRow("binary") << QByteArray("sound=off\n\0\x01\xff", 13) << true;
    // 5010 bytes with a valid setting at the very start: the size alone must make the reader fall
    // back to sound on.
    QTest::newRow("too long to be ours") << (QByteArray("sound=off\n") + QByteArray(5000, '#')) << true;
}

void tst_ajustes::le()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, ligado);
    const QString f = m_dir.filePath("le.conf");
    QVERIFY(grava_arquivo(f, conteudo));
    QCOMPARE(ajustes::le_som_ligado(f), ligado);
}

// A folder, a pipe nobody writes to, an unreadable file: sound on, at once, silently.
void tst_ajustes::le_o_que_nao_e_arquivo()
{
    QCOMPARE(ajustes::le_som_ligado(m_dir.filePath("no_such.conf")), true);
    QVERIFY(QDir().mkpath(m_dir.filePath("pasta.conf")));
    QCOMPARE(ajustes::le_som_ligado(m_dir.filePath("pasta.conf")), true);
    const QByteArray fifo = QFile::encodeName(m_dir.filePath("fifo.conf"));
    // A plain blocking open of a pipe for reading waits until somebody opens it for writing, so a
    // reader that did not guard against this would hang the test here.
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QCOMPARE(ajustes::le_som_ligado(m_dir.filePath("fifo.conf")), true);
    const QString fechado = m_dir.filePath("fechado.conf");
    QVERIFY(grava_arquivo(fechado, "sound=off\n"));
    QVERIFY(QFile::setPermissions(fechado, {}));
    // Root reads through permission bits; anyone else cannot, and gets the default.
    QCOMPARE(ajustes::le_som_ligado(fechado), ::geteuid() == 0 ? false : true);
}

void tst_ajustes::grava_e_le_de_novo()
{
    const QString f = m_dir.filePath("volta.conf");
    // Starts from a damaged file, to show that writing does not need the old contents to be
    // readable and does not carry the bad line over.
    QVERIFY(grava_arquivo(f, "sound=on\n[garbage\n"));
    for (bool ligado : {false, true, false}) {
        QVERIFY(ajustes::grava_som_ligado(f, ligado));
        QCOMPARE(ajustes::le_som_ligado(f), ligado);
    }
    QFile lido(f);
    QVERIFY(lido.open(QIODevice::ReadOnly));
    // The loop ended on off. The exact bytes also show that three writes leave one sound line, not
    // three.
    QCOMPARE(lido.readAll(), QByteArray("# Twinfold's settings\nsound=off\n"));
    // Replaced whole: no temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({"volta.conf*"}, QDir::Files | QDir::Hidden), QStringList{"volta.conf"});
}

// The folder of the player's pictures: only a plain absolute path is taken; a damaged file,
// or a line of another kind, means none, silently.
void tst_ajustes::pasta_fotos_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("pasta");
    // Percent escapes are UTF-8 bytes: %C3%A9 gives é and %0A a newline inside the folder's name.
    QTest::newRow("as the game writes it") << QByteArray("sound=on\npictures=/home/ana/F%C3%A9rias%0A2024\n")
                                           << QStringLiteral("/home/ana/Férias\n2024");
    QTest::newRow("cleaned") << QByteArray("pictures=/a/./b/../c/\n") << QStringLiteral("/a/c");
    QTest::newRow("relative: none") << QByteArray("pictures=fotos\n") << QString();
    QTest::newRow("empty") << QByteArray("pictures=\n") << QString();
    // %00 decodes to a NUL, which no path can hold, so the whole value is refused rather than cut
    // to "/a".
    QTest::newRow("NUL inside") << QByteArray("pictures=/a%00b\n") << QString();
    QTest::newRow("damaged file") << QByteArray("pictures=/a\n[garbage\n") << QString();
    QTest::newRow("binary") << QByteArray("pictures=/a\n\0\x01", 15) << QString();
    QTest::newRow("none") << QByteArray("sound=off\n") << QString();
}

void tst_ajustes::pasta_fotos()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, pasta);
    // Not "pasta.conf": an earlier test has made a folder of that name in the shared directory.
    const QString f = m_dir.filePath("pasta.conf2");
    QVERIFY(grava_arquivo(f, conteudo));
    QCOMPARE(ajustes::le_pasta_fotos(f), pasta);
}

// Each setting written keeps the other: a name with a newline, "=" and quotes stays one line.
void tst_ajustes::pasta_fotos_e_som_juntos()
{
    const QString f = m_dir.filePath("juntos.conf");
    QFile::remove(f);
    // The value must be split off at the first "=" and its newline escaped. The ".." survives
    // cleaning because it is the tail of a longer name, not a path component by itself.
    const QString pasta = QStringLiteral("/tmp/a=b\n\"c\" ../d #e");
    QVERIFY(ajustes::grava_som_ligado(f, false));
    QVERIFY(ajustes::grava_pasta_fotos(f, pasta));
    QCOMPARE(ajustes::le_som_ligado(f), false);
    QCOMPARE(ajustes::le_pasta_fotos(f), pasta);
    QVERIFY(ajustes::grava_som_ligado(f, true));
    QCOMPARE(ajustes::le_pasta_fotos(f), pasta);
    QCOMPARE(ajustes::le_som_ligado(f), true);
    QFile lido(f);
    QVERIFY(lido.open(QIODevice::ReadOnly));
    // Three lines: the heading, the sound and the pictures. An unescaped newline in the folder's
    // name would make a fourth.
    QCOMPARE(lido.readAll().count('\n'), 3);
}

void tst_ajustes::jogador2_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("nivel");  // -1: a person
    QTest::newRow("easy") << QByteArray("player2=easy\n") << int(Nivel::facil);
    QTest::newRow("fair, beside the sound") << QByteArray("sound=off\nplayer2 = fair\n") << int(Nivel::justo);
    QTest::newRow("sharp") << QByteArray("player2=sharp") << int(Nivel::afiado);
    QTest::newRow("a person") << QByteArray("player2=person\n") << -1;
    QTest::newRow("no key: a person") << QByteArray("sound=on\n") << -1;
    QTest::newRow("the last word wins") << QByteArray("player2=easy\nplayer2=sharp\n") << int(Nivel::afiado);
    QTest::newRow("an unknown level") << QByteArray("player2=genius\n") << -1;
    QTest::newRow("upper case is not ours") << QByteArray("player2=SHARP\n") << -1;
    QTest::newRow("a line of another shape") << QByteArray("player2=sharp\n[garbage\n") << -1;
    QTest::newRow("binary") << QByteArray("player2=sharp\n\0", 15) << -1;
}

void tst_ajustes::jogador2()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, nivel);
    const QString f = m_dir.filePath("jogador2.conf");
    QVERIFY(grava_arquivo(f, conteudo));
    const std::optional<Nivel> lido = ajustes::le_computador(f);
    // Folds "no level" into -1 so that one int column covers both outcomes; this holds only while
    // no Nivel has that value.
    QCOMPARE(lido ? int(*lido) : -1, nivel);
}

void tst_ajustes::cada_um_guarda_o_outro()
{
    const QString f = m_dir.filePath("ambos.conf");
    // The file does not exist yet, which reads as a person. From here on each write changes one
    // key, and the other must come back unchanged.
    QCOMPARE(ajustes::le_computador(f), std::optional<Nivel>());
    QVERIFY(ajustes::grava_computador(f, Nivel::justo));
    QVERIFY(ajustes::grava_som_ligado(f, false));
    QCOMPARE(ajustes::le_computador(f), std::optional<Nivel>(Nivel::justo));
    QVERIFY(ajustes::grava_computador(f, Nivel::afiado));
    QCOMPARE(ajustes::le_som_ligado(f), false);
    QCOMPARE(ajustes::le_computador(f), std::optional<Nivel>(Nivel::afiado));
    // Going back to a person must clear the level without touching the sound, which is still off.
    QVERIFY(ajustes::grava_computador(f, std::nullopt));
    QCOMPARE(ajustes::le_computador(f), std::optional<Nivel>());
    QCOMPARE(ajustes::le_som_ligado(f), false);
}

void tst_ajustes::grava_cria_pastas_privadas()
{
    // Neither "nova" nor "config" exists, so the write has to create the whole chain of folders.
    const Ambiente a("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("nova/config")));
    const QString f = ajustes::arquivo();
    QVERIFY(ajustes::grava_som_ligado(f, false));
    QCOMPARE(ajustes::le_som_ligado(f), false);
    // The mask covers every group and other bit, so an empty result means the owner alone has
    // access, whatever the umask.
    for (const QString &pasta : {m_dir.filePath("nova/config"), m_dir.filePath("nova/config/twinfold")})
        QCOMPARE(QFileInfo(pasta).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                                    | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
}

// A file where the folder should be: nothing saved, nothing thrown, the switch still works.
void tst_ajustes::grava_sem_poder()
{
    // A regular file in the middle of the path makes the write fail for root as well, which
    // permission bits would not.
    QVERIFY(grava_arquivo(m_dir.filePath("arquivo"), "x"));
    QCOMPARE(ajustes::grava_som_ligado(m_dir.filePath("arquivo/twinfold/twinfold.conf"), false), false);
    QCOMPARE(ajustes::le_som_ligado(m_dir.filePath("arquivo/twinfold/twinfold.conf")), true);
}

// Silenced from the start, cues (and a missing one, whose alert would sound) reach no device;
// switched on, the next cue plays.
void tst_ajustes::desligado_nao_abre_dispositivo()
{
    define_som_ligado(false);
    QVERIFY(!som_ligado());
    for (const char *deixa : {"curto.wav", "tst_ajustes_nenhum.wav", "longo.wav"})
        toca_som(deixa);
    // An opening that must not happen cannot be polled for, so this waits a fixed time before
    // checking that the count is still zero.
    QTest::qWait(300);
    QCOMPARE(m_contagem.aberturas.load(), 0);
    QCOMPARE(som_atual(), QString());

    define_som_ligado(true);
    toca_som("curto.wav");
    // Checked straight after the call, with no wait: the current cue is known at once, by its full
    // path, while the device opens in its own time.
    QCOMPARE(som_atual(), m_dir.filePath("curto.wav"));
    QTRY_COMPARE(m_contagem.aberturas.load(), 1);
    // Exactly the short cue's 800 frames: the silenced cues were dropped, not queued up to play
    // later.
    QTRY_COMPARE(m_contagem.quadros.load(), std::size_t(800));
}

// Switching off in the middle of a cue stops it at once.
void tst_ajustes::desligar_cala_a_deixa()
{
    toca_som("longo.wav");
    // Frames arriving late from the previous test's short cue could add at most 800, so a higher
    // count proves that the long one is playing.
    QTRY_VERIFY(m_contagem.quadros.load() > 800);  // the long cue's: more than the short one has
    const int fechados = m_contagem.fechamentos.load();
    define_som_ligado(false);
    QCOMPARE(som_atual(), QString());
    // The player closes the device after the fade; nothing is written after that.
    QTRY_COMPARE(m_contagem.fechamentos.load(), fechados + 1);
    // Played to its end, the cue would have delivered all 80000 frames; fewer means that it was
    // cut short.
    QVERIFY(m_contagem.quadros.load() < 80000);
}

QTEST_MAIN(tst_ajustes)
#include "tst_ajustes.moc"
