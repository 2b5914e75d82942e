// Writes the game's ten media files (three AVI animations, seven WAV cues), and the
// animations again at finer scales, into the directory given on the command line.
// Run by the build, so the files beside the executable always come from these sources.
// Usage: gera_midia OUTDIR VERSO.svg (the card back, which the flip starts from)
#include "animacoes.h"
#include "escritor_avi.h"
#include "plataforma/desenho/quadros_finos.h"
#include "sintese_wav.h"
#include "sons.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gera_midia OUTDIR VERSO.svg\n");
        return 2;
    }
    // Fonts need a GUI application; no display is needed to draw into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir saida(QString::fromLocal8Bit(argv[1]));
    const auto caminho = [&](const char *nome) { return saida.filePath(QString::fromLatin1(nome)); };
    try {
        // Each animation at 1x, the file the game checks for, and at the finer scales
        // beside it, all drawn from the same code at the same rate.
        const QString verso = QString::fromLocal8Bit(argv[2]);
        for (int escala : {1, quadros_finos::escalas[0], quadros_finos::escalas[1]}) {
            const auto nome = [&](const char *n) {
                return escala == 1 ? caminho(n) : quadros_finos::arquivo(caminho(n), escala);
            };
            escreve_avi(nome("ficha.avi"), quadros_ficha(verso, escala), us_quadro_ficha);
            escreve_avi(nome("quen417peq.avi"), quadros_quen417(escala), us_quadro_quen417);
            escreve_avi(nome("tramboli.avi"), quadros_tramboli(escala), us_quadro_tramboli);
        }

        // Levels are set by measured loudness, not by peak: the cues all read
        // the same, the flip, heard a hundred times a game, sits below them, and
        // so, a little, does the gong of every deal.
        constexpr double alvo_deixa = -18.0, alvo_vira = -24.0, alvo_gongo = -21.0, teto = -1.5;
        struct Som { const char *nome; Amostras (*gera)(); double fade_saida; Medida medida; double alvo; };
        const Som sons[] = {
            {"explosao.wav", som_explosao, 0.15, Medida::integrada, alvo_deixa},
            {"vira.wav", som_vira, 0.02, Medida::momentanea_max, alvo_vira},
            {"acertou.wav", som_acertou, 0.12, Medida::integrada, alvo_deixa},
            {"tramboli.wav", som_tramboli, 0.05, Medida::integrada, alvo_deixa},
            {"palmas.wav", som_palmas, 0.3, Medida::integrada, alvo_deixa},
            {"alarme.wav", som_alarme, 0.05, Medida::integrada, alvo_deixa},
            // The gong has rung out by its end: its fade only keeps the last sample from clicking.
            {"gongo.wav", som_gongo, 0.01, Medida::integrada, alvo_gongo},
        };
        for (const Som &s : sons) {
            Amostras a = s.gera();
            try {
                finaliza(a, 0.005, s.fade_saida, s.medida, s.alvo, teto);
            } catch (const std::exception &e) {
                throw std::runtime_error(std::string(s.nome) + ": " + e.what());
            }
            escreve_wav(caminho(s.nome).toStdString(), a);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "gera_midia: %s\n", e.what());
        return 1;
    }
    return 0;
}
