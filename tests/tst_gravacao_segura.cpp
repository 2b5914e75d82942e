// Saving the scores: top10.dat always holds a whole record whatever moment the game is killed
// at, and no temporary file is left behind, whoever owns it; a save writes through symbolic
// links, keeps the file's mode, owner, ACL, attributes and other names, refuses a file the
// player may not write, writes in place where a new file could not keep those or find room,
// and waits its turn behind another game's save. A score file that is not a regular file is
// refused at once, never waited on.
#include "bytes_de_arquivo.h"
#include "acl_de_teste.h"
#include "como_jogador.h"
#include "regras/top10/recordes.h"
#include "travado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <fcntl.h>
#include <future>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray como_bytes(const TRecordes &r)
{
    const BytesRecordes b = serializa(r);
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

// Records that differ in every table.
TRecordes registro(int semente)
{
    TRecordes r;
    preenche_padrao(r);
    for (int i = 1; i <= 10; ++i) {
        r.nomes_rapido[i][1] = std::uint8_t('A' + semente);
        r.nomes_pares[i][2] = std::uint8_t('a' + semente);
        r.tempo_rapido[i] = 100 * i + semente;
        r.pares_pares[i] = 10 * i + semente;
    }
    return r;
}

// Everything in a folder, hidden entries included.
QStringList entradas(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                 QDir::Name);
}

mode_t modo(const QString &caminho)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode : 0;
}

// The error number a score-file operation raised, 0 when it raised none; its text in `texto`.
int erro_de(const std::function<void()> &f, std::string *texto = nullptr)
{
    try {
        f();
        return 0;
    } catch (const ErroES &e) {
        if (texto)
            *texto = e.what();
        return e.numero;
    }
}

// Restores the umask on every path out of a test.
struct Umask {
    explicit Umask(mode_t m) : antes(::umask(m)) {}
    ~Umask() { ::umask(antes); }
    mode_t antes;
};

// The named temporary file that file systems without unnamed ones get, for one test.
struct ArquivoNomeado {
    explicit ArquivoNomeado(bool nomeado) : antes(grava_com_arquivo_anonimo)
    {
        grava_com_arquivo_anonimo = !nomeado;
    }
    ~ArquivoNomeado() { grava_com_arquivo_anonimo = antes; }
    bool antes;
};

} // namespace

class tst_gravacao_segura : public QObject {
    Q_OBJECT
    std::optional<QTemporaryDir> dir;
    QString pasta() const { return dir->path(); }
    QString arquivo() const { return dir->filePath("top10.dat"); }
    std::string caminho() const { return arquivo().toStdString(); }

private slots:
    void init();
    void cleanup();
    void morte_durante_a_gravacao_data();
    void morte_durante_a_gravacao();
    void temporarios_velhos_sao_apagados();
    void nao_regular_data();
    void nao_regular();
    void atraves_de_link_data();
    void atraves_de_link();
    void modo_mantido_data();
    void modo_mantido();
    void dono_mantido();
    void arquivo_que_o_jogador_nao_pode_escrever();
    void pasta_sem_arquivos_novos_data();
    void pasta_sem_arquivos_novos();
    void espera_a_vez_de_outro_jogo_data();
    void espera_a_vez_de_outro_jogo();
    void o_que_o_arquivo_tem_fica_data();
    void o_que_o_arquivo_tem_fica();
    void temporario_de_um_jogo_morto_de_outro_dono();
    void disco_cheio_data();
    void disco_cheio();
};

void tst_gravacao_segura::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    // Open to the ordinary player the tests run as (como_jogador).
    QCOMPARE(::chmod(QFile::encodeName(pasta()).constData(), 0777), 0);
}

void tst_gravacao_segura::cleanup()
{
    dir.reset();
}

void tst_gravacao_segura::morte_durante_a_gravacao_data()
{
    QTest::addColumn<bool>("nomeado");
    QTest::newRow("unnamed temporary file") << false;
    QTest::newRow("named temporary file") << true;
}

void tst_gravacao_segura::morte_durante_a_gravacao()
{
    QFETCH(bool, nomeado);
    const std::string d = pasta().toStdString();
    const TRecordes a = registro(1), b = registro(2);
    grava_recordes(a, d + "/a.dat");
    grava_recordes(b, d + "/b.dat");
    TRecordes inicial;
    zera_recordes(inicial, caminho());
    const QByteArray bytes_inicial = como_bytes(inicial), bytes_a = como_bytes(a), bytes_b = como_bytes(b);
    QVERIFY(bytes_a != bytes_b && bytes_a != bytes_inicial && bytes_b != bytes_inicial);
    const QStringList so_os_registros = {"a.dat", "b.dat", "top10.dat"};

    const QString filho = QCoreApplication::applicationDirPath() + "/grava_sem_parar";
    QVERIFY2(QFile::exists(filho), qPrintable(filho));
    const quint32 semente = QRandomGenerator::global()->generate();
    QRandomGenerator acaso(semente);
    int vistos_a = 0, vistos_b = 0;
    constexpr int mortes = 250;
    for (int k = 0; k < mortes; ++k) {
        QProcess p;
        QStringList args{pasta()};
        if (nomeado)
            args << "nomeado";
        p.start(filho, args);
        QVERIFY2(p.waitForReadyRead(20000), qPrintable(p.readAllStandardError()));
        // Anywhere from before the first save to a few saves later (a save with its syncs takes
        // some milliseconds).
        QThread::usleep(acaso.bounded(30000));
        p.kill();
        QVERIFY(p.waitForFinished(20000));
        QVERIFY2(p.exitStatus() == QProcess::CrashExit,
                 qPrintable("the child stopped by itself: " + p.readAllStandardError()));

        const QByteArray agora = le(arquivo());
        const QString onde = QString("kill %1, seed %2").arg(k).arg(semente);
        QVERIFY2(agora.size() == 528, qPrintable(onde + QString(": %1 bytes").arg(agora.size())));
        QVERIFY2(agora == bytes_inicial || agora == bytes_a || agora == bytes_b,
                 qPrintable(onde + ": the file holds none of the records"));
        vistos_a += agora == bytes_a;
        vistos_b += agora == bytes_b;
        TRecordes lido;
        le_recordes(lido, caminho());
    }
    // The kills must have landed while saves were going on, or the test proved nothing.
    QVERIFY2(vistos_a > 0 && vistos_b > 0,
             qPrintable(QString("record A seen %1 times, B %2 times").arg(vistos_a).arg(vistos_b)));
    qInfo("%d kills: record A left %d times, record B %d times; %lld temporary files left",
          mortes, vistos_a, vistos_b, qlonglong(entradas(pasta()).size() - so_os_registros.size()));
    // Whatever a kill left, the next save clears it: none piles up.
    ArquivoNomeado modo_do_filho(nomeado);
    grava_recordes(a, caminho());
    QCOMPARE(entradas(pasta()), so_os_registros);
    QCOMPARE(le(arquivo()), bytes_a);
}

// A temporary file of the game's own left by a killed save goes at the next save, whoever owns
// it; files that merely look alike stay.
void tst_gravacao_segura::temporarios_velhos_sao_apagados()
{
    QStringList ficam = {"top10.dat", "top10.dat.backup", "top10.dat.Ab12Cd", ".top10.dat.gravando-Ab12C",
                         ".placar.dat.gravando-Ab12Cd"};
    for (const QString &n : ficam)
        escreve(dir->filePath(n), QByteArray(528, 'k'));
    escreve(dir->filePath(".top10.dat.gravando-Ab12Cd"), QByteArray(300, 'x'));
    escreve(dir->filePath(".top10.dat.gravando-000000"), QByteArray());
    if (::geteuid() == 0) {
        // Another player's, left by a save of root's on that player's file.
        const QString alheio = dir->filePath(".top10.dat.gravando-Zz99Yy");
        escreve(alheio, QByteArray(10, 'z'));
        QCOMPARE(::chown(QFile::encodeName(alheio).constData(), usuario_comum, grupo_comum), 0);
    }
    grava_recordes(registro(3), caminho());
    ficam.sort();
    QCOMPARE(entradas(pasta()), ficam);
    QCOMPARE(le(arquivo()), como_bytes(registro(3)));
    QCOMPARE(le(dir->filePath("top10.dat.backup")), QByteArray(528, 'k'));
}

void tst_gravacao_segura::nao_regular_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("directory") << "directory";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("device behind a link") << "device";
}

// Neither the load nor the save waits on it or replaces it: both refuse it as access denied.
void tst_gravacao_segura::nao_regular()
{
    QFETCH(QString, tipo);
    const QByteArray nome = QFile::encodeName(arquivo());
    int soquete = -1;
    if (tipo == "directory") {
        QVERIFY(QDir(pasta()).mkdir("top10.dat"));
    } else if (tipo == "fifo") {
        QCOMPARE(::mkfifo(nome.constData(), 0666), 0);
    } else if (tipo == "socket") {
        soquete = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        QVERIFY(std::size_t(nome.size()) < sizeof endereco.sun_path);
        std::memcpy(endereco.sun_path, nome.constData(), std::size_t(nome.size()));
        QCOMPARE(::bind(soquete, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco), 0);
    } else {
        QCOMPARE(::symlink("/dev/null", nome.constData()), 0);
    }
    const mode_t tipo_antes = modo(arquivo()) & S_IFMT;
    const QStringList antes = entradas(pasta());

    TRecordes r = registro(4);
    auto carga = std::async(std::launch::async, [&] { return erro_de([&] { le_recordes(r, caminho()); }); });
    if (carga.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Give the blocked load a writer that closes at once, so the test can end.
        const int escritor = ::open(nome.constData(), O_WRONLY | O_NONBLOCK);
        if (escritor >= 0)
            ::close(escritor);
        carga.wait();
        QFAIL("the load waited on the file");
    }
    QCOMPARE(carga.get(), 5);
    QCOMPARE(como_bytes(r), como_bytes(registro(4)));

    std::string texto;
    QCOMPARE(erro_de([&] { grava_recordes(registro(5), caminho()); }, &texto), 5);
    QCOMPARE(texto, std::string("File access denied"));
    QCOMPARE(modo(arquivo()) & S_IFMT, tipo_antes);
    QCOMPARE(entradas(pasta()), antes);
    if (tipo == "directory")
        QVERIFY(entradas(arquivo()).isEmpty());
    if (soquete >= 0)
        ::close(soquete);
}

void tst_gravacao_segura::atraves_de_link_data()
{
    QTest::addColumn<QString>("onde");        // the name the game saves to, in the test folder
    QTest::addColumn<QStringList>("elos");    // links to make: name, then target, ...
    QTest::addColumn<QString>("alvo");        // the file the record must land in
    QTest::addColumn<bool>("alvo_existe");
    QTest::newRow("relative link") << "top10.dat" << QStringList{"top10.dat", "sub/placar.dat"}
                                   << "sub/placar.dat" << true;
    QTest::newRow("absolute link") << "top10.dat" << QStringList{"top10.dat", "<abs>sub/placar.dat"}
                                   << "sub/placar.dat" << true;
    QTest::newRow("chain of links") << "top10.dat"
                                    << QStringList{"top10.dat", "elo", "elo", "sub/placar.dat"}
                                    << "sub/placar.dat" << true;
    QTest::newRow("relative to the link's folder") << "jogo/top10.dat"
                                                   << QStringList{"jogo/top10.dat", "../sub/placar.dat"}
                                                   << "sub/placar.dat" << true;
    QTest::newRow("link to a missing file") << "top10.dat" << QStringList{"top10.dat", "sub/novo.dat"}
                                            << "sub/novo.dat" << false;
}

void tst_gravacao_segura::atraves_de_link()
{
    QFETCH(QString, onde);
    QFETCH(QStringList, elos);
    QFETCH(QString, alvo);
    QFETCH(bool, alvo_existe);
    QDir d(pasta());
    QVERIFY(d.mkpath("sub") && d.mkpath("jogo"));
    if (alvo_existe) {
        escreve(d.filePath(alvo), como_bytes(registro(1)));
        QCOMPARE(::chmod(QFile::encodeName(d.filePath(alvo)).constData(), 0640), 0);
    }
    for (qsizetype i = 0; i + 1 < elos.size(); i += 2) {
        QString destino = elos[i + 1];
        if (destino.startsWith("<abs>"))
            destino = d.filePath(destino.mid(5));
        QCOMPARE(::symlink(QFile::encodeName(destino).constData(), QFile::encodeName(d.filePath(elos[i])).constData()), 0);
    }
    const QStringList antes_raiz = entradas(pasta()), antes_jogo = entradas(d.filePath("jogo"));
    QStringList antes_sub = entradas(d.filePath("sub"));
    if (!alvo_existe)
        antes_sub = QStringList{QFileInfo(alvo).fileName()};

    grava_recordes(registro(2), d.filePath(onde).toStdString());

    QCOMPARE(le(d.filePath(alvo)), como_bytes(registro(2)));
    QCOMPARE(le(d.filePath(onde)), como_bytes(registro(2)));
    for (qsizetype i = 0; i + 1 < elos.size(); i += 2)
        QVERIFY2(QFileInfo(d.filePath(elos[i])).isSymLink(), qPrintable(elos[i] + " is no link any more"));
    if (alvo_existe)
        QCOMPARE(modo(d.filePath(alvo)) & 07777, mode_t(0640));
    QCOMPARE(entradas(pasta()), antes_raiz);
    QCOMPARE(entradas(d.filePath("jogo")), antes_jogo);
    QCOMPARE(entradas(d.filePath("sub")), antes_sub);
}

void tst_gravacao_segura::modo_mantido_data()
{
    QTest::addColumn<int>("modo_antes");   // -1: no file yet
    QTest::addColumn<int>("mascara");
    QTest::addColumn<bool>("nomeado");
    QTest::addColumn<int>("esperado");
    QTest::newRow("0600 kept") << 0600 << 022 << false << 0600;
    QTest::newRow("0640 kept") << 0640 << 022 << false << 0640;
    QTest::newRow("0664 kept") << 0664 << 077 << false << 0664;
    QTest::newRow("0604 kept, named temporary") << 0604 << 022 << true << 0604;
    QTest::newRow("new file, umask 022") << -1 << 022 << false << 0644;
    QTest::newRow("new file, umask 077") << -1 << 077 << false << 0600;
    QTest::newRow("new file, umask 002, named temporary") << -1 << 002 << true << 0664;
}

void tst_gravacao_segura::modo_mantido()
{
    QFETCH(int, modo_antes);
    QFETCH(int, mascara);
    QFETCH(bool, nomeado);
    QFETCH(int, esperado);
    if (modo_antes >= 0) {
        escreve(arquivo(), como_bytes(registro(1)));
        QCOMPARE(::chmod(QFile::encodeName(arquivo()).constData(), mode_t(modo_antes)), 0);
    }
    const Umask mascara_do_teste{mode_t(mascara)};
    ArquivoNomeado como(nomeado);
    grava_recordes(registro(2), caminho());
    QCOMPARE(int(modo(arquivo()) & 07777), esperado);
    QCOMPARE(le(arquivo()), como_bytes(registro(2)));
    QCOMPARE(entradas(pasta()), QStringList{"top10.dat"});
}

// Root saving a player's file leaves it the player's.
void tst_gravacao_segura::dono_mantido()
{
    if (::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    escreve(arquivo(), como_bytes(registro(1)));
    QCOMPARE(::chown(QFile::encodeName(arquivo()).constData(), usuario_comum, grupo_comum), 0);
    QCOMPARE(::chmod(QFile::encodeName(arquivo()).constData(), 0664), 0);
    grava_recordes(registro(2), caminho());
    const QFileInfo info(arquivo());
    QCOMPARE(info.ownerId(), uint(usuario_comum));
    QCOMPARE(info.groupId(), uint(grupo_comum));
    QCOMPARE(modo(arquivo()) & 07777, mode_t(0664));
    QCOMPARE(le(arquivo()), como_bytes(registro(2)));
}

// A read-only top10.dat in a folder the player may write: the save is refused, as writing
// the file would be, and the file stays as it was.
void tst_gravacao_segura::arquivo_que_o_jogador_nao_pode_escrever()
{
    escreve(arquivo(), como_bytes(registro(1)));
    const QByteArray nome = QFile::encodeName(arquivo());
    if (::geteuid() == 0)
        QCOMPARE(::chown(nome.constData(), usuario_comum, grupo_comum), 0);
    QCOMPARE(::chmod(nome.constData(), 0444), 0);
    const std::string c = caminho();
    QCOMPARE(como_jogador([&] { return erro_de([&] { grava_recordes(registro(2), c); }); }), 5);
    QCOMPARE(le(arquivo()), como_bytes(registro(1)));
    QCOMPARE(modo(arquivo()) & 07777, mode_t(0444));
    QCOMPARE(entradas(pasta()), QStringList{"top10.dat"});
}

void tst_gravacao_segura::pasta_sem_arquivos_novos_data()
{
    QTest::addColumn<bool>("arquivo_existe");
    QTest::newRow("writable file: saved in place") << true;
    QTest::newRow("no file: refused") << false;
}

// Where no temporary file can be made, a top10.dat the player may write is written in place;
// one that does not exist cannot be made either.
void tst_gravacao_segura::pasta_sem_arquivos_novos()
{
    QFETCH(bool, arquivo_existe);
    ino_t inode = 0;
    if (arquivo_existe) {
        escreve(arquivo(), como_bytes(registro(1)) + QByteArray(72, 'e'));
        QCOMPARE(::chmod(QFile::encodeName(arquivo()).constData(), 0664), 0);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(arquivo()).constData(), &st), 0);
        inode = st.st_ino;
    }
    Travado travado(pasta());
    if (!travado.ativo())
        QSKIP("this file system cannot refuse new files");
    const int erro = erro_de([&] { grava_recordes(registro(2), caminho()); });
    travado.solta();
    if (!arquivo_existe) {
        QCOMPARE(erro, 5);
        QVERIFY(entradas(pasta()).isEmpty());
        return;
    }
    QCOMPARE(erro, 0);
    QCOMPARE(le(arquivo()), como_bytes(registro(2)));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(arquivo()).constData(), &st), 0);
    QCOMPARE(st.st_ino, inode);
    QCOMPARE(st.st_mode & 07777, mode_t(0664));
    QCOMPARE(entradas(pasta()), QStringList{"top10.dat"});
}

void tst_gravacao_segura::espera_a_vez_de_outro_jogo_data()
{
    QTest::addColumn<bool>("zera");
    QTest::newRow("save") << false;
    QTest::newRow("reset") << true;
}

// Another game holding the file's lock (its save never ends here): this save waits its turn,
// then gives up as access denied, the file untouched; once the other lets go it goes through.
void tst_gravacao_segura::espera_a_vez_de_outro_jogo()
{
    QFETCH(bool, zera);
    grava_recordes(registro(1), caminho());
    // flock(1) holds the file's lock until its shell reads the end of its input.
    QProcess outro;
    outro.start("flock", {"--exclusive", arquivo(), "sh", "-c", "echo pronto; read fim"});
    QVERIFY2(outro.waitForReadyRead(10000), "flock(1) did not start");
    TRecordes r = registro(2);
    const auto salva = [&] {
        if (zera)
            zera_recordes(r, caminho());
        else
            grava_recordes(r, caminho());
    };
    std::string texto;
    QCOMPARE(erro_de(salva, &texto), 5);
    QCOMPARE(texto, std::string("File access denied"));
    QCOMPARE(le(arquivo()), como_bytes(registro(1)));
    outro.closeWriteChannel();
    QVERIFY(outro.waitForFinished(10000));
    QCOMPARE(erro_de(salva), 0);
    QCOMPARE(le(arquivo()), como_bytes(r));
}

void tst_gravacao_segura::o_que_o_arquivo_tem_fica_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<bool>("jogador");   // saved by an ordinary player, not by the file's owner
    QTest::newRow("another player's file, the group may write") << "grupo" << true;
    QTest::newRow("another player's file in a sticky folder") << "colante" << true;
    QTest::newRow("ACL") << "acl" << false;
    QTest::newRow("extended attribute") << "atributo" << false;
    QTest::newRow("second name (hard link)") << "elo" << false;
}

// What the file has that a new file could not be given (another owner, an ACL, an extended
// attribute, a second name) stays: the save writes it in place, and the player may save it.
void tst_gravacao_segura::o_que_o_arquivo_tem_fica()
{
    QFETCH(QString, caso);
    QFETCH(bool, jogador);
    escreve(arquivo(), como_bytes(registro(1)));
    const QByteArray nome = QFile::encodeName(arquivo());
    QCOMPARE(::chmod(nome.constData(), 0664), 0);
    QStringList ficam{"top10.dat"};
    const char *const atributo = caso == "acl" ? nome_acl : "user.twinfold.teste";
    QByteArray atributo_antes;
    if (jogador) {
        // Someone else's file that the player's group may write.
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(nome.constData(), 60901, grupo_comum), 0);
        if (caso == "colante")
            QCOMPARE(::chmod(QFile::encodeName(pasta()).constData(), 01777), 0);
    } else if (caso == "elo") {
        QCOMPARE(::link(nome.constData(), QFile::encodeName(dir->filePath("copia.dat")).constData()), 0);
        ficam.prepend("copia.dat");
    } else {
        atributo_antes = caso == "acl" ? acl_com_usuario(60901) : QByteArray("placar");
        if (!poe_atributo(arquivo(), atributo, atributo_antes))
            QSKIP("this file system keeps no such attribute");
        atributo_antes = atributo_de(arquivo(), atributo);
    }
    struct stat antes {};
    QCOMPARE(::stat(nome.constData(), &antes), 0);

    const std::string c = caminho();
    const auto salva = [&] { return erro_de([&] { grava_recordes(registro(2), c); }); };
    QCOMPARE(jogador ? como_jogador(salva) : salva(), 0);

    QCOMPARE(le(arquivo()), como_bytes(registro(2)));
    struct stat depois {};
    QCOMPARE(::stat(nome.constData(), &depois), 0);
    QCOMPARE(depois.st_ino, antes.st_ino);
    QCOMPARE(depois.st_uid, antes.st_uid);
    QCOMPARE(depois.st_gid, antes.st_gid);
    QCOMPARE(depois.st_mode, antes.st_mode);
    if (!atributo_antes.isEmpty())
        QCOMPARE(atributo_de(arquivo(), atributo), atributo_antes);
    if (caso == "elo")
        QCOMPARE(le(dir->filePath("copia.dat")), como_bytes(registro(2)));
    QCOMPARE(entradas(pasta()), ficam);
}

// Root's game saving a player's file is killed just before the rename (strace): the temporary
// file it leaves has been given to that player. The next save clears it all the same.
void tst_gravacao_segura::temporario_de_um_jogo_morto_de_outro_dono()
{
    if (::geteuid() != 0)
        QSKIP("only root can save a file as another user's");
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed (scripts/test installs it)");
    const std::string d = pasta().toStdString();
    grava_recordes(registro(1), d + "/a.dat");
    grava_recordes(registro(2), d + "/b.dat");
    escreve(arquivo(), como_bytes(registro(3)));
    QCOMPARE(::chown(QFile::encodeName(arquivo()).constData(), usuario_comum, grupo_comum), 0);

    QProcess morto;
    morto.start("strace", {"-f", "-qq", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                           "inject=rename,renameat,renameat2:error=EIO:signal=KILL",
                           QCoreApplication::applicationDirPath() + "/grava_sem_parar", pasta()});
    QVERIFY(morto.waitForFinished(20000));
    QCOMPARE(le(arquivo()), como_bytes(registro(3)));
    const QStringList deixados = QDir(pasta()).entryList({".top10.dat.gravando-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(deixados.size(), 1);
    QCOMPARE(QFileInfo(dir->filePath(deixados[0])).ownerId(), uint(usuario_comum));

    grava_recordes(registro(4), caminho());
    QCOMPARE(entradas(pasta()), (QStringList{"a.dat", "b.dat", "top10.dat"}));
    QCOMPARE(le(arquivo()), como_bytes(registro(4)));
    QCOMPARE(QFileInfo(arquivo()).ownerId(), uint(usuario_comum));
}

void tst_gravacao_segura::disco_cheio_data()
{
    QTest::addColumn<int>("tamanho");   // of the file before; -1: none
    QTest::addColumn<bool>("nomeado");
    QTest::newRow("528 bytes") << 528 << false;
    QTest::newRow("528 bytes, named temporary file") << 528 << true;
    QTest::newRow("600 bytes") << 600 << false;
    QTest::newRow("no file") << -1 << false;
}

// A full file system: no temporary file can take the record, but writing it over the
// existing file needs no new block, so it is written in place. A file that does not exist yet
// cannot be made: "Disk full".
void tst_gravacao_segura::disco_cheio()
{
    QFETCH(int, tamanho);
    QFETCH(bool, nomeado);
    if (::geteuid() != 0)
        QSKIP("only root can mount a small file system");
    // The mount lives in a namespace of this process's own, so nothing outlives the test.
    static const bool so_nosso = ::unshare(CLONE_NEWNS) == 0
                                 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!so_nosso)
        QSKIP("no mount namespace of our own here");
    const QByteArray p = QFile::encodeName(pasta());
    if (::mount("twinfold", p.constData(), "tmpfs", 0, "size=64k,mode=0777") != 0)
        QSKIP("tmpfs cannot be mounted here");
    struct Desmonta {
        QByteArray p;
        ~Desmonta() { ::umount2(p.constData(), MNT_DETACH); }
    } desmonta{p};
    if (tamanho >= 0)
        escreve(arquivo(), (como_bytes(registro(1)) + QByteArray(100, 'x')).left(tamanho));
    {
        // Fill every block left.
        QFile enche(dir->filePath("enche"));
        QVERIFY(enche.open(QIODevice::WriteOnly));
        const QByteArray bloco(4096, 'e');
        while (enche.write(bloco) == bloco.size() && enche.flush()) {
        }
        while (enche.write("e", 1) == 1 && enche.flush()) {
        }
    }
    ArquivoNomeado como(nomeado);
    std::string texto;
    const int erro = erro_de([&] { grava_recordes(registro(2), caminho()); }, &texto);
    if (tamanho < 0) {
        QCOMPARE(erro, 101);
        QCOMPARE(texto, std::string("Disk full"));
        QCOMPARE(entradas(pasta()), QStringList{"enche"});
        return;
    }
    QCOMPARE(erro, 0);
    QCOMPARE(le(arquivo()), como_bytes(registro(2)));
    QCOMPARE(entradas(pasta()), (QStringList{"enche", "top10.dat"}));
}

QTEST_MAIN(tst_gravacao_segura)
#include "tst_gravacao_segura.moc"
