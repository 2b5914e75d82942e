#include "janelas/top10/tfrmtop10.h"

#include "regras/jogo.h"
#include "regras/tempo.h"
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/controles/anel_foco.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/controles/painel.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/controles/rotulo.h"
#include "regras/top10/nome.h"
#include "janelas/top10/tabela_top10.h"
#include "plataforma/desenho/fonte.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/controles/caixas.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <algorithm>

TRecordes recordes;
TfrmTop10 *frmTop10 = nullptr;

namespace {

const QColor cor_texto(128, 0, 0);
const QColor cor_ambar(249, 204, 68);
const QColor cor_prata(192, 192, 192);

constexpr QSize cliente_inicial(755, 349);
constexpr QSize externo_tabelas(755, 373);
constexpr QSize tamanho_painel(353, 281);
// The frame the outer sizes count: the tables' 755 x 349 client in their 755 x 373.
constexpr QSize moldura_ferramenta(0, 24);
// The window's corner, from the corner of the main window's client (or of the screen).
constexpr QPoint posicao(20, 114);
constexpr int largura_resultado = 353;
constexpr int esquerda_fechar = 136;
// The smallest letters the result panel's lines take when a language needs more room: the
// winner in about two thirds of its 32 pixels, the others in 12 of their 16.
constexpr int fonte_minima_aviso = 20;
constexpr int fonte_minima_painel = 12;
// The name field's own margin inside its frame, past the focus ring.
constexpr int margem_nome = 3;

// One column of labels: left edge, top of row 1, and whether it holds names (smaller bold
// letters, set 5 pixels lower so they share the baseline of the bigger figures).
struct Coluna {
    int esquerda;
    int topo;
    bool nomes;
};
constexpr Coluna colunas[6] = {
    {23, 115, true}, {192, 110, false}, {288, 110, false},
    {401, 115, true}, {574, 110, false}, {678, 110, false},
};
constexpr int passo_linha = 20;

QString texto(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The typed name as UTF-8, its accents composed with their letters ("e" and a combining acute
// are "é", which the file keeps).
std::string texto_digitado(const QLineEdit *ed)
{
    return ed->text().normalized(QString::NormalizationForm_C).toStdString();
}

// Letters the note lists before it says there are more.
constexpr std::size_t letras_na_nota = 4;

} // namespace

TfrmTop10::TfrmTop10(QWidget *pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Top 10"));
    cria_tabelas();
    cria_painel();
    cria_aviso_letras();
    cria_listas();
    new AnelFoco(this);
    setFixedSize(cliente_inicial);
    move(posicao);
    ajusta_filhos();
    m_vez.setInterval(passo_trava_ms);
    connect(&m_vez, &QTimer::timeout, this, [this] { tenta_gravacoes(); });
}

void TfrmTop10::cria_tabelas()
{
    Image1 = new Figura(this);
    Image1->define_esticada(true);
    liga(Image1, &Figura::clicado, this, [this] { Image1Click(); });

    const QFont fonte_nome = fonte(QStringLiteral("Arial"), 15, true, true);
    const QFont fonte_numero = fonte(QStringLiteral("Arial"), 21, false, true);
    for (int c = 0; c < 6; ++c) {
        for (int r = 0; r < 10; ++r) {
            auto *rotulo = new Rotulo(this);
            rotulo->setObjectName(QStringLiteral("Label%1").arg(10 * c + r + 1));
            rotulo->define_transparente(true);
            // A label takes its own clicks and does nothing with them: only the picture
            // around the scores closes the table.
            rotulo->define_cor(cor_texto);
            rotulo->setFont(colunas[c].nomes ? fonte_nome : fonte_numero);
            rotulo->move(colunas[c].esquerda, colunas[c].topo + passo_linha * r);
            Label[std::size_t(10 * c + r)] = rotulo;
        }
    }
}

void TfrmTop10::cria_listas()
{
    // The two tables as the keyboard and a screen reader read them: row by row.
    const char *const nomes[2] = {QT_TR_NOOP("Fastest"), QT_TR_NOOP("Fewest pairs flipped")};
    for (std::size_t t = 0; t < 2; ++t) {
        std::array<std::array<Rotulo *, 10>, 3> colunas;
        for (std::size_t c = 0; c < 3; ++c)
            for (std::size_t r = 0; r < 10; ++r)
                colunas[c][r] = Label[30 * t + 10 * c + r];
        m_listas[t] = new TabelaTop10(this, plmessage, tr(nomes[t]), colunas, t == 0);
    }
    // Up on the first row, Down on the last, as on the board (the announcer of the name's
    // note, made before).
    for (TabelaTop10 *l : m_listas)
        connect(l, &Tabuleiro::borda, m_aviso, [this] { m_aviso->anuncia(tr("Edge")); });
}

void TfrmTop10::cria_painel()
{
    const QFont fonte_painel = fonte(QStringLiteral("Arial"), 16, true, true);

    plmessage = new Painel(this);
    plmessage->setObjectName(QStringLiteral("plmessage"));
    plmessage->define_cor(cor_prata);
    plmessage->setGeometry(QRect(QPoint(0, 0), tamanho_painel));

    auto cria = [&](const char *nome, QRect onde, const QString &legenda) {
        auto *p = new Painel(plmessage);
        p->setObjectName(QString::fromLatin1(nome));
        p->setGeometry(onde);
        p->define_cor(cor_ambar);
        p->define_cor_texto(cor_texto);
        p->setFont(fonte_painel);
        p->define_texto(legenda);
        return p;
    };
    plaviso = cria("plaviso", {40, 16, 281, 49}, tr("You won !"));
    plaviso->setFont(fonte(QStringLiteral("Arial Black"), 32, true, true));
    plplacar = cria("plplacar", {48, 80, 265, 41}, QString());
    plyoutop10 = cria("plyoutop10", {48, 144, 265, 41}, tr("You're now in the top 10 !"));
    // A language's longer lines (the players' names in full) take smaller letters, never
    // below a size that still reads at a glance.
    plaviso->define_fonte_minima(fonte_minima_aviso);
    plplacar->define_fonte_minima(fonte_minima_painel);
    plyoutop10->define_fonte_minima(fonte_minima_painel);
    plname = cria("plname", {16, 192, 321, 41}, tr("   Enter your name:"));
    plname->define_alinhamento(Qt::AlignLeft | Qt::AlignVCenter);
    btnclose = cria("btnclose", {esquerda_fechar, 246, 97, 25}, tr("Close"));
    btnclose->define_bisel(true);
    // Tab reaches it from the name field and Space presses it; no key is a shortcut for it.
    btnclose->define_acionamento(Acionamento::espaco);
    AnelFoco::define_margem(btnclose, AnelFoco::espessura);
    liga(btnclose, &Painel::clicado, this, [this] { btncloseClick(); });

    edname = new QLineEdit(plname);
    edname->setObjectName(QStringLiteral("edname"));
    edname->setGeometry(152, 8, 161, 26);
    edname->setMaxLength(int(maximo_nome));
    edname->setFont(fonte_painel);
    // Air between the typed name and the focus ring, which lies 4 pixels inside the field.
    edname->setTextMargins(margem_nome, 0, margem_nome, 0);
    QPalette pal = edname->palette();
    pal.setColor(QPalette::Base, cor_ambar);
    pal.setColor(QPalette::Text, cor_texto);
    edname->setPalette(pal);
    acessivel::nomeia(edname, tr("Your name"));
    setTabOrder(edname, btnclose);
    acessivel::nomeia(plmessage, tr("Result"));
    // To a screen reader the panel opens as its result, said once (AcessivelTop10): its lines
    // are a heading and paragraphs, not loose labels it would read again, and the prompt
    // names the field.
    acessivel::define_papel(plaviso, QAccessible::Heading);
    acessivel::define_papel(plplacar, QAccessible::Paragraph);
    acessivel::define_papel(plyoutop10, QAccessible::Paragraph);
    acessivel::define_rotulo_de(plname, edname);

    plmessage->raise();
    plmessage->hide();
}

void TfrmTop10::cria_aviso_letras()
{
    const QFont fonte_nota = fonte(QStringLiteral("Arial"), 14, true, true);
    plletras = new Painel(plmessage);
    plletras->setObjectName(QStringLiteral("plletras"));
    plletras->setGeometry(plyoutop10->geometry());
    plletras->define_cor(cor_ambar);
    const auto linha = [&](const char *nome, int topo) {
        auto *p = new Painel(plletras);
        p->setObjectName(QString::fromLatin1(nome));
        p->setGeometry(0, topo, plletras->width(), plletras->height() / 2);
        p->define_cor(cor_ambar);
        p->define_cor_texto(cor_texto);
        p->setFont(fonte_nota);
        return p;
    };
    plnaoguardadas = linha("plnaoguardadas", 0);
    plguardado = linha("plguardado", plletras->height() - plletras->height() / 2);
    plletras->hide();
    m_aviso = new AvisoFalado(this);
    m_aviso->setObjectName(QStringLiteral("aviso"));
    connect(edname, &QLineEdit::textChanged, this, [this] { protege([this] { ednameChange(); }); });
}

void TfrmTop10::ednameChange()
{
    const std::string digitado = texto_digitado(edname);
    const std::vector<std::string> letras = letras_nao_guardadas(digitado);
    if (letras.empty() || plname->isHidden()) {
        plletras->hide();
        acessivel::descreve(edname, QString());
        m_letras_ditas.clear();
        return;
    }
    QStringList lista;
    for (std::size_t i = 0; i < letras.size() && i < letras_na_nota; ++i)
        lista << texto(letras[i]);
    if (letras.size() > letras_na_nota)
        lista << QStringLiteral("\u2026");
    const QString quais = lista.join(QStringLiteral(", "));
    // The name as the file will hold it, without the slot's leading space.
    const QString guardado = texto(texto_nome(::pega_nome(digitado))).mid(1);
    plnaoguardadas->define_texto(tr("Cannot be kept: %1").arg(quais));
    const QString formato = tr("Saved as: %1");
    const QFontMetrics medida(plguardado->font());
    const int livre = plguardado->width() - 4 - medida.horizontalAdvance(formato.arg(QString()));
    plguardado->define_texto(formato.arg(medida.elidedText(guardado, Qt::ElideRight, std::max(livre, 0))));
    plletras->show();
    const QString nota = plnaoguardadas->texto() + QStringLiteral(". ") + formato.arg(guardado);
    // Kept for a screen reader that asks, without telling it at each key: Qt 6.4 tells a
    // description with the object in place of the text, and a screen reader fails on it for
    // the field it is in. The note is said by the line below.
    acessivel::descreve(edname, nota);
    // Said as the letters change, not at each key: a screen reader would repeat it.
    if (quais != m_letras_ditas && edname->hasFocus())
        m_aviso->anuncia(nota);
    m_letras_ditas = quais;
}

void TfrmTop10::define_placar(const QString &t)
{
    plplacar->define_texto(t);
}

void TfrmTop10::liga_rotulos()
{
    for (int n = 1; n <= 60; ++n)
        rotulos[std::size_t(n)] = Label[std::size_t(n - 1)];
}

void TfrmTop10::mostra_recordes()
{
    liga_rotulos();
    // A failed load ends here, before any label changes.
    le_recordes(recordes);
    m_visto = {serializa(recordes), std::nullopt};
    preenche_rotulos();
}

void TfrmTop10::preenche_rotulos()
{
    for (std::size_t r = 1; r <= 10; ++r) {
        rotulos[r]->define_texto(texto(texto_nome(recordes.nomes_rapido[r])));
        rotulos[10 + r]->define_texto(texto(texto_tempo(recordes.tempo_rapido[r])));
        rotulos[20 + r]->define_texto(QString::number(recordes.pares_rapido[r]));
        rotulos[30 + r]->define_texto(texto(texto_nome(recordes.nomes_pares[r])));
        rotulos[40 + r]->define_texto(texto(texto_tempo(recordes.tempo_pares[r])));
        rotulos[50 + r]->define_texto(QString::number(recordes.pares_pares[r]));
    }
    for (TabelaTop10 *l : m_listas)
        l->atualiza();
    acessivel::avisa(this, QAccessible::ObjectReorder);
}

void TfrmTop10::insere_recorde(const FimDeJogo &fim)
{
    m_posicoes = Classificacao{};
    // A file that cannot be read must not swallow the result: the game is ranked against the
    // default rows, as where there is no file yet, and Close replaces the file. Said once.
    QString erro_leitura;
    try {
        le_recordes(recordes);
    } catch (const ErroES &e) {
        erro_leitura = texto(e.what());
        recordes = TRecordes{};
        ::preenche_padrao(recordes);
    }
    // A Close of the last result still waiting its turn is dropped, as a result closed
    // unsaved is: the tables it ranked into have just been replaced.
    if (std::erase(m_fila, Gravacao::fechar) > 0) {
        m_desde.start();
        if (m_fila.empty())
            m_vez.stop();
    }
    m_visto = {serializa(recordes), std::nullopt};
    m_ranqueou = false;
    plmessage->show();
    define_tamanho_externo({largura_resultado, 300});
    m_exibindo_vitoria = true;
    if (!fim.um_jogador) {
        aplica_painel(painel_dois_jogadores(fim.pontos1, fim.pontos2), fim);
        if (!erro_leitura.isEmpty())
            mensagem(erro_leitura);
        return;
    }
    m_ranqueou = true;
    m_pares = fim.pares;
    m_tempo = fim.tempo;
    m_posicoes = classifica(recordes, fim.pares, fim.tempo);
    aplica_painel(painel_um_jogador(m_posicoes), fim);
    if (!erro_leitura.isEmpty())
        mensagem(tr("%1\n\nThe saved Top 10 tables could not be read. Your result is ranked against new "
                    "tables, which Close saves in their place.").arg(erro_leitura));
}

void TfrmTop10::aplica_painel(const PainelResultado &p, const FimDeJogo &fim)
{
    plaviso->define_texto(texto(p.aviso));
    if (!p.placar.empty())
        plplacar->define_texto(texto(p.placar));
    // "15  x  12" is read "15 to 12", as the game's own lines say it.
    if (fim.um_jogador)
        acessivel::nomeia(plplacar, QString());
    else if (fim.computador && vencedor(fim.pontos1, fim.pontos2) == 1)
        acessivel::nomeia(plplacar, tr("Player 1: %1 to the computer: %2").arg(fim.pontos1).arg(fim.pontos2));
    else if (fim.computador)
        acessivel::nomeia(plplacar, tr("The computer: %1 to Player 1: %2").arg(fim.pontos2).arg(fim.pontos1));
    else if (vencedor(fim.pontos1, fim.pontos2) == 1)
        acessivel::nomeia(plplacar, tr("Player 1: %1 to Player 2: %2").arg(fim.pontos1).arg(fim.pontos2));
    else
        acessivel::nomeia(plplacar, tr("Player 2: %1 to Player 1: %2").arg(fim.pontos2).arg(fim.pontos1));
    plyoutop10->setVisible(p.pede_nome);
    plname->setVisible(p.pede_nome);
    ednameChange();
    btnclose->move(esquerda_fechar, p.topo_fechar);
    define_tamanho_externo({largura_resultado, p.altura});
    // The panel opens where the player acts first: the name, or Close when none is asked.
    if (p.pede_nome)
        edname->setFocus();
    else
        btnclose->setFocus();
    acessivel::avisa(this, QAccessible::ObjectReorder);
    // The result a screen reader reads as the window opens (a reader keeps the last it read).
    acessivel::avisa(this, QAccessible::DescriptionChanged);
}

QString TfrmTop10::descricao_resultado() const
{
    if (plmessage->isHidden())
        return {};
    QStringList partes{tr("All pairs found.")};
    for (const Painel *p : {plaviso, plplacar, plyoutop10}) {
        if (p->isHidden())
            continue;
        const QString nome = acessivel::nome_guardado(p);
        const QString t = nome.isEmpty() ? p->texto().trimmed() : nome;
        if (!t.isEmpty())
            partes << t;
    }
    return partes.join(QLatin1Char(' '));
}

void TfrmTop10::zera_recordes()
{
    pede(Gravacao::zerar);
}

void TfrmTop10::pega_nome()
{
    nome_novo = ::pega_nome(texto_digitado(edname));
}

void TfrmTop10::FormActivate()
{
    if (!m_exibindo_vitoria)
        mostra_recordes();
}

void TfrmTop10::Image1Click()
{
    close();
}

void TfrmTop10::btncloseClick()
{
    pega_nome();
    // A panel that ranked nothing (a two-player game's) has nothing to save: its tables were
    // loaded for no result.
    if (!m_ranqueou) {
        close();
        return;
    }
    // Pressed again while it waits: the name just taken goes with that save.
    if (std::find(m_fila.begin(), m_fila.end(), Gravacao::fechar) == m_fila.end())
        pede(Gravacao::fechar);
}

// Stores the name and saves, taking in what another game saved meanwhile, then shows the
// tables. False while another game's save holds the lock. A failed save leaves the window on
// the result panel, so Close can be tried again.
bool TfrmTop10::fecha_agora()
{
    if (!tenta_guardar_resultado(recordes, m_visto, m_posicoes, m_pares, m_tempo, nome_novo))
        return false;
    plmessage->hide();
    acessivel::avisa(this, QAccessible::DescriptionChanged);
    define_tamanho_externo(externo_tabelas);
    const TRecordes salvas = recordes;
    try {
        mostra_recordes();
    } catch (const ErroES &) {
        // A file the player may write but not read: the tables just saved are what it holds.
        recordes = salvas;
        liga_rotulos();
        preenche_rotulos();
    }
    return true;
}

bool TfrmTop10::zera_agora()
{
    ::preenche_padrao(recordes);
    if (!tenta_gravar_recordes(recordes))
        return false;
    m_visto = {serializa(recordes), std::nullopt};
    return true;
}

void TfrmTop10::pede(Gravacao g)
{
    m_fila.push_back(g);
    if (m_fila.size() == 1)
        m_desde.start();
    tenta_gravacoes();
}

void TfrmTop10::tenta_gravacoes()
{
    // A message box below runs a nested loop, where the timer fires again.
    if (m_tentando)
        return;
    m_tentando = true;
    while (!m_fila.empty()) {
        std::string erro;
        bool feita = false;
        try {
            feita = m_fila.front() == Gravacao::fechar ? fecha_agora() : zera_agora();
        } catch (const std::exception &e) {
            erro = e.what();
        }
        if (!feita && erro.empty()) {
            if (m_desde.elapsed() < espera_trava_ms)
                break;   // another game is saving: again at the next tick
            erro = ErroES::de_numero(5).what();
        }
        m_fila.pop_front();
        m_desde.start();
        if (!erro.empty())
            mostra_erro(erro.c_str());
    }
    m_tentando = false;
    if (m_fila.empty())
        m_vez.stop();
    else if (!m_vez.isActive())
        m_vez.start();
    // Closed by the window manager while its save waited: the save is done or failed.
    if (m_fecha_ao_gravar && std::find(m_fila.begin(), m_fila.end(), Gravacao::fechar) == m_fila.end()) {
        m_fecha_ao_gravar = false;
        m_fechando = true;
        close();
        m_fechando = false;
    }
}

bool TfrmTop10::resultado_por_gravar() const
{
    return m_ranqueou && !plmessage->isHidden();
}

// The layouts give outer sizes, frame included, for the small title bar the window was made
// with. The client takes what that frame leaves, whatever frame a window manager really
// draws (none, or one that does not follow the game's scale): the stretched background must
// stay under the labels.
void TfrmTop10::define_tamanho_externo(QSize externo)
{
    m_externo = externo;
    const QSize cliente = externo - moldura_ferramenta;
    if (cliente != size()) {
        setFixedSize(cliente);   // a top-level window keeps its top-left corner
        ajusta_filhos();
    }
}

void TfrmTop10::define_origem(QWidget *origem)
{
    m_origem = origem;
}

void TfrmTop10::ajusta_filhos()
{
    protege([this] {
        Image1->setGeometry(rect());
        const QSize alvo = size();
        // Drawn when the window is shown: a hidden window holds no picture.
        if (isVisible()
            && (Image1->figura().deviceIndependentSize().toSize() != alvo
                || Image1->figura().devicePixelRatio() != devicePixelRatioF()))
            Image1->define_figura(imagens::figura(QStringLiteral("top10fundo"), alvo, devicePixelRatioF()));
        // The result panel hides the whole client area even where no frame takes its share.
        plmessage->resize(tamanho_painel.expandedTo(alvo));
    });
}

void TfrmTop10::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    // Where the game puts it on its own screen, wherever the game's client lies on this one.
    if (m_origem)
        move(m_origem->mapToGlobal(posicao));
    ajusta_filhos();
    protege([this] { FormActivate(); });
}

void TfrmTop10::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    if (e->spontaneous())
        return;
    // A result that is done (saved, or one that saves nothing) leaves the window to the tables:
    // the Top 10 button reads the file again, as before the game ended. One whose save failed
    // stays on the panel for the Top 10 button, so Close can still save it.
    if (m_exibindo_vitoria && !resultado_por_gravar()) {
        m_exibindo_vitoria = false;
        if (!plmessage->isHidden()) {
            plmessage->hide();
            define_tamanho_externo(externo_tabelas);
        }
    }
}

// Closed by the window manager (its close button, Alt+F4) on a result not saved yet: that is
// Close, with the name typed so far. A save that waits for another game's keeps the window
// open until it is done; one that fails is reported, and the window closes on the panel.
void TfrmTop10::closeEvent(QCloseEvent *e)
{
    if (!m_fechando && resultado_por_gravar()) {
        protege([this] { btncloseClick(); });
        if (gravando()) {
            m_fecha_ao_gravar = true;
            e->ignore();
            return;
        }
    }
    QDialog::closeEvent(e);
}

void TfrmTop10::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    ajusta_filhos();
}

void TfrmTop10::keyPressEvent(QKeyEvent *e)
{
    // No key stands for Close on the result panel: Escape must not drop a result without its
    // name. The tables are only looked at: Escape closes them as a click on the picture does.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (plmessage->isHidden() && !e->isAutoRepeat())
            protege([this] { Image1Click(); });
        return;
    }
    QDialog::keyPressEvent(e);
}
