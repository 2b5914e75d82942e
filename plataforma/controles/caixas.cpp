/*
 * Shows the two modal boxes, or hands the request to the installed responder and opens no window.
 * Both functions look at the one shared responder on every call, so setting or clearing it takes
 * effect from the next box.
 */
#include "plataforma/controles/caixas.h"

#include "plataforma/controles/estilo_jogo.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
RespondeCaixas &responder()
{
    // Built empty on first use, so real boxes are shown until responde_caixas sets one.
    static RespondeCaixas r;
    return r;
}
} // namespace

void responde_caixas(RespondeCaixas r)
{
    responder() = std::move(r);
}

void mensagem(const QString &texto)
{
    if (responder()) {
        responder()({PedidoCaixa::mensagem, QStringLiteral("Twinfold"), texto, {}});
        return;
    }
    QMessageBox caixa(QMessageBox::NoIcon, QStringLiteral("Twinfold"), texto,
                      QMessageBox::Ok, QApplication::activeWindow());
    caixa.setTextFormat(Qt::PlainText);  // an error may quote typed text; never read it as markup
    EstiloJogo::veste(&caixa, true);
    caixa.exec();
}

QString caixa_entrada(const QString &titulo, const QString &prompt, const QString &padrao)
{
    if (responder()) {
        const auto r = responder()({PedidoCaixa::entrada, titulo, prompt, padrao});
        // nullopt gives padrao, as Cancel does; an empty string counts as a confirmed answer and
        // is returned.
        return r ? *r : padrao;
    }
    QInputDialog caixa(QApplication::activeWindow());
    EstiloJogo::veste(&caixa, true);
    caixa.setWindowTitle(titulo);
    caixa.setLabelText(prompt);
    caixa.setTextValue(padrao);
    caixa.setInputMode(QInputDialog::TextInput);
    if (caixa.exec() == QDialog::Accepted)
        return caixa.textValue();
    return padrao;
}
