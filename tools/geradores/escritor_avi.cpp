#include "escritor_avi.h"

#include <QFile>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Little-endian byte buffer with back-patched chunk sizes.
class Bytes
{
public:
    void u16(uint16_t v) { dados.push_back(char(v & 0xff)); dados.push_back(char(v >> 8)); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            dados.push_back(char((v >> (8 * i)) & 0xff));
    }
    void fourcc(const char *c) { dados.append(c, 4); }
    void bytes(const std::string &b) { dados += b; }
    size_t tamanho() const { return dados.size(); }
    void poe_u32(size_t pos, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            dados[pos + i] = char((v >> (8 * i)) & 0xff);
    }
    // Opens a chunk (or a LIST/RIFF with its form type); returns where the
    // size field sits, for fecha().
    size_t abre(const char *id, const char *tipo = nullptr)
    {
        fourcc(id);
        const size_t pos = tamanho();
        u32(0);
        if (tipo)
            fourcc(tipo);
        return pos;
    }
    void fecha(size_t pos_tamanho)
    {
        poe_u32(pos_tamanho, uint32_t(tamanho() - pos_tamanho - 4));
        if (tamanho() % 2)
            dados.push_back('\0');  // chunks are word-aligned
    }
    std::string dados;
};

// One frame as bottom-up BGR rows, each padded to a multiple of 4 bytes.
std::string quadro_dib(const QImage &origem)
{
    const QImage img = origem.convertToFormat(QImage::Format_RGB32);
    const int passo = (img.width() * 3 + 3) & ~3;
    std::string saida(size_t(passo) * img.height(), '\0');
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *linha = reinterpret_cast<const QRgb *>(img.constScanLine(img.height() - 1 - y));
        char *d = saida.data() + size_t(passo) * y;
        for (int x = 0; x < img.width(); ++x) {
            d[3 * x + 0] = char(qBlue(linha[x]));
            d[3 * x + 1] = char(qGreen(linha[x]));
            d[3 * x + 2] = char(qRed(linha[x]));
        }
    }
    return saida;
}

} // namespace

void escreve_avi(const QString &caminho, const QList<QImage> &quadros,
                 int microssegundos_por_quadro)
{
    if (quadros.isEmpty())
        throw std::runtime_error("no frames for " + caminho.toStdString());
    const int w = quadros.first().width(), h = quadros.first().height();
    for (const QImage &q : quadros)
        if (q.width() != w || q.height() != h)
            throw std::runtime_error("frames of different sizes for " + caminho.toStdString());
    const uint32_t tam_quadro = uint32_t(((w * 3 + 3) & ~3) * h);
    const uint32_t n = uint32_t(quadros.size());

    Bytes b;
    const size_t riff = b.abre("RIFF", "AVI ");

    const size_t hdrl = b.abre("LIST", "hdrl");
    const size_t avih = b.abre("avih");
    b.u32(uint32_t(microssegundos_por_quadro));
    b.u32(uint32_t(uint64_t(tam_quadro) * 1000000 / uint32_t(microssegundos_por_quadro)));  // max bytes/s
    b.u32(0);           // padding granularity
    b.u32(0x10);        // AVIF_HASINDEX
    b.u32(n);           // total frames
    b.u32(0);           // initial frames
    b.u32(1);           // streams
    b.u32(tam_quadro);  // suggested buffer size
    b.u32(uint32_t(w));
    b.u32(uint32_t(h));
    for (int i = 0; i < 4; ++i)
        b.u32(0);       // reserved
    b.fecha(avih);

    const size_t strl = b.abre("LIST", "strl");
    const size_t strh = b.abre("strh");
    b.fourcc("vids");
    b.fourcc("DIB ");
    b.u32(0);           // flags
    b.u16(0);           // priority
    b.u16(0);           // language
    b.u32(0);           // initial frames
    // Rate/scale = frames per second, kept exact by using microseconds.
    b.u32(uint32_t(microssegundos_por_quadro));  // scale
    b.u32(1000000);     // rate
    b.u32(0);           // start
    b.u32(n);           // length in frames
    b.u32(tam_quadro);  // suggested buffer size
    b.u32(0xffffffffu); // quality: default
    b.u32(0);           // sample size: varies per chunk
    b.u16(0); b.u16(0); b.u16(uint16_t(w)); b.u16(uint16_t(h));  // frame rectangle
    b.fecha(strh);
    const size_t strf = b.abre("strf");
    b.u32(40);          // BITMAPINFOHEADER size
    b.u32(uint32_t(w));
    b.u32(uint32_t(h)); // positive height: bottom-up rows
    b.u16(1);           // planes
    b.u16(24);          // bits per pixel
    b.u32(0);           // BI_RGB
    b.u32(tam_quadro);
    b.u32(2835); b.u32(2835);  // 72 dpi
    b.u32(0); b.u32(0); // palette: none
    b.fecha(strf);
    b.fecha(strl);
    b.fecha(hdrl);

    const size_t movi = b.abre("LIST", "movi");
    const size_t inicio_movi = movi + 4;  // offsets in idx1 count from the 'movi' tag
    std::vector<uint32_t> deslocamentos;
    for (const QImage &q : quadros) {
        deslocamentos.push_back(uint32_t(b.tamanho() - inicio_movi));
        const size_t c = b.abre("00db");
        b.bytes(quadro_dib(q));
        b.fecha(c);
    }
    b.fecha(movi);

    const size_t idx1 = b.abre("idx1");
    for (uint32_t d : deslocamentos) {
        b.fourcc("00db");
        b.u32(0x10);    // AVIIF_KEYFRAME
        b.u32(d);
        b.u32(tam_quadro);
    }
    b.fecha(idx1);
    b.fecha(riff);

    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(b.dados.data(), qint64(b.dados.size())) != qint64(b.dados.size()))
        throw std::runtime_error("cannot write " + caminho.toStdString());
}
