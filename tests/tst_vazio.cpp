/*
 * Passes whenever a Qt Test program can be built and started.
 */
#include <QTest>
class tst_vazio : public QObject { Q_OBJECT private slots: void nada() { QVERIFY(true); } };
QTEST_MAIN(tst_vazio)
#include "tst_vazio.moc"
