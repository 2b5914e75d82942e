#pragma once
// Says a line to assistive tools (a screen reader speaks it) without showing anything: a
// notification that appears to them with its text each time the game announces something.
#include <QString>
#include <QWidget>

class AvisoFalado : public QWidget
{
    Q_OBJECT
public:
    explicit AvisoFalado(QWidget *pai = nullptr);

    void anuncia(const QString &texto);
    // The last line announced.
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};
