/*
 * Presents the Top 10 window to assistive tools as a small tree: the window, two lists, ten rows
 * in each. A factory registered with Qt builds the window's node, which makes the lists and rows
 * the first time a child is asked for while the tables show. Rows keep no text of their own but
 * read the window's labels at each query, so they follow score changes. Whether the result panel
 * is hidden decides both which children the window reports and whether lists and rows count as
 * invisible.
 */
#include "top10/acessivel_top10.h"

#include "plataforma/painel.h"
#include "plataforma/rotulo.h"
#include "top10/tfrmtop10.h"

#include <QPointer>
#include <QWindow>

namespace {

constexpr int linhas_tabela = 10;
const char *const nomes_tabelas[2] = {QT_TRANSLATE_NOOP("TfrmTop10", "Fastest"),
                                      QT_TRANSLATE_NOOP("TfrmTop10", "Fewest pairs flipped")};

// Screen coordinates, as accessibility rectangles require. A hidden widget gives a null rectangle,
// which adds nothing when united with others.
QRect na_tela(const QWidget *w)
{
    return w->isVisible() ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
}

// One table: tabela 0 is the fastest time (labels 1 to 30), 1 the fewest pairs (31 to 60).
class ListaTop10;

// A row spans three labels and so has no QObject of its own; its validity and window come from the
// Top 10 window instead.
class LinhaTop10 : public QAccessibleInterface
{
public:
    LinhaTop10(ListaTop10 *lista, TfrmTop10 *janela, int tabela, int linha)
        : lista(lista), janela(janela), tabela(tabela), linha(linha) {}

    bool isValid() const override { return !janela.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return janela ? janela->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    // Label of column c (0 name, 1 time, 2 pairs) of this row.
    const Rotulo *rotulo(int c) const { return janela->Label[std::size_t(30 * tabela + 10 * c + linha)]; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !janela)
            return {};
        // Labels lie column by column, ten to a column: for table 1, row 3, these calls read
        // Label[33], Label[43] and Label[53].
        const QString nome = rotulo(0)->texto().trimmed();
        const QString tempo = rotulo(1)->texto(), pares = rotulo(2)->texto();
        if (tempo.isEmpty() && pares.isEmpty())
            return TfrmTop10::tr("%1: empty").arg(linha + 1);
        // The name, time and pairs go in through one arg call, so a player's name containing
        // something like "%3" is not itself substituted.
        return TfrmTop10::tr("%1: %2, %3, %4 pairs flipped").arg(linha + 1).arg(nome, tempo, pares);
    }
    QRect rect() const override
    {
        if (!janela)
            return {};
        return na_tela(rotulo(0)) | na_tela(rotulo(1)) | na_tela(rotulo(2));
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !janela || !janela->isVisible() || !janela->plmessage->isHidden();
        return s;
    }

private:
    // Not owned. The pointer stays good because rows are deleted before their lists.
    ListaTop10 *lista;
    // Turns null when the window is destroyed, which the methods here test before touching labels.
    QPointer<TfrmTop10> janela;
    int tabela, linha;
};

class ListaTop10 : public QAccessibleInterface
{
public:
    ListaTop10(const AcessivelTop10 *pai, int tabela) : pai(pai), janela(pai->janela()), tabela(tabela) {}

    bool isValid() const override { return !janela.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return janela ? janela->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return const_cast<AcessivelTop10 *>(pai); }
    QAccessibleInterface *child(int i) const override { return i >= 0 && i < linhas.size() ? linhas.at(i) : nullptr; }
    int childCount() const override { return int(linhas.size()); }
    int indexOfChild(const QAccessibleInterface *filho) const override
    {
        return int(linhas.indexOf(const_cast<QAccessibleInterface *>(filho)));
    }
    // The point is in screen coordinates, like the rows' rectangles; the gaps between a row's
    // labels count as part of it.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QAccessibleInterface *l : linhas)
            if (l->rect().contains(x, y))
                return l;
        return nullptr;
    }
    void setText(QAccessible::Text, const QString &) override {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? TfrmTop10::tr(nomes_tabelas[tabela]) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QRect rect() const override
    {
        QRect r;
        for (const QAccessibleInterface *l : linhas)
            r |= l->rect();
        return r;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !janela || !janela->isVisible() || !janela->plmessage->isHidden();
        return s;
    }

    // Filled by cria_listas, in place order; the accessibility registry owns the rows.
    QList<QAccessibleInterface *> linhas;

private:
    const AcessivelTop10 *pai;
    QPointer<TfrmTop10> janela;
    int tabela;
};

// Defined here because converting to the base class needs ListaTop10 complete.
QAccessibleInterface *LinhaTop10::parent() const
{
    return lista;
}

// Returning null tells Qt to try its other factories.
QAccessibleInterface *fabrica(const QString &classe, QObject *o)
{
    if (classe == QLatin1String("TfrmTop10") && o && o->isWidgetType())
        return new AcessivelTop10(static_cast<TfrmTop10 *>(o));
    return nullptr;
}

} // namespace

void acessivel_top10::instala()
{
    // The static's initialiser runs once, so later calls do not register the factory again.
    static const bool instalada = (QAccessible::installFactory(fabrica), true);
    (void)instalada;
}

AcessivelTop10::AcessivelTop10(TfrmTop10 *janela)
    : QAccessibleWidget(janela, QAccessible::Dialog)
{
}

AcessivelTop10::~AcessivelTop10()
{
    // Rows before their lists: each is deleted through the registry that owns it.
    for (auto it = ids.crbegin(); it != ids.crend(); ++it)
        QAccessible::deleteAccessibleInterface(*it);
}

TfrmTop10 *AcessivelTop10::janela() const
{
    return static_cast<TfrmTop10 *>(widget());
}

bool AcessivelTop10::mostra_tabelas() const
{
    return janela()->plmessage->isHidden();
}

void AcessivelTop10::cria_listas() const
{
    if (!listas.isEmpty())
        return;
    // Both lists are registered before any row, so ids holds 2 lists, then 20 rows, and walking it
    // backwards deletes the rows first.
    for (int t = 0; t < 2; ++t) {
        auto *lista = new ListaTop10(this, t);
        ids.append(QAccessible::registerAccessibleInterface(lista));
        listas.append(lista);
    }
    for (int t = 0; t < 2; ++t) {
        auto *lista = static_cast<ListaTop10 *>(listas.at(t));
        for (int r = 0; r < linhas_tabela; ++r) {
            auto *linha = new LinhaTop10(lista, janela(), t, r);
            ids.append(QAccessible::registerAccessibleInterface(linha));
            lista->linhas.append(linha);
        }
    }
}

int AcessivelTop10::childCount() const
{
    return mostra_tabelas() ? 2 : 1;
}

QAccessibleInterface *AcessivelTop10::child(int indice) const
{
    if (!mostra_tabelas())
        return indice == 0 ? QAccessible::queryAccessibleInterface(janela()->plmessage) : nullptr;
    cria_listas();
    return indice >= 0 && indice < listas.size() ? listas.at(indice) : nullptr;
}

int AcessivelTop10::indexOfChild(const QAccessibleInterface *filho) const
{
    if (!filho)
        return -1;
    // The panel's interface belongs to Qt, so it is recognised by its widget, whereas the lists
    // below are compared by pointer.
    if (!mostra_tabelas())
        return filho->object() == janela()->plmessage ? 0 : -1;
    return int(listas.indexOf(const_cast<QAccessibleInterface *>(filho)));
}
