/*
 * Turns the bytes of an AVI file into a FilmeAvi: frames of opaque 0xffRRGGBB pixels, top row
 * first, plus the time each one lasts. le_avi() checks and loads a file, then hands its bytes to
 * decodifica_avi(), which runs a fresh Decodificador over them. The decoder walks the chunks
 * twice: the outer lists first, for the headers and the place of the frame data, then the frame
 * data itself. The format, size and palette kept from the headers decide how each frame chunk is
 * unpacked. Any fault ends the decoding with an ErroAvi, so no partial film is returned.
 */
#include "plataforma/imagens/leitor_avi.h"

#include "regras/midia/arquivo_inteiro.h"
#include "regras/traducao.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

namespace {

// The message names the file, then the fault. The faults a player can meet (a file missing,
// unreadable or not an AVI) are translated; the others describe the inside of the file.
ErroAvi erro_avi(const std::string &arquivo, const std::string &falta)
{
    // The fault text is itself the key looked up in the "Erros" context, so rewording a message
    // where it is raised also changes the key its translation is found under.
    return ErroAvi(preenche(traduz("Erros", "AVI file '%1': %2"), {arquivo, traduz("Erros", falta.c_str())}));
}

// Packs four characters in the byte order u32() reads, so an id from the file compares as one
// number: "RIFF" gives 0x46464952. The array of 5 (four characters and the terminator) makes a
// literal of any other length fail to compile.
constexpr uint32_t cc(const char (&s)[5])
{
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16
           | uint32_t(uint8_t(s[3])) << 24;
}

enum class Formato { rgb, rle8 };

// One chunk: its id and where its data lies.
struct Bloco
{
    // Kept as u32() reads it, first character in the lowest byte.
    uint32_t id = 0;
    std::size_t inicio = 0;   // offset of the header
    std::size_t dados = 0;    // offset of the data
    std::size_t tamanho = 0;  // bytes of data
};

// Decodes one film. It borrows the bytes and the name, which must outlive it, and serves for a
// single decodifica() call, since that call moves the film out.
class Decodificador
{
public:
    Decodificador(const uint8_t *d, std::size_t n, const std::string &nome)
        : m_d(d), m_n(n), m_nome(nome)
    {
    }

    FilmeAvi decodifica();

private:
    [[noreturn]] void falha(const std::string &falta) const
    {
        throw erro_avi(m_nome, falta);
    }
    static std::string texto_fourcc(uint32_t v);

    // These readers check no bounds: the caller must first have compared the offset with the
    // chunk's size. They build the little-endian value byte by byte, so the offset needs no
    // alignment.
    uint16_t u16(std::size_t p) const { return uint16_t(m_d[p] | m_d[p + 1] << 8); }
    uint32_t u32(std::size_t p) const
    {
        return uint32_t(m_d[p]) | uint32_t(m_d[p + 1]) << 8 | uint32_t(m_d[p + 2]) << 16
               | uint32_t(m_d[p + 3]) << 24;
    }
    int32_t i32(std::size_t p) const { return int32_t(u32(p)); }

    // Next chunk of the list [pos, fim); false at its end. Throws when the
    // chunk does not fit the list.
    bool proximo(std::size_t &pos, std::size_t fim, Bloco &b) const;
    uint32_t tipo_lista(const Bloco &b) const;

    void le_hdrl(std::size_t ini, std::size_t fim);
    void le_strl(std::size_t ini, std::size_t fim, int fluxo);
    void le_strf(const Bloco &b);
    void le_movi(std::size_t ini, std::size_t fim, int profundidade);
    void troca_paleta(const Bloco &b);
    void quadro(const Bloco &b);
    void quadro_rgb(const Bloco &b, std::vector<uint32_t> &saida);
    void quadro_rle8(const Bloco &b);

    const uint8_t *m_d;
    std::size_t m_n;
    const std::string &m_nome;

    FilmeAvi m_filme;
    bool m_avih = false;
    uint32_t m_us_avih = 0;
    // Stays -1 until a video stream's format has been read; from then on later video streams are
    // passed over.
    int m_fluxo_video = -1;
    // Scale divided by rate is the length of a frame in seconds; used when the main header gives
    // no frame time.
    uint32_t m_escala = 0, m_taxa = 0;
    Formato m_formato = Formato::rgb;
    int m_bits = 0;
    bool m_de_cima = false;  // rows stored top first
    // Opaque 0xffRRGGBB colours. It has an entry for every value of a byte, so a pixel can index
    // it without a check.
    std::array<uint32_t, 256> m_paleta{};
    std::vector<uint8_t> m_indices;  // RLE8 keeps its pixels between frames
};

// Makes an id fit for a message. Bytes outside printable ASCII become \x and two hex digits, so
// the value 2 reads '\x02\x00\x00\x00'. That also keeps null bytes out of the text, which
// erro_avi() passes on as a C string and which would end there.
std::string Decodificador::texto_fourcc(uint32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i) {
        const char c = char((v >> (8 * i)) & 0xff);
        if (c >= 32 && c < 127) {
            s += c;
        } else {
            static const char hex[] = "0123456789abcdef";
            s += "\\x";
            s += hex[(c >> 4) & 0xf];
            s += hex[c & 0xf];
        }
    }
    return "'" + s + "'";
}

bool Decodificador::proximo(std::size_t &pos, std::size_t fim, Bloco &b) const
{
    if (pos >= fim)
        return false;
    // Compared by subtraction: pos is below fim here, so nothing wraps, and the 8 bytes ensured
    // now make the subtraction from b.dados below valid as well.
    if (fim - pos < 8)
        falha("chunk header cut short at offset " + std::to_string(pos));
    b.id = u32(pos);
    b.inicio = pos;
    b.dados = pos + 8;
    b.tamanho = u32(pos + 4);
    if (b.tamanho > fim - b.dados)
        falha("chunk " + texto_fourcc(b.id) + " at offset " + std::to_string(pos) + " claims "
              + std::to_string(b.tamanho) + " bytes, only " + std::to_string(fim - b.dados)
              + " are left");
    // Chunks are word-aligned; a missing pad byte at the very end is tolerated.
    pos = std::min(b.dados + b.tamanho + (b.tamanho & 1), fim);
    return true;
}

uint32_t Decodificador::tipo_lista(const Bloco &b) const
{
    // The list's type takes the first 4 bytes of its data, which is why callers start on its
    // contents at b.dados + 4.
    if (b.tamanho < 4)
        falha("list at offset " + std::to_string(b.inicio) + " is too short");
    return u32(b.dados);
}

FilmeAvi Decodificador::decodifica()
{
    if (m_n > limites_avi::arquivo_maximo)
        falha(traduzivel("Erros", "file larger than 64 MB"));
    if (!m_d || m_n < 12)
        falha(traduzivel("Erros", "file too short"));
    if (u32(0) != cc("RIFF") || u32(8) != cc("AVI "))
        falha(traduzivel("Erros", "not a RIFF AVI file"));
    const std::size_t riff = u32(4);
    // The claimed size leaves out the 8 bytes of id and size but counts the "AVI " type, hence the
    // minimum of 4. Bytes after the claimed end are ignored.
    if (riff < 4 || riff > m_n - 8)
        falha("truncated: the RIFF chunk claims " + std::to_string(riff) + " bytes, the file holds "
              + std::to_string(m_n - 8));
    const std::size_t fim = 8 + riff;

    bool tem_movi = false;
    std::size_t movi_ini = 0, movi_fim = 0;
    Bloco b;
    for (std::size_t pos = 12; proximo(pos, fim, b);) {
        if (b.id != cc("LIST"))
            continue;  // JUNK, idx1 and anything unknown
        const uint32_t tipo = tipo_lista(b);
        if (tipo == cc("hdrl")) {
            le_hdrl(b.dados + 4, b.dados + b.tamanho);
        } else if (tipo == cc("movi") && !tem_movi) {
            tem_movi = true;
            movi_ini = b.dados + 4;
            movi_fim = b.dados + b.tamanho;
        }
    }
    if (!m_avih)
        falha("no main header (avih)");
    if (m_fluxo_video < 0)
        falha("no video stream");
    if (!tem_movi)
        falha("no movi list");
    le_movi(movi_ini, movi_fim, 0);
    if (m_filme.quadros.empty())
        falha(traduzivel("Erros", "no video frames"));

    // The main header's frame time wins; otherwise it comes from the stream, in 64 bits so that
    // the product can't overflow. Scale 1 and rate 25 give 40000 microseconds.
    uint64_t us = m_us_avih;
    if (us == 0 && m_escala && m_taxa)
        us = uint64_t(m_escala) * 1000000u / m_taxa;
    if (us == 0)
        us = 100000;  // no rate anywhere: ten frames a second
    // Held to ten seconds a frame, which also makes the value fit an int.
    m_filme.microssegundos_por_quadro = int(std::min<uint64_t>(us, 10000000));
    // A member is not moved by a plain return, so without std::move every frame would be copied.
    return std::move(m_filme);
}

void Decodificador::le_hdrl(std::size_t ini, std::size_t fim)
{
    int fluxo = 0;
    Bloco b;
    for (std::size_t pos = ini; proximo(pos, fim, b);) {
        if (b.id == cc("avih")) {
            if (b.tamanho < 56)
                falha("main header (avih) too short");
            m_avih = true;
            m_us_avih = u32(b.dados);
            // The declared count is only checked against the limit; the frames are counted as
            // their chunks are decoded.
            if (u32(b.dados + 16) > limites_avi::quadros_maximos)
                falha("absurd frame count " + std::to_string(u32(b.dados + 16)));
        } else if (b.id == cc("LIST") && tipo_lista(b) == cc("strl")) {
            // Every strl list takes a number, video or not, because the frame chunks name their
            // stream by its position among them.
            le_strl(b.dados + 4, b.dados + b.tamanho, fluxo++);
        }
    }
}

void Decodificador::le_strl(std::size_t ini, std::size_t fim, int fluxo)
{
    bool video = false;
    Bloco b;
    for (std::size_t pos = ini; proximo(pos, fim, b);) {
        if (b.id == cc("strh")) {
            if (b.tamanho < 48)
                falha("stream header (strh) too short");
            // Only the first video stream is read; others are skipped.
            video = u32(b.dados) == cc("vids") && m_fluxo_video < 0 && fluxo < 100;
            if (video) {
                m_escala = u32(b.dados + 20);
                m_taxa = u32(b.dados + 24);
                if (u32(b.dados + 32) > limites_avi::quadros_maximos)
                    falha("absurd stream length " + std::to_string(u32(b.dados + 32)));
            }
        } else if (b.id == cc("strf") && video) {
            le_strf(b);
            m_fluxo_video = fluxo;
        }
    }
    // Without this check a video header lacking its format would go by unnoticed until
    // decodifica() reported that there is no video stream.
    if (video && m_fluxo_video != fluxo)
        falha("video stream without a format (strf)");
}

void Decodificador::le_strf(const Bloco &b)
{
    if (b.tamanho < 40)
        falha("video format (strf) too short");
    const std::size_t p = b.dados;
    const uint32_t tam_cabecalho = u32(p);
    if (tam_cabecalho < 40 || tam_cabecalho > b.tamanho)
        falha("bitmap header size " + std::to_string(tam_cabecalho) + " is invalid");
    const int32_t largura = i32(p + 4), altura = i32(p + 8);
    if (largura <= 0 || largura > limites_avi::lado_maximo)
        falha("frame width " + std::to_string(largura) + " out of range");
    // The sign of the height gives the row order, negative meaning top row first. The range check
    // comes before the sign is dropped, so the negation below can't overflow.
    if (altura == 0 || altura > limites_avi::lado_maximo || altura < -limites_avi::lado_maximo)
        falha("frame height " + std::to_string(altura) + " out of range");
    m_bits = u16(p + 14);
    const uint32_t compressao = u32(p + 16);
    if (compressao == 0 || compressao == cc("RGB ") || compressao == cc("DIB ")
        || compressao == cc("RAW ")) {
        m_formato = Formato::rgb;
        if (m_bits != 8 && m_bits != 24 && m_bits != 32)
            falha("unsupported bit depth " + std::to_string(m_bits));
    } else if (compressao == 1 || compressao == cc("RLE8") || compressao == cc("mrle")) {
        m_formato = Formato::rle8;
        if (m_bits != 8)
            falha("RLE8 frames with bit depth " + std::to_string(m_bits));
        if (altura < 0)
            falha("RLE8 frames stored top-down");
    } else {
        falha("unsupported compression " + texto_fourcc(compressao));
    }
    m_filme.largura = largura;
    m_filme.altura = altura < 0 ? -altura : altura;
    m_de_cima = altura < 0;

    if (m_bits == 8) {
        const uint32_t usadas = u32(p + 32);
        // The palette follows the bitmap header: a chunk of 1064 bytes with a header of 40 has
        // room for 256 colours of 4 bytes.
        const std::size_t cabem = (b.tamanho - tam_cabecalho) / 4;
        if (usadas > 256)
            falha("palette of " + std::to_string(usadas) + " colours");
        if (usadas > cabem)
            falha("palette cut short");
        // A count of 0 means the full palette, taken here as however many entries fit, up to 256.
        const std::size_t n = usadas ? usadas : std::min<std::size_t>(256, cabem);
        if (n == 0)
            falha("8-bit frames without a palette");
        // Entries the file leaves out stay opaque black, so a pixel pointing past a short palette
        // still gets a defined colour.
        m_paleta.fill(0xff000000u);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t e = p + tam_cabecalho + 4 * i;  // blue, green, red, unused
            m_paleta[i] = 0xff000000u | uint32_t(m_d[e + 2]) << 16 | uint32_t(m_d[e + 1]) << 8 | m_d[e];
        }
    }
}

void Decodificador::le_movi(std::size_t ini, std::size_t fim, int profundidade)
{
    // Chunk ids begin with the stream number in two ASCII digits: the frames of stream 0 are
    // "00db" or "00dc", and its palette changes "00pc".
    const char d0 = char('0' + m_fluxo_video / 10), d1 = char('0' + m_fluxo_video % 10);
    Bloco b;
    for (std::size_t pos = ini; proximo(pos, fim, b);) {
        if (b.id == cc("LIST")) {
            if (tipo_lista(b) == cc("rec ")) {
                // Bounds the recursion, so a file can't exhaust the stack: four levels of rec
                // lists are accepted inside movi, a fifth is refused.
                if (profundidade >= 4)
                    falha("rec lists nested too deep");
                le_movi(b.dados + 4, b.dados + b.tamanho, profundidade + 1);
            }
            continue;
        }
        const char *id = reinterpret_cast<const char *>(m_d + b.inicio);
        if (id[0] != d0 || id[1] != d1)
            continue;  // another stream, or an index chunk
        if ((id[2] == 'd' && (id[3] == 'b' || id[3] == 'c')))
            quadro(b);
        else if (id[2] == 'p' && id[3] == 'c' && m_bits == 8)
            troca_paleta(b);
    }
}

// Alters the palette for the frames that follow; those already decoded hold final colours and stay
// as they are.
void Decodificador::troca_paleta(const Bloco &b)
{
    if (b.tamanho < 4)
        falha("palette change too short");
    const std::size_t primeira = m_d[b.dados];
    // The count is one byte, so 0 stands for 256, which passes the check below only when the first
    // entry is 0.
    const std::size_t n = m_d[b.dados + 1] ? m_d[b.dados + 1] : 256;
    if (primeira + n > 256 || b.tamanho < 4 + 4 * n)
        falha("palette change out of range");
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t e = b.dados + 4 + 4 * i;  // red, green, blue, flags
        m_paleta[primeira + i] = 0xff000000u | uint32_t(m_d[e]) << 16 | uint32_t(m_d[e + 1]) << 8 | m_d[e + 2];
    }
}

void Decodificador::quadro(const Bloco &b)
{
    auto &quadros = m_filme.quadros;
    if (quadros.size() >= limites_avi::quadros_maximos)
        falha("more than " + std::to_string(limites_avi::quadros_maximos) + " frames");
    const std::size_t pixels = std::size_t(m_filme.largura) * std::size_t(m_filme.altura);
    // Limits the pixels of the whole film, not of one frame, and does so before the memory is
    // taken. Repeated frames count too, since each is stored as a full copy.
    if ((quadros.size() + 1) * pixels > limites_avi::pixels_maximos)
        falha("frames too large to decode");
    if (b.tamanho == 0) {
        // An empty chunk repeats the frame before it.
        if (quadros.empty())
            falha("the first frame is empty");
        quadros.push_back(quadros.back());
        return;
    }
    std::vector<uint32_t> saida(pixels);
    if (m_formato == Formato::rle8) {
        quadro_rle8(b);
        // The whole picture is coloured anew from the indices, so pixels an RLE8 frame left
        // untouched also follow a palette change.
        for (std::size_t i = 0; i < pixels; ++i)
            saida[i] = m_paleta[m_indices[i]];
    } else {
        quadro_rgb(b, saida);
    }
    quadros.push_back(std::move(saida));
}

void Decodificador::quadro_rgb(const Bloco &b, std::vector<uint32_t> &saida)
{
    const std::size_t w = std::size_t(m_filme.largura), h = std::size_t(m_filme.altura);
    const std::size_t bytes_px = std::size_t(m_bits / 8);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, stored as 16.
    std::size_t passo = (w * bytes_px + 3) & ~std::size_t(3);
    if (b.tamanho < passo * h) {
        // Some writers leave rows unpadded; accept that exact size too.
        if (b.tamanho == w * bytes_px * h)
            passo = w * bytes_px;
        else
            falha("frame " + std::to_string(m_filme.quadros.size() + 1) + " holds "
                  + std::to_string(b.tamanho) + " bytes, needs " + std::to_string(passo * h));
    }
    for (std::size_t y = 0; y < h; ++y) {
        // Bottom-up files hold the last row first, so output row 0 is read from stored row h - 1.
        const uint8_t *linha = m_d + b.dados + passo * (m_de_cima ? y : h - 1 - y);
        uint32_t *d = saida.data() + w * y;
        for (std::size_t x = 0; x < w; ++x) {
            const uint8_t *s = linha + x * bytes_px;
            d[x] = bytes_px == 1 ? m_paleta[s[0]]
                                 : 0xff000000u | uint32_t(s[2]) << 16 | uint32_t(s[1]) << 8 | s[0];
        }
    }
}

void Decodificador::quadro_rle8(const Bloco &b)
{
    const std::size_t w = std::size_t(m_filme.largura), h = std::size_t(m_filme.altura);
    // Delta frames draw over the frame before; the first starts from colour 0.
    if (m_indices.empty())
        m_indices.assign(w * h, 0);
    const uint8_t *s = m_d + b.dados;
    const std::size_t n = b.tamanho;
    std::size_t p = 0, x = 0, y = 0;  // y counts from the bottom row
    // Pixels past the right edge are dropped. The row needs no check here, as the loop below runs
    // only while y < h and no command writes after changing y.
    auto poe = [&](uint8_t v) {
        if (x < w)
            m_indices[(h - 1 - y) * w + x++] = v;
    };
    // Commands come in pairs of bytes. Running out of data or rows ends the frame quietly, so the
    // end-of-picture mark is not required.
    while (p + 1 < n && y < h) {
        const uint8_t a = s[p], c = s[p + 1];
        p += 2;
        // A run: the bytes 5, 7 draw five pixels of colour 7. A first byte of 0 makes the second a
        // command instead.
        if (a > 0) {
            for (int i = 0; i < a && x < w; ++i)
                poe(c);
            continue;
        }
        if (c == 0) {  // end of line
            x = 0;
            ++y;
        } else if (c == 1) {  // end of picture
            break;
        } else if (c == 2) {  // move right and up
            if (p + 2 > n)
                falha("RLE8 delta cut short in frame " + std::to_string(m_filme.quadros.size() + 1));
            // x may rest at w, where nothing more is drawn until the next line; a y moved past the
            // top ends the loop.
            x = std::min(w, x + s[p]);
            y += s[p + 1];
            p += 2;
        } else {  // c literal bytes, padded to a word
            if (p + c > n)
                falha("RLE8 run cut short in frame " + std::to_string(m_filme.quadros.size() + 1));
            for (std::size_t i = 0; i < c; ++i)
                poe(s[p + i]);
            // Three literal bytes advance p by 4. If the last pad byte is missing, p ends up past
            // n and the loop simply stops.
            p += c + (c & 1);
        }
    }
}

} // namespace

// For bytes already in memory; `nome` is used only in error messages.
FilmeAvi decodifica_avi(const uint8_t *dados, std::size_t tamanho, const std::string &nome)
{
    return Decodificador(dados, tamanho, nome).decodifica();
}

FilmeAvi le_avi(const std::string &caminho)
{
    // Builds the error and leaves the throw to each caller line, so the exits stay visible in the
    // code below.
    auto falha = [&](const char *falta) { return erro_avi(caminho, falta); };
    namespace fs = std::filesystem;
    // With an error_code the filesystem calls report failure through it instead of throwing their
    // own exception, so the caller gets an ErroAvi naming the file.
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    if (erro || !fs::exists(estado))
        throw falha(traduzivel("Erros", "file not found"));
    if (!fs::is_regular_file(estado))
        throw falha(traduzivel("Erros", "not a regular file"));
    const std::uintmax_t tamanho = fs::file_size(caminho, erro);
    if (erro)
        throw falha(traduzivel("Erros", "cannot be read"));
    if (tamanho > limites_avi::arquivo_maximo)
        throw falha(traduzivel("Erros", "file larger than 64 MB"));
    // The limit is passed again because the file may have grown since its size was asked.
    const std::optional<std::vector<uint8_t>> dados = le_arquivo_inteiro(caminho, limites_avi::arquivo_maximo);
    if (!dados)
        throw falha(traduzivel("Erros", "cannot be read"));
    return decodifica_avi(dados->data(), dados->size(), caminho);
}
