// Twinfold 2: the application, its four windows and the message loop.
#include "plataforma/som/toca_som.h"
#include "janelas/acessiveis.h"
#include "janelas/memo/tmemoria.h"
#include "plataforma/sistema/ajustes.h"
#include "plataforma/sistema/idioma.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/sistema/escala.h"
#include "plataforma/sistema/tela.h"
#include "plataforma/imagens/texto_pronto.h"

#include <QGuiApplication>

#include <malloc.h>

int main(int argc, char **argv)
{
    // One heap for every thread: the game's other threads (the X connection's, the sound
    // player, Qt's helpers for large pictures) allocate little, and each would keep a heap
    // of its own.
    mallopt(M_ARENA_MAX, 1);

    // Without a display the game says so in one line instead of Qt's abort. On X11 this also
    // chooses how the pixels reach the server, by the screen's size.
    if (!tela::prepara())
        return 1;
    Aplicacao app(argc, argv);
    tela::pronta();
    acessiveis::instala();
    // Before any window: the client fills the screen as far as it can.
    escala::aplica(QGuiApplication::primaryScreen(), QSize(Tmemoria::largura_cliente, Tmemoria::altura_cliente));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.twinfold.Twinfold"));

    // Reading the fonts costs more than building the main window: its first frame shows
    // texts drawn at build time, and the fonts are read once it is on the screen.
    texto_pronto::liga();

    // The player's language, before any window or text is made.
    idioma::instala(idioma::escolhe(idioma::pedidos(), idioma::disponiveis()));
    // The player's sound switch, before the first deal's gong.
    define_som_ligado(ajustes::le_som_ligado(ajustes::arquivo()));

    // The main window first: its creation deals the first game before the others exist.
    // It makes them when they are first needed, the theme picker right after its first frame.
    memoria = new Tmemoria;
    memoria->mostra_maximizada();
    const int resultado = app.exec();

    // The other windows are the main window's children and go with it.
    delete memoria;
    return resultado;
}
