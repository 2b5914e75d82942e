// Child of tst_gravacao_segura: saves two records into DIR/top10.dat, one after the other, until
// it is killed. Usage: grava_sem_parar DIR [nomeado] (DIR/a.dat and DIR/b.dat hold the two
// records; "nomeado" makes every save use a named temporary file).
#include "regras/top10/recordes.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "nomeado") == 0))
        return 2;
    grava_com_arquivo_anonimo = argc == 2;
    const std::string dir = argv[1];
    try {
        TRecordes a, b;
        le_recordes(a, dir + "/a.dat");
        le_recordes(b, dir + "/b.dat");
        // The parent waits for this line, so its kill lands in the loop, not in start-up.
        std::fputs("pronto\n", stdout);
        std::fflush(stdout);
        for (;;) {
            grava_recordes(a, dir + "/top10.dat");
            grava_recordes(b, dir + "/top10.dat");
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "grava_sem_parar: %s\n", e.what());
        return 1;
    }
}
