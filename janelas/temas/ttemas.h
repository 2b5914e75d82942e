#pragma once
// The theme picker: one tab of 27 faces per theme of the theme table, the button that
// chooses the showing tab's theme, and the code field that reveals the hidden theme.
#include "regras/temas/catalogo.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class AbaFotos;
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
    // The shipped themes' sheets and headings by name (others are in folhas()). A hidden
    // theme's sheet (tabquen417) joins tabMaster, at its row's place, only when the access
    // code is accepted; until then it has no parent.
    QWidget *Tabdefault, *tabquen417, *tabletras, *tabcorforma, *tabpaises, *tabmisc1;
    Rotulo *lbldefault, *lblquen417, *lblAlfa, *lblcolor, *lblpaises, *lblmisc;
    // Face controls by slot, each named after its face (nullptr for slots no theme uses).
    std::vector<Figura *> faces;

    // The last tab: the player's own pictures.
    AbaFotos *tabfotos;

    // Sheet of each row of the theme table, in the table's order.
    const std::vector<QWidget *> &folhas() const { return m_folhas; }
    QPushButton *btnfecha;
    QLineEdit *senha;  // the main window's maintenance keys read senha->text()

    // Accepts the access code or chooses the showing tab's theme and closes.
    void btnfechaClick();

    // Gets the first opening ready, all but the faces: the style applied and, where the
    // faces come straight from the build's pictures, the window drawn once off the screen.
    // The main window calls it once after its first frame.
    void prepara();
    // The showing tab's faces ahead of the opening: set (or, where faces must be scaled or
    // drawn from SVG, queued in idle slices). The main window calls it when the player heads
    // for the picker; without it the faces load tab by tab as the tabs are shown. Until then
    // the picker at rest holds no face.
    void prepara_faces();

    // The caption of the theme whose base slot is `base`, in the player's language.
    static QString nome_tema(int base);

    // Setting file holding access_code. Empty (the default) means
    // "twinfold.ini" beside the executable. For tests.
    static void define_arquivo_configuracao(const QString &caminho);

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Rotulo *monta_aba(QWidget *aba, const Tema &t);
    int indice_tabela(const QWidget *folha) const;
    void carrega_faces(QWidget *aba);
    QStringList faces_a_desenhar() const;
    void ajusta_abas();
    bool codigo_aceito(const QString &texto) const;
    void centraliza();
    // Tells a screen reader which theme shows (on opening and at every change of tab).
    void anuncia_tema();

    AvisoFalado *m_aviso = nullptr;
    std::vector<QWidget *> m_folhas;
    std::vector<Rotulo *> m_titulos;
};

extern Ttemas *temas;
