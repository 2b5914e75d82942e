#pragma once
// The picker's sheet of the player's own pictures: the button that opens the desktop's folder
// chooser, the folder chosen (remembered in the settings file), what reading it found, and a
// row of its first pictures.
#include <QString>
#include <QWidget>
#include <array>

class Figura;
class QLabel;
class QPushButton;
class Rotulo;

class AbaFotos : public QWidget
{
    Q_OBJECT
public:
    explicit AbaFotos(QWidget *pai = nullptr);

    Rotulo *titulo;
    QPushButton *btnpasta;
    QLabel *lblpasta, *lblestado;
    std::array<Figura *, 6> primeiras{};

    // Reads `pasta` as the player's folder and remembers it in the settings file.
    void escolhe_pasta(const QString &pasta);
    // The remembered folder read once, when the sheet is first shown.
    void le_lembrada();
    // Puts a set of the folder's pictures into the theme when there is one: true then. Else
    // the line that says why not (still reading, how many found and needed).
    bool usa(QString *porque);
    // The line that says what reading the folder found so far.
    QString estado() const;

signals:
    void mudou_estado(const QString &linha);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostra();
    int m_vistos = 0;
    bool m_lida = false;
};
