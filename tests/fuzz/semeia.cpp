// Writes the seed corpus of the fuzz targets: a few tiny valid inputs of each kind.
// Usage: semeia DIR  (makes DIR/<target>/<seed> files)
#include "../fixture_avi.h"
#include "regras/top10/nome.h"
#include "regras/top10/recordes.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using fixture_avi::Avi;
using fixture_avi::dib;

void escreve(const fs::path &arquivo, const std::string &bytes)
{
    fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Six pixels for a 3 by 2 frame, top row first. Each colour is also in paleta, so dib finds an
// index for it: red gets 1 and black 0.
const std::vector<uint32_t> quadro = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff, 0xff000000, 0xffffff00};
const std::vector<uint32_t> paleta = {0x000000, 0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0xffff00};

void avis(const fs::path &d)
{
    Avi rgb24;
    // The second frame is an empty chunk, so the film has a frame with no pixel data of its own.
    rgb24.quadros = {dib(quadro, 3, 2, 24, false), ""};
    escreve(d / "rgb24.avi", rgb24.bytes());

    Avi rgb32;
    rgb32.bits = 32;
    // The negative height must go with de_cima true below, or the rows would not be in the order
    // the header tells.
    rgb32.altura = -2;
    rgb32.audio = rgb32.ffmpeg = true;
    rgb32.idx1 = false;
    rgb32.quadros = {dib(quadro, 3, 2, 32, true)};
    escreve(d / "rgb32_ffmpeg.avi", rgb32.bytes());

    Avi pal;
    pal.bits = 8;
    pal.paleta = paleta;
    pal.junk = pal.rec = true;
    pal.sufixo = "dc";
    pal.quadros = {dib(quadro, 3, 2, 8, false, paleta), dib(quadro, 3, 2, 8, false, paleta)};
    // The length is given because the payload starts with a NUL, where a plain C string would end.
    // The 1 places it between the two frames.
    pal.paletas = {{1, std::string("\x00\x02\x00\x00\x10\x20\x30\x00\x40\x50\x60\x00", 12)}};
    escreve(d / "paleta8.avi", pal.bytes());

    using namespace std::string_literals;
    Avi rle;
    rle.bits = 8;
    rle.compressao = 1;
    rle.paleta = paleta;
    // The s suffix keeps the NUL bytes; without it each frame would end at its first byte.
    rle.quadros = {"\x00\x03\x04\x00\x05\x00"s "\x00\x00"s "\x01\x01\x01\x02\x01\x03"s "\x00\x01"s,
                   "\x00\x02\x02\x01"s "\x01\x04"s "\x00\x01"s};
    escreve(d / "rle8.avi", rle.bytes());
}

std::string bytes(const TRecordes &r)
{
    const BytesRecordes b = serializa(r);
    return std::string(b.begin(), b.end());
}

void recordes(const fs::path &d)
{
    TRecordes r;
    preenche_padrao(r);
    escreve(d / "padrao.dat", bytes(r));
    r.nomes_rapido[1] = pega_nome("Jos\xC3\xA9 \xE2\x82\xAC");
    r.tempo_rapido[1] = 95;
    r.pares_pares[1] = 27;
    escreve(d / "um_recorde.dat", bytes(r));
    // Shorter than the 528-byte record, to reach the read error; the next file has five bytes more
    // than the record.
    escreve(d / "curto.dat", bytes(r).substr(0, 100));
    escreve(d / "longo.dat", bytes(r) + "resto");
}

void conversoes(const fs::path &d)
{
    // $FFFFFFFF fits 32 unsigned bits and stands for -1, -2147483648 is the lowest value accepted,
    // and 12a fails on its last character.
    const char *textos[][2] = {{"decimal", "42"},       {"negativo", "  -2147483648"}, {"mais", "+7"},
                               {"hexa", "$FFFFFFFF"},   {"hexa_curto", " $1f"},        {"ruim", "12a"}};
    for (const auto &[nome, texto] : textos)
        escreve(d / nome, texto);
}

void nomes(const fs::path &d)
{
    escreve(d / "ascii", "Zanquel");
    escreve(d / "cp1252", "Jos\xC3\xA9 \xE2\x82\xAC\xE2\x84\xA2");
    escreve(d / "fora", "\xE6\x9D\xB1x\xF0\x9F\x98\x80");
    // Ends on a lead byte whose continuation byte is missing, so it is not valid UTF-8.
    escreve(d / "quebrado", "a\xC3");
    escreve(d / "slot", std::string(" A\x01\x81\x9d\x7f\xff\x00xyz\x90\x8d\x8f\x0a\x09", 16));
}

} // namespace

std::string le32(uint32_t v)
{
    return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}

std::string pedaco(const std::string &marca, const std::string &corpo)
{
    // The size leaves out the pad byte: a body of "x" gives size 1 and 10 bytes in all.
    return marca + le32(uint32_t(corpo.size())) + corpo + (corpo.size() % 2 ? std::string(1, '\0') : "");
}

std::string wav(uint16_t canais, uint32_t taxa, uint16_t bits, const std::string &antes, const std::string &amostras)
{
    // Bytes in one frame: 2 channels of 16 bits give 4, so 44100 frames a second make 176400
    // bytes. Only the low byte of bloco and of bits is written below, so both must stay under 256.
    const uint16_t bloco = uint16_t(canais * bits / 8);
    std::string fmt = {1, 0, char(canais), char(canais >> 8)};
    fmt += le32(taxa) + le32(taxa * bloco) + std::string{char(bloco), 0, char(bits), 0};
    const std::string corpo = "WAVE" + pedaco("fmt ", fmt) + antes + pedaco("data", amostras);
    return "RIFF" + le32(uint32_t(corpo.size())) + corpo;
}

void wavs(const fs::path &d)
{
    escreve(d / "mono8.wav", wav(1, 8000, 8, "", "\x80\x90\xa0\x90\x80\x70\x60\x70"));
    escreve(d / "estereo16_list.wav", wav(2, 44100, 16, pedaco("LIST", "INFOabc"), std::string(16, '\x11')));
    // Seven bytes do not divide into 3-byte frames: two are whole and one byte is left over, while
    // the fuzz target accepts whole frames only.
    escreve(d / "mono24_impar.wav", wav(1, 48000, 24, pedaco("JUNK", "x"), "\x01\x02\x03\x04\x05\x06\x07"));
}

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const fs::path d = argv[1];
    avis(d / "fuzz_leitor_avi");
    recordes(d / "fuzz_recordes");
    conversoes(d / "fuzz_conversao");
    nomes(d / "fuzz_nome");
    wavs(d / "fuzz_som_wav");
    return 0;
}
