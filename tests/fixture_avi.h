/*
 * Builds whole AVI files in memory, so a test can choose exactly which parts a film has. Bytes is
 * a growing buffer whose chunks are opened with a blank size that is filled in on closing, so
 * nested chunks must be closed innermost first. Avi is a set of plain settings, and bytes() turns
 * them into headers, frames and an optional index without changing them, so one object can be
 * altered and built again. Frame payloads go in as given: dib makes uncompressed ones, and the
 * caller must pass it the same size, depth and row order as the Avi fields, since nothing compares
 * them.
 */
#pragma once
// Assembles small AVI files byte by byte for the reader and player tests.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture_avi {

class Bytes
{
public:
    void u16(uint16_t v) { d += char(v & 0xff); d += char(v >> 8); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            d += char((v >> (8 * i)) & 0xff);
    }
    void cc(const char *c) { d.append(c, 4); }
    // Writes the id and a zero size, and returns where that size sits so that fecha can fill it
    // in. With tipo, four more bytes follow the size and count as content. Both texts need at
    // least four characters, hence the trailing space in "AVI ".
    size_t abre(const char *id, const char *tipo = nullptr)
    {
        cc(id);
        const size_t pos = d.size();
        u32(0);
        if (tipo)
            cc(tipo);
        return pos;
    }
    void fecha(size_t pos)
    {
        // The size counts what follows its own four bytes, and is taken before padding. A JUNK
        // chunk opened at offset 0 with 3 bytes inside has pos 4, so n is 11 - 4 - 4 = 3; one pad
        // byte then makes 12, and the next chunk starts at an even offset.
        const uint32_t n = uint32_t(d.size() - pos - 4);
        for (int i = 0; i < 4; ++i)
            d[pos + i] = char((n >> (8 * i)) & 0xff);
        if (d.size() % 2)
            d += '\0';
    }
    void bloco(const char *id, const std::string &dados)
    {
        const size_t p = abre(id);
        d += dados;
        fecha(p);
    }
    std::string d;
};

struct Avi
{
    int32_t largura = 3, altura = 2;  // negative height: rows stored top first
    uint16_t bits = 24;
    uint32_t compressao = 0;
    std::vector<uint32_t> paleta;     // 0xRRGGBB
    std::vector<std::string> quadros;  // frame chunk payloads
    // Entries for the same frame are written in list order; one numbered at or past the frame
    // count is never written.
    std::vector<std::pair<size_t, std::string>> paletas;  // 'pc' payload before frame n
    std::string sufixo = "db";
    bool idx1 = true, junk = false, rec = false, audio = false, ffmpeg = false;
    uint32_t us = 66666;

    std::string bytes() const
    {
        const std::string fluxo = audio ? "01" : "00";
        Bytes b;
        const size_t riff = b.abre("RIFF", "AVI ");
        const size_t hdrl = b.abre("LIST", "hdrl");
        const size_t avih = b.abre("avih");
        b.u32(us);
        b.u32(0);
        b.u32(0);
        b.u32(idx1 ? 0x10 : 0);
        b.u32(uint32_t(quadros.size()));
        b.u32(0);
        b.u32(audio ? 2 : 1);
        b.u32(0);
        b.u32(uint32_t(largura));
        // The main header takes the height without its sign; strf below keeps the sign, which
        // tells the row order.
        b.u32(uint32_t(altura < 0 ? -altura : altura));
        for (int i = 0; i < 4; ++i)
            b.u32(0);
        b.fecha(avih);
        if (audio) {  // an audio stream first makes the video stream number 1
            const size_t strl = b.abre("LIST", "strl");
            const size_t strh = b.abre("strh");
            b.cc("auds");
            for (int i = 0; i < 11; ++i)
                b.u32(0);
            b.fecha(strh);
            b.bloco("strf", std::string(18, '\0'));
            b.fecha(strl);
        }
        const size_t strl = b.abre("LIST", "strl");
        const size_t strh = b.abre("strh");
        b.cc("vids");
        b.u32(0);  // handler
        b.u32(0);  // flags
        b.u32(0);  // priority, language
        b.u32(0);  // initial frames
        b.u32(1);  // scale
        // Fixed at 15 frames a second, which agrees with the default us of 66666; changing us does
        // not change it.
        b.u32(15);  // rate
        b.u32(0);  // start
        b.u32(uint32_t(quadros.size()));
        b.u32(0);
        b.u32(0xffffffff);
        b.u32(0);
        if (ffmpeg)  // 56-byte form with the frame rectangle
            for (int i = 0; i < 2; ++i)
                b.u32(0);
        b.fecha(strh);
        const size_t strf = b.abre("strf");
        b.u32(40);
        b.u32(uint32_t(largura));
        b.u32(uint32_t(altura));
        b.u16(1);
        b.u16(bits);
        b.u32(compressao);
        b.u32(0);
        b.u32(0);
        b.u32(0);
        b.u32(uint32_t(paleta.size()));
        b.u32(0);
        for (uint32_t c : paleta)
            b.u32(c);  // blue, green, red, 0 in memory order
        b.fecha(strf);
        if (ffmpeg) {
            b.bloco("strn", "Lavf\0");
            b.bloco("indx", std::string(24, '\0'));
        }
        b.fecha(strl);
        if (ffmpeg) {
            const size_t odml = b.abre("LIST", "odml");
            b.bloco("dmlh", std::string(248, '\0'));
            b.fecha(odml);
        }
        if (junk)
            b.bloco("JUNK", std::string(13, 'j'));
        b.fecha(hdrl);
        if (ffmpeg) {
            const size_t info = b.abre("LIST", "INFO");
            b.bloco("ISFT", "Lavf59.27.100");
            b.fecha(info);
        }
        if (junk)
            b.bloco("JUNK", std::string(100, '\0'));
        const size_t movi = b.abre("LIST", "movi");
        for (size_t i = 0; i < quadros.size(); ++i) {
            for (const auto &[antes, pc] : paletas)
                if (antes == i)
                    b.bloco((fluxo + "pc").c_str(), pc);
            if (audio)
                b.bloco("00wb", std::string(7, 'a'));
            if (junk)
                b.bloco("JUNK", std::string(3, 'x'));
            if (rec) {
                const size_t r = b.abre("LIST", "rec ");
                b.bloco((fluxo + sufixo).c_str(), quadros[i]);
                b.fecha(r);
            } else {
                b.bloco((fluxo + sufixo).c_str(), quadros[i]);
            }
        }
        if (ffmpeg)
            b.bloco(("ix" + fluxo).c_str(), std::string(32, '\0'));
        b.fecha(movi);
        if (idx1) {
            const size_t idx = b.abre("idx1");
            for (size_t i = 0; i < quadros.size(); ++i) {
                b.cc((fluxo + sufixo).c_str());
                b.u32(0x10);
                // The offset is zero in each entry, so the index cannot be used to locate a frame.
                b.u32(0);
                b.u32(uint32_t(quadros[i].size()));
            }
            b.fecha(idx);
        }
        b.fecha(riff);
        return b.d;
    }
};

// Frame rows (pixels 0xAARRGGBB, top row first) as DIB bytes: bottom-up
// unless de_cima, rows padded to 4 bytes unless told otherwise. 8-bit
// frames look each colour up in the palette.
inline std::string dib(const std::vector<uint32_t> &px, int w, int h, int bits, bool de_cima,
                       const std::vector<uint32_t> &paleta = {}, bool preenche = true)
{
    // bits must be 8, 24 or 32, as any value but 8 writes at least three bytes a pixel. px needs w
    // * h entries.
    const size_t bpp = size_t(bits / 8);
    const size_t util = size_t(w) * bpp;
    // Rounds up to a multiple of 4: 3 pixels of 24 bits take 9 bytes, and (9 + 3) & ~3 gives 12.
    // The extra bytes stay zero from the string's construction.
    const size_t passo = preenche ? (util + 3) & ~size_t(3) : util;
    std::string s(passo * size_t(h), '\0');
    for (int y = 0; y < h; ++y) {
        const size_t linha = size_t(de_cima ? y : h - 1 - y) * passo;
        for (int x = 0; x < w; ++x) {
            const uint32_t c = px[size_t(y * w + x)];
            char *d = s.data() + linha + size_t(x) * bpp;
            if (bits == 8) {
                // The first match wins; a colour missing from a palette of under 256 entries gets
                // the index just past its end.
                size_t i = 0;
                while (i < paleta.size() && paleta[i] != (c & 0xffffff))
                    ++i;
                d[0] = char(i);
            } else {
                d[0] = char(c & 0xff);
                d[1] = char((c >> 8) & 0xff);
                d[2] = char((c >> 16) & 0xff);
                if (bits == 32)
                    d[3] = char(0x7f);  // unused byte; the reader must not take it as alpha
            }
        }
    }
    return s;
}

} // namespace fixture_avi
