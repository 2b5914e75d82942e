#pragma once
// The program's two modal boxes. Both run a nested event loop, so timers keep
// firing while they are open.
#include <QString>
#include <functional>
#include <optional>

// Modal message box: caption "Twinfold", the text, one OK button.
void mensagem(const QString &texto);

// Modal input box: caption, prompt and an edit pre-filled with padrao.
// Returns the edit's text when confirmed, padrao when cancelled.
QString caixa_entrada(const QString &titulo, const QString &prompt, const QString &padrao);

// Test hook. While a responder is set, neither box is shown: each call hands
// the responder a description of the box instead. For an input box the
// responder's answer is the typed text and std::nullopt means Cancel; for a
// message box the answer is ignored. Pass an empty function to show real
// boxes again. Tests that need the real nested loop (timers firing while a box
// is open) leave the hook empty and close the box from a timer, finding it
// with QApplication::activeModalWidget().
struct PedidoCaixa
{
    enum Tipo { mensagem, entrada };
    Tipo tipo;
    QString titulo;
    QString texto;   // message text, or the input box's prompt
    QString padrao;  // input box only
};
using RespondeCaixas = std::function<std::optional<QString>(const PedidoCaixa &)>;
void responde_caixas(RespondeCaixas responder);
