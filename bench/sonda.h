#pragma once
// Benchmark probe shared by the game and the baseline window: monotonic time,
// the moment a top-level window's frame is painted and flushed, synthetic
// clicks, and the result lines the driver (bench/mede.py) reads.
#include <QString>
#include <QWidget>
#include <functional>

namespace sonda {

// CLOCK_MONOTONIC in nanoseconds: the driver reads the same clock.
qint64 agora_ns();
double ms(qint64 de, qint64 ate);

// Scenario asked for in TWINFOLD_BENCH ("" when not benchmarking) and a
// numeric parameter TWINFOLD_BENCH_<nome>.
QString cenario();
int parametro(const char *nome, int padrao);

// One result line to the file in TWINFOLD_BENCH_SAIDA (stderr without it).
void escreve(const QString &linha);

// Calls `feito` with the time the first frame of the top-level window named
// `janela` (objectName) painted while `condicao` holds has been flushed. The
// condition is checked after each frame of that window.
void espera_quadro(const QString &janela, std::function<bool()> condicao,
                   std::function<void(qint64)> feito);

// Left click in the middle of `w`, through the application's event delivery.
void clica(QWidget *w);

// Runs `f` after `ms_` milliseconds (precise timer).
void depois(int ms_, std::function<void()> f);

// Ends the program after TWINFOLD_BENCH_FIM ms from `t0` when that is set.
void fim_programado();
// After TWINFOLD_BENCH_REPOUSO ms, when that is set, writes "repouso" and the resident memory
// then (VmRSS, RssAnon, RssFile, RssShmem from /proc/self/status, in kB).
void repouso_programado();
void termina();

} // namespace sonda
