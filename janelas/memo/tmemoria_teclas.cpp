// The maintenance keys: enter a result by hand, reset the tables, peek at the board.
#include "janelas/memo/tmemoria.h"

#include "regras/conversao.h"
#include "plataforma/controles/caixas.h"
#include "janelas/memo/mesa.h"
#include "janelas/temas/ttemas.h"
#include "janelas/top10/tfrmtop10.h"

#include <QLineEdit>

std::int32_t Tmemoria::pergunta_inteiro(const char *prompt)
{
    const QString resposta = caixa_entrada(tr("Record"), tr(prompt), QString());
    return converte_inteiro(resposta.toStdString());
}

void Tmemoria::FormKeyPress(const QString &tecla)
{
    EstadoJogo &e = m_jogo.estado;
    if (!e.chave_manutencao)
        return;
    if (janela_temas().senha->text() != QLatin1String("ya"))
        return;

    if (tecla == QLatin1String("r")) {
        // Each answer is stored as soon as it converts: a later box that fails
        // leaves the earlier values in the running game.
        e.pares_virados = pergunta_inteiro(QT_TRANSLATE_NOOP("Tmemoria", "Entre com pares virados"));
        e.minutos = pergunta_inteiro(QT_TRANSLATE_NOOP("Tmemoria", "Entre com minutos"));
        // The time value counts hours as minutes: the typed minutes are the whole time.
        e.horas = 0;
        e.segundos = pergunta_inteiro(QT_TRANSLATE_NOOP("Tmemoria", "Entre com segundos"));
        m_jogo.ganhou();
    }
    if (tecla == QLatin1String("p"))
        janela_top10().zera_recordes();
    if (tecla == QLatin1String("v")) {
        m_fundo->mostra_faces();
        mensagem(tr("viu ?"));
        m_fundo->esconde_faces();
    }
}
