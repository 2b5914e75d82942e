// The timer: enabling one already enabled keeps its running period.
#include "plataforma/controles/caixas.h"
#include "plataforma/sistema/temporizador.h"
#include "depois_dos_timers.h"

#include <QTest>
#include <stdexcept>

class tst_temporizador : public QObject
{
    Q_OBJECT
private slots:
    void religar_nao_reinicia();
    void desligar_e_ligar_reinicia();
    void dispara_enquanto_ligado();
    void acao_que_falha_nao_para_o_timer();
    void liga_apos_o_resto();
};

void tst_temporizador::religar_nao_reinicia()
{
    Temporizador t;
    t.define_intervalo(10000);
    QCOMPARE(t.restante(), -1);
    t.define_ligado(true);
    QTest::qWait(300);
    t.define_ligado(true);
    QVERIFY(t.ligado());
    // At least 300 ms of the period are gone; a restart would show about 10000.
    QVERIFY2(t.restante() <= 9700, qPrintable(QString::number(t.restante())));
}

void tst_temporizador::desligar_e_ligar_reinicia()
{
    Temporizador t;
    t.define_intervalo(10000);
    t.define_ligado(true);
    QTest::qWait(300);
    t.define_ligado(false);
    QCOMPARE(t.restante(), -1);
    t.define_ligado(true);
    QVERIFY2(t.restante() > 9700, qPrintable(QString::number(t.restante())));
}

void tst_temporizador::dispara_enquanto_ligado()
{
    Temporizador t;
    int vezes = 0;
    t.define_intervalo(20);
    t.define_acao([&] {
        if (++vezes == 3)
            t.define_ligado(false);  // a handler may switch its own timer off
    });
    t.define_ligado(true);
    QTRY_COMPARE(vezes, 3);
    QVERIFY(!t.ligado());
    QVERIFY(depois_dos_timers(100));  // five more periods
    QCOMPARE(vezes, 3);
}

void tst_temporizador::acao_que_falha_nao_para_o_timer()
{
    QStringList mostradas;
    responde_caixas([&](const PedidoCaixa &p) -> std::optional<QString> {
        mostradas << p.texto;
        return std::nullopt;
    });
    Temporizador t;
    int vezes = 0;
    t.define_intervalo(20);
    t.define_acao([&] {
        if (++vezes == 2)
            t.define_ligado(false);
        throw std::runtime_error("tick failed");
    });
    t.define_ligado(true);
    QTRY_COMPARE(vezes, 2);
    responde_caixas({});
    QCOMPARE(mostradas, (QStringList{"tick failed", "tick failed"}));
}

// Going on after a pause: the first period is what was left, then whole periods again; a
// timer switched off and on after it starts a whole period.
void tst_temporizador::liga_apos_o_resto()
{
    Temporizador t;
    int vezes = 0;
    t.define_intervalo(10000);
    t.define_acao([&] { ++vezes; });
    t.liga_apos(100);
    QVERIFY(t.ligado());
    QVERIFY2(t.restante() <= 100, qPrintable(QString::number(t.restante())));
    QTRY_COMPARE(vezes, 1);
    QVERIFY2(t.restante() > 9500, qPrintable(QString::number(t.restante())));
    t.liga_apos(100);   // already running: its period goes on
    QVERIFY(t.restante() > 9500);

    t.define_ligado(false);
    t.liga_apos(20000);   // never more than one period
    QVERIFY(t.restante() <= 10000);
    t.define_ligado(false);
    t.liga_apos(100);
    t.define_ligado(false);
    t.define_ligado(true);
    QVERIFY2(t.restante() > 9500, qPrintable(QString::number(t.restante())));
}

QTEST_MAIN(tst_temporizador)
#include "tst_temporizador.moc"
