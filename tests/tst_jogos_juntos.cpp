// Games that share one score folder, each a real process (tests/outro_jogo.cpp), some as other
// users: the Top 10 button reads the file again once a result is done, a damaged file never
// blocks Close, a link another player planted in a sticky folder is never written through, a
// save that failed after writing is not counted twice on retry (nor two equal first saves
// once), a save keeps the file's owner, group and ACL, saves take turns in a folder the
// players may not list, and with a game of the previous version (tests/jogo_anterior.cpp).
#include "bytes_de_arquivo.h"
#include "acl_de_teste.h"
#include "como_jogador.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/painel.h"
#include "regras/top10/classificacao.h"
#include "regras/top10/nome.h"
#include "janelas/top10/tfrmtop10.h"
#include "regras/tempo.h"
#include "plataforma/controles/rotulo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Another user's ids for setpriv; the groups are the supplementary ones.
struct Jogador {
    uid_t uid;
    gid_t gid;
    QList<gid_t> grupos;
};

// Two players who share a group, and that group. Numeric ids nobody on the machine uses, so
// nothing is created for them.
constexpr gid_t grupo_jogos = 60900;
const Jogador alice{60901, 60901, {grupo_jogos}};
const Jogador bob{60902, 60902, {grupo_jogos}};
const Jogador mallory{60903, 60903, {}};
const Jogador ninguem{usuario_comum, grupo_comum, {}};

QByteArray como_bytes(const TRecordes &r)
{
    const BytesRecordes b = serializa(r);
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

// Fastest table: times 100..1000; fewest table: attempts 10..100.
TRecordes tabelas_escalonadas()
{
    TRecordes r;
    preenche_padrao(r);
    for (std::size_t i = 1; i <= 10; ++i) {
        r.tempo_rapido[i] = std::int32_t(100 * i);
        r.pares_rapido[i] = std::int32_t(500 + i);
        r.pares_pares[i] = std::int32_t(10 * i);
        r.tempo_pares[i] = std::int32_t(7000 + i);
    }
    return r;
}

// The tables after these games closed with their names, one after the other.
struct Resultado {
    int pares, tempo;
    const char *nome;
};
TRecordes depois_de(TRecordes r, std::initializer_list<Resultado> jogos)
{
    for (const Resultado &j : jogos)
        guarda_nome(r, classifica(r, j.pares, j.tempo), ::pega_nome(j.nome));
    return r;
}

struct stat estado_de(const QString &caminho)
{
    struct stat st {};
    ::stat(QFile::encodeName(caminho).constData(), &st);
    return st;
}

// The 60 texts the Top 10 tables show for these tables, label by label.
QStringList rotulos_de(const TRecordes &r)
{
    QStringList t;
    const auto coluna = [&](auto f) {
        for (std::size_t i = 1; i <= 10; ++i)
            t << f(i);
    };
    const auto nome = [](const NomeRecorde &n) { return QString::fromStdString(texto_nome(n)); };
    const auto tempo = [](std::int32_t v) { return QString::fromStdString(texto_tempo(v)); };
    coluna([&](std::size_t i) { return nome(r.nomes_rapido[i]); });
    coluna([&](std::size_t i) { return tempo(r.tempo_rapido[i]); });
    coluna([&](std::size_t i) { return QString::number(r.pares_rapido[i]); });
    coluna([&](std::size_t i) { return nome(r.nomes_pares[i]); });
    coluna([&](std::size_t i) { return tempo(r.tempo_pares[i]); });
    coluna([&](std::size_t i) { return QString::number(r.pares_pares[i]); });
    return t;
}

QStringList rotulos_de(const TfrmTop10 &t)
{
    QStringList l;
    for (const Rotulo *r : t.Label)
        l << r->texto();
    return l;
}

// Whether some game holds the lock on the folder, as the previous version takes it. Probed
// without waiting: a lock it gets is let go at once.
bool pasta_travada(const QString &pasta)
{
    const int fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool travada = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return travada;
}

} // namespace

class tst_jogos_juntos : public QObject {
    Q_OBJECT
    std::optional<QTemporaryDir> dir;
    std::optional<QTemporaryDir> casa;   // HOME of the other games, so their caches stay out of the score folder
    QString pasta() const { return dir->path(); }
    QString arquivo() const { return dir->filePath("top10.dat"); }
    QByteArray nome_arquivo() const { return QFile::encodeName(arquivo()); }

    // Starts another game: `antes` runs it (strace), `como` as another user (root only).
    void comeca(QProcess &p, const QStringList &args, std::optional<Jogador> como = {},
                const QStringList &antes = {}, const QString &programa = "outro_jogo") const
    {
        QStringList comando = antes;
        if (como) {
            QStringList grupos;
            for (gid_t g : como->grupos)
                grupos << QString::number(g);
            comando << "setpriv" << QString("--reuid=%1").arg(como->uid) << QString("--regid=%1").arg(como->gid)
                    << (grupos.isEmpty() ? QString("--clear-groups") : "--groups=" + grupos.join(',')) << "--";
        }
        comando << QCoreApplication::applicationDirPath() + "/" + programa << pasta() << args;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("HOME", casa->path());
        amb.remove("XDG_RUNTIME_DIR");
        amb.insert("QT_QPA_PLATFORM", "offscreen");
        // LeakSanitizer cannot work in a process that strace traces.
        if (!antes.isEmpty() && amb.contains("ASAN_OPTIONS"))
            amb.insert("ASAN_OPTIONS", amb.value("ASAN_OPTIONS") + ":detect_leaks=0");
        p.setProcessEnvironment(amb);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(comando.takeFirst(), comando);
    }

    // The game's next line of output ("" when it ends or says nothing for 20 s).
    static QString linha(QProcess &p)
    {
        while (!p.canReadLine()) {
            if (!p.waitForReadyRead(20000))
                return p.canReadLine() ? QString::fromUtf8(p.readLine()).trimmed() : QString();
        }
        return QString::fromUtf8(p.readLine()).trimmed();
    }

    // Everything the game says until it ends, its exit status checked.
    static QStringList ate_o_fim(QProcess &p)
    {
        if (!p.waitForFinished(30000))
            return {"(still running)"};
        QStringList linhas;
        while (p.canReadLine())
            linhas << QString::fromUtf8(p.readLine()).trimmed();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            linhas << QString("(exit %1)").arg(p.exitCode());
        return linhas;
    }

    // A whole game closing with its result, as it tells it.
    QStringList joga(const QStringList &args, std::optional<Jogador> como = {}, const QStringList &antes = {}) const
    {
        QProcess p;
        comeca(p, args, como, antes);
        return ate_o_fim(p);
    }

private slots:
    void init();
    void cleanup();
    void top10_le_o_arquivo_depois_do_resultado_data();
    void top10_le_o_arquivo_depois_do_resultado();
    void elo_em_pasta_colante_data();
    void elo_em_pasta_colante();
    void arquivo_danificado_no_fechar_data();
    void arquivo_danificado_no_fechar();
    void falha_depois_de_escrever_nao_duplica();
    void falha_refeita_depois_de_outro_jogo();
    void dono_grupo_e_acl_ficam_data();
    void dono_grupo_e_acl_ficam();
    void tres_jogos_tem_vez_data();
    void tres_jogos_tem_vez();
    void primeiro_arquivo_de_dois_jogos_data();
    void primeiro_arquivo_de_dois_jogos();
    void versao_anterior_na_mesma_pasta_data();
    void versao_anterior_na_mesma_pasta();
};

void tst_jogos_juntos::init()
{
    dir.emplace();
    casa.emplace();
    QVERIFY(dir->isValid() && casa->isValid());
    QCOMPARE(::chmod(QFile::encodeName(pasta()).constData(), 0777), 0);
    QCOMPARE(::chmod(QFile::encodeName(casa->path()).constData(), 0777), 0);
    escreve(arquivo(), como_bytes(tabelas_escalonadas()));
    QCOMPARE(::chmod(nome_arquivo().constData(), 0666), 0);
}

void tst_jogos_juntos::cleanup()
{
    // A folder left unreadable must still be removable.
    ::chmod(QFile::encodeName(pasta()).constData(), 0777);
    dir.reset();
    casa.reset();
}

void tst_jogos_juntos::top10_le_o_arquivo_depois_do_resultado_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::newRow("one-player result saved by Close") << true;
    QTest::newRow("two-player result") << false;
}

// Game A ends a game and closes its result panel (a one-player result with Close, which saves
// it; a two-player one, which saves nothing). Game B, another process, then saves a result. A's
// Top 10 button shows the file as B left it, A's own two-player game having entered nothing;
// and once the file is damaged, A's Top 10 button says so, as before A's game ended.
void tst_jogos_juntos::top10_le_o_arquivo_depois_do_resultado()
{
    QFETCH(bool, arcade);
    const QString antes = QDir::currentPath();
    QVERIFY(QDir::setCurrent(pasta()));
    QStringList caixas;
    responde_caixas([&](const PedidoCaixa &p) -> std::optional<QString> {
        caixas << p.texto;
        return std::nullopt;
    });
    recordes = TRecordes{};
    TRecordes de_a = tabelas_escalonadas();
    {
        TfrmTop10 a;
        frmTop10 = &a;
        a.insere_recorde({arcade, 27, 130, 13, 14});
        a.show();
        if (arcade) {
            a.edname->setText("Ana");
            QTest::mouseClick(a.btnclose, Qt::LeftButton);
            de_a = depois_de(de_a, {{27, 130, "Ana"}});
            QVERIFY(a.plmessage->isHidden());
            a.close();
        } else {
            QCOMPARE(a.plaviso->texto(), QStringLiteral("Player2 won !"));
            QTest::mouseClick(a.btnclose, Qt::LeftButton);
        }
        QVERIFY(!a.isVisible());
        QCOMPARE(le(arquivo()), como_bytes(de_a));

        QCOMPARE(joga({"30", "500", "Bia"}), (QStringList{"pronto", "tabelas"}));
        const TRecordes de_b = depois_de(de_a, {{30, 500, "Bia"}});
        QCOMPARE(le(arquivo()), como_bytes(de_b));

        a.show();   // the Top 10 button
        QVERIFY(a.plmessage->isHidden());
        QCOMPARE(rotulos_de(a), rotulos_de(de_b));
        a.close();
        QCOMPARE(le(arquivo()), como_bytes(de_b));

        QVERIFY(QFile::resize(arquivo(), 100));
        a.show();
        QCOMPARE(caixas, QStringList{"Read beyond end of file"});
        QCOMPARE(rotulos_de(a), rotulos_de(de_b));
        a.close();
        frmTop10 = nullptr;
    }
    responde_caixas({});
    QDir::setCurrent(antes);
}

void tst_jogos_juntos::elo_em_pasta_colante_data()
{
    QTest::addColumn<QString>("dono");   // who made the link
    QTest::addColumn<bool>("seguido");
    QTest::newRow("planted by another player: refused") << "mallory" << false;
    QTest::newRow("the player's own link") << "alice" << true;
    QTest::newRow("the folder owner's link") << "pasta" << true;
}

// A sticky folder anyone may write (1777) holds top10.dat, Mallory's. Alice's game ends and its
// panel opens; then top10.dat is replaced by a symbolic link to a private file of Alice's, and
// she presses Close. The save writes through the link only where Alice or the folder's owner
// made it: a link another player planted there is refused, as the kernel's own guard
// (fs.protected_symlinks) refuses it, whether that guard is on or off.
void tst_jogos_juntos::elo_em_pasta_colante()
{
    QFETCH(QString, dono);
    QFETCH(bool, seguido);
    if (::geteuid() != 0)
        QSKIP("needs root to play as two other users");
    const QByteArray d = QFile::encodeName(pasta());
    QCOMPARE(::chown(d.constData(), 0, 0), 0);
    QCOMPARE(::chmod(d.constData(), 01777), 0);
    QCOMPARE(::chown(nome_arquivo().constData(), mallory.uid, mallory.gid), 0);
    QCOMPARE(::chmod(nome_arquivo().constData(), 0666), 0);
    // Alice's private file, in a folder of her own.
    const QString dela = casa->filePath("alice");
    QVERIFY(QDir(casa->path()).mkdir("alice"));
    QCOMPARE(::chown(QFile::encodeName(dela).constData(), alice.uid, alice.gid), 0);
    QCOMPARE(::chmod(QFile::encodeName(dela).constData(), 0700), 0);
    const QString notas = dela + "/notes.txt";
    escreve(notas, "private notes\n");
    QCOMPARE(::chown(QFile::encodeName(notas).constData(), alice.uid, alice.gid), 0);
    QCOMPARE(::chmod(QFile::encodeName(notas).constData(), 0600), 0);

    QProcess jogo;
    comeca(jogo, {"30", "500", "Alice", "--espera"}, alice);
    QCOMPARE(linha(jogo), QStringLiteral("pronto"));
    const QByteArray elo = QFile::encodeName(dir->filePath("elo"));
    QCOMPARE(::symlink(QFile::encodeName(notas).constData(), elo.constData()), 0);
    const uid_t uid = dono == "mallory" ? mallory.uid : dono == "alice" ? alice.uid : 0;
    QCOMPARE(::lchown(elo.constData(), uid, uid), 0);
    QCOMPARE(::rename(elo.constData(), nome_arquivo().constData()), 0);
    jogo.write("\n");
    jogo.closeWriteChannel();
    const QStringList disse = ate_o_fim(jogo);

    QVERIFY(QFileInfo(arquivo()).isSymLink());
    if (!seguido) {
        QCOMPARE(disse, QStringList{"caixa: File access denied"});
        QCOMPARE(le(notas), QByteArray("private notes\n"));
        return;
    }
    // Not a score file: replaced by the game's own tables, as a damaged one is.
    QCOMPARE(disse, QStringList{"tabelas"});
    QCOMPARE(le(notas), como_bytes(depois_de(tabelas_escalonadas(), {{30, 500, "Alice"}})));
    QCOMPARE(estado_de(notas).st_uid, alice.uid);
    QCOMPARE(estado_de(notas).st_mode & 07777, mode_t(0600));
}

void tst_jogos_juntos::arquivo_danificado_no_fechar_data()
{
    QTest::addColumn<QString>("dano");
    QTest::addColumn<bool>("grava");   // false: the save itself is refused
    QTest::newRow("cut to 100 bytes") << "cortado" << true;
    QTest::newRow("emptied") << "vazio" << true;
    QTest::newRow("unreadable") << "ilegivel" << true;
    QTest::newRow("replaced by a folder") << "pasta" << false;
    QTest::newRow("replaced by a FIFO") << "fifo" << false;
}

// The file is damaged while the result panel is open. Close saves this game's own tables, as a
// game alone would; a save error only where the save itself fails.
void tst_jogos_juntos::arquivo_danificado_no_fechar()
{
    QFETCH(QString, dano);
    QFETCH(bool, grava);
    std::optional<Jogador> como;
    if (::geteuid() == 0) {
        // Root reads anything: the game runs as a player who owns the file.
        como = ninguem;
        QCOMPARE(::chown(nome_arquivo().constData(), usuario_comum, grupo_comum), 0);
    }
    QProcess jogo;
    comeca(jogo, {"30", "500", "Ivo", "--espera"}, como);
    QCOMPARE(linha(jogo), QStringLiteral("pronto"));
    if (dano == "cortado") {
        QVERIFY(QFile::resize(arquivo(), 100));
    } else if (dano == "vazio") {
        QVERIFY(QFile::resize(arquivo(), 0));
    } else if (dano == "ilegivel") {
        QCOMPARE(::chmod(nome_arquivo().constData(), 0200), 0);
    } else {
        QVERIFY(QFile::remove(arquivo()));
        if (dano == "pasta")
            QVERIFY(QDir(pasta()).mkdir("top10.dat"));
        else
            QCOMPARE(::mkfifo(nome_arquivo().constData(), 0666), 0);
    }
    jogo.write("\n");
    jogo.closeWriteChannel();
    const QStringList disse = ate_o_fim(jogo);
    if (!grava) {
        QCOMPARE(disse, QStringList{"caixa: File access denied"});
        QVERIFY(!QFileInfo(arquivo()).isFile());
        return;
    }
    QCOMPARE(disse, QStringList{"tabelas"});
    if (dano == "ilegivel") {
        QCOMPARE(estado_de(arquivo()).st_mode & 07777, mode_t(0200));
        QCOMPARE(::chmod(nome_arquivo().constData(), 0600), 0);   // for this test to read it
    }
    QCOMPARE(le(arquivo()), como_bytes(depois_de(tabelas_escalonadas(), {{30, 500, "Ivo"}})));
}

// The file has a second name, so it is written in place; its sync fails (EIO, injected). The
// bytes are in the file all the same. Close reports the I/O error, and Close again recognises
// those bytes as its own: the result is in each table once.
void tst_jogos_juntos::falha_depois_de_escrever_nao_duplica()
{
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed (scripts/test installs it)");
    const QString outro_nome = dir->filePath("copia.dat");
    QCOMPARE(::link(nome_arquivo().constData(), QFile::encodeName(outro_nome).constData()), 0);
    const ino_t inode = estado_de(arquivo()).st_ino;
    const QStringList disse = joga({"30", "500", "Eva", "--fechas", "2"}, {},
                                   {"strace", "-f", "-qq", "-o", "/dev/null", "-P", arquivo(), "-e", "trace=fsync,fdatasync",
                                    "-e", "inject=fsync,fdatasync:error=EIO:when=1"});
    QCOMPARE(disse, (QStringList{"pronto", "caixa: I/O error 5", "tabelas"}));
    const QByteArray esperado = como_bytes(depois_de(tabelas_escalonadas(), {{30, 500, "Eva"}}));
    QCOMPARE(le(arquivo()), esperado);
    QCOMPARE(le(outro_nome), esperado);
    QCOMPARE(estado_de(arquivo()).st_ino, inode);
}

// Bob's save is written in place (the file has a second name) and its sync fails (EIO,
// injected): his row is in the file all the same, and he sees the error. Alice's game then
// saves, ranking her result into that file. Bob presses Close again: his result is found where
// it stands now, so it is in each table once, beside Alice's.
void tst_jogos_juntos::falha_refeita_depois_de_outro_jogo()
{
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed (scripts/test installs it)");
    const QString outro_nome = dir->filePath("copia.dat");
    QCOMPARE(::link(nome_arquivo().constData(), QFile::encodeName(outro_nome).constData()), 0);
    QProcess bob;
    comeca(bob, {"30", "500", "Bob", "--espera", "--fechas", "2"}, {},
           {"strace", "-f", "-qq", "-o", "/dev/null", "-P", arquivo(), "-e", "trace=fsync,fdatasync",
            "-e", "inject=fsync,fdatasync:error=EIO:when=1"});
    QCOMPARE(linha(bob), QStringLiteral("pronto"));
    bob.write("\n");
    QCOMPARE(linha(bob), QStringLiteral("caixa: I/O error 5"));
    const TRecordes com_bob = depois_de(tabelas_escalonadas(), {{30, 500, "Bob"}});
    QCOMPARE(le(arquivo()), como_bytes(com_bob));

    QCOMPARE(joga({"60", "250", "Alice"}), (QStringList{"pronto", "tabelas"}));
    const QByteArray esperado = como_bytes(depois_de(com_bob, {{60, 250, "Alice"}}));
    QCOMPARE(le(arquivo()), esperado);

    bob.write("\n");
    bob.closeWriteChannel();
    QCOMPARE(ate_o_fim(bob), QStringList{"tabelas"});
    QCOMPARE(le(arquivo()), esperado);
    QCOMPARE(le(outro_nome), esperado);
}

void tst_jogos_juntos::dono_grupo_e_acl_ficam_data()
{
    QTest::addColumn<int>("modo_pasta");
    QTest::addColumn<bool>("acl");
    QTest::newRow("shared setgid folder, group-writable file") << 02775 << false;
    QTest::newRow("shared sticky folder, group-writable file") << 03775 << false;
    QTest::newRow("ACL that lets Bob write") << 0777 << true;
}

// Alice's file in a shared folder: Bob's game saves, then Alice's. The file stays Alice's, in
// her group, with its ACL, so both keep saving; both results are kept.
void tst_jogos_juntos::dono_grupo_e_acl_ficam()
{
    QFETCH(int, modo_pasta);
    QFETCH(bool, acl);
    if (::geteuid() != 0)
        QSKIP("needs root to play as two other users");
    const QByteArray d = QFile::encodeName(pasta());
    QCOMPARE(::chown(d.constData(), 0, grupo_jogos), 0);
    QCOMPARE(::chmod(d.constData(), mode_t(modo_pasta)), 0);
    QCOMPARE(::chown(nome_arquivo().constData(), alice.uid, acl ? alice.gid : grupo_jogos), 0);
    QCOMPARE(::chmod(nome_arquivo().constData(), acl ? 0644 : 0664), 0);
    QByteArray acl_antes;
    if (acl) {
        if (!poe_atributo(arquivo(), nome_acl, acl_com_usuario(bob.uid)))
            QSKIP("this file system keeps no ACL");
        acl_antes = atributo_de(arquivo(), nome_acl);
        QVERIFY(!acl_antes.isEmpty());
    }
    const struct stat antes = estado_de(arquivo());

    QCOMPARE(joga({"30", "500", "Bob"}, bob), (QStringList{"pronto", "tabelas"}));
    const auto confere = [&] {
        const struct stat agora = estado_de(arquivo());
        QCOMPARE(agora.st_uid, antes.st_uid);
        QCOMPARE(agora.st_gid, antes.st_gid);
        QCOMPARE(agora.st_mode, antes.st_mode);
        if (acl)
            QCOMPARE(atributo_de(arquivo(), nome_acl), acl_antes);
        QCOMPARE(QDir(pasta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"top10.dat"});
    };
    confere();
    QCOMPARE(joga({"60", "250", "Alice"}, alice), (QStringList{"pronto", "tabelas"}));
    confere();
    QCOMPARE(le(arquivo()), como_bytes(depois_de(tabelas_escalonadas(), {{30, 500, "Bob"}, {60, 250, "Alice"}})));
}

void tst_jogos_juntos::tres_jogos_tem_vez_data()
{
    QTest::addColumn<int>("modo_pasta");
    QTest::addColumn<bool>("outro_usuario");
    QTest::newRow("ordinary folder") << 0777 << false;
    QTest::newRow("folder the players may not list (0733)") << 0733 << true;
}

// Three games press Close while a fourth holds the lock: all three wait their turn, then each
// saves in turn, ranking its result into what the one before saved. Every sync is slowed down
// (strace), so a game that saved without the lock, or under a lock on a file that a rename
// has replaced meanwhile, would overwrite another's result.
void tst_jogos_juntos::tres_jogos_tem_vez()
{
    QFETCH(int, modo_pasta);
    QFETCH(bool, outro_usuario);
    std::optional<Jogador> como;
    if (outro_usuario) {
        if (::geteuid() != 0)
            QSKIP("needs root to play as another user in a folder of root's");
        como = ninguem;
    }
    QCOMPARE(::chmod(QFile::encodeName(pasta()).constData(), mode_t(modo_pasta)), 0);
    const QByteArray antes = le(arquivo());
    QStringList devagar;
    if (!QStandardPaths::findExecutable("strace").isEmpty())
        devagar = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync,fdatasync,syncfs",
                   "-e", "inject=fsync,fdatasync,syncfs:delay_enter=100000"};

    QProcess dono_da_vez;
    dono_da_vez.start("flock", {"--exclusive", arquivo(), "sh", "-c", "echo pronto; read fim"});
    QVERIFY2(dono_da_vez.waitForReadyRead(10000), "flock(1) did not start");
    const Resultado jogos[] = {{30, 500, "Ana"}, {60, 250, "Rui"}, {45, 420, "Lia"}};
    QProcess p[3];
    for (int i = 0; i < 3; ++i)
        comeca(p[i], {QString::number(jogos[i].pares), QString::number(jogos[i].tempo), jogos[i].nome, "--espera"},
               como, devagar);
    for (QProcess &j : p)
        QCOMPARE(linha(j), QStringLiteral("pronto"));
    for (QProcess &j : p) {
        j.write("\n");
        j.closeWriteChannel();
    }
    for (QProcess &j : p)
        QCOMPARE(linha(j), QStringLiteral("esperando"));
    QCOMPARE(le(arquivo()), antes);
    dono_da_vez.closeWriteChannel();
    QVERIFY(dono_da_vez.waitForFinished(10000));
    for (QProcess &j : p)
        QCOMPARE(ate_o_fim(j), QStringList{"tabelas"});
    QCOMPARE(le(arquivo()), como_bytes(depois_de(tabelas_escalonadas(), {jogos[0], jogos[1], jogos[2]})));
    ::chmod(QFile::encodeName(pasta()).constData(), 0777);
    QCOMPARE(QDir(pasta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"top10.dat"});
}

void tst_jogos_juntos::primeiro_arquivo_de_dois_jogos_data()
{
    QTest::addColumn<bool>("iguais");
    QTest::addColumn<bool>("sem_listar");   // a folder the players may not list (0733): no folder lock
    QTest::newRow("two results") << false << false;
    QTest::newRow("two equal results") << true << false;
    QTest::newRow("two equal results, folder the players may not list") << true << true;
}

// No score file yet: two games press Close at the same moment, each with its slowed-down save
// (strace). There is no file to lock, so each makes its file beside it and gives it the name
// only if the other has not: the one that comes second ranks its result into the first's. Two
// equal results (same name, attempts and time) are two rows: the second game never takes the
// first one's file for its own.
void tst_jogos_juntos::primeiro_arquivo_de_dois_jogos()
{
    QFETCH(bool, iguais);
    QFETCH(bool, sem_listar);
    std::optional<Jogador> como;
    if (sem_listar) {
        if (::geteuid() != 0)
            QSKIP("needs root to play as another user in a folder of root's");
        como = ninguem;
        QCOMPARE(::chmod(QFile::encodeName(pasta()).constData(), 0733), 0);
    }
    QVERIFY(QFile::remove(arquivo()));
    QStringList devagar;
    if (!QStandardPaths::findExecutable("strace").isEmpty())
        devagar = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync,fdatasync,syncfs",
                   "-e", "inject=fsync,fdatasync,syncfs:delay_enter=200000"};
    const Resultado jogos[] = {{30, 500, "Ana"}, iguais ? Resultado{30, 500, "Ana"} : Resultado{60, 250, "Rui"}};
    QProcess p[2];
    for (int i = 0; i < 2; ++i)
        comeca(p[i], {QString::number(jogos[i].pares), QString::number(jogos[i].tempo), jogos[i].nome, "--espera"},
               como, devagar);
    for (QProcess &j : p)
        QCOMPARE(linha(j), QStringLiteral("pronto"));
    // Each line sent at once: a line left in QProcess's buffer would wait for the other game.
    for (QProcess &j : p) {
        j.write("\n");
        QVERIFY(j.waitForBytesWritten(10000));
    }
    for (QProcess &j : p) {
        j.closeWriteChannel();
        QStringList disse = ate_o_fim(j);
        disse.removeAll("esperando");   // where the folder's lock makes the second one wait
        QCOMPARE(disse, QStringList{"tabelas"});
    }
    ::chmod(QFile::encodeName(pasta()).constData(), 0777);
    TRecordes padrao;
    preenche_padrao(padrao);
    QCOMPARE(le(arquivo()), como_bytes(depois_de(padrao, {jogos[0], jogos[1]})));
    QCOMPARE(QDir(pasta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"top10.dat"});
}

void tst_jogos_juntos::versao_anterior_na_mesma_pasta_data()
{
    QTest::addColumn<bool>("anterior_primeiro");
    QTest::newRow("the previous version saving: this one waits") << true;
    QTest::newRow("this version saving: the previous one waits") << false;
}

// A game of the previous version (tests/jogo_anterior.cpp, its own lock and save) shares the
// folder. It locked the folder, not the file: this version takes that lock too while it saves,
// so each waits for the other and both results are kept, ranked one into the other.
void tst_jogos_juntos::versao_anterior_na_mesma_pasta()
{
    QFETCH(bool, anterior_primeiro);
    const Resultado nosso{30, 500, "Ana"}, dele{60, 250, "Rui"};
    const auto args = [](const Resultado &r) {
        return QStringList{QString::number(r.pares), QString::number(r.tempo), r.nome};
    };
    QProcess anterior, jogo;
    if (anterior_primeiro) {
        // It holds its lock, having merged, while this version presses Close.
        comeca(anterior, args(dele) << "--segura", {}, {}, "jogo_anterior");
        comeca(jogo, args(nosso) << "--espera");
        QCOMPARE(linha(anterior), QStringLiteral("pronto"));
        QCOMPARE(linha(jogo), QStringLiteral("pronto"));
        anterior.write("\n");
        QCOMPARE(linha(anterior), QStringLiteral("travado"));
        jogo.write("\n");
        jogo.closeWriteChannel();
        QCOMPARE(linha(jogo), QStringLiteral("esperando"));
        QCOMPARE(le(arquivo()), como_bytes(tabelas_escalonadas()));
        anterior.write("\n");
        anterior.closeWriteChannel();
        QCOMPARE(ate_o_fim(anterior), QStringList{"gravado"});
        QCOMPARE(ate_o_fim(jogo), QStringList{"tabelas"});
        QCOMPARE(le(arquivo()), como_bytes(depois_de(tabelas_escalonadas(), {dele, nosso})));
        return;
    }
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed (scripts/test installs it)");
    // This version's save is slowed down (strace) while it holds its locks, less than the 2 s the
    // previous version waited before it gave up.
    comeca(jogo, args(nosso) << "--espera", {},
           {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync,fdatasync,syncfs",
            "-e", "inject=fsync,fdatasync,syncfs:delay_enter=400000"});
    comeca(anterior, args(dele), {}, {}, "jogo_anterior");
    QCOMPARE(linha(jogo), QStringLiteral("pronto"));
    QCOMPARE(linha(anterior), QStringLiteral("pronto"));
    jogo.write("\n");
    jogo.closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(pasta_travada(pasta()) || jogo.state() == QProcess::NotRunning, 20000);
    QVERIFY2(jogo.state() != QProcess::NotRunning, "this version saved without the folder's lock");
    anterior.write("\n");
    anterior.closeWriteChannel();
    const QStringList disse_anterior = ate_o_fim(anterior);
    QVERIFY2(disse_anterior == (QStringList{"esperando", "gravado"}), qPrintable(disse_anterior.join(" / ")));
    // The probe above may have held the folder's lock for an instant as this game tried it.
    QStringList disse = ate_o_fim(jogo);
    disse.removeAll("esperando");
    QCOMPARE(disse, QStringList{"tabelas"});
    QCOMPARE(le(arquivo()), como_bytes(depois_de(tabelas_escalonadas(), {nosso, dele})));
}

QTEST_MAIN(tst_jogos_juntos)
#include "tst_jogos_juntos.moc"
