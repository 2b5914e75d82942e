#pragma once
// The theme picker: one tab of 27 faces per theme, the button that chooses
// the showing tab's theme, and the code field that reveals the hidden theme.
#include "regras/temas/catalogo.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class AvisoFalado;
class Figura;
class QLineEdit;
class QPushButton;
class QKeyEvent;
class QShowEvent;
class QTabWidget;
class Rotulo;


class Ttemas : public QDialog
{
    Q_OBJECT
public:
    explicit Ttemas(QWidget *pai = nullptr);
    ~Ttemas() override;

    QTabWidget *tabMaster;
    // Sheets in the order of their tabs. tabquen417 joins tabMaster, as index 1, only
    // when the access code is accepted; until then it has no parent.
    QWidget *Tabdefault, *tabquen417, *tabletras, *tabcorforma, *tabpaises, *tabmisc1;
    Rotulo *lbldefault, *lblquen417, *lblAlfa, *lblcolor, *lblpaises, *lblmisc;
    // Face controls by slot, each named after its face (nullptr for slot 54).
    std::array<Figura *, 163> faces{};
    QPushButton *btnfecha;
    QLineEdit *senha;  // the main window's maintenance keys read senha->text()

    // Accepts the access code or chooses the showing tab's theme and closes.
    void btnfechaClick();

    // Gets the first opening ready: the showing tab's faces set and the window
    // drawn once off the screen (or, where faces must be drawn from SVG, those
    // faces queued in idle slices). The main window calls it once after its
    // first frame; without it the faces load tab by tab as the tabs are shown.
    void prepara_faces();

    // Setting file holding access_code. Empty (the default) means
    // "twinfold.ini" beside the executable. For tests.
    static void define_arquivo_configuracao(const QString &caminho);

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void monta_aba(QWidget *aba, Rotulo *&titulo, const QString &texto, int x, int y, int base);
    void carrega_faces(QWidget *aba);
    bool codigo_aceito(const QString &texto) const;
    void centraliza();
    // Tells a screen reader which theme shows (on opening and at every change of tab).
    void anuncia_tema();

    AvisoFalado *m_aviso = nullptr;
};

extern Ttemas *temas;
