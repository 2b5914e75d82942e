#pragma once
// Says lines to assistive tools (a screen reader speaks them) without showing anything. The
// lines are notifications on a status bar, which Orca reads without naming their kind. Each
// line has an object of its own for the next few lines, since a screen reader asks for the
// text only when it comes to the notification: two lines said at once are both read, in order.
// A line is said from the event loop, after the focus moves of the same event; one said while
// the window is not the active one waits until it is (at most a moment once the window
// shows): the screen reader would cut it off to say the window and its focus.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTimer;

class LinhaAviso : public QWidget
{
    Q_OBJECT
public:
    explicit LinhaAviso(QWidget *pai);
    const QString &texto() const { return m_texto; }
    void diz(const QString &texto);

private:
    QString m_texto;
};

class AvisoFalado : public QWidget
{
    Q_OBJECT
public:
    explicit AvisoFalado(QWidget *pai);

    void anuncia(const QString &texto);
    // The last line announced, said or waiting.
    const QString &texto() const { return m_texto; }
    // Lines waiting for the loop or the window.
    const QStringList &em_espera() const { return m_espera; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool ativa() const;
    void diz(const QString &texto);
    void solta();

    QList<LinhaAviso *> m_linhas;
    int m_proxima = 0;
    QString m_texto;
    QStringList m_espera;
    QTimer *m_prazo;
    bool m_agendada = false;  // a release waits in the loop
};
