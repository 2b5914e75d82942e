// Times a program's start-up on an X server from outside: from just before
// exec to its top-level window mapped, and to a chosen pixel of that window
// showing a chosen colour (the window's first frame has reached the screen).
// Usage: observa DX DY RRGGBB TIMEOUT_MS -- PROGRAM [ARG...]
// Prints "mapeada MS pintada MS" and ends the program (SIGTERM).
// The map is seen as an event on the root window; the pixel is read back from
// the server every half millisecond, which is what any screenshot would show.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <string_view>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double agora_ms()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

long pid_da_janela(Display *d, Window w)
{
    static Atom pid_atom = XInternAtom(d, "_NET_WM_PID", False);
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char *dados = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pid_atom, 0, 1, False, XA_CARDINAL, &tipo, &formato, &n, &resto,
                           &dados) == Success && dados) {
        if (n == 1 && formato == 32)
            pid = *reinterpret_cast<long *>(dados);
        XFree(dados);
    }
    return pid;
}

int ignora_erro(Display *, XErrorEvent *) { return 0; }

} // namespace

int main(int argc, char **argv)
{
    if (argc < 7 || std::string_view(argv[5]) != "--") {
        std::fprintf(stderr, "usage: observa DX DY RRGGBB TIMEOUT_MS -- PROGRAM [ARG...]\n");
        return 2;
    }
    const int dx = std::atoi(argv[1]), dy = std::atoi(argv[2]);
    const unsigned long cor = std::strtoul(argv[3], nullptr, 16);
    const double limite = std::atof(argv[4]);

    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "observa: no display\n");
        return 2;
    }
    XSetErrorHandler(ignora_erro);
    const Window raiz = DefaultRootWindow(d);
    XSelectInput(d, raiz, SubstructureNotifyMask);
    XSync(d, False);

    const double t0 = agora_ms();
    const pid_t filho = fork();
    if (filho == 0) {
        execvp(argv[6], argv + 6);
        _exit(127);
    }

    double mapeada = -1, pintada = -1;
    Window janela = 0;
    while (agora_ms() - t0 < limite && pintada < 0) {
        if (!janela) {
            if (!XPending(d)) {
                pollfd p{ConnectionNumber(d), POLLIN, 0};
                poll(&p, 1, 5);
                continue;
            }
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type == MapNotify && pid_da_janela(d, ev.xmap.window) == filho) {
                mapeada = agora_ms() - t0;
                janela = ev.xmap.window;
            }
            continue;
        }
        int ox = 0, oy = 0;
        Window filha;
        XTranslateCoordinates(d, janela, raiz, 0, 0, &ox, &oy, &filha);
        if (XImage *img = XGetImage(d, raiz, ox + dx, oy + dy, 1, 1, AllPlanes, ZPixmap)) {
            const unsigned long px = XGetPixel(img, 0, 0) & 0xffffff;
            XDestroyImage(img);
            if (px == cor) {
                pintada = agora_ms() - t0;
                break;
            }
        }
        usleep(500);
    }
    std::printf("mapeada %.2f pintada %.2f\n", mapeada, pintada);
    std::fflush(stdout);
    kill(filho, SIGTERM);
    int status;
    while (waitpid(filho, &status, 0) < 0 && errno == EINTR) {
    }
    XCloseDisplay(d);
    return pintada < 0 ? 1 : 0;
}
