#include "janelas/temas/ttemas.h"

#include "janelas/temas/aba_fotos.h"
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/som/toca_som.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/controles/estilo_jogo.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/controles/rotulo.h"
#include "regras/temas/catalogo.h"
#include "plataforma/desenho/fonte.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

Ttemas *temas = nullptr;

namespace {

// The tab captions' letters, and the smallest they take for a language's longer captions.
constexpr int pixels_abas = 19;
constexpr int pixels_minimos_abas = 14;

// What the code field must hold to reveal the hidden theme when the setting
// file gives none.
const QString codigo_padrao = QStringLiteral("TulipaXV");
const QString texto_aceito = QStringLiteral("ya");

QString &arquivo_configuracao()
{
    static QString caminho;
    return caminho;
}

// The members that name the shipped themes' sheets and headings, by theme key.
struct Nomeados
{
    const char *chave;
    QWidget *Ttemas::*folha;
    Rotulo *Ttemas::*titulo;
};

const Nomeados nomeados[] = {
    {"padrao", &Ttemas::Tabdefault, &Ttemas::lbldefault},
    {"quen417", &Ttemas::tabquen417, &Ttemas::lblquen417},
    {"letras", &Ttemas::tabletras, &Ttemas::lblAlfa},
    {"cores", &Ttemas::tabcorforma, &Ttemas::lblcolor},
    {"paises", &Ttemas::tabpaises, &Ttemas::lblpaises},
    {"misc1", &Ttemas::tabmisc1, &Ttemas::lblmisc},
};

constexpr int colunas[] = {8, 96, 184, 272, 360, 456};
constexpr int linhas[] = {8, 88, 168, 248, 328};

// Grid cell of face k of a theme: the heading takes columns 2 to 4 of row 1.
QPoint posicao_face(int k)
{
    if (k == 0)
        return {colunas[0], linhas[0]};
    if (k <= 2)
        return {colunas[3 + k], linhas[0]};
    return {colunas[(k - 3) % 6], linhas[1 + (k - 3) / 6]};
}

// Size of a face before its picture is loaded (it is then sized to the
// picture): the hidden theme's f02..f27 are one pixel wider.
QSize tamanho_face(const Tema &t, int k)
{
    return (t.oculto && k >= 1) ? QSize(81, 70) : QSize(80, 70);
}

} // namespace

Ttemas::Ttemas(QWidget *pai)
    : QDialog(pai)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Pick a theme !"));
    setFixedSize(576, 525);
    // First, so the code field takes the game's button colour as its ground.
    EstiloJogo::veste(this, false);
    setFont(fonte_janela(11, false));

    tabMaster = new QTabWidget(this);
    tabMaster->setGeometry(8, 8, 561, 465);
    tabMaster->setFont(fonte_janela(pixels_abas, true));
    QPalette paleta = tabMaster->palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    tabMaster->setPalette(paleta);
    tabMaster->setToolTip(tr("To chose a theme let the tab visible and click the button."));
    // Six tabs fit the row at scale 1; more bring the row's scroll buttons.
    tabMaster->setUsesScrollButtons(true);
    acessivel::nomeia(tabMaster, tr("Themes"));
    if (auto *folhas = tabMaster->findChild<QStackedWidget *>())
        acessivel::nomeia(folhas, tr("Faces"));

    // The hidden sheet is made but kept out of the tab widget, with no parent, until the
    // code is accepted: a tab that is only hidden is still reached by the wheel, the
    // arrow keys, Ctrl+Tab and accessibility actions, and is listed to assistive tools.
    faces.assign(std::size_t(total_slots), nullptr);
    for (const Tema &t : temas_fixos) {
        QWidget *folha = new QWidget;
        acessivel::nomeia(folha, tr(t.legenda));
        if (!t.oculto)
            tabMaster->addTab(folha, tr(t.legenda));
        m_folhas.push_back(folha);
        m_titulos.push_back(monta_aba(folha, t));
    }
    for (const Nomeados &n : nomeados)
        for (std::size_t i = 0; i < numero_temas; ++i)
            if (std::string_view(n.chave) == temas_fixos[i].chave) {
                this->*n.folha = m_folhas[i];
                this->*n.titulo = m_titulos[i];
            }
    tabfotos = new AbaFotos;
    acessivel::nomeia(tabfotos, tr("Your pictures"));
    tabMaster->addTab(tabfotos, tr("Your pictures"));
    liga(tabfotos, &AbaFotos::mudou_estado, this, [this] {
        if (tabMaster->currentWidget() == tabfotos && isVisible())
            m_aviso->anuncia(tabfotos->estado());
    });
    // The row's scroll buttons are for the mouse: the keys move between tabs themselves, and
    // Tab goes from the row straight to the code field.
    for (QToolButton *seta : tabMaster->tabBar()->findChildren<QToolButton *>())
        seta->setFocusPolicy(Qt::NoFocus);
    ajusta_abas();
    tabMaster->setCurrentWidget(Tabdefault);
    // Connected only now: adding the tabs must not load any face.
    liga(tabMaster, &QTabWidget::currentChanged, this, [this] {
        carrega_faces(tabMaster->currentWidget());
        anuncia_tema();
    });

    btnfecha = new QPushButton(tr("Chose && Close"), this);
    btnfecha->setGeometry(8, 480, 561, 38);
    btnfecha->setFont(fonte_janela(19, false));
    btnfecha->setToolTip(tr("Click here to chose the current visible theme."));
    liga(btnfecha, &QPushButton::clicked, this, [this] { btnfechaClick(); });
    // Enter anywhere in the picker presses this button, never a sheet's own.
    btnfecha->setDefault(true);

    // The field sits on the right end of the button and looks like part of it.
    senha = new QLineEdit(this);
    senha->setGeometry(464, 488, 97, 21);
    paleta = senha->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    senha->setPalette(paleta);
    senha->setToolTip(tr("Do U wanna play with quen417 ?"));
    acessivel::nomeia(senha, tr("Code"));
    senha->raise();

    setTabOrder(btnfecha, tabMaster);
    setTabOrder(tabMaster, senha);
    // An arrow against the end of the row of tabs says so, as on the board.
    tabMaster->tabBar()->installEventFilter(this);
    btnfecha->setFocus();

    m_aviso = new AvisoFalado(this);
}

Ttemas::~Ttemas()
{
    // Hidden sheets still out of the tab widget: nothing else owns them.
    for (QWidget *folha : m_folhas)
        if (!folha->parent())
            delete folha;
}

void Ttemas::ajusta_abas()
{
    // A language whose captions need more room than the row has takes smaller letters for
    // them, a pixel at a time, until the shipped themes' tabs fit the row (the tab of the
    // player's own pictures may scroll in after them, as it does in English).
    QTabBar *barra = tabMaster->tabBar();
    const auto largura = [&] {
        int soma = 0;
        for (const QWidget *folha : m_folhas)
            if (const int i = tabMaster->indexOf(folha); i >= 0)
                soma += barra->tabRect(i).width();
        return soma;
    };
    QFont f = fonte_janela(pixels_abas, true);
    barra->setFont(f);
    while (f.pixelSize() > pixels_minimos_abas && largura() > tabMaster->width()) {
        f.setPixelSize(f.pixelSize() - 1);
        barra->setFont(f);
    }
}

Rotulo *Ttemas::monta_aba(QWidget *aba, const Tema &t)
{
    auto *titulo = new Rotulo(aba);
    titulo->setFont(fonte_janela(19, true));
    titulo->define_cor(Qt::red);
    titulo->define_transparente(true);
    titulo->define_texto(tr(t.cabecalho));
    titulo->move(t.x, t.y);

    for (int k = 0; k < faces_por_tema; ++k) {
        const int slot = slot_face(t.base, k);
        Figura *f = new Figura(aba);
        f->setObjectName(QString::fromStdString(nome_face(slot)));
        // Named without telling anyone: the picker is made while the game runs, and 162 names
        // at once would flood a screen reader.
        f->define_nome_falado(QCoreApplication::translate("Faces", nome_falado(slot)));
        f->setGeometry(QRect(posicao_face(k), tamanho_face(t, k)));
        faces[std::size_t(slot)] = f;
    }
    return titulo;
}

// Row of the theme table a sheet shows; -1 for none.
int Ttemas::indice_tabela(const QWidget *folha) const
{
    for (std::size_t i = 0; i < m_folhas.size(); ++i)
        if (m_folhas[i] == folha)
            return int(i);
    return -1;
}

// Faces are loaded per tab when the tab is first shown, from the cache that
// prepara_faces() fills ahead of time; again when the screen's pixel ratio changed.
void Ttemas::carrega_faces(QWidget *aba)
{
    if (!aba)
        return;
    const qreal dpr = devicePixelRatioF();
    for (Figura *f : faces) {
        if (!f || f->parentWidget() != aba)
            continue;
        if (!f->figura().isNull() && qFuzzyCompare(f->figura().devicePixelRatio(), dpr))
            continue;
        f->define_figura(imagens::figura(f->objectName(), QSize(), dpr));
    }
}

// Gets the first opening ready ahead, so it finds what the second does: the style is
// applied and the window is drawn once off the screen, which leaves its texts' glyphs and the
// style's pictures in their caches. Where the faces must be scaled or drawn from SVG nothing is
// drawn ahead (the window drawn at such a ratio costs more than it saves). (The window is not
// made on the screen ahead: a hidden native window drew X events at every clock tick.)
void Ttemas::prepara()
{
    ensurePolished();
    for (QWidget *w : findChildren<QWidget *>())
        w->ensurePolished();
    if (faces_a_desenhar().isEmpty())
        grab();
}

// The showing tab's faces, set or queued. Other tabs load their faces when first shown, and
// themes nobody looks at cost no memory; nor does the picker nobody opens.
void Ttemas::prepara_faces()
{
    const QStringList a_desenhar = faces_a_desenhar();
    if (!a_desenhar.isEmpty())
        imagens::prepara_em_segundo_plano(a_desenhar, devicePixelRatioF());
    else
        carrega_faces(tabMaster->currentWidget());
}

// The showing tab's faces the build did not pre-render at this ratio.
QStringList Ttemas::faces_a_desenhar() const
{
    const QWidget *primeira = tabMaster->currentWidget();
    const qreal dpr = devicePixelRatioF();
    QStringList a_desenhar;
    for (const Figura *f : faces)
        if (f && f->parentWidget() == primeira && !imagens::pre_renderizada(f->objectName(), QSize(), dpr))
            a_desenhar.append(f->objectName());
    return a_desenhar;
}

void Ttemas::define_arquivo_configuracao(const QString &caminho)
{
    arquivo_configuracao() = caminho;
}

// The code is read at each try, so an edited setting file counts at once.
// It is only ever compared: never shown, never written anywhere.
bool Ttemas::codigo_aceito(const QString &texto) const
{
    QString caminho = arquivo_configuracao();
    if (caminho.isEmpty())
        caminho = QDir(Aplicacao::diretorio_midia()).filePath(QStringLiteral("twinfold.ini"));
    QString codigo;
    const QSettings ajustes(caminho, QSettings::IniFormat);
    const QVariant valor = ajustes.value(QStringLiteral("access_code"));
    // An unquoted value with commas reads back as a list: take it as written.
    if (valor.typeId() == QMetaType::QStringList)
        codigo = valor.toStringList().join(QLatin1Char(','));
    else
        codigo = valor.toString();
    // An empty code would make the empty field reveal the theme: ignore it.
    if (codigo.isEmpty())
        codigo = codigo_padrao;
    return texto == codigo;
}

void Ttemas::btnfechaClick()
{
    const QString texto = senha->text();
    if (codigo_aceito(texto)) {
        toca_som("alarme.wav");
        // Each hidden sheet joins the row at its place in the table.
        QWidget *primeira = nullptr;
        for (std::size_t i = 0, aba = 0; i < numero_temas; ++i) {
            if (tabMaster->indexOf(m_folhas[i]) < 0) {
                tabMaster->insertTab(int(aba), m_folhas[i], tr(temas_fixos[i].legenda));
                if (!primeira)
                    primeira = m_folhas[i];
            }
            ++aba;
        }
        ajusta_abas();
        tabMaster->setCurrentWidget(primeira ? primeira : tabquen417);
        senha->setEnabled(false);
        senha->setText(texto_aceito);
        return;
    }
    if (tabMaster->currentWidget() == tabfotos) {
        // Too few pictures, or the folder still being read: the theme stays, and the sheet
        // says why.
        QString porque;
        if (!tabfotos->usa(&porque)) {
            m_aviso->anuncia(porque);
            return;
        }
        tema = tema_proprio;
        accept();
        return;
    }
    if (const int i = indice_tabela(tabMaster->currentWidget()); i >= 0)
        tema = temas_fixos[i].base;
    accept();
}

QString Ttemas::nome_tema(int base)
{
    if (base == tema_proprio)
        return tr("Your pictures");
    for (const Tema &t : temas_fixos)
        if (t.base == base)
            return tr(t.legenda);
    return {};
}

void Ttemas::anuncia_tema()
{
    // The sheet shown, by its tab and its heading, with its place among the tabs.
    if (!m_aviso)
        return;
    const int i = tabMaster->currentIndex();
    if (tabMaster->currentWidget() == tabfotos) {
        // The sheet's line is a sentence of its own: its full stop is the line's.
        QString linha = tabfotos->estado();
        if (linha.endsWith(u'.'))
            linha.chop(1);
        m_aviso->anuncia(tr("%1, tab %2 of %3: %4.")
                             .arg(tr("Your pictures"))
                             .arg(i + 1)
                             .arg(tabMaster->count())
                             .arg(linha));
    }
    if (const int t = indice_tabela(tabMaster->currentWidget()); t >= 0)
        m_aviso->anuncia(tr("%1, tab %2 of %3: %4.")
                             .arg(tr(temas_fixos[t].legenda))
                             .arg(i + 1)
                             .arg(tabMaster->count())
                             .arg(m_titulos[std::size_t(t)]->texto()));
}

void Ttemas::centraliza()
{
    if (const QScreen *tela = screen()) {
        const QRect area = tela->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void Ttemas::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;  // the window coming back from minimised, not an opening
    protege([this] {
        centraliza();
        carrega_faces(tabMaster->currentWidget());
    });
    anuncia_tema();
}

bool Ttemas::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && o == tabMaster->tabBar() && m_aviso) {
        const auto *k = static_cast<QKeyEvent *>(e);
        const int i = tabMaster->currentIndex();
        const bool fim = (k->key() == Qt::Key_Left && i == 0) || (k->key() == Qt::Key_Right && i == tabMaster->count() - 1);
        if (fim && k->modifiers() == Qt::NoModifier && !k->isAutoRepeat())
            m_aviso->anuncia(tr("Edge"));
    }
    return QDialog::eventFilter(o, e);
}

void Ttemas::keyPressEvent(QKeyEvent *e)
{
    // Ctrl+Tab and Ctrl+Shift+Tab step through the themes from the button and the code field
    // too, as the tab row does when it has the focus: over the tabs the row holds, which the
    // hidden sheet is not until the code is accepted.
    const bool passo = (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
                       && (e->modifiers() & Qt::ControlModifier);
    if (!passo) {
        QDialog::keyPressEvent(e);
        return;
    }
    e->accept();
    protege([&] {
        const int n = tabMaster->count();
        const int d = (e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier)) ? -1 : 1;
        for (int i = 1, aba = tabMaster->currentIndex(); i < n; ++i) {
            aba = (aba + d + n) % n;
            if (tabMaster->isTabEnabled(aba) && tabMaster->isTabVisible(aba)) {
                tabMaster->setCurrentIndex(aba);
                break;
            }
        }
    });
}
