// Writes the game's ten media files (three AVI animations, seven WAV cues)
// into the directory given on the command line. Run by the build, so the
// files beside the executable always come from these sources.
// Usage: gera_midia OUTDIR
#include "animacoes.h"
#include "escritor_avi.h"
#include "sintese_wav.h"
#include "sons.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gera_midia OUTDIR\n");
        return 2;
    }
    // Fonts need a GUI application; no display is needed to draw into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir saida(QString::fromLocal8Bit(argv[1]));
    const auto caminho = [&](const char *nome) { return saida.filePath(QString::fromLatin1(nome)); };
    try {
        escreve_avi(caminho("ficha.avi"), quadros_ficha(), us_quadro_ficha);
        escreve_avi(caminho("quen417peq.avi"), quadros_quen417(), us_quadro_quen417);
        escreve_avi(caminho("tramboli.avi"), quadros_tramboli(), us_quadro_tramboli);

        struct Som { const char *nome; Amostras (*gera)(); double fade_saida; };
        const Som sons[] = {
            {"explosao.wav", som_explosao, 0.15}, {"vira.wav", som_vira, 0.02},
            {"acertou.wav", som_acertou, 0.12}, {"tramboli.wav", som_tramboli, 0.1},
            {"palmas.wav", som_palmas, 0.3}, {"alarme.wav", som_alarme, 0.05},
            {"gongo.wav", som_gongo, 0.1},
        };
        for (const Som &s : sons) {
            Amostras a = s.gera();
            finaliza(a, -2.0, 0.005, s.fade_saida);
            escreve_wav(caminho(s.nome).toStdString(), a);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "gera_midia: %s\n", e.what());
        return 1;
    }
    return 0;
}
