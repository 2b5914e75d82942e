#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::puts("Twinfold: the game window is not there yet; everything else builds.");
    return 0;
}
