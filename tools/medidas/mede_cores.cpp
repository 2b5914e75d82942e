// Measures how far apart card pictures look, under normal vision and the three
// dichromacies: the mean, over every pixel of the 80x70 face, of the CIE76
// difference (Lab, D65) between two pictures. Checks that the Colors faces of
// one shape stay apart, that each Colors shape stands off the gold disc by colour
// (tools/medidas/forma_no_disco.h) and that the card back stands out from the faces.
// Usage: mede_cores ASSETS_DIR [--verifica] [--todos] [--folha OUT.png [SCALE]]
//   --verifica  exit 1 when a target is missed
//   --todos     print every measured pair and shape, not only the worst ones
//   --folha     write the Colors faces as each vision sees them, one block per vision
#include "plataforma/desenho/desenho_svg.h"
#include "regras/temas/catalogo.h"
#include "cor_lab.h"
#include "forma_no_disco.h"
#include "visoes.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using visoes::todas;
using Rgb = visoes::Rgb;

constexpr int largura = 80, altura = 70;
// The board the cards lie on; the faces' transparent corners show it.
const QColor cor_mesa(255, 255, 204);
const char *const cores[9] = {"blue", "white", "orange", "green", "black",
                              "yellow", "red", "magenta", "grey"};
const char *const formas[3] = {"circle", "square", "triangle"};
// The Colors faces: nine colours of three shapes each, from the theme table.
const int primeira_cor = tema_por_chave("cores")->primeira_face;
const int ultima_cor = primeira_cor + faces_por_tema - 1;
constexpr double alvo_cores = 5.0, alvo_verso = 30.0, alvo_forma = 20.0;

using cor_lab::Lab;

// A picture drawn the game's way, laid on the board, its left 80x70 kept (the
// back is 81 wide; cards and faces share their top-left corner on the board).
QImage renderiza(const QString &caminho, double escala = 1)
{
    QSvgRenderer leitor(caminho);
    if (!leitor.isValid()) {
        std::fprintf(stderr, "mede_cores: cannot read %s\n", qPrintable(caminho));
        std::exit(1);
    }
    const QSize proprio = leitor.defaultSize() * escala;
    const QImage img = desenha_svg(leitor, proprio);
    QImage sobre(QSize(largura, altura) * escala, QImage::Format_RGB32);
    sobre.fill(cor_mesa);
    QPainter p(&sobre);
    p.drawImage(0, 0, img);
    return sobre;
}

// Every pixel of one picture in Lab, once per vision.
struct Medida {
    std::array<std::vector<Lab>, 4> lab;
};

Medida mede(const QImage &img)
{
    Medida m;
    for (size_t v = 0; v < todas.size(); ++v) {
        m.lab[v].reserve(size_t(img.width() * img.height()));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                m.lab[v].push_back(visoes::lab(img.pixel(x, y), v));
            }
    }
    return m;
}

double diferenca(const Medida &a, const Medida &b, size_t v)
{
    double soma = 0;
    for (size_t i = 0; i < a.lab[v].size(); ++i)
        soma += cor_lab::diferenca(a.lab[v][i], b.lab[v][i]);
    return soma / double(a.lab[v].size());
}

QString face(const QString &pasta, int n)
{
    return QStringLiteral("%1/f%2.svg").arg(pasta).arg(n, 2, 10, QLatin1Char('0'));
}

// The Colors faces as each vision sees them: four blocks, nine colours across,
// the three shapes down.
bool escreve_folha(const QString &pasta, const QString &saida, double escala)
{
    std::vector<QImage> faces;
    for (int n = primeira_cor; n <= ultima_cor; ++n)
        faces.push_back(renderiza(face(pasta, n), escala));
    const int w = int(largura * escala), h = int(altura * escala), vao = 4,
              titulo = int(18 * escala);
    const int bw = 9 * (w + vao) + vao, bh = titulo + 3 * (h + vao);
    QImage folha(2 * bw + 3 * vao, 2 * bh + 3 * vao, QImage::Format_RGB32);
    folha.fill(QColor(90, 90, 90));
    QPainter p(&folha);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(12 * escala));
    p.setFont(f);
    for (size_t v = 0; v < todas.size(); ++v) {
        const int ox = vao + int(v % 2) * (bw + vao), oy = vao + int(v / 2) * (bh + vao);
        p.setPen(Qt::white);
        p.drawText(QRect(ox + vao, oy, bw, titulo), Qt::AlignVCenter, todas[v].nome);
        for (int i = 0; i < 27; ++i) {
            QImage s = faces[size_t(i)];
            for (int y = 0; y < s.height(); ++y) {
                auto *linha = reinterpret_cast<QRgb *>(s.scanLine(y));
                for (int x = 0; x < s.width(); ++x) {
                    const Rgb c = visoes::simula(todas[v].m, visoes::linear(linha[x]));
                    linha[x] = qRgb(cor_lab::srgb8(c[0]), cor_lab::srgb8(c[1]), cor_lab::srgb8(c[2]));
                }
            }
            p.drawImage(ox + vao + (i / 3) * (w + vao), oy + titulo + (i % 3) * (h + vao), s);
        }
    }
    p.end();
    return folha.save(saida);
}

// Each Colors shape against the gold disc, by colour alone: the worst of a colour's
// three shapes per vision, and the shape's own colour on the bare disc beside it.
bool mede_formas(const QString &pasta, bool todos)
{
    std::printf("Colors: shape against the disc, mean CIE76 at 1x (target >= %.1f): the weaker of\n"
                "  shape/plate and plate/disc, worst of the three shapes; [the colour on the bare disc]\n"
                "  %-8s", alvo_forma, "");
    for (const auto &v : todas)
        std::printf(" %-15s", v.nome);
    std::printf("\n");
    bool ok = true;
    for (int c = 0; c < 9; ++c) {
        std::array<double, 4> pior, nua;
        pior.fill(1e9);
        nua.fill(1e9);
        bool medidas = true;
        for (int forma = 0; forma < 3; ++forma) {
            const int n = primeira_cor + c * 3 + forma;
            QFile arq(face(pasta, n));
            const auto m = arq.open(QIODevice::ReadOnly)
                               ? mede_forma_no_disco(arq.readAll(), cor_mesa)
                               : std::nullopt;
            if (!m) {
                std::printf("  f%d: no shape marked (id figura, forma) or cannot read it\n", n);
                medidas = false;
                continue;
            }
            if (todos) {
                std::printf("  f%-3d %-8s %-8s", n, cores[c], formas[forma]);
                for (size_t v = 0; v < todas.size(); ++v)
                    std::printf(" %5.1f/%5.1f/%5.1f", m->forma_fundo[v],
                                m->tem_placa ? m->placa_disco[v] : 0.0, m->forma_disco[v]);
                std::printf("   (shape/ground, plate/disc, colour/bare disc)\n");
            }
            for (size_t v = 0; v < todas.size(); ++v) {
                pior[v] = std::min(pior[v], m->contra_disco(v));
                nua[v] = std::min(nua[v], m->forma_disco[v]);
            }
        }
        if (!medidas) {
            ok = false;
            continue;
        }
        std::printf("  %-8s", cores[c]);
        bool abaixo = false;
        for (size_t v = 0; v < todas.size(); ++v) {
            std::printf(" %5.1f [%5.1f]  ", pior[v], nua[v]);
            abaixo = abaixo || pior[v] < alvo_forma;
        }
        std::printf("%s\n", abaixo ? "(below target)" : "");
        ok = ok && !abaixo;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: mede_cores ASSETS_DIR [--verifica] [--todos] [--folha OUT.png [SCALE]]\n");
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    bool verifica = false, todos = false;
    QString folha;
    double escala = 2;
    for (int i = 2; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--verifica")
            verifica = true;
        else if (a == "--todos")
            todos = true;
        else if (a == "--folha" && i + 1 < argc) {
            folha = QString::fromLocal8Bit(argv[++i]);
            if (i + 1 < argc && argv[i + 1][0] != '-')
                escala = QByteArray(argv[++i]).toDouble();
        } else {
            std::fprintf(stderr, "mede_cores: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (!folha.isEmpty() && (escala <= 0 || escala > 8 || !escreve_folha(pasta, folha, escala))) {
        std::fprintf(stderr, "mede_cores: cannot write %s\n", qPrintable(folha));
        return 1;
    }

    std::vector<Medida> cores_med;
    for (int n = primeira_cor; n <= ultima_cor; ++n)
        cores_med.push_back(mede(renderiza(face(pasta, n))));
    bool ok = true;

    std::printf("Colors: same shape, mean CIE76 over 80x70 (target >= %.1f)\n", alvo_cores);
    for (size_t v = 0; v < todas.size(); ++v) {
        double pior = 1e9;
        int pa = 0, pb = 0;
        for (int forma = 0; forma < 3; ++forma)
            for (int a = 0; a < 9; ++a)
                for (int b = a + 1; b < 9; ++b) {
                    const double d = diferenca(cores_med[size_t(a * 3 + forma)],
                                               cores_med[size_t(b * 3 + forma)], v);
                    if (todos)
                        std::printf("  %-12s %-8s %-15s %6.2f\n", todas[v].nome, formas[forma],
                                    qPrintable(QStringLiteral("%1/%2").arg(cores[a], cores[b])), d);
                    if (d < pior) {
                        pior = d;
                        pa = a * 3 + forma;
                        pb = b * 3 + forma;
                    }
                }
        ok = ok && pior >= alvo_cores;
        std::printf("  worst %-12s %5.2f  f%d %s/%s %s%s\n", todas[v].nome, pior, primeira_cor + pa,
                    cores[pa / 3], cores[pb / 3], formas[pa % 3],
                    pior >= alvo_cores ? "" : "  (below target)");
    }

    ok = mede_formas(pasta, todos) && ok;

    const Medida verso = mede(renderiza(pasta + QStringLiteral("/verso.svg")));
    std::printf("Back against each face, normal vision (target >= %.1f for Default)\n", alvo_verso);
    // Every theme a player can pick without the code; only Default has to reach the target.
    for (const Tema &t : temas_fixos) {
        if (t.oculto)
            continue;
        double pior = 1e9;
        int pn = 0;
        for (int n = t.primeira_face; n < t.primeira_face + faces_por_tema; ++n) {
            const double d = diferenca(verso, mede(renderiza(face(pasta, n))), 0);
            if (todos)
                std::printf("  verso/f%d %6.2f\n", n, d);
            if (d < pior) {
                pior = d;
                pn = n;
            }
        }
        const bool conta = t.base == tema_padrao;
        ok = ok && (!conta || pior >= alvo_verso);
        std::printf("  worst %-10s %5.2f  f%d%s\n", t.legenda, pior, pn,
                    conta && pior < alvo_verso ? "  (below target)" : "");
    }
    return verifica && !ok ? 1 : 0;
}
