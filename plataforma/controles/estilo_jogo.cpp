#include "plataforma/controles/estilo_jogo.h"

#include "plataforma/desenho/fonte.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

// As plataforma/controles/anel_foco.cpp draws the game's own ring.
const QColor EstiloJogo::cor_foco_fora(0, 40, 160);
const QColor EstiloJogo::cor_foco_dentro(255, 255, 255);

namespace {

// The card art's colours.
const QColor ambar(249, 204, 68);          // the Top 10 panels, the buttons' face
const QColor ambar_claro(255, 238, 160);
const QColor ambar_escuro(226, 150, 36);
const QColor ouro_borda(154, 110, 0);      // the card back's ball outline
const QColor ouro_suave(201, 162, 74);     // the card's rim
const QColor creme(255, 255, 204);         // the board
const QColor pergaminho(252, 242, 206);    // a window's ground, a shade under the board
const QColor marrom(74, 38, 0);
const QColor grena(128, 0, 0);             // the scoreboards' text

QPainterPath arredondado(const QRectF &r, qreal raio)
{
    QPainterPath c;
    c.addRoundedRect(r, raio, raio);
    return c;
}

// A tab's outline: rounded at the top, open at the bottom, where it meets its page.
QPainterPath aba(const QRectF &r, qreal raio)
{
    QPainterPath c;
    c.moveTo(r.bottomLeft());
    c.lineTo(r.left(), r.top() + raio);
    c.arcTo(QRectF(r.left(), r.top(), 2 * raio, 2 * raio), 180, -90);
    c.lineTo(r.right() - raio, r.top());
    c.arcTo(QRectF(r.right() - 2 * raio, r.top(), 2 * raio, 2 * raio), 90, -90);
    c.lineTo(r.bottomRight());
    return c;
}

// The focus ring along an outline, as the game's own ring: 2 px of dark blue just inside
// the control's edge, 1 px of white inside that. On the face, not over the edge, so it
// changes what was light even where the edge is dark. `contorno(inset)` gives the outline
// inset by that many pixels.
template <typename Contorno>
void anel(QPainter *p, Contorno contorno)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(EstiloJogo::cor_foco_fora, 2.0));
    p->drawPath(contorno(2.0));
    p->setPen(QPen(EstiloJogo::cor_foco_dentro, 1.0));
    p->drawPath(contorno(3.5));
    p->restore();
}

// A glossy amber face, as the card back's ball: light above, deeper below, a sheen on
// its upper half. Pressed, it darkens and the light comes from below.
void face_ambar(QPainter *p, const QPainterPath &forma, const QRectF &r, const QStyle::State estado)
{
    const bool ativo = estado & QStyle::State_Enabled;
    const bool baixo = estado & (QStyle::State_Sunken | QStyle::State_On);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (!ativo) {
        g.setColorAt(0, QColor(250, 244, 222));
        g.setColorAt(1, QColor(234, 222, 186));
    } else if (baixo) {
        g.setColorAt(0, ambar_escuro);
        g.setColorAt(1, ambar);
    } else {
        const int luz = (estado & QStyle::State_MouseOver) ? 106 : 100;
        g.setColorAt(0, ambar_claro.lighter(luz));
        g.setColorAt(0.5, ambar.lighter(luz));
        g.setColorAt(1, ambar_escuro.lighter(luz));
    }
    p->fillPath(forma, g);
    if (ativo && !baixo) {
        QLinearGradient brilho(r.topLeft(), QPointF(r.left(), r.top() + r.height() / 2));
        brilho.setColorAt(0, QColor(255, 255, 255, 150));
        brilho.setColorAt(1, QColor(255, 255, 255, 20));
        p->save();
        p->setClipPath(forma);
        p->fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), brilho);
        p->restore();
    }
}

// The menus' and hints' letters: the game's face at the size its other windows use.
constexpr int pixels_menu = 13;

qreal raio_botao(const QRectF &r)
{
    return std::min<qreal>(8.0, r.height() / 3);
}

} // namespace

EstiloJogo::EstiloJogo()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("twinfold"));
}

QPalette EstiloJogo::paleta()
{
    QPalette pal;
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(grupo, QPalette::Window, pergaminho);
        pal.setColor(grupo, QPalette::WindowText, marrom);
        pal.setColor(grupo, QPalette::Base, QColor(255, 253, 240));
        pal.setColor(grupo, QPalette::AlternateBase, creme);
        pal.setColor(grupo, QPalette::Text, marrom);
        pal.setColor(grupo, QPalette::Button, ambar);
        pal.setColor(grupo, QPalette::ButtonText, grena);
        pal.setColor(grupo, QPalette::BrightText, Qt::white);
        pal.setColor(grupo, QPalette::Light, ambar_claro);
        pal.setColor(grupo, QPalette::Midlight, QColor(252, 222, 120));
        pal.setColor(grupo, QPalette::Mid, ouro_suave);
        pal.setColor(grupo, QPalette::Dark, ouro_borda);
        pal.setColor(grupo, QPalette::Shadow, QColor(90, 60, 0));
        pal.setColor(grupo, QPalette::Highlight, QColor(176, 84, 0));
        pal.setColor(grupo, QPalette::HighlightedText, Qt::white);
        pal.setColor(grupo, QPalette::ToolTipBase, creme);
        pal.setColor(grupo, QPalette::ToolTipText, marrom);
        pal.setColor(grupo, QPalette::PlaceholderText, QColor(150, 120, 80));
    }
    for (QPalette::ColorRole papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, papel, QColor(150, 120, 80));
    return pal;
}

void EstiloJogo::veste(QWidget *janela, bool fonte)
{
    janela->setPalette(paleta());
    if (fonte)
        janela->setFont(fonte_janela(13));
}

void EstiloJogo::polish(QWidget *w)
{
    QProxyStyle::polish(w);
    if (qobject_cast<QMenu *>(w)) {
        w->setPalette(paleta());
        w->setFont(fonte_janela(pixels_menu));
    }
}

void EstiloJogo::polish(QApplication *app)
{
    QProxyStyle::polish(app);
    QToolTip::setPalette(paleta());
    QToolTip::setFont(fonte_janela(pixels_menu));
}

void EstiloJogo::drawPrimitive(PrimitiveElement elemento, const QStyleOption *opcao, QPainter *p,
                               const QWidget *w) const
{
    switch (elemento) {
    case PE_PanelMenu:
    case PE_PanelTipLabel: {
        // Parchment (a menu) or the board's cream (a hint) inside the card's gold rim.
        p->fillRect(opcao->rect, elemento == PE_PanelMenu ? opcao->palette.window() : opcao->palette.toolTipBase());
        p->save();
        p->setPen(ouro_borda);
        p->drawRect(opcao->rect.adjusted(0, 0, -1, -1));
        p->setPen(elemento == PE_PanelMenu ? ambar_claro : QColor(Qt::white));
        p->drawRect(opcao->rect.adjusted(1, 1, -2, -2));
        p->restore();
        return;
    }
    case PE_FrameMenu:
        p->save();
        p->setPen(ouro_borda);
        p->drawRect(opcao->rect.adjusted(0, 0, -1, -1));
        p->restore();
        return;
    case PE_PanelButtonCommand: {
        const QRectF r = QRectF(opcao->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal raio = raio_botao(r);
        const QPainterPath forma = arredondado(r, raio);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        face_ambar(p, forma, r, opcao->state);
        const auto *botao = qstyleoption_cast<const QStyleOptionButton *>(opcao);
        const bool padrao = botao && (botao->features & QStyleOptionButton::DefaultButton);
        p->setPen(QPen((opcao->state & State_Enabled) ? (padrao ? marrom : ouro_borda) : ouro_suave, padrao ? 1.5 : 1.0));
        p->setBrush(Qt::NoBrush);
        p->drawPath(forma);
        p->restore();
        if (opcao->state & State_HasFocus)
            anel(p, [&](qreal d) { return arredondado(r.adjusted(d - 0.5, d - 0.5, 0.5 - d, 0.5 - d), std::max<qreal>(1, raio - d)); });
        return;
    }
    case PE_PanelLineEdit: {
        const auto *quadro = qstyleoption_cast<const QStyleOptionFrame *>(opcao);
        if (quadro && quadro->lineWidth <= 0) {  // frameless: the base only
            p->fillRect(opcao->rect, opcao->palette.brush(QPalette::Base));
            return;
        }
        const QRectF r = QRectF(opcao->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(opcao->palette.brush(QPalette::Base));
        p->setPen(QPen((opcao->state & State_Enabled) ? ouro_borda : ouro_suave, 1.0));
        p->drawPath(arredondado(r, 3));
        p->restore();
        if (opcao->state & State_HasFocus)
            anel(p, [&](qreal d) { return arredondado(r.adjusted(d - 0.5, d - 0.5, 0.5 - d, 0.5 - d), std::max<qreal>(1, 3 - d)); });
        return;
    }
    case PE_FrameLineEdit:
        return;  // drawn with the panel
    case PE_FrameTabWidget: {
        const QRectF r = QRectF(opcao->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(QColor(255, 251, 232));
        p->setPen(QPen(ouro_suave, 1.0));
        p->drawPath(arredondado(r, 4));
        p->restore();
        return;
    }
    case PE_FrameTabBarBase:
        return;  // the page's frame is the base
    case PE_FrameFocusRect:
        // Buttons, edits and tabs draw the ring round their own shape.
        if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QTabBar *>(w))
            return;
        if (opcao->state & State_HasFocus || opcao->state & State_KeyboardFocusChange) {
            const QRectF r = QRectF(opcao->rect).adjusted(0.5, 0.5, -0.5, -0.5);
            anel(p, [&](qreal d) { return arredondado(r.adjusted(d - 0.5, d - 0.5, 0.5 - d, 0.5 - d), 2); });
        }
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(elemento, opcao, p, w);
}

void EstiloJogo::drawControl(ControlElement elemento, const QStyleOption *opcao, QPainter *p,
                             const QWidget *w) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(opcao);
    if (elemento == CE_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator
        && (item->state & State_Selected) && (item->state & State_Enabled)) {
        // The chosen item lit like the game's buttons; Fusion then draws its text, check and
        // key over it as on any other item, in the parchment's dark brown.
        const QRectF r = QRectF(opcao->rect).adjusted(2.5, 0.5, -2.5, -0.5);
        const QPainterPath forma = arredondado(r, std::min<qreal>(4, r.height() / 3));
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        face_ambar(p, forma, r, State_Enabled);
        p->setPen(QPen(ouro_borda, 1.0));
        p->drawPath(forma);
        p->restore();
        QStyleOptionMenuItem calmo = *item;
        calmo.state &= ~State_Selected;
        QProxyStyle::drawControl(elemento, &calmo, p, w);
        return;
    }
    const auto *guia = qstyleoption_cast<const QStyleOptionTab *>(opcao);
    if (elemento == CE_TabBarTabShape && guia && guia->shape == QTabBar::RoundedNorth) {
        const bool escolhida = guia->state & State_Selected;
        // Tabs behind sit lower and paler; the chosen one is amber and meets its page.
        QRectF r = QRectF(opcao->rect).adjusted(0.5, escolhida ? 0.5 : 2.5, -0.5, escolhida ? 1.0 : 0);
        const QPainterPath forma = aba(r, 5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (escolhida) {
            QStyle::State estado = opcao->state & ~(State_Sunken | State_On);
            face_ambar(p, forma, r, estado);
        } else {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, (opcao->state & State_MouseOver) ? QColor(255, 246, 214) : QColor(252, 240, 200));
            g.setColorAt(1, QColor(240, 222, 168));
            p->fillPath(forma, g);
        }
        p->setPen(QPen(escolhida ? ouro_borda : ouro_suave, 1.0));
        p->drawPath(forma);
        p->restore();
        if (guia->state & State_HasFocus)
            anel(p, [&](qreal d) { return aba(r.adjusted(d - 0.5, d - 0.5, 0.5 - d, 0), std::max<qreal>(1, 5 - d)); });
        return;
    }
    QProxyStyle::drawControl(elemento, opcao, p, w);
}

int EstiloJogo::styleHint(StyleHint dica, const QStyleOption *opcao, const QWidget *w,
                          QStyleHintReturn *retorno) const
{
    // The stock OK and Cancel pictures belong to another desktop's look.
    if (dica == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    // The keys stop on an item that cannot be chosen now, as desktop menus do, so that a
    // screen reader says it is there and unavailable rather than skip it in silence.
    if (dica == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(dica, opcao, w, retorno);
}
